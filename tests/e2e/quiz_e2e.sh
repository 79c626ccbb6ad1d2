#!/usr/bin/env bash
# End to end, as a user: starts TAVREL under Xvfb in a fresh working folder
# holding one ○× question, clicks 「次の問題へ」 and then 「○」 with xdotool, sends
# the window a close request, and checks that the question file was written
# with the question's ask flag cleared (the settings say Correct=1). Each step
# waits for the window to show the last one's effect, never for a fixed time,
# so that a busy machine makes the run slower, not wrong.
#
#   quiz_e2e.sh <tavrel executable> <send_close_request executable>
set -euo pipefail
source "$(dirname "$0")/lib.sh"
begin "$@"
work=$(mktemp -d)
log=$work/log
trap 'rm -rf "$work"' EXIT

cp "$program" "$work/tavrel"  # the settings file lies beside the executable
printf '[TAVREL]\r\nCharSpeed=0\r\nCorrect=1\r\nSound=0\r\n' > "$work/TAVREL.ini"
mkdir -p "$work/kvz"
printf '雑学,○×,地球は丸い。,○,1\r\n' | iconv -f UTF-8 -t CP932 > "$work/kvz/pc.kvz"

start "$work"
wait_until main_window_up
window=$(windows_named TAVREL | head -1)
top=$(client_top "$window" 363)      # the client area is 363 px high
true_mark="40x14+155+$((top + 218))"  # the middle of ○ (1002)
false_mark="40x14+155+$((top + 245))" # the middle of × (1003)
blank=$(area_sum "$window" "$true_mark")
click_until "$window" 175 $((top + 342)) area_changed "$window" "$true_mark" "$blank"  # 次の問題へ: ○ shows
enabled=$(area_sum "$window" "$false_mark")
click_until "$window" 175 $((top + 225)) area_changed "$window" "$false_mark" "$enabled"  # ○: × is disabled
close_main
wait_until ended "$pid"
wait "$pid"

expected=$(printf '雑学,○×,地球は丸い。,○,0\r\n' | iconv -f UTF-8 -t CP932)
actual=$(cat "$work/kvz/pc.kvz")
if [[ "$actual" != "$expected" ]]; then
  echo "kvz/pc.kvz after the run:"; iconv -f CP932 -t UTF-8 "$work/kvz/pc.kvz"
  exit 1
fi
echo "the answered question was saved with its ask flag cleared"
