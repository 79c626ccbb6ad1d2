#!/usr/bin/env bash
# End to end, the windows as a desktop sees them, which only the real toolkit
# on an X server shows: the main window is a normal top-level window with its
# icon and no owner, so that task bars list it; the editor is a dialog owned by
# the main window; the toolkit's own file dialog speaks Japanese.
#
#   windows_e2e.sh <tavrel executable> <send_close_request executable>
set -euo pipefail
program=$1
send_close=$2
helpers=$(cd "$(dirname "$0")" && pwd)/x11-helpers.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp "$program" "$work/tavrel"
mkdir -p "$work/kvz"
printf '雑学,○×,地球は丸い。,○,1\r\n' | iconv -f UTF-8 -t CP932 > "$work/kvz/pc.kvz"

export work send_close helpers
xvfb-run -a -s "-screen 0 800x600x24" bash -euo pipefail -c '
  source "$helpers"
  cd "$work"
  ./tavrel & app=$!
  main=$(visible_window "^TAVREL\$")
  [[ -n $main ]] || fail "the main window did not show"
  type=$(xprop -id "$main" _NET_WM_WINDOW_TYPE)
  [[ $type == *_NET_WM_WINDOW_TYPE_NORMAL* && $type != *DIALOG* ]] || fail "main window: $type"
  owner=$(xprop -id "$main" WM_TRANSIENT_FOR)
  [[ $owner == *"not found"* ]] || fail "main window: $owner"
  [[ $(xprop -id "$main" _NET_WM_ICON) == *"Icon (32 x 32)"* ]] || fail "main window: no icon"

  # 設定 > 問題の編集, each click repeated until its effect shows.
  menu_item=$(screen_area "$main" 60x10+100+24)  # where the pop-up of 設定 shows 問題の編集
  closed=$(area_sum root "$menu_item")
  click_until 60 "$main" 84 8 area_changed root "$menu_item" "$closed" || fail "the menu 設定 did not open"
  xdotool mousemove --window "$main" 126 29 click 1
  editor=$(visible_window "^問題の編集\$")
  [[ -n $editor ]] || fail "the editor did not show"
  type=$(xprop -id "$editor" _NET_WM_WINDOW_TYPE)
  [[ $type == *_NET_WM_WINDOW_TYPE_DIALOG* ]] || fail "editor: $type"
  owner=$(xprop -id "$editor" WM_TRANSIENT_FOR)
  [[ $owner == *"$(printf "%#x" "$main")" ]] || fail "editor: $owner, not the main window $main"

  # ファイル > 書き込み: the file dialog is the toolkit own, titled in Japanese.
  menu_item=$(screen_area "$editor" 60x10+40+24)  # where the pop-up of ファイル shows its items
  closed=$(area_sum root "$menu_item")
  click_until 60 "$editor" 30 8 area_changed root "$menu_item" "$closed" || fail "the menu ファイル did not open"
  xdotool mousemove --window "$editor" 55 50 click 1
  saving=$(visible_window "^名前を付けて保存\$")
  [[ -n $saving ]] || fail "no file dialog titled 名前を付けて保存: $(xdotool search --onlyvisible --name . getwindowname %@)"

  for window in "$saving" "$editor" "$main"; do
    "$send_close" "$window"
    wait_until 60 window_gone "$window" || fail "window $window stayed after its close request"
  done
  wait_until 60 process_gone $app || fail "the program did not end"
  wait $app
'
echo "the main window is a normal window, the editor its dialog, the file dialog Japanese"
