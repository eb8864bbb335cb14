#!/usr/bin/env bash
# The logo scene on the demo data: the second edition's five pictures in their holds, the black pause
# after the second warning and the title that follows; the first edition's four pictures.
set -euo pipefail
build="$1"
. "$(dirname "$0")/lib/e2e.bash"
. "$(dirname "$0")/lib/menus.bash"

# The second edition: the whole logo, then the title.
run logo second-edition full "0 activate 1
300 screenshot logo1.bmp
700 screenshot logo2.bmp
1100 screenshot logo3.bmp
1360 screenshot pause.bmp
1500 screenshot logo4.bmp
1750 screenshot logo5.bmp
1950 screenshot title.bmp
1960 quit"
expect_colour logo/logo1.bmp 60 100 red
expect_colour logo/logo2.bmp 60 100 green
expect_colour logo/logo3.bmp 60 100 orange
expect_colour logo/pause.bmp 60 100 black
expect_colour logo/logo4.bmp 60 100 blue
expect_colour logo/logo5.bmp 60 100 purple
# Each picture's name is written large in its middle.
for n in 1 2 3 4 5; do
  [ "$(probe count "$tmp/logo/logo$n.bmp" 100 200 540 280 240)" -gt 500 ] || fail "logo $n: no name in the middle"
done
# The title: its picture and the four visible buttons (the hidden extra button leaves the background).
title_bg=$(probe pixel "$tmp/logo/title.bmp" 60 100)
for y in 292 327 362 432; do
  [ "$(probe pixel "$tmp/logo/title.bmp" 240 "$y")" != "$title_bg" ] || fail "title: no button at y $y"
done
[ "$(probe count "$tmp/logo/title.bmp" 226 386 414 409 200)" -lt 60 ] || fail "title: the hidden extra button is drawn"

# The first edition: four pictures, no second warning.
run first first-edition full "0 activate 1
300 screenshot logo1.bmp
700 screenshot logo2.bmp
930 screenshot pause.bmp
1100 screenshot logo3.bmp
1300 screenshot logo4.bmp
1320 quit"
expect_colour first/logo1.bmp 60 100 red
expect_colour first/logo2.bmp 60 100 green
expect_colour first/pause.bmp 60 100 black
expect_colour first/logo3.bmp 60 100 blue
expect_colour first/logo4.bmp 60 100 purple

echo "menu_logo: ok"
