# Reads a CTest JUnit file and prints the failed tests that may be run again: the leak checker's own
# tracer now and then crashes while it stops the threads of a process that used the GL driver, after the
# test itself has passed. Such a test's output holds the checker's fatal error, its own checks passed (the
# test framework's summary, the seed replay's count, or the end-to-end script's note that only the tracer
# failed), and it shows no other failure. One name a line.
function flush() {
  if (name != "" && failed && tracer && passed && !other) print name
  name = ""; failed = 0; tracer = 0; passed = 0; other = 0
}
/<testcase / {
  flush()
  if (match($0, /name="[^"]*"/)) name = substr($0, RSTART + 6, RLENGTH - 7)
  failed = ($0 ~ /status="fail"/)
}
/LeakSanitizer has encountered a fatal error/ { tracer = 1 }
/\[  PASSED  \]|replayed [0-9]+ seeds|FAIL: leak tracer crashed/ { passed = 1 }
/\[  FAILED  \]|ERROR: AddressSanitizer|runtime error:|detected memory leaks|FAIL: [^l]/ { other = 1 }
/<\/testcase>/ { flush() }
END { flush() }
