#!/usr/bin/env bash
# Shows the main window's template with Japanese texts under Xvfb and keeps a
# screenshot of it as docs/platform-main-window.png. Needs a build in build/.
set -euo pipefail
source "$(dirname "$0")/screenshot-lib.sh"
under_xvfb 800x600 "$@"
build main_window_showcase
"$root/build/tests/main_window_showcase" 4000 &
wait_until main_window_up
sleep 1
import -window "$(windows_named TAVREL | head -1)" "$root/docs/platform-main-window.png"
wait
echo "$root/docs/platform-main-window.png"
