# Helpers of the end-to-end scripts, sourced inside the Xvfb session. They
# wait for what a window shows instead of sleeping for a fixed time, so that a
# busy machine makes a run slower, never wrong.

# wait_until <seconds> <command...>: runs the command every 0.1 s until it
# succeeds; fails, saying nothing, when the time is up.
wait_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

# visible_window <name pattern>: the id of the first viewable window whose
# name matches, waiting for it up to a minute; empty when none showed.
visible_window() {
  timeout 60 xdotool search --sync --onlyvisible --name "$1" | head -1 || true
}

# area_sum <window> <width>x<height>+<x>+<y>: a checksum of what the window
# shows in that rectangle, to see it change.
area_sum() {
  import -silent -window "$1" -crop "$2" -depth 8 gray:- | md5sum
}

# area_changed <window> <geometry> <sum before>
area_changed() {
  [[ $(area_sum "$1" "$2") != "$3" ]]
}

window_gone() {
  ! xwininfo -id "$1" 2>/dev/null | grep -q IsViewable
}

process_gone() {
  ! kill -0 "$1" 2>/dev/null
}

# screen_area <window> <width>x<height>+<x>+<y>: that rectangle of the window
# in screen coordinates, for what shows over it (a pop-up menu).
screen_area() {
  local X Y WINDOW WIDTH HEIGHT SCREEN
  eval "$(xdotool getwindowgeometry --shell "$1")"
  local size=${2%%+*} offset=${2#*+}
  echo "$size+$((X + ${offset%%+*}))+$((Y + ${offset#*+}))"
}

# client_top <window>: the y of the client area in the window, below its menu
# bar, for a client area <client height> pixels high.
client_top() {
  local height
  height=$(xdotool getwindowgeometry --shell "$1" | sed -n "s/^HEIGHT=//p")
  echo $((height - $2))
}

# click_until <seconds> <window> <x> <y> <command...>: clicks at x, y in the
# window until the command succeeds (a click that comes before the window
# takes input is lost), waiting up to 3 s after each click.
click_until() {
  local deadline=$((SECONDS + $1)) window=$2 x=$3 y=$4
  shift 4
  until ((SECONDS >= deadline)); do
    xdotool mousemove --window "$window" "$x" "$y" click 1
    wait_until 3 "$@" && return 0
  done
  return 1
}

fail() {
  echo "$*" >&2
  exit 1
}
