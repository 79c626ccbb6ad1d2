#!/usr/bin/env bash
# End to end: the real program under Xvfb, killed with SIGKILL at random
# moments while its close saves a question file of 100,000 questions. After
# every kill the file must be the whole old one or the whole new one (a save
# reverses each kind's order, so there are exactly two); after the next normal
# run no temporary file may be left in kvz/.
#
#   kill_during_save_e2e.sh <tavrel executable> <send_close_request executable> [kills]
set -euo pipefail
source "$(dirname "$0")/lib.sh"
begin "$@"
kills=${3:-20}
work=$(mktemp -d)
log=$work/log
finish() {
  local status=$?
  pkill -KILL -f "$work/" 2>/dev/null || true
  [[ $status -eq 0 ]] || grep -v XDG_RUNTIME "$log" || true
  rm -rf "$work"
}
trap finish EXIT

cp "$program" "$work/tavrel"
printf '[TAVREL]\r\nSound=0\r\n' > "$work/TAVREL.ini"
mkdir "$work/kvz"
# Grouped by kind, as the program writes it: 50,000 ○× and 50,000 四択 questions.
awk 'BEGIN {
  pad = "のべつまくなしに長い問題文で、ファイルを大きくするための言葉を並べています。"
  for (i = 0; i < 50000; i++) printf "雑学,○×,問題%d %s,○,1\r\n", i, pad
  for (i = 0; i < 50000; i++) printf "学問,四択,問%d %s,甲%d,乙,丙,丁,1,0\r\n", i, pad, i
}' | iconv -f UTF-8 -t CP932 > "$work/kvz/pc.kvz"

# Starts the program and asks its window to close; $pid is its process.
start_and_close() {
  start "$work"
  wait_until main_window_up
  close_main
}
digest() { md5sum < "$work/kvz/pc.kvz"; }
ours() { find "$work/kvz" -name '.pc.kvz.tavrel-*' | wc -l; }

old=$(digest)
start_and_close
wait_until ended "$pid"
new=$(digest)
[[ "$new" != "$old" ]] || { echo "a normal close did not save"; exit 1; }
settings=$(md5sum < "$work/TAVREL.ini")
echo "file: $(stat -c %s "$work/kvz/pc.kvz") bytes"

whole_old=0 whole_new=0 left=0
for kill in $(seq "$kills"); do
  start_and_close
  sleep "0.$(printf '%03d' $((RANDOM % 40)))"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  case $(digest) in
    "$old") whole_old=$((whole_old + 1)) ;;
    "$new") whole_new=$((whole_new + 1)) ;;
    *) echo "kill $kill: kvz/pc.kvz is neither the old nor the new file"; exit 1 ;;
  esac
  # Each save removes what the saves before it left: they never pile up.
  [[ $(ours) -le 2 ]] || { echo "kill $kill: leftovers pile up:"; ls -A "$work/kvz"; exit 1; }
  left=$((left + $(ours)))
  # The next run loads what is there: the two files trade places when it is the newer.
  if [[ $(digest) == "$new" ]]; then swap=$old; old=$new; new=$swap; fi
done
echo "$kills kills: the old file $whole_old times, the new one $whole_new times; $left temporary files seen after kills"

start_and_close
wait_until ended "$pid"
[[ $(digest) == "$new" ]] || { echo "the last normal run did not save"; exit 1; }
[[ $(ours) -eq 0 ]] || { echo "leftovers after a normal run:"; ls -A "$work/kvz"; exit 1; }
[[ $(ls -A "$work/kvz") == pc.kvz ]] || { echo "unexpected files:"; ls -A "$work/kvz"; exit 1; }
[[ $(md5sum < "$work/TAVREL.ini") == "$settings" ]] || { echo "the settings file changed"; exit 1; }
echo "after a normal run kvz/ holds pc.kvz alone"
