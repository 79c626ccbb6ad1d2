#!/usr/bin/env bash
# Starts the program under Xvfb on a copy of the sample set with a made-up
# history of 400 answers (build/tests/sample_history), opens 設定 > 統計...
# from the menu and keeps a screenshot of the statistics window as
# docs/statistics.png. Needs a build in build/. The places clicked are those of
# the menu bar's and the tabs' fonts on Xvfb.
#
#   screenshot-statistics.sh [COUNT [PNG [learning]]]   another count of answers, another
#                                                        file, the learning tab chosen
#   screenshot-statistics.sh 400 docs/statistics-learning.png learning
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cmake --build "$root/build" --target tavrel sample_history >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/kvz"
cp "$root/samples/kvz/pc.kvz" "$work/kvz/pc.kvz"
count=${1:-400}
png=$(realpath -m "${2:-$root/docs/statistics.png}")
tab=${3:-}
"$root/build/tests/sample_history" "$work" "$count"
TZ=Asia/Tokyo xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -euo pipefail
  root=$1
  png=$3
  tab=$4
  cd "$2"
  "$root/build/app/tavrel" &
  program=$!
  sleep 2
  click() { xdotool mousemove "$1" "$2" click 1; sleep 0.7; }
  click 84 8      # menu "設定"
  click 108 73    # "統計..."
  window=$(xdotool search --name "^統計$" | head -1)
  if [[ $tab == learning ]]; then
    xdotool mousemove --window "$window" 268 14 click 1  # the last tab, 記憶と予定
    sleep 0.7
  fi
  import -window "$window" "$png"
  xdotool key Escape
  sleep 0.5
  kill "$program"
' _ "$root" "$work" "$png" "$tab"
ls "$png"
