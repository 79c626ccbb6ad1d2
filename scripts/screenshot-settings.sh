#!/usr/bin/env bash
# Starts the program under Xvfb on a copy of the sample set with
# 忘れる前にもう一度出題する ticked at a target of 85 %, opens 設定 > 設定 from
# the menu and keeps a screenshot of the settings dialog as
# docs/settings-due-flags.png. Needs a build in build/. The places clicked are
# those of the menu bar's fonts on Xvfb.
#
#   screenshot-settings.sh [PNG]   another file
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cmake --build "$root/build" --target tavrel >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/kvz"
cp "$root/samples/kvz/pc.kvz" "$work/kvz/pc.kvz"
cp "$root/build/app/tavrel" "$work/tavrel"  # the settings file lies beside the executable
printf '[TAVREL]\r\nAskBeforeForgetting=1\r\nTargetRetention=85\r\n' > "$work/TAVREL.ini"
png=$(realpath -m "${1:-$root/docs/settings-due-flags.png}")
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -euo pipefail
  png=$2
  cd "$1"
  ./tavrel &
  program=$!
  sleep 2
  click() { xdotool mousemove "$1" "$2" click 1; sleep 0.7; }
  click 84 8      # menu "設定"
  click 108 51    # "設定"
  window=$(xdotool search --name "^設定$" | head -1)
  import -window "$window" "$png"
  xdotool key Escape
  sleep 0.5
  kill "$program"
' _ "$work" "$png"
ls "$png"
