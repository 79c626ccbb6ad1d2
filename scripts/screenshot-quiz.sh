#!/usr/bin/env bash
# Takes screenshots of the real program under Xvfb with a question of each kind
# revealed and then judged: docs/quiz-<kind>-revealed.png and -judged.png.
# Each shot uses a working folder holding one sample question of the kind.
# Needs a build in build/.
set -euo pipefail
source "$(dirname "$0")/screenshot-lib.sh"
under_xvfb 800x600 "$@"
build tavrel
# kind name, line of the sample set, the answer clicks (x,y in client pixels)
shots=(
  "true-false 3 175,225"
  "choice 16 175,252"
  "association 21 175,225"
  "word 33 31,238 103,238 175,238 247,292"
  "ordering 40 175,225 175,252 175,279 175,306"
)
for shot in "${shots[@]}"; do
  read -r kind line clicks <<<"$shot"
  sample_folder "$line"
  printf '[TAVREL]\r\nCharSpeed=10\r\nNextDelay=10000\r\nSound=0\r\n' >"$work/TAVREL.ini"
  start_program
  top=$(client_top "$window" 363)
  xdotool mousemove --window "$window" 175 $((top + 342)) click 1
  sleep 4
  import -window "$window" "$root/docs/quiz-$kind-revealed.png"
  for click in $clicks; do
    xdotool mousemove --window "$window" "${click%,*}" $((top + ${click#*,})) click 1
  done
  sleep 0.5
  import -window "$window" "$root/docs/quiz-$kind-judged.png"
  stop_program
done
ls "$root"/docs/quiz-*.png
