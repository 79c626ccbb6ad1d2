#!/usr/bin/env bash
# Starts the program under Xvfb on a copy of the sample set with a made-up
# history of 400 answers (build/tests/sample_history), opens 設定 > 統計...
# from the menu and keeps a screenshot of the statistics window as
# docs/statistics.png. Needs a build in build/. The tabs' places are those of
# their fonts on Xvfb.
#
#   screenshot-statistics.sh [COUNT [PNG [learning]]]   another count of answers, another
#                                                        file, the learning tab chosen
#   screenshot-statistics.sh 400 docs/statistics-learning.png learning
set -euo pipefail
source "$(dirname "$0")/screenshot-lib.sh"
export TZ=Asia/Tokyo
under_xvfb 1024x768 "$@"
build tavrel sample_history
png=$(realpath -m "${2:-$root/docs/statistics.png}")
sample_folder
"$root/build/tests/sample_history" "$work" "${1:-400}"
start_program
settings_menu 73
statistics=$(windows_named 統計 | head -1)
if [[ ${3:-} == learning ]]; then
  xdotool mousemove --window "$statistics" 268 14 click 1  # the last tab, 記憶と予定
  sleep 0.7
fi
import -window "$statistics" "$png"
xdotool key Escape
stop_program
ls "$png"
