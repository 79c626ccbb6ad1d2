#!/usr/bin/env bash
# Shows the main window's template with Japanese texts under Xvfb and keeps a
# screenshot of it as docs/platform-main-window.png. Needs a build in build/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cmake --build "$root/build" --target main_window_showcase >/dev/null
xvfb-run -a -s "-screen 0 800x600x24" bash -c '
  "$1/build/tests/main_window_showcase" 4000 &
  sleep 2
  window=$(xdotool search --name "^TAVREL$" | head -1)
  import -window "$window" "$1/docs/platform-main-window.png"
  wait
' _ "$root"
echo "$root/docs/platform-main-window.png"
