#!/usr/bin/env bash
# The rule by which test.sh runs a failed test again: only a test whose one failure is the leak checker's
# own tracer crash. Fed JUnit files of the shape CTest writes.
set -euo pipefail
rule="$(dirname "$0")/../../scripts/tracer-only-failures.awk"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

testcase() {  # <name> <status> <output...>
  local name=$1 status=$2
  shift 2
  printf '\t<testcase name="%s" classname="%s" time="1" status="%s">\n\t\t<system-out>' "$name" "$name" "$status"
  printf '%s\n' "$@"
  printf '</system-out>\n\t</testcase>\n'
}
tracer='==123==LeakSanitizer has encountered a fatal error.'
{
  echo '<?xml version="1.0" encoding="UTF-8"?>'
  echo '<testsuite name="(empty)" tests="7">'
  testcase A.TracerAfterPassing fail '[ RUN      ] A.TracerAfterPassing' '[  PASSED  ] 1 test.' 'Tracer caught signal 11: addr=0x0' "$tracer"
  testcase A.RealFailureAndTracer fail '[  FAILED  ] A.RealFailureAndTracer' "$tracer"
  testcase A.RealFailure fail '[  FAILED  ] A.RealFailure' '[  FAILED  ] 1 test'
  testcase A.LeakReport fail '[  PASSED  ] 1 test.' '==1==ERROR: LeakSanitizer: detected memory leaks'
  testcase A.Passed run '[  PASSED  ] 1 test.' "$tracer"
  testcase fuzz_replay.x fail 'replayed 12 seeds' "$tracer"
  testcase e2e.x fail 'FAIL: leak tracer crashed in /tmp/a.err' "$tracer"
  testcase e2e.y fail 'FAIL: exit code after SIGTERM: 1' "$tracer"
  testcase A.CrashBeforeChecks fail '[ RUN      ] A.CrashBeforeChecks' "$tracer"
  echo '</testsuite>'
} >"$tmp/run.xml"
got=$(awk -f "$rule" "$tmp/run.xml" | tr '\n' ' ')
want="A.TracerAfterPassing fuzz_replay.x e2e.x "
if [ "$got" != "$want" ]; then
  echo "FAIL: rerun candidates: '$got', want '$want'"
  exit 1
fi
echo "rerun_rule: ok"
