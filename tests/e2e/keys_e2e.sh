#!/usr/bin/env bash
# End to end, from the keyboard: starts TAVREL under Xvfb in a fresh working
# folder holding one ○× question, presses Space (「次の問題へ」) and then O (○)
# with xdotool, sends the window a close request, and checks that the question
# file was written with the question's ask flag cleared: O answered it, and
# rightly (the settings say Correct=1). Each step waits for the window to show
# the last one's effect, never for a fixed time.
#
#   keys_e2e.sh <tavrel executable> <send_close_request executable>
set -euo pipefail
source "$(dirname "$0")/lib.sh"
begin "$@"
work=$(mktemp -d)
log=$work/log
trap 'rm -rf "$work"' EXIT

# Presses key $1 until the command that follows succeeds, for at most 60 s: a
# key that comes before the window takes input is lost.
key_until() {
  local key=$1
  shift
  for _ in $(seq 20); do
    xdotool key "$key"
    for _ in $(seq 60); do "$@" && return 0; sleep 0.05; done
  done
  echo "no effect of the key $key: $*"
  return 1
}

cp "$program" "$work/tavrel"
printf '[TAVREL]\r\nCharSpeed=0\r\nCorrect=1\r\nSound=0\r\n' > "$work/TAVREL.ini"
mkdir -p "$work/kvz"
printf '雑学,○×,地球は丸い。,○,1\r\n' | iconv -f UTF-8 -t CP932 > "$work/kvz/pc.kvz"

start "$work"
wait_until main_window_up
window=$(windows_named TAVREL | head -1)
top=$(client_top "$window" 363)
xdotool mousemove --window "$window" 175 $((top + 60))  # keys go to the window under the pointer
xdotool windowfocus --sync "$window"
true_mark="40x14+155+$((top + 218))"  # the middle of ○ (1002)
false_mark="40x14+155+$((top + 245))" # the middle of × (1003)
blank=$(area_sum "$window" "$true_mark")
key_until space area_changed "$window" "$true_mark" "$blank"  # ○ shows
enabled=$(area_sum "$window" "$false_mark")
key_until o area_changed "$window" "$false_mark" "$enabled"  # ○ judged: × is disabled
close_main
wait_until ended "$pid"
wait "$pid"

expected=$(printf '雑学,○×,地球は丸い。,○,0\r\n' | iconv -f UTF-8 -t CP932)
actual=$(cat "$work/kvz/pc.kvz")
if [[ "$actual" != "$expected" ]]; then
  echo "kvz/pc.kvz after the run:"; iconv -f CP932 -t UTF-8 "$work/kvz/pc.kvz"
  exit 1
fi
echo "the question answered from the keyboard was saved with its ask flag cleared"
