#!/usr/bin/env bash
# End to end, TAVREL as a screen reader reads it through AT-SPI: each window,
# a message box and the pop-up menus list their controls with the role, name
# and states of its table below; and the window manager is told that no window
# can be resized (its least size is its greatest) and that only the main
# window has a minimise box (none has a maximise box).
#
#   screen_reader_e2e.sh <tavrel executable> <send_close_request executable>
set -euo pipefail
source "$(dirname "$0")/lib.sh"
with_own_accessibility_bus "$@"
begin "$@"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
work=$(mktemp -d)
log=$work/log
trap 'rm -rf "$work"' EXIT

cp "$program" "$work/tavrel"
mkdir -p "$work/kvz"
printf '雑学,○×,地球は丸い。,○,1\r\n' | iconv -f UTF-8 -t CP932 > "$work/kvz/pc.kvz"

# Checks that the X window $1 asks for a size that cannot change, and for a
# minimise box only when $2 is 1 (the main window), never a maximise box.
check_hints() {
  local hints motif functions decorations
  hints=$(xprop -id "$1" WM_NORMAL_HINTS)
  [[ $hints == *"minimum size"* &&
    $(sed -n 's/.*minimum size: //p' <<<"$hints") == "$(sed -n 's/.*maximum size: //p' <<<"$hints")" ]] ||
    fail "window $1 can be resized: $hints"
  read -r _ functions decorations _ < <(xprop -id "$1" _MOTIF_WM_HINTS | sed 's/.*= //; s/,//g')
  motif="$(((functions & 8) || (decorations & 32))) $(((functions & 16) || (decorations & 64)))"
  [[ $motif == "$2 0" ]] || fail "window $1 asks for minimise and maximise boxes $motif, not $2 0"
}

close_key() { xdotool windowfocus --sync "$1" key --clearmodifiers "$2"; }

start "$work"
wait_until main_window_up
main=$(windows_named TAVREL | head -1)
check_hints "$main" 1
xdotool windowfocus --sync "$main"
expect_tree frame TAVREL <<'TABLE'
frame "TAVREL"
  filler ""
    push button "次の問題へ" [focused]
    label ""
    label ""
    label ""
    label ""
    label ""
    label "残り 1 問"
  menu bar ""
    menu item "ファイル"
    menu item "設定"
TABLE

# The window menu, a pop-up of the main window, and the about box from it.
close_key "$main" shift+F10
expect_tree frame TAVREL <<'TABLE'
frame "TAVREL"
  filler ""
    push button "次の問題へ" [focused]
    label ""
    label ""
    label ""
    label ""
    label ""
    label "残り 1 問"
  menu bar ""
    menu item "ファイル"
    menu item "設定"
  popup menu ""
    menu item "閉じる"
    separator "" [disabled]
    menu item "バージョン情報 TAVREL(A)..."
TABLE
click_object "menu item" "バージョン情報 TAVREL(A)..."
wait_until dialog_up "バージョン情報 TAVREL"
about=$(windows_named "バージョン情報 TAVREL" | head -1)
check_hints "$about" 0
xdotool windowfocus --sync "$about"
expect_tree dialog "バージョン情報 TAVREL" <<'TABLE'
dialog "バージョン情報 TAVREL"
  filler ""
    image ""
    label "TAVREL Version 1.0"
    push button "OK" [focused]
TABLE
close_key "$about" Escape

# 設定 > 設定: each track bar named by its label, not by the end labels beside it; the
# target retention's list reads its entry, and is disabled while its box is not ticked.
open_from_settings_menu 設定 設定 2
settings=$(windows_named 設定 | head -1)
check_hints "$settings" 0
xdotool windowfocus --sync "$settings"
expect_tree dialog 設定 <<'TABLE'
dialog "設定"
  filler ""
    push button "変更" [focused]
    push button "キャンセル"
    slider "文字速度"
    label "文字速度"
    label "遅い"
    check box "正解した問題は出題フラグを取り消す"
    slider "出題待ち時間"
    label "出題待ち時間"
    label "長い"
    label "速い"
    label "短い"
    check box "音を鳴らす" [checked]
    check box "忘れる前にもう一度出題する"
    label "目標の記憶率"
    combo box "90 %" [disabled]
TABLE
close_key "$settings" Escape

# The editor, then its 削除 pop-up on the question's row.
open_from_settings_menu 問題の編集 問題の編集
editor=$(windows_named 問題の編集 | head -1)
check_hints "$editor" 0
click_object "table cell" 地球は丸い。
click_object "table cell" 地球は丸い。 1 3
expect_tree dialog 問題の編集 <<'TABLE'
dialog "問題の編集"
  filler ""
    filler ""
      page tab list "○×"
        page tab "○×" [focused]
        page tab "四択"
        page tab "連想"
        page tab "四文字言葉"
        page tab "順番当て"
    tree "" [focused]
      table column header "ジャンル"
      table column header "問題"
      table column header "答え"
      table column header "出題"
      table cell "雑学"
      table cell "地球は丸い。" [focused]
      table cell "○"
      table cell "する"
    text "問題"
      filler ""
    combo box "雑学"
    radio button "正解は○" [checked]
    radio button "正解は×"
    check box "出題する" [checked]
    text "○"
    text "×"
    push button "更新"
    push button "追加"
  menu bar ""
    menu item "ファイル"
  popup menu ""
    menu item "削除"
TABLE
xdotool key Escape  # the pop-up
close_key "$editor" Escape

# 設定 > 復習...: the periods are radio buttons; with no history, a message box says so.
open_from_settings_menu 復習... 復習
review=$(windows_named 復習 | head -1)
check_hints "$review" 0
xdotool windowfocus --sync "$review"
expect_tree dialog 復習 <<'TABLE'
dialog "復習"
  filler ""
    label "この期間に間違えた問題を、もう一度出題します"
    radio button "今日" [checked focused]
    radio button "過去7日間"
    radio button "過去30日間"
    radio button "すべて"
    push button "OK"
    push button "キャンセル"
TABLE
close_key "$review" Return
wait_until eval '[[ $(windows_named TAVREL | wc -l) -eq 2 ]]'
box=$(windows_named TAVREL | grep -vx "$main" | head -1)
check_hints "$box" 0
xdotool windowfocus --sync "$box"
expect_tree alert TAVREL <<'TABLE'
alert "TAVREL"
  label "解答の履歴はまだありません。出題フラグはそのままです"
  panel "" [focused]
    push button "OK" [focused]
TABLE
close_key "$box" Return

open_from_settings_menu 統計... 統計
stats=$(windows_named 統計 | head -1)
check_hints "$stats" 0
xdotool windowfocus --sync "$stats"
expect_tree dialog 統計 <<'TABLE'
dialog "統計"
  filler ""
    label "まだ記録がありません"
    push button "閉じる" [focused]
    filler ""
      page tab list "すべて"
        page tab "今日"
        page tab "7日間"
        page tab "30日間"
        page tab "すべて" [focused]
        page tab "記憶と予定"
TABLE
close_key "$stats" Escape

wait_until window_gone "$stats"
close_main
wait_until ended "$pid"
wait "$pid"
echo "every window, the message box and both pop-up menus read as their tables; no window can be resized"
