#!/usr/bin/env bash
# Makes the two answer sounds in the given folder (default: ./sound):
# 0.wav, a two-note chime for a correct answer, and 1.wav, a low buzzer for a
# wrong one. 22.05 kHz, 16-bit mono.
set -euo pipefail
folder=${1:-sound}
mkdir -p "$folder"
format=(-r 22050 -c 1 -b 16)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
sox -n "${format[@]}" "$tmp/high.wav" synth 0.18 sine 1318.5 sine 2637 remix - fade 0.005 0.18 0.05 vol 0.45
sox -n "${format[@]}" "$tmp/low.wav" synth 0.55 sine 1046.5 sine 2093 remix - fade 0.005 0.55 0.45 vol 0.45
sox "$tmp/high.wav" "$tmp/low.wav" "$folder/0.wav"
sox -n "${format[@]}" "$folder/1.wav" synth 0.5 square 110 square 116 remix - fade 0.01 0.5 0.08 vol 0.25
