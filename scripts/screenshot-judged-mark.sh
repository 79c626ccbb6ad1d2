#!/usr/bin/env bash
# Takes docs/quiz-judged-mark.png: the real program under Xvfb, played from the
# keyboard on the sample set's 四択 question about shogi pieces, after a wrong
# choice: its red ×, the right choice still enabled. The choices are shuffled,
# so the script presses Space and 1 until 1 names a wrong one. Needs a build in
# build/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cmake --build "$root/build" --target tavrel >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/kvz"
sed -n 16p "$root/samples/kvz/pc.kvz" > "$work/kvz/pc.kvz"
cp "$root/build/app/tavrel" "$work/"
printf '[TAVREL]\r\nCharSpeed=10\r\nNextDelay=60000\r\nSound=0\r\nCorrect=0\r\n' > "$work/TAVREL.ini"
xvfb-run -a -s "-screen 0 800x600x24" bash -euo pipefail -c '
  cd "$1"; ./tavrel & app=$!
  window=$(xdotool search --sync --name "^TAVREL$" | head -1)
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove --window "$window" 175 80  # keys go to the window under the pointer
  for try in $(seq 30); do
    xdotool key space
    sleep 2  # the whole text read out
    xdotool key 1
    sleep 0.5
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage shot.png
    red=$(convert shot.png -fuzz 20% -fill black +opaque "#d02020" -fill white -opaque "#d02020" \
          -format "%[fx:round(mean*w*h)]" info:)
    if (( red > 10 )); then cp shot.png "$2"; kill $app; exit 0; fi
  done
  echo "1 never named a wrong choice"; kill $app; exit 1
' _ "$work" "$root/docs/quiz-judged-mark.png"
ls -l "$root/docs/quiz-judged-mark.png"
