#!/usr/bin/env bash
# End to end, as a user: starts TAVREL under Xvfb in a fresh working folder
# holding one ○× question, clicks 「次の問題へ」 and then 「○」 with xdotool, sends
# the window a close request, and checks that the question file was written
# with the question's ask flag cleared (the settings say Correct=1).
#
#   quiz_e2e.sh <tavrel executable> <send_close_request executable>
set -euo pipefail
program=$1
send_close=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp "$program" "$work/tavrel"  # the settings file lies beside the executable
printf '[TAVREL]\r\nCharSpeed=0\r\nCorrect=1\r\nSound=0\r\n' > "$work/TAVREL.ini"
mkdir -p "$work/kvz"
printf '雑学,○×,地球は丸い。,○,1\r\n' | iconv -f UTF-8 -t CP932 > "$work/kvz/pc.kvz"

export work send_close
xvfb-run -a -s "-screen 0 800x600x24" bash -euo pipefail -c '
  cd "$work"
  ./tavrel & app=$!
  window=$(xdotool search --sync --name "^TAVREL$" | head -1)
  # The client area (363 px high) lies below the menu bar.
  height=$(xdotool getwindowgeometry --shell "$window" | sed -n "s/^HEIGHT=//p")
  top=$((height - 363))
  xdotool mousemove --window "$window" 175 $((top + 342)) click 1  # 次の問題へ (1006)
  xdotool mousemove --window "$window" 175 $((top + 225)) click 1  # ○ (1002)
  sleep 0.5
  "$send_close" "$window"
  for i in $(seq 100); do kill -0 $app 2>/dev/null || break; sleep 0.1; done
  wait $app
'
expected=$(printf '雑学,○×,地球は丸い。,○,0\r\n' | iconv -f UTF-8 -t CP932)
actual=$(cat "$work/kvz/pc.kvz")
if [[ "$actual" != "$expected" ]]; then
  echo "kvz/pc.kvz after the run:"; iconv -f CP932 -t UTF-8 "$work/kvz/pc.kvz"
  exit 1
fi
echo "the answered question was saved with its ask flag cleared"
