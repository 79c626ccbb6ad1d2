#!/usr/bin/env bash
# Takes docs/quiz-judged-mark.png: the real program under Xvfb, played from the
# keyboard on the sample set's 四択 question about shogi pieces, after a wrong
# choice: its red ×, the right choice still enabled. The choices are shuffled,
# so the script presses Space and 1 until 1 names a wrong one. Needs a build in
# build/.
set -euo pipefail
source "$(dirname "$0")/screenshot-lib.sh"
under_xvfb 800x600 "$@"
build tavrel
sample_folder 16
printf '[TAVREL]\r\nCharSpeed=10\r\nNextDelay=60000\r\nSound=0\r\nCorrect=0\r\n' >"$work/TAVREL.ini"
start_program
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --window "$window" 175 80  # keys go to the window under the pointer
for _ in $(seq 30); do
  xdotool key space
  sleep 2  # the whole text read out
  xdotool key 1
  sleep 0.5
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$work/shot.png"
  red=$(convert "$work/shot.png" -fuzz 20% -fill black +opaque "#d02020" -fill white -opaque "#d02020" \
    -format "%[fx:round(mean*w*h)]" info:)
  if ((red > 10)); then
    cp "$work/shot.png" "$root/docs/quiz-judged-mark.png"
    stop_program
    ls -l "$root/docs/quiz-judged-mark.png"
    exit 0
  fi
done
echo "1 never named a wrong choice"
stop_program
exit 1
