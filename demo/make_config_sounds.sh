#!/usr/bin/env bash
# Makes the configuration scene's two sample sounds of the demo (run by hand; the committed files are what
# the demo packs, since encoder versions change the bytes). Needs sox and vorbis-tools.
set -euo pipefail
cd "$(dirname "$0")/se/system/Config"
# The sample effect: a short two-note chime.
sox -n -r 22050 -c 1 -b 16 ConfigSE.wav synth 0.12 sine 988 synth 0.12 sine 1319 : synth 0.18 sine 1319 fade 0 0.18 0.12 vol 0.5
# The sample voice: a gliding hum, a little under a second.
sox -n -r 22050 -c 1 -b 16 -t raw - synth 0.8 sine 220-330 tremolo 6 40 fade 0.05 0.8 0.2 vol 0.5 |
  oggenc -Q -q 0 -r -R 22050 -C 1 -B 16 -o ConfigVoice.ogg -
