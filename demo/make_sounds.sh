#!/usr/bin/env bash
# Makes the demo's committed sounds (run by hand; the committed files are what the packs hold, since
# encoder versions change the bytes). Needs sox and vorbis-tools.
#   se/system/sys00.wav, sys01.wav  the system sounds: a click and the menu sound
#   se/demo/click.wav               a short click for the scripts
#   se/demo/loop.wav                a one-second sound that loops without a seam
#   voice/etc/v40000001.ogg         a voice of a character above 39 (the "etc" folder)
#   voice/ayu/v01000001.ogg         a voice of character 1 (folder 1 of the voice folder table)
# Each voice is loud for its first half and silent after, so that a mouth moves and then rests.
set -euo pipefail
cd "$(dirname "$0")"
mkdir -p se/system se/demo voice/etc voice/ayu
sox -n -r 22050 -c 1 -b 16 se/system/sys00.wav synth 0.06 square 1200 fade 0 0.06 0.05 vol 0.4
sox -n -r 22050 -c 1 -b 16 se/system/sys01.wav synth 0.18 sine 660-990 fade 0 0.18 0.1 vol 0.5
sox -n -r 22050 -c 1 -b 16 se/demo/click.wav synth 0.08 square 800 fade 0 0.08 0.07 vol 0.4
# 440 Hz times one second is a whole number of periods: the loop has no seam.
sox -n -r 22050 -c 1 -b 16 se/demo/loop.wav synth 1.0 sine 440 tremolo 2 60 vol 0.4
voice() {  # <out> <pitch>: one second of a buzzing vowel, then one second of silence
  sox -n -r 22050 -c 1 -b 16 -t raw - synth 1.0 sawtooth "$2" tremolo 6 40 vol 0.7 pad 0 1.0 |
    oggenc -Q -q 0 -r -R 22050 -C 1 -B 16 -o "$1" -
}
voice voice/etc/v40000001.ogg 180
voice voice/ayu/v01000001.ogg 300
