#!/usr/bin/env bash
# End to end, the command line as a terminal sees it: --help and --version
# print and end with 0 without any display; a wrong argument is said on
# standard error with status 2; a start without a display, or with one that
# does not answer, says so in one line on standard error and ends with 1,
# instead of the toolkit's abort. One row of the table per case.
#
#   command_line_e2e.sh <tavrel executable> <version>
set -uo pipefail
export LC_ALL=C.UTF-8
program=$(realpath "$1")
version=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A display number that no X server has.
silent=200
while [[ -e /tmp/.X11-unix/X$silent || -e /tmp/.X$silent-lock ]]; do silent=$((silent + 1)); done

# name | DISPLAY ("-" for unset) | arguments | status | stream | the whole first line, or "~text" for a part of it
cases=(
  "help|-|--help|0|stdout|~使い方: tavrel [フォルダ]"
  "short help|-|-h|0|stdout|~使い方: tavrel [フォルダ]"
  "help after a folder|-|quiz --help|0|stdout|~使い方: tavrel [フォルダ]"
  "version|-|--version|0|stdout|TAVREL $version"
  "unknown option|-|--bogus|2|stderr|tavrel: 知らないオプションです: --bogus"
  "two folders|-|a b|2|stderr|tavrel: フォルダは一つだけ指定できます: b"
  "no display|-||1|stderr|~DISPLAY も WAYLAND_DISPLAY もありません"
  "no display, a folder|-|quiz|1|stderr|~DISPLAY も WAYLAND_DISPLAY もありません"
  "display that does not answer|:$silent||1|stderr|~画面 :$silent に接続できません"
)

failures=0
for row in "${cases[@]}"; do
  IFS='|' read -r name display arguments status stream expected <<<"$row"
  environment=(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
  if [[ $display == - ]]; then environment+=(-u DISPLAY); else environment+=(DISPLAY="$display"); fi
  # shellcheck disable=SC2086  # the arguments are words
  (cd "$scratch" && exec "${environment[@]}" "$program" $arguments >"$scratch/stdout" 2>"$scratch/stderr")
  actual=$?
  other=$([[ $stream == stdout ]] && echo stderr || echo stdout)
  first=$(head -1 "$scratch/$stream")
  problem=""
  if [[ $actual != "$status" ]]; then
    problem="status $actual, not $status"
  elif [[ $expected == "~"* && $first != *"${expected#"~"}"* ]] || [[ $expected != "~"* && $first != "$expected" ]]; then
    problem="$stream's first line: $first"
  elif [[ -s $scratch/$other ]]; then
    problem="$other is not empty: $(head -3 "$scratch/$other")"
  elif [[ $status == 1 && $(wc -l <"$scratch/stderr") != 1 ]]; then
    problem="more than one line: $(cat "$scratch/stderr")"
  fi
  if [[ -n $problem ]]; then
    echo "FAIL $name: $problem"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
done
[[ -z $(ls "$scratch" | grep -v -x -e stdout -e stderr) ]] || { echo "FAIL: files were made"; ls "$scratch"; exit 1; }
exit $((failures > 0))
