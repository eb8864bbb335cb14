#!/usr/bin/env bash
# Makes the demo's opening movie with Debian's ffmpeg (run by hand; the movie is committed): one second at
# 25 frames per second, 320x240, MPEG-1 in a program stream under the game's own extension. Below a red
# band 16 rows high, frame n is filled with the grey level 16 + 8n, so a screenshot tells which frame
# played.
set -euo pipefail
cd "$(dirname "$0")"
ffmpeg -hide_banner -loglevel error -y -f lavfi \
  -i "nullsrc=s=320x240:r=25:d=1,format=yuv420p,geq=lum='if(lt(Y\,16)\,81\,16+N*8)':cb='if(lt(Y\,8)\,90\,128)':cr='if(lt(Y\,8)\,240\,128)'" \
  -c:v mpeg1video -q:v 4 -g 5 -f mpeg opening320x240.ampg
