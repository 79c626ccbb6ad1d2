#!/usr/bin/env bash
# Starts the program under Xvfb on a copy of the sample set, opens the editor
# from the menu, picks the second row of each kind's tab and keeps a screenshot
# of each as docs/editor-<kind>.png; then opens the settings dialog and keeps
# docs/settings.png. Needs a build in build/. The editor's places are those of
# its fixed dialog units (1.5 px each) on Xvfb.
set -euo pipefail
source "$(dirname "$0")/screenshot-lib.sh"
under_xvfb 800x600 "$@"
build tavrel
sample_folder
start_program
settings_menu 29
editor=$(windows_named 問題の編集 | head -1)
kinds=(true-false four-choice association four-char-word ordering)
tabs=(24 70 116 178 251)
for k in 0 1 2 3 4; do
  click "${tabs[$k]}" 32
  click 150 79  # the second row
  import -window "$editor" "$root/docs/editor-${kinds[$k]}.png"
done
xdotool key Escape
sleep 0.7
settings_menu 51
import -window "$(windows_named 設定 | head -1)" "$root/docs/settings.png"
xdotool key Escape
stop_program
ls "$root"/docs/editor-*.png "$root/docs/settings.png"
