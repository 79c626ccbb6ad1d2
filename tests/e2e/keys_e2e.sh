#!/usr/bin/env bash
# End to end, from the keyboard alone: starts TAVREL under Xvfb in a fresh
# working folder holding three ○× questions, presses Space (「次の問題へ」) and
# then O (○) for each question as the window moves on by itself, sends the
# window a close request, and checks that the question file was written with
# every ask flag cleared (the settings say Correct=1) and that the answer
# history holds three rows, one a question, all right. Each step waits for the
# window to show the last one's effect, never for a fixed time.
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
printf '[TAVREL]\r\nCharSpeed=0\r\nNextDelay=300\r\nCorrect=1\r\nSound=0\r\n' > "$work/TAVREL.ini"
mkdir -p "$work/kvz"
questions='雑学,○×,地球は丸い。,○,1\r\n雑学,○×,水は百度で沸く。,○,1\r\n雑学,○×,富士山は日本一高い。,○,1\r\n'
printf "$questions" | iconv -f UTF-8 -t CP932 > "$work/kvz/pc.kvz"

start "$work"
wait_until main_window_up
window=$(windows_named TAVREL | head -1)
top=$(client_top "$window" 363)
xdotool mousemove --window "$window" 175 $((top + 60))  # keys go to the window under the pointer
xdotool windowfocus --sync "$window"
false_mark="40x14+155+$((top + 245))" # the middle of × (1003): shown and enabled while a question waits
hidden=$(area_sum "$window" "$false_mark")
key_until space area_changed "$window" "$false_mark" "$hidden"  # the first question shows
# A judgement is seen by its row in the history, and the next question by ×
# enabled again, as it was on the first: not by a change after the judgement,
# which the next question may already have undone when the machine is busy.
answered() { [[ -f $work/kvz/history.sqlite3 ]] &&
  [[ $(sqlite3 -readonly "$work/kvz/history.sqlite3" 'SELECT count(*) FROM answers' 2>/dev/null) == "$1" ]]; }
area_is() { [[ $(area_sum "$1" "$2") == "$3" ]]; }
enabled=$(area_sum "$window" "$false_mark")
for question in 1 2 3; do
  key_until o answered "$question"
  [[ $question -lt 3 ]] && wait_until area_is "$window" "$false_mark" "$enabled"  # the next one shows
done
close_main
wait_until ended "$pid"
wait "$pid"

# The file holds the same lines, in the order the store keeps them.
expected=$(printf "${questions//,1/,0}" | iconv -f UTF-8 -t CP932 | sort)
actual=$(sort "$work/kvz/pc.kvz")
if [[ "$actual" != "$expected" ]]; then
  echo "kvz/pc.kvz after the run:"; iconv -f CP932 -t UTF-8 "$work/kvz/pc.kvz"
  exit 1
fi
rows=$(sqlite3 "$work/kvz/history.sqlite3" 'SELECT count(*), sum(correct), count(DISTINCT question), min(kind), max(kind) FROM answers')
if [[ "$rows" != "3|3|3|0|0" ]]; then
  echo "answers in kvz/history.sqlite3 (count, right, questions, kinds): $rows"
  exit 1
fi
echo "three questions answered from the keyboard: their flags cleared in the file, three rows in the history"
