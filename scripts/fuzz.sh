#!/usr/bin/env bash
# Fuzzes the question-file parser, reader and writer with AFL++ for the given
# number of seconds (default 600). The build has AddressSanitizer and
# UndefinedBehaviorSanitizer ("asan", the default), or UndefinedBehaviorSanitizer
# alone ("ubsan"), which keeps the block pool that AddressSanitizer builds leave
# out. Prints AFL++'s totals at the end; crashes and hangs are kept in
# build-fuzz-<mode>/out/default/{crashes,hangs}.
#
#   scripts/fuzz.sh [seconds] [asan|ubsan]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-600}
mode=${2:-asan}
"$root/scripts/install-deps.sh" run test
build="$root/build-fuzz-$mode"
case "$mode" in
  asan) flags=(-DTAVREL_SANITIZE=ON) ;;
  ubsan) flags=("-DCMAKE_CXX_FLAGS=-fsanitize=undefined -fno-sanitize-recover=all"
                "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=undefined") ;;
  *) echo "unknown mode: $mode" >&2; exit 2 ;;
esac
CXX=afl-g++ AFL_QUIET=1 cmake -S "$root" -B "$build" "${flags[@]}" >/dev/null
AFL_QUIET=1 cmake --build "$build" -j "$(nproc)" --target question_file_fuzzer
rm -rf "$build/out"
TMPDIR=/dev/shm AFL_SKIP_CPUFREQ=1 AFL_NO_UI=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1 \
  afl-fuzz -i "$root/fuzz/corpus" -x "$root/fuzz/question.dict" -o "$build/out" -V "$seconds" -t 1000 -m none \
  -- "$build/fuzz/question_file_fuzzer" @@ > "$build/afl.log" 2>&1 || true
stats="$build/out/default/fuzzer_stats"
[[ -f "$stats" ]] || { tail -30 "$build/afl.log"; exit 1; }
grep -E '^(run_time|execs_done|execs_per_sec|corpus_count|saved_crashes|saved_hangs|bitmap_cvg|stability)' "$stats"
