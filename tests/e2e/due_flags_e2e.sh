#!/usr/bin/env bash
# End to end, due flags: a working folder whose history (due_history) holds
# three questions answered right a month ago, one an hour ago, and one never
# answered. TAVREL starts with 忘れる前にもう一度出題する off: nothing is due. The
# setting is turned on in 設定, which flags the three at once and says so;
# 「終了」 ends without saving, and the next start flags them again, says so in
# the window with 「残り」 telling due and new apart, and the close box saves
# the file with their flags. The windows are read through AT-SPI.
#
#   due_flags_e2e.sh <tavrel executable> <send_close_request executable> <due_history executable>
set -euo pipefail
source "$(dirname "$0")/lib.sh"
with_own_accessibility_bus "$@"
begin "$@"
due_history=$(realpath "$3")
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
work=$(mktemp -d)
log=$work/log
trap 'rm -rf "$work"' EXIT

cp "$program" "$work/tavrel"
printf '[TAVREL]\r\nCharSpeed=0\r\nSound=0\r\n' > "$work/TAVREL.ini"
mkdir -p "$work/kvz"
# The store holds them by kind: the three ○× first (due), then 四択 (an hour ago), then 順番当て (new).
questions='雑学,○×,地球は丸い。,○,0\r\n雑学,○×,月は丸い。,○,0\r\n雑学,○×,海は青い。,○,0\r\n'
questions+='学問,四択,問,甲,乙,丙,丁,1,0\r\nアニメ＆ゲーム,順番当て,順,い,ろ,は,に,cadb,1\r\n'
printf "$questions" | iconv -f UTF-8 -t CP932 > "$work/kvz/pc.kvz"
"$due_history" "$work" 3 1
cp "$work/kvz/pc.kvz" "$work/before.kvz"

# The labels of the main window, as read: genre, clock, question text, input, answer, 「残り」.
expect_main() {
  expect_tree frame TAVREL <<TABLE
frame "TAVREL"
  filler ""
    push button "次の問題へ" [focused]
    label ""
    label ""
    label "$1"
    label ""
    label ""
    label "$2"
  menu bar ""
    menu item "ファイル"
    menu item "設定"
TABLE
}

# The message box over the main window reads $1; Enter closes it.
expect_box() {
  wait_until eval '[[ $(windows_named TAVREL | wc -l) -eq 2 ]]'
  local box
  box=$(windows_named TAVREL | grep -vx "$main" | head -1)
  xdotool windowfocus --sync "$box"
  expect_tree alert TAVREL <<TABLE
alert "TAVREL"
  label "$1"
  panel "" [focused]
    push button "OK" [focused]
TABLE
  xdotool windowfocus --sync "$box" key --clearmodifiers Return
  wait_until window_gone "$box"
}

start "$work"
wait_until main_window_up
main=$(windows_named TAVREL | head -1)
xdotool windowfocus --sync "$main"
expect_main "" "残り 1 問"

open_from_settings_menu 設定 設定 2
settings=$(windows_named 設定 | head -1)
click_object "check box" 忘れる前にもう一度出題する
xdotool windowfocus --sync "$settings" key --clearmodifiers Return  # 変更
wait_until window_gone "$settings"
expect_box "忘れかけている 3 問に出題フラグを付けました"
grep -q $'^AskBeforeForgetting=1\r$' "$work/TAVREL.ini" || fail "TAVREL.ini keeps no AskBeforeForgetting=1"

xdotool windowfocus --sync "$main" key --clearmodifiers Escape  # 終了: nothing saved
wait_until ended "$pid"
wait "$pid"
cmp -s "$work/kvz/pc.kvz" "$work/before.kvz" || fail "終了 saved the questions"

start "$work"
wait_until main_window_up
main=$(windows_named TAVREL | head -1)
xdotool windowfocus --sync "$main"
expect_main "忘れかけている 3 問に出題フラグを付けました" "残り 4 問
復習 3・新規 1"
close_main
wait_until ended "$pid"
wait "$pid"

# The close writes each kind's questions in reverse: compare them sorted.
saved=$(iconv -f CP932 -t UTF-8 "$work/kvz/pc.kvz" | tr -d '\r' | sort)
expected=$(printf "$questions" | sed 's/丸い。,○,0/丸い。,○,1/; s/青い。,○,0/青い。,○,1/' | tr -d '\r' | sort)
[[ $saved == "$expected" ]] || fail "kvz/pc.kvz after the close:"$'\n'"$saved"
echo "turned on in 設定, the three due questions were flagged and said; at the next start again, with 「残り」 split, and saved"
