#!/usr/bin/env bash
# Starts the program under Xvfb on a copy of the sample set, opens the editor
# from the menu, picks the second row of each kind's tab and keeps a screenshot
# of each as docs/editor-<kind>.png; then opens the settings dialog and keeps
# docs/settings.png. Needs a build in build/. The places clicked are those of
# the fixed dialog units (1.5 px each) and the menu bar's fonts on Xvfb.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cmake --build "$root/build" --target tavrel >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/kvz"
cp "$root/samples/kvz/pc.kvz" "$work/kvz/pc.kvz"
xvfb-run -a -s "-screen 0 800x600x24" bash -c '
  set -euo pipefail
  root=$1
  cd "$2"
  "$root/build/app/tavrel" &
  program=$!
  sleep 2
  click() { xdotool mousemove "$1" "$2" click 1; sleep 0.7; }
  click 84 8      # menu "設定"
  click 126 29    # "問題の編集"
  editor=$(xdotool search --name "^問題の編集$" | head -1)
  kinds=(true-false four-choice association four-char-word ordering)
  tabs=(24 70 116 178 251)
  for k in 0 1 2 3 4; do
    click "${tabs[$k]}" 32
    click 150 79  # the second row
    import -window "$editor" "$root/docs/editor-${kinds[$k]}.png"
  done
  xdotool key Escape
  sleep 0.7
  click 84 8      # menu "設定"
  click 108 51    # "設定"
  settings=$(xdotool search --name "^設定$" | head -1)
  import -window "$settings" "$root/docs/settings.png"
  xdotool key Escape
  sleep 0.5
  kill "$program"
' _ "$root" "$work"
ls "$root"/docs/editor-*.png "$root/docs/settings.png"
