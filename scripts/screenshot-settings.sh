#!/usr/bin/env bash
# Starts the program under Xvfb on a copy of the sample set with
# 忘れる前にもう一度出題する ticked at a target of 85 %, opens 設定 > 設定 from
# the menu and keeps a screenshot of the settings dialog as
# docs/settings-due-flags.png. Needs a build in build/.
#
#   screenshot-settings.sh [PNG]   another file
set -euo pipefail
source "$(dirname "$0")/screenshot-lib.sh"
under_xvfb 1024x768 "$@"
build tavrel
png=$(realpath -m "${1:-$root/docs/settings-due-flags.png}")
sample_folder
printf '[TAVREL]\r\nAskBeforeForgetting=1\r\nTargetRetention=85\r\n' >"$work/TAVREL.ini"
start_program
settings_menu 51
import -window "$(windows_named 設定 | head -1)" "$png"
xdotool key Escape
stop_program
ls "$png"
