#!/usr/bin/env bash
# Takes screenshots of the real program under Xvfb with a question of each kind
# revealed and then judged: docs/quiz-<kind>-revealed.png and -judged.png.
# Each run uses a working folder holding one sample question of the kind.
# Needs a build in build/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cmake --build "$root/build" --target tavrel >/dev/null
samples="$root/samples/kvz/pc.kvz"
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
  work=$(mktemp -d)
  mkdir -p "$work/kvz"
  sed -n "${line}p" "$samples" > "$work/kvz/pc.kvz"
  cp "$root/build/app/tavrel" "$work/"
  printf '[TAVREL]\r\nCharSpeed=10\r\nNextDelay=10000\r\nSound=0\r\n' > "$work/TAVREL.ini"
  xvfb-run -a -s "-screen 0 800x600x24" bash -euo pipefail -c '
    cd "$1"; ./tavrel & app=$!
    window=$(xdotool search --sync --name "^TAVREL$" | head -1)
    top=$(( $(xdotool getwindowgeometry --shell "$window" | sed -n "s/^HEIGHT=//p") - 363 ))
    xdotool mousemove --window "$window" 175 $((top + 342)) click 1
    sleep 4
    import -window "$window" "$2-revealed.png"
    for click in $3; do
      xdotool mousemove --window "$window" ${click%,*} $((top + ${click#*,})) click 1
    done
    sleep 0.5
    import -window "$window" "$2-judged.png"
    kill $app
  ' _ "$work" "$root/docs/quiz-$kind" "$clicks"
  rm -rf "$work"
done
ls "$root"/docs/quiz-*.png
