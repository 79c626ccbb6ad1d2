# Helpers of the end-to-end scripts, which source this file. Each script runs
# under an Xvfb of its own that never resets: a server that resets when its
# last client goes refuses the next program started for a moment.
#
#   source "$(dirname "$0")/lib.sh"
#   begin "$@"   # inside xvfb-run; $program and $send_close from the arguments
#   log=...; start "$folder"; wait_until main_window_up; close_main; wait_until ended "$pid"

begin() {
  export LC_ALL=C.UTF-8
  if [[ -z "${TAVREL_E2E_INSIDE:-}" ]]; then
    TAVREL_E2E_INSIDE=1 exec xvfb-run -a -s "-screen 0 800x600x24 -noreset" bash "$0" "$@"
  fi
  program=$(realpath "$1")
  send_close=$(realpath "$2")
}

# The visible windows whose title matches the whole of the regular expression $1.
windows_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true; }
main_window_up() { [[ -n $(windows_named TAVREL) ]]; }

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
