#!/usr/bin/env bash
# The adventure scene's menus end to end, on test scripts started directly (ZEL_START) with replayed
# keys and clicks:
#   - the choice menu: three buttons at x 320 on the rows 180, 240 and 300, the locked middle one with the
#     caption "？？？", the red caption of id 150 and the cyan one under the keys; Down, Down and Return
#     take the third item's branch, a replayed click on the first button the first item's branch (the
#     first edition draws the caption of id 150 white);
#   - the system menu: a right click darkens the screen by half and shows the ten buttons at x 470, Escape
#     closes it; its picture button shows system\adv\parts02.png centred at (320, 200) until a right
#     click; Page Up shows the backlog over the grey half-tone with the last page read at the top;
#   - F5 writes data/comm.dat with slot 999 and the page's summary as its comment (read with zeldump).
set -euo pipefail
build="$1"
. "$(dirname "$0")/lib/e2e.bash"
. "$(dirname "$0")/lib/adv.bash"

# script <dir> <number> <UTF-8 text>: a test script, in Shift-JIS with CR LF line ends.
script() { printf '%s' "$3" | sed 's/$/\r/' | iconv -f UTF-8 -t CP932 >"$1/script/script$2.txt"; }

# The width of the page text's first line (its white pixels' first and last columns).
text_width() {
  local first last
  read -r first last <<<"$(probe columns "$1" 400 460 200)"
  [ "$first" = - ] && echo 0 || echo $((last - first + 1))
}

# --- the choice menu, by keys and by a click -----------------------------------------------------------
choice_script='<TEXTWINDOW 1>
<MenuStart>
<MenuAdd 20 East>
<MenuAdd>
<MenuAdd 150 West>
<MenuEnd>
<If [2]=20>
E<PW>
<EndIf>
<If [2]=150>
WWWWWWWWWWWWWWWW<PW>
<EndIf>
<Exit>
'
button_fill=203c78  # system\menuwin001.png (tools/demobuild/DemoAdvMenus.h)

for edition in second-edition first-edition; do
  dir="$tmp/keys-$edition"
  make_folder "$edition" "$dir" textspeed=1
  script "$dir" 202 "$choice_script"
  cat >"$tmp/keys.replay" <<'REPLAY'
0 activate 1
10 screenshot menu.bmp
12 keydown 40
13 keyup 40
15 keydown 40
16 keyup 40
18 screenshot third.bmp
20 keydown 13
21 keyup 13
80 screenshot branch.bmp
90 quit
REPLAY
  run "$edition" "$dir" 202 "$tmp/keys.replay"
  for s in menu third branch; do [ -f "$dir/$s.bmp" ] || fail "$edition: no $s.bmp"; done
  # Three buttons centred at x 320 on the rows for three, none above or below.
  for y in 180 240 300; do
    for x in 170 470; do
      [ "$(probe near "$dir/menu.bmp" "$x" "$y" $((x + 1)) $((y + 1)) "$button_fill" 6)" = 1 ] ||
        fail "$edition: no button at ($x, $y): $(probe pixel "$dir/menu.bmp" "$x" "$y")"
    done
  done
  for y in 120 360; do
    [ "$(probe near "$dir/menu.bmp" 170 "$y" 171 $((y + 1)) "$button_fill" 6)" = 0 ] || fail "$edition: a button at y $y"
  done
  # The locked middle item's caption "？？？" (three full-width characters, 72 pixels) in white.
  [ "$(probe count "$dir/menu.bmp" 284 228 356 252 200)" -gt 0 ] || fail "$edition: no locked caption"
  [ "$(probe count "$dir/menu.bmp" 170 228 282 252 200)" -eq 0 ] || fail "$edition: the locked caption is too wide"
  # Id 150's caption is red in the second edition, white in the first; id 20's is white.
  red=$(probe near "$dir/menu.bmp" 290 288 350 312 ff0000 60)
  white=$(probe count "$dir/menu.bmp" 290 288 350 312 200)
  if [ "$edition" = second-edition ]; then
    [ "$red" -gt 0 ] && [ "$white" -eq 0 ] || fail "$edition: the caption of id 150 is not red ($red red, $white white)"
  else
    [ "$red" -eq 0 ] && [ "$white" -gt 0 ] || fail "$edition: the caption of id 150 is not white"
  fi
  [ "$(probe count "$dir/menu.bmp" 290 168 350 192 200)" -gt 0 ] || fail "$edition: the caption of id 20 is not white"
  # Down, Down: the third item is highlighted cyan; the first is white again.
  [ "$(probe near "$dir/third.bmp" 290 288 350 312 00ffff 60)" -gt 0 ] || fail "$edition: no cyan highlight on the third item"
  [ "$(probe near "$dir/third.bmp" 290 168 350 192 00ffff 60)" -eq 0 ] || fail "$edition: the first item is still highlighted"
  # Return took the third item's branch: the long page, and the menu is gone.
  [ "$(text_width "$dir/branch.bmp")" -gt 150 ] || fail "$edition: the keys did not take the third item's branch"
  [ "$(probe near "$dir/branch.bmp" 170 180 171 181 "$button_fill" 6)" = 0 ] || fail "$edition: the menu is still shown"
done

dir="$tmp/click"
make_folder second-edition "$dir" textspeed=1
script "$dir" 202 "$choice_script"
cat >"$tmp/click.replay" <<'REPLAY'
0 activate 1
10 move 330 185
14 screenshot hover.bmp
20 ldown 330 185
21 lup 330 185
80 screenshot branch.bmp
90 quit
REPLAY
run second-edition "$dir" 202 "$tmp/click.replay"
[ "$(probe near "$dir/hover.bmp" 290 168 350 192 00ffff 60)" -gt 0 ] || fail "the pointer does not highlight the first item"
width=$(text_width "$dir/branch.bmp")
[ "$width" -gt 0 ] && [ "$width" -lt 40 ] || fail "the click did not take the first item's branch (width $width)"

# --- the system menu, its picture, the backlog and the quick save ---------------------------------------
dir="$tmp/menu"
make_folder second-edition "$dir" textspeed=1
script "$dir" 203 '<TEXTWINDOW 1>
First page.<PW>
Second page.<PW>
<Exit>
'
cat >"$tmp/menu.replay" <<'REPLAY'
0 activate 1
60 ldown 100 100
61 lup 100 100
120 screenshot page.bmp
130 rdown 100 100
131 rup 100 100
140 screenshot system.bmp
150 keydown 27
151 keyup 27
160 screenshot closed.bmp
170 rdown 100 100
171 rup 100 100
180 ldown 480 226
181 lup 480 226
190 screenshot picture.bmp
200 rdown 100 100
201 rup 100 100
210 screenshot back.bmp
220 keydown 33
221 keyup 33
225 move 400 470
230 screenshot backlog.bmp
240 keydown 27
241 keyup 27
250 keydown 116
251 keyup 116
260 quit
REPLAY
run second-edition "$dir" 203 "$tmp/menu.replay"
for s in page system closed picture back backlog; do [ -f "$dir/$s.bmp" ] || fail "no $s.bmp"; done

pngtopnm "$build/demo-staging/second-edition/system/adv/parts01.png" | ppmtobmp -bpp 24 >"$tmp/parts.bmp" 2>/dev/null ||
  fail "cannot read the parts picture"
# The ten buttons at x 470, each the normal rectangle of its row of the parts picture.
for i in 0 1 2 3 4 5 6 7 8 9; do
  want=$(probe pixel "$tmp/parts.bmp" 4 $((30 * i + 3)))
  [ "$(probe near "$dir/system.bmp" 474 $((20 + 28 * i + 3)) 475 $((20 + 28 * i + 4)) "$want" 4)" = 1 ] ||
    fail "button $i: $(probe pixel "$dir/system.bmp" 474 $((20 + 28 * i + 3))), expected $want"
done
# The screen behind the menu at half its brightness (a sample of the window's frame).
for spec in "20 400" "320 430" "620 470"; do
  read -r x y <<<"$spec"
  before=$(probe pixel "$dir/page.bmp" "$x" "$y")
  want=$(printf '%02x%02x%02x' $((16#${before:0:2} / 2)) $((16#${before:2:2} / 2)) $((16#${before:4:2} / 2)))
  [ "$(probe near "$dir/system.bmp" "$x" "$y" $((x + 1)) $((y + 1)) "$want" 3)" = 1 ] ||
    fail "($x, $y) behind the menu is $(probe pixel "$dir/system.bmp" "$x" "$y"), expected $want"
done
# Escape closed it: the screen is as before.
[ "$(probe pixel "$dir/closed.bmp" 474 23)" = "$(probe pixel "$dir/page.bmp" 474 23)" ] || fail "Escape did not close the menu"
[ "$(probe pixel "$dir/closed.bmp" 320 430)" = "$(probe pixel "$dir/page.bmp" 320 430)" ] || fail "the screen stays dark"
# The picture (400 x 240 around (320, 200)) over the half-tone, the menu gone.
[ "$(probe near "$dir/picture.bmp" 130 90 131 91 3c8c50 4)" = 1 ] || fail "no picture at its top-left: $(probe pixel "$dir/picture.bmp" 130 90)"
[ "$(probe near "$dir/picture.bmp" 510 310 511 311 3c8c50 4)" = 1 ] || fail "no picture at its bottom-right"
[ "$(probe near "$dir/picture.bmp" 110 90 111 91 3c8c50 4)" = 0 ] || fail "the picture is wider than its place"
[ "$(probe lit "$dir/picture.bmp" 530 20 640 300 40)" -eq 0 ] || fail "the menu is still shown over the picture"
[ "$(probe pixel "$dir/back.bmp" 320 430)" = "$(probe pixel "$dir/page.bmp" 320 430)" ] || fail "a right click did not close the picture"
# The backlog: the grey half-tone (64, 64, 64 at alpha 178 over the black background) and the first page
# (the last one that went to the backlog) at the top, its close button at the top right.
[ "$(probe near "$dir/backlog.bmp" 300 300 301 301 2c2c2c 3)" = 1 ] || fail "no grey half-tone: $(probe pixel "$dir/backlog.bmp" 300 300)"
[ "$(probe count "$dir/backlog.bmp" 16 16 300 40 200)" -gt 0 ] || fail "no entry at the top of the backlog"
[ "$(probe count "$dir/backlog.bmp" 16 64 600 400 200)" -eq 0 ] || fail "more than one entry in the backlog"
want=$(probe pixel "$tmp/parts.bmp" 362 2)
[ "$(probe near "$dir/backlog.bmp" 626 2 627 3 "$want" 4)" = 1 ] || fail "no close button: $(probe pixel "$dir/backlog.bmp" 626 2)"
# F5: the quick save in slot 999 with the page's summary.
[ -f "$dir/data/comm.dat" ] || fail "F5 wrote no data/comm.dat"
"$build/zeldump" "$dir/data/comm.dat" >"$tmp/comm.txt" || fail "zeldump cannot read data/comm.dat"
grep -q ' 999 ' "$tmp/comm.txt" || { cat "$tmp/comm.txt"; fail "no slot 999 in data/comm.dat"; }
grep ' 999 ' "$tmp/comm.txt" | grep -q 'Second page.' || { cat "$tmp/comm.txt"; fail "slot 999 has not the page's summary"; }

echo "adv_menus: ok"
