#!/usr/bin/env bash
# The timeline effects in the running adventure scene: a test scenario puts each of them into a layer,
# holds it for a while and clears the layer. Each screenshot is taken at a chosen frame of its effect:
# where the effect draws, the screen is lit (the backdrops of the streaks, slide-in, shaking loop,
# character loop and turning light fill it); 031 between its steps 7 and 9, 053 after its rings and 047
# after its eleventh frame show nothing; 049 has turned the screen white; the layer cleared, it is black.
set -euo pipefail
build="$1"
. "$(dirname "$0")/lib/e2e.bash"

dir="$tmp/game"
make_test_folder "$build" second-edition "$dir" effects=1

# name, effect and arguments, frames held, frame of the screenshot, what it shows (lit: at least that
# many lit pixels; blank; white)
shots=(
  "stroke|22 0|25|20|lit 5000"
  "streaks|29 0|25|20|lit 250000"
  "slide|32|25|20|lit 250000"
  "strip|30|20|15|lit 50000"
  "gap|31|20|16|blank"
  "shake|42|15|10|lit 250000"
  "ghost|43 1|15|10|lit 250000"
  "slash|45 0|12|8|lit 5000"
  "rays|46|12|8|lit 5000"
  "wipe|47|8|5|lit 1000"
  "wiped|47|20|15|blank"
  "white|49|60|56|white"
  "rings|53|92|88|blank"
  "close|54|150|146|lit 250000"
  "beam|55|230|225|lit 250000"
  "slats|57|35|30|lit 100"
  "light|59 0|35|30|lit 250000"
  "pieces|68|35|30|lit 50000"
)
# The script's first effect is drawn as its frame 0 in pass 0 of the replay, and each block of the script
# lasts its hold: a screenshot at pass p of a block started at pass s shows the effect's frame p - s.
start=0
{
  printf '<TEXTWINDOW 0>\r\n'
  for s in "${shots[@]}"; do
    IFS='|' read -r _ effect hold _ _ <<<"$s"
    printf '<Effect 10 %s>\r\n<Wait %d>\r\n<LayerReset 10>\r\n' "$effect" "$hold"
  done
  printf '<Wait 50>\r\n<Exit>\r\n'
} >"$dir/script/script225.txt"
{
  echo "5 activate 1"
  at=$start
  for s in "${shots[@]}"; do
    IFS='|' read -r name _ hold frame _ <<<"$s"
    echo "$((at + frame)) screenshot $name.bmp"
    at=$((at + hold))
  done
  echo "$((at + 40)) screenshot cleared.bmp"
  echo "$((at + 50)) quit"
} >"$tmp/run.replay"

rc=0
(cd / && ZEL_START=1:225 ZEL_REPLAY="$tmp/run.replay" timeout 170 "$dir/second-edition") 2>"$tmp/run.err" || rc=$?
[ "$rc" -eq 0 ] || fail "the run ended with $rc"
clean_report "$tmp/run.err"
grep -q '描画失敗' "$tmp/run.err" && fail "a draw failed"
missing=$(grep -m1 'のファイルが見つかりませんでした' "$tmp/run.err" || true)
[ -z "$missing" ] || fail "a picture is missing: $missing"

probe() { "$build/zelprobe" "$@"; }
for s in "${shots[@]}" "cleared|||0|blank"; do
  IFS='|' read -r name _ _ _ expect <<<"$s"
  bmp="$dir/$name.bmp"
  [ -f "$bmp" ] || fail "no $name.bmp"
  lit=$(probe lit "$bmp" 0 0 640 480 16)
  case "$expect" in
    blank) [ "$lit" -eq 0 ] || fail "$name.bmp should be blank but shows $lit lit pixels" ;;
    white)
      for xy in "0 0" "639 479" "320 240"; do
        got=$(probe pixel "$bmp" $xy)
        [ "$got" = ffffff ] || fail "$name.bmp at ($xy) is $got, not white"
      done ;;
    lit*) [ "$lit" -ge "${expect#lit }" ] || fail "$name.bmp shows only $lit lit pixels" ;;
  esac
done
echo "adv_effects_timeline: ok"
