#!/usr/bin/env bash
# End to end, as a user: the real program under Xvfb keeps every question file
# and settings file that it cannot handle as the user left it, and says so.
#
#   data_safety_e2e.sh <tavrel executable> <send_close_request executable>
#
# Cases: a second start on a working folder in use, and a start after the first
# was killed; a question file that lost lines, in another encoding or to a NUL
# byte (kept beside it at the close); one in UTF-8 (kept at the close, then
# written as Shift-JIS); one that cannot be read (never written); a linked,
# private question file (link and bits stay); a read-only question file (the close asks, and gives up on Cancel);
# the program in folders whose names have no Shift-JIS form (its settings file
# is found and written there).
set -euo pipefail
source "$(dirname "$0")/lib.sh"
begin "$@"
scratch=$(mktemp -d)
log=$scratch/log
failures=0
finish() {
  local status=$?
  pkill -KILL -f "$scratch/" 2>/dev/null || true
  [[ $status -eq 0 && $failures -eq 0 ]] || grep -v XDG_RUNTIME "$log" || true
  rm -rf "$scratch"
}
trap finish EXIT

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
cp932() { printf '%s' "$1" | iconv -f UTF-8 -t CP932; }

# A message box is a second top-level window of the program, over the main one.
message_box_up() { [[ $(windows_named '(TAVREL|tavrel)' | wc -l) -ge ${1:-2} ]]; }
settings_written() { grep -q '^AutoSave=1' "$1"; }

# A working folder with the program beside its settings file.
new_work() {
  local work=$scratch/$1
  mkdir -p "$work/kvz"
  cp "$program" "$work/tavrel"
  printf '[TAVREL]\r\nSound=0\r\n' > "$work/TAVREL.ini"
  echo "$work"
}
press_enter_on_box() { xdotool key --clearmodifiers Return; }
fingerprint() { (cd "$1" && find . -printf '%p %s %m %l\n' | sort && find . -type f -exec md5sum {} + | sort); }

case_second_start() {
  local work; work=$(new_work second)
  cp932 '雑学,○×,地球は丸い,○,1' > "$work/kvz/pc.kvz"
  printf '\r\n' >> "$work/kvz/pc.kvz"
  start "$work"; local first=$pid
  wait_until main_window_up
  local before; before=$(fingerprint "$work")
  start "$work"; local second=$pid
  wait_until message_box_up 2
  press_enter_on_box
  wait_until ended "$second"
  wait "$second" && fail "second start: exit code 0" || true
  [[ $(fingerprint "$work") == "$before" ]] || fail "second start touched a file"
  kill -KILL "$first"; wait "$first" 2>/dev/null || true
  start "$work"; local third=$pid  # the killed run's lock is gone
  wait_until main_window_up || fail "no start after a killed run"
  close_main
  wait_until ended "$third"
  echo "second start: said and ended, no file touched; a killed run's lock taken over"
}

# Lines that give no question: one in another encoding, and one whose NUL
# byte would cut its text short.
euc_jp_line() { printf '雑学,○×,EUC-JP の行,○,1\r\n' | iconv -t EUC-JP; }
nul_line() { printf '雑学,○×,前半\0後半の文,○,1\r\n' | iconv -t CP932; }

case_lost_lines() {
  local lost=$1
  local work; work=$(new_work "lost-$lost")
  { cp932 '雑学,○×,地球は丸い,○,1'; printf '\r\n'; "$lost"; } >"$work/kvz/pc.kvz"
  local loaded; loaded=$(md5sum < "$work/kvz/pc.kvz")
  start "$work"; local run=$pid
  wait_until message_box_up 1
  press_enter_on_box  # the start-up's message
  wait_until main_window_up
  close_main
  wait_until message_box_up 2
  press_enter_on_box  # where the file was kept
  wait_until ended "$run"
  [[ -f "$work/kvz/pc-backup-1.kvz" && $(md5sum < "$work/kvz/pc-backup-1.kvz") == "$loaded" ]] ||
    fail "lost lines ($lost): the file as loaded was not kept"
  [[ $(md5sum < "$work/kvz/pc.kvz") == $( (cp932 '雑学,○×,地球は丸い,○,1'; printf '\r\n') | md5sum) ]] ||
    fail "lost lines ($lost): kvz/pc.kvz holds more than the one question"
  echo "lost lines ($lost): said at the start, the file kept as kvz/pc-backup-1.kvz at the close"
}

case_utf8() {
  local work; work=$(new_work utf8)
  printf '%s\r\n' '雑学,○×,地球は丸い,○,1' '雑学,○×,UTF-8 の行,○,1' > "$work/kvz/pc.kvz"
  local loaded; loaded=$(md5sum < "$work/kvz/pc.kvz")
  start "$work"; local run=$pid
  wait_until message_box_up 1
  press_enter_on_box  # read as UTF-8
  wait_until main_window_up
  close_main
  wait_until message_box_up 2
  press_enter_on_box  # where the original was kept
  wait_until ended "$run"
  [[ -f "$work/kvz/pc-backup-1.kvz" && $(md5sum < "$work/kvz/pc-backup-1.kvz") == "$loaded" ]] ||
    fail "UTF-8: the original was not kept"
  [[ $(md5sum < "$work/kvz/pc.kvz") == $(printf '%s\r\n' '雑学,○×,UTF-8 の行,○,1' '雑学,○×,地球は丸い,○,1' | iconv -t CP932 | md5sum) ]] ||
    fail "UTF-8: kvz/pc.kvz is not its questions in Shift-JIS"
  echo "UTF-8: said at the start, the original kept as kvz/pc-backup-1.kvz, the questions written in Shift-JIS"
}

case_unreadable() {
  local work; work=$(new_work unreadable)
  rmdir "$work/kvz"; echo "not a folder" > "$work/kvz"
  local before; before=$(fingerprint "$work")
  start "$work"; local run=$pid
  wait_until message_box_up 1
  press_enter_on_box
  wait_until main_window_up
  close_main
  wait_until message_box_up 2
  press_enter_on_box  # not saved
  wait_until ended "$run"
  [[ $(fingerprint "$work") == "$before" ]] || fail "unreadable: a file changed"
  echo "unreadable: said at the start and at the close, nothing written"
}

case_link_and_bits() {
  local work; work=$(new_work linked)
  mkdir -p "$work/mine"
  cp932 '雑学,○×,地球は丸い,○,1' > "$work/mine/questions.kvz"
  printf '\r\n' >> "$work/mine/questions.kvz"
  chmod 600 "$work/mine/questions.kvz"
  ln -s ../mine/questions.kvz "$work/kvz/pc.kvz"
  printf '[TAVREL]\r\nSound=0\r\nCorrect=1\r\nCharSpeed=0\r\n' > "$work/TAVREL.ini"
  start "$work"; local run=$pid
  wait_until main_window_up
  local window; window=$(windows_named TAVREL | head -1)
  local top=$(( $(xdotool getwindowgeometry --shell "$window" | sed -n 's/^HEIGHT=//p') - 363 ))
  xdotool mousemove --window "$window" 175 $((top + 342)) click 1  # 次の問題へ
  sleep 0.3
  xdotool mousemove --window "$window" 175 $((top + 225)) click 1  # ○
  sleep 0.3
  close_main
  wait_until ended "$run"
  [[ -L "$work/kvz/pc.kvz" ]] || fail "link: kvz/pc.kvz is no longer a link"
  [[ $(stat -c %a "$work/mine/questions.kvz") == 600 ]] || fail "link: the bits changed"
  LC_ALL=C grep -q ',0.$' "$work/mine/questions.kvz" || fail "link: the answer was not saved through the link"
  echo "link and bits: the answer saved through the link, which stays, with mode 600"
}

case_read_only() {
  local work; work=$(new_work readonly)
  cp932 '雑学,○×,地球は丸い,○,1' > "$work/kvz/pc.kvz"
  printf '\r\n' >> "$work/kvz/pc.kvz"
  chmod 444 "$work/kvz/pc.kvz"
  local before; before=$(fingerprint "$work")
  start "$work"; local run=$pid
  wait_until main_window_up
  close_main
  wait_until message_box_up 2
  xdotool key --clearmodifiers Escape  # キャンセル: close without saving
  wait_until ended "$run"
  [[ $(fingerprint "$work") == "$before" ]] || fail "read-only: a file changed"
  echo "read-only: the close asked, and Cancel ended without touching the file"
}

case_program_folder() {
  local name=$1
  local work; work=$(new_work "$name")
  printf '[TAVREL]\r\nSound=0\r\nCorrect=1\r\nCharSpeed=0\r\n' > "$work/TAVREL.ini"
  cp932 '雑学,○×,地球は丸い,○,1' > "$work/kvz/pc.kvz"
  printf '\r\n' >> "$work/kvz/pc.kvz"
  start "$work"; local run=$pid
  wait_until main_window_up
  local window; window=$(windows_named TAVREL | head -1)
  local top=$(( $(xdotool getwindowgeometry --shell "$window" | sed -n 's/^HEIGHT=//p') - 363 ))
  xdotool mousemove --window "$window" 175 $((top + 342)) click 1
  sleep 0.3
  xdotool mousemove --window "$window" 175 $((top + 225)) click 1
  sleep 0.3
  xdotool mousemove --window "$window" 84 8 click 1  # the menu 設定
  sleep 0.3
  xdotool mousemove --window "$window" 108 51 click 1  # its item 設定
  wait_until dialog_up 設定
  xdotool windowfocus --sync "$(windows_named 設定 | head -1)" key --clearmodifiers Return  # 変更
  wait_until settings_written "$work/TAVREL.ini"
  close_main
  wait_until ended "$run"
  # Correct=1 came from the settings file beside the program: the flag was cleared.
  LC_ALL=C grep -q ',0.$' "$work/kvz/pc.kvz" || fail "folder $name: the settings file beside the program was not read"
  echo "program in $name: its settings file was found and written"
}

case_second_start
case_lost_lines euc_jp_line
case_lost_lines nul_line
case_utf8
case_unreadable
case_link_and_bits
case_read_only
for name in 'café' '한국어' '中文简体'; do case_program_folder "$name"; done
[[ $failures -eq 0 ]]
