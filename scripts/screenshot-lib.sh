# Helpers of the screenshot scripts, which source this file: the real program
# under an Xvfb of the script's own, in a working folder with a copy of the
# sample set. The places clicked are those of the menu bar's fonts on Xvfb.
#
#   source "$(dirname "$0")/screenshot-lib.sh"
#   under_xvfb 800x600 "$@"; build tavrel; sample_folder; start_program
#   settings_menu 51; import -window "$(windows_named 設定)" out.png; stop_program
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/tests/e2e/lib.sh"

build() { cmake --build "$root/build" --target "$@" >/dev/null; }

# A working folder in $work, removed at exit, with the program (whose settings
# file lies beside it) and kvz/pc.kvz: the sample set, or only its line $1.
sample_folder() {
  [[ -n ${work:-} ]] && rm -rf "$work"
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  mkdir -p "$work/kvz"
  if [[ -n ${1:-} ]]; then
    sed -n "${1}p" "$root/samples/kvz/pc.kvz" >"$work/kvz/pc.kvz"
  else
    cp "$root/samples/kvz/pc.kvz" "$work/kvz/pc.kvz"
  fi
  cp "$root/build/app/tavrel" "$work/"
}

# Starts the program in $work: its process in $program, its main window in $window.
start_program() {
  (cd "$work" && exec ./tavrel) &
  program=$!
  wait_until main_window_up
  window=$(windows_named TAVREL | head -1)
  sleep 1
}

stop_program() {
  kill "$program"
  wait "$program" || true
}

# Clicks the screen at $1,$2 and gives the program time to answer.
click() {
  xdotool mousemove "$1" "$2" click 1
  sleep 0.7
}

# Picks the item of the menu 設定 that lies $1 pixels from the screen's top:
# 29 問題の編集, 51 設定, 73 統計....
settings_menu() {
  click 84 8
  click 108 "$1"
}
