#!/usr/bin/env bash
# The first edition's menus and records end to end:
#   - the close box over the title opens the game end (id 18) once however often it is pressed: one no
#     closes it, and yes of the next one ends the program with 0;
#   - the adventure scene's system menu: its game-end and go-to-title buttons open their dialogs, and no
#     brings the menu back;
#   - the direct start into the extra menu: its fifth entry opens the extra menu again;
#   - a second edition's data/system.dat in the folder is kept aside as data/system.dat.bad and the
#     first edition's defaults are in force: after SIGTERM data/system.dat has 206,560 bytes with the
#     start-up bytes 4 to 9 at 0, 0, 1, 1, 0, 1.
set -euo pipefail
build="$1"
. "$(dirname "$0")/lib/e2e.bash"
. "$(dirname "$0")/lib/menus.bash"

# dialog_shown <shot> <shot without it>: the dialog's box (216, 154)-(438, 277) with its caption.
dialog_shown() {
  [ "$(probe pixel "$tmp/$1" 222 160)" != "$(probe pixel "$tmp/$2" 222 160)" ] &&
    [ "$(probe lit "$tmp/$1" 226 186 426 211 200)" -gt 50 ]
}

# --- the close box over the title ---------------------------------------------------------------------
run close first-edition window "0 activate 1
40 screenshot title.bmp
50 activate 1
50 close
51 activate 1
51 close
52 activate 1
52 close
80 screenshot dialog.bmp
90 move 380 245
91 ldown 380 245
92 lup 380 245
130 screenshot back.bmp
140 activate 1
140 close
170 screenshot again.bmp
180 move 280 245
181 ldown 280 245
182 lup 280 245
500 screenshot too-late.bmp" ZEL_START=3
dialog_shown close/dialog.bmp close/title.bmp || fail "the close box opened no game-end dialog"
same_pixel close/title.bmp close/back.bmp 222 160 || fail "a dialog stayed after no: the close box opened more than one"
dialog_shown close/again.bmp close/title.bmp || fail "the close box opened no dialog the second time"
[ ! -e "$tmp/close/too-late.bmp" ] || fail "yes of the game-end dialog did not end the program"

# --- the system menu's game-end and go-to-title buttons ------------------------------------------------
mkdir -p "$tmp/system/script"
make_folder first-edition "$tmp/system"
printf 'A page.<PW>\r\n<Exit>\r\n' >"$tmp/system/script/script201.txt"
# Buttons at x 470, 28 pixels apart from y 20: go to title is the ninth, game end the tenth.
run system first-edition window "0 activate 1
30 screenshot page.bmp
40 rdown 100 100
41 rup 100 100
50 screenshot menu.bmp
60 move 480 282
61 ldown 480 282
62 lup 480 282
100 screenshot game-end.bmp
110 move 380 245
111 ldown 380 245
112 lup 380 245
150 screenshot menu-again.bmp
160 move 480 254
161 ldown 480 254
162 lup 480 254
200 screenshot goto-title.bmp
210 move 380 245
211 ldown 380 245
212 lup 380 245
250 screenshot menu-last.bmp
260 quit" ZEL_START=1:201
dialog_shown system/game-end.bmp system/menu.bmp || fail "the game-end button opened no dialog"
same_pixel system/menu.bmp system/menu-again.bmp 222 160 || fail "no of the game end did not bring the menu back"
dialog_shown system/goto-title.bmp system/menu.bmp || fail "the go-to-title button opened no dialog"
same_pixel system/menu.bmp system/menu-last.bmp 222 160 || fail "no of the go to title did not bring the menu back"

# --- the extra menu's fifth entry ----------------------------------------------------------------------
# A new extra menu fades in over the old one: the hovered entry's look is blended with the new menu's
# entry not yet hovered half-way through the fade, and the new menu is the extra menu (no missing scene).
run extra first-edition window "0 activate 1
40 screenshot extra.bmp
48 move 300 272
50 screenshot hover.bmp
51 ldown 300 272
52 lup 300 272
70 screenshot fade.bmp
200 screenshot after.bmp
210 quit" ZEL_START=12
extra_bg=$(probe pixel "$tmp/extra/extra.bmp" 60 100)
same_pixel extra/extra.bmp extra/hover.bmp 229 265 && fail "the extra menu's fifth entry shows no hover look"
[ "$(probe pixel "$tmp/extra/after.bmp" 60 100)" = "$extra_bg" ] || fail "the fifth entry did not lead to the extra menu"
same_pixel extra/hover.bmp extra/fade.bmp 229 265 && fail "the fifth entry started no new scene"
if [ -f "$tmp/extra/warning_log.txt" ]; then
  ! iconv -f CP932 -t UTF-8 "$tmp/extra/warning_log.txt" | grep -q "シーン" || fail "the fifth entry asked for a scene that is missing"
fi

# --- a second edition's system data ---------------------------------------------------------------------
dir="$tmp/foreign"
make_folder first-edition "$dir"
head -c 259616 /dev/zero | tr '\0' '\377' >"$dir/data/system.dat"
(cd / && ZEL_ACCEPT_SETTINGS=1 exec "$dir/first-edition") 2>"$tmp/foreign.err" &
pid=$!
pids+=("$pid")
for _ in $(seq 300); do
  [ -n "$(windows_of first-edition "$pid")" ] && break
  kill -0 "$pid" 2>/dev/null || fail "the first edition ended beside a second edition's system data"
  sleep 0.1
done
sleep 1
kill -TERM "$pid"
rc=0
wait "$pid" || rc=$?
[ "$rc" -eq 0 ] || fail "exit code after SIGTERM: $rc"
clean_report "$tmp/foreign.err"
[ "$(stat -c %s "$dir/data/system.dat.bad")" -eq 259616 ] || fail "the second edition's record was not kept aside"
[ "$(stat -c %s "$dir/data/system.dat")" -eq 206560 ] || fail "data/system.dat is not 206,560 bytes"
[ "$(od -An -tu1 -j4 -N6 "$dir/data/system.dat" | tr -s ' ')" = " 0 0 1 1 0 1" ] ||
  fail "the start-up bytes are not the defaults: $(od -An -tu1 -j4 -N6 "$dir/data/system.dat")"

echo "first_edition_menus: ok"
