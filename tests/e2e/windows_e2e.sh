#!/usr/bin/env bash
# End to end, the windows as a desktop sees them, which only the real toolkit
# on an X server shows: the main window is a normal top-level window with its
# icon and no owner, so that task bars list it; the editor is a dialog owned by
# the main window; the toolkit's own file dialog speaks Japanese.
#
#   windows_e2e.sh <tavrel executable> <send_close_request executable>
set -euo pipefail
source "$(dirname "$0")/lib.sh"
begin "$@"
work=$(mktemp -d)
log=$work/log
trap 'rm -rf "$work"' EXIT

cp "$program" "$work/tavrel"
mkdir -p "$work/kvz"
printf '雑学,○×,地球は丸い。,○,1\r\n' | iconv -f UTF-8 -t CP932 > "$work/kvz/pc.kvz"

fail() { echo "FAIL: $*"; exit 1; }

start "$work"
wait_until main_window_up
main=$(windows_named TAVREL | head -1)
type=$(xprop -id "$main" _NET_WM_WINDOW_TYPE)
[[ $type == *_NET_WM_WINDOW_TYPE_NORMAL* && $type != *DIALOG* ]] || fail "main window: $type"
owner=$(xprop -id "$main" WM_TRANSIENT_FOR)
[[ $owner == *"not found"* ]] || fail "main window: $owner"
[[ $(xprop -id "$main" _NET_WM_ICON) == *"Icon (32 x 32)"* ]] || fail "main window: no icon"

# 設定 > 問題の編集, the menu's click repeated until its pop-up shows.
menu_item=$(screen_area "$main" 60x10+100+24)  # where the pop-up of 設定 shows 問題の編集
closed=$(area_sum root "$menu_item")
click_until "$main" 84 8 area_changed root "$menu_item" "$closed"
xdotool mousemove --window "$main" 126 29 click 1
wait_until dialog_up 問題の編集
editor=$(windows_named 問題の編集 | head -1)
type=$(xprop -id "$editor" _NET_WM_WINDOW_TYPE)
[[ $type == *_NET_WM_WINDOW_TYPE_DIALOG* ]] || fail "editor: $type"
owner=$(xprop -id "$editor" WM_TRANSIENT_FOR)
[[ $owner == *"$(printf "%#x" "$main")" ]] || fail "editor: $owner, not the main window $main"

# ファイル > 書き込み: the toolkit's file dialog, titled in Japanese.
menu_item=$(screen_area "$editor" 60x10+40+24)  # where the pop-up of ファイル shows its items
closed=$(area_sum root "$menu_item")
click_until "$editor" 30 8 area_changed root "$menu_item" "$closed"
xdotool mousemove --window "$editor" 55 50 click 1
wait_until dialog_up 名前を付けて保存 ||
  fail "no file dialog titled 名前を付けて保存: $(xdotool search --onlyvisible --name . getwindowname %@)"
saving=$(windows_named 名前を付けて保存 | head -1)

for window in "$saving" "$editor" "$main"; do
  "$send_close" "$window"
  wait_until window_gone "$window"
done
wait_until ended "$pid"
wait "$pid"
echo "the main window is a normal window, the editor its dialog, the file dialog Japanese"
