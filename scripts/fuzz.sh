#!/usr/bin/env bash
# Fuzzes one of TAVREL's readers with AFL++ in persistent mode (g++ with
# GCC's coverage calls and AFL++'s runtime: see fuzz/AflBuild.cmake) for the given
# number of seconds (default 600). The build has AddressSanitizer and
# UndefinedBehaviorSanitizer ("asan", the default), or UndefinedBehaviorSanitizer
# alone ("ubsan"), which keeps the block pool that AddressSanitizer builds leave
# out. Prints the rate, the paths found, the crashes and the hangs at the end;
# crashes and hangs are kept in build-fuzz-<mode>/out-<target>/default/. An
# input that finds a fault belongs in the target's corpus, with a test.
#
#   scripts/fuzz.sh <target> [seconds] [asan|ubsan]
#   scripts/fuzz.sh            lists the targets
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

# target: program, corpus folder and dictionary ("" for none) under fuzz/
declare -A programs=([question]=question_file_fuzzer [settings]=settings_file_fuzzer
  [utf8]=utf8_line_fuzzer [command-line]=command_line_fuzzer [history]=history_fuzzer)
declare -A corpora=([question]=corpus [settings]=corpus-settings [utf8]=corpus-utf8
  [command-line]=corpus-command-line [history]=corpus-history)
declare -A dictionaries=([question]=question.dict [settings]=settings.dict [utf8]=utf8.dict
  [command-line]=command-line.dict [history]="")

target=${1:-}
if [[ -z $target || -z ${programs[$target]:-} ]]; then
  [[ -z $target ]] || echo "fuzz.sh: no target named '$target'" >&2
  echo "usage: scripts/fuzz.sh <target> [seconds] [asan|ubsan]; targets:" >&2
  for name in question settings utf8 command-line history; do
    echo "  $name (fuzz/${corpora[$name]})" >&2
  done
  exit 2
fi
seconds=${2:-600}
mode=${3:-asan}
program=${programs[$target]}

"$root/scripts/install-deps.sh" run test
build="$root/build-fuzz-$mode"
case "$mode" in
  asan) flags=(-DTAVREL_SANITIZE=ON) ;;
  ubsan) flags=("-DCMAKE_CXX_FLAGS=-fsanitize=undefined -fno-sanitize-recover=all"
                "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=undefined") ;;
  *) echo "fuzz.sh: unknown mode '$mode' (asan, ubsan)" >&2; exit 2 ;;
esac
cmake -S "$root" -B "$build" "${flags[@]}" -DCMAKE_PROJECT_TAVREL_INCLUDE="$root/fuzz/AflBuild.cmake" >/dev/null
cmake --build "$build" -j "$(nproc)" --target "$program"

out="$build/out-$target"
rm -rf "$out"
dictionary=()
[[ -z ${dictionaries[$target]} ]] || dictionary=(-x "$root/fuzz/${dictionaries[$target]}")
# The targets that need real files make them under TMPDIR: /dev/shm keeps them
# in memory. No input file (@@): persistent mode takes inputs from shared memory.
# A 16 MB quarantine still catches a use after free within thousands of
# allocations, and spares the default's 256 MB of churn through fresh pages
# (a third of the time per input); leaks are the corpus tests' to find.
ASAN_OPTIONS=abort_on_error=1:symbolize=0:detect_leaks=0:malloc_context_size=0:quarantine_size_mb=16:thread_local_quarantine_size_kb=64 \
TMPDIR=/dev/shm AFL_SKIP_CPUFREQ=1 AFL_NO_UI=1 AFL_NO_AFFINITY=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1 \
  afl-fuzz -i "$root/fuzz/${corpora[$target]}" "${dictionary[@]}" -o "$out" -V "$seconds" -t 1000 -m none \
  -- "$build/fuzz/$program" > "$build/afl-$target.log" 2>&1 || true
stats="$out/default/fuzzer_stats"
[[ -f "$stats" ]] || { tail -30 "$build/afl-$target.log"; exit 1; }
value() { sed -n "s/^$1 *: *//p" "$stats"; }
execs=$(value execs_done)
runtime=$(value run_time)
echo "target $target ($mode): $execs inputs in $runtime s"
echo "inputs/s:    $(( execs / (runtime > 0 ? runtime : 1) ))"
echo "paths:       $(value corpus_count)"
echo "crashes:     $(value saved_crashes)"
echo "hangs:       $(value saved_hangs)"
echo "stability:   $(value stability)"
