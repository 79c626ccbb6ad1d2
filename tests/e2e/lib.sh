# Helpers of the end-to-end scripts, which source this file. Each script runs
# under an Xvfb of its own that never resets: a server that resets when its
# last client goes refuses the next program started for a moment.
#
#   source "$(dirname "$0")/lib.sh"
#   begin "$@"   # inside xvfb-run; $program and $send_close from the arguments
#   log=...; start "$folder"; wait_until main_window_up; close_main; wait_until ended "$pid"

# Runs the script again on a session bus of its own, where the accessibility
# bus starts, with a runtime folder of its own: at-spi keeps its bus's socket
# there, or else in ~/.cache, where two such scripts running at once would
# take each other's. Call it first, before begin.
#   with_own_accessibility_bus "$@"
with_own_accessibility_bus() {
  [[ -n ${TAVREL_E2E_BUS:-} ]] && return
  local runtime status=0
  runtime=$(mktemp -d)
  TAVREL_E2E_BUS=1 XDG_RUNTIME_DIR=$runtime dbus-run-session -- bash "$0" "$@" || status=$?
  rm -rf "$runtime"
  exit "$status"
}

# Runs the calling script again under an Xvfb of its own with a screen of $1
# pixels, unless it already runs under one.
#   under_xvfb 1024x768 "$@"
under_xvfb() {
  local size=$1
  shift
  [[ -n ${TAVREL_E2E_INSIDE:-} ]] && return
  TAVREL_E2E_INSIDE=1 exec xvfb-run -a -s "-screen 0 ${size}x24 -noreset" bash "$0" "$@"
}

begin() {
  export LC_ALL=C.UTF-8
  under_xvfb 800x600 "$@"
  program=$(realpath "$1")
  send_close=$(realpath "$2")
}

# The visible windows whose title matches the whole of the regular expression $1.
windows_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true; }
main_window_up() { [[ -n $(windows_named TAVREL) ]]; }
dialog_up() { [[ -n $(windows_named "$1") ]]; }

# Whether process $1 has ended (an unwaited child counts once it is a zombie).
ended() {
  local state
  state=$(ps -o stat= -p "$1" 2>/dev/null || true)
  [[ -z $state || $state == Z* ]]
}

# Waits until the command succeeds, for at most 30 s; says so when it does not.
wait_until() {
  for _ in $(seq 600); do "$@" && return 0; sleep 0.05; done
  echo "timed out waiting for: $*"
  return 1
}

# Starts ./tavrel in folder $1, its output added to $log; its process id in $pid.
start() {
  (cd "$1" && exec ./tavrel >>"$log" 2>&1) &
  pid=$!
}

# The close box of the main window, as a window manager would send it ($send_close).
close_main() { "$send_close" "$(windows_named TAVREL | head -1)"; }

# The y of the client area in window $1, below its menu bar, for a client area
# $2 pixels high.
client_top() {
  local height
  height=$(xdotool getwindowgeometry --shell "$1" | sed -n "s/^HEIGHT=//p")
  echo $((height - $2))
}

# A checksum of what window $1 shows in the rectangle $2 (WxH+X+Y), to see it
# change; area_changed compares it with an earlier one, $3.
area_sum() { import -silent -window "$1" -crop "$2" -depth 8 gray:- | md5sum; }
area_changed() { [[ $(area_sum "$1" "$2") != "$3" ]]; }

# The rectangle $2 (WxH+X+Y) of window $1 in screen coordinates, to watch what
# shows over the window there (a pop-up menu) with area_sum root.
screen_area() {
  local X Y WINDOW WIDTH HEIGHT SCREEN
  eval "$(xdotool getwindowgeometry --shell "$1")"
  local size=${2%%+*} offset=${2#*+}
  echo "$size+$((X + ${offset%%+*}))+$((Y + ${offset#*+}))"
}

# Clicks at $2, $3 in window $1 until the command that follows succeeds, for
# at most 60 s: a click that comes before the window takes input is lost, so
# one that shows no effect within 3 s is made again.
click_until() {
  local window=$1 x=$2 y=$3
  shift 3
  for _ in $(seq 20); do
    xdotool mousemove --window "$window" "$x" "$y" click 1
    for _ in $(seq 60); do "$@" && return 0; sleep 0.05; done
  done
  echo "no effect of clicks at $x, $y: $*"
  return 1
}

# Whether window $1 is no longer shown.
window_gone() { ! xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }

# TAVREL as a screen reader reads it, through AT-SPI: for scripts that run
# under a D-Bus session of their own with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1.
tree_tool="/usr/bin/python3 $(dirname "${BASH_SOURCE[0]}")/accessible_tree.py"

fail() { echo "FAIL: $*"; exit 1; }

# Whether the window of role $1 titled $2 reads as the table on standard input,
# for at most 10 s (focus and pop-ups settle); the difference when it never does.
expect_tree() {
  local expected actual
  expected=$(cat)
  for _ in $(seq 100); do
    actual=$($tree_tool tree "$1" "$2" 2>&1 || true)
    [[ $actual == "$expected" ]] && return 0
    sleep 0.1
  done
  echo "FAIL: $1 $2 reads otherwise (- expected, + read):"
  diff -u <(echo "$expected") <(echo "$actual") | tail -n +3
  exit 1
}

# Clicks the N-th ($3, default 1) object on show of role $1 named $2 with
# mouse button $4 (default 1), where the accessibility bus says it lies.
click_object() {
  local x y
  read -r x y < <($tree_tool where "$1" "$2" "${3:-1}") || fail "no $1 $2 to click"
  xdotool mousemove "$x" "$y" click "${4:-1}"
}

# Opens the item $1 (the $3-th so named, default 1) of the main window's menu
# 設定 and waits for window $2.
open_from_settings_menu() {
  for _ in $(seq 10); do
    click_object "menu item" 設定
    wait_until $tree_tool where "menu item" "$1" >/dev/null || continue
    click_object "menu item" "$1" "${3:-1}"
    wait_until dialog_up "$2" && return 0
  done
  fail "no window $2 from 設定 > $1"
}
