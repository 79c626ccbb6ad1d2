#!/usr/bin/env bash
# Installs what is missing, builds TAVREL and starts it in a working folder
# (default: ~/TAVREL) that holds the question file kvz/pc.kvz and the sounds.
# A folder without a question file gets the sample set; a question file that
# is already there is never touched, so a user's progress stays.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=${1:-$HOME/TAVREL}
"$root/scripts/install-deps.sh" run
cmake -S "$root" -B "$root/build-release" -DCMAKE_BUILD_TYPE=Release -DTAVREL_TESTS=OFF >/dev/null
cmake --build "$root/build-release" -j "$(nproc)" --target tavrel
mkdir -p "$work/kvz"
[[ -e "$work/kvz/pc.kvz" ]] || cp "$root/samples/kvz/pc.kvz" "$work/kvz/pc.kvz"
[[ -e "$work/sound/0.wav" && -e "$work/sound/1.wav" ]] || "$root/scripts/make-sounds.sh" "$work/sound"
cd "$work"
exec "$root/build-release/app/tavrel"
