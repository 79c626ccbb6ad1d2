// Coverage for AFL++ from GCC's own instrumentation, for builds with
// -fsanitize-coverage=trace-pc (scripts/fuzz.sh). GCC calls this at the start
// of every basic block; it counts the edge from the block before into AFL++'s
// map, which AFL++'s runtime (afl-compiler-rt.o, linked in) shares with
// afl-fuzz, as AFL++'s own compilers do. Those compilers cannot serve here:
// afl-g++ has no persistent mode, and the GCC plugin of afl-g++-fast refuses
// the installed GCC.
#include <cstdint>

namespace {
// AFL++'s map has its default size: nothing in these builds asks for another.
constexpr uintptr_t kMapMask = (1u << 16) - 1;
}  // namespace

extern "C" {
extern uint8_t* __afl_area_ptr;

__attribute__((no_sanitize_coverage, no_sanitize_address, no_sanitize_undefined)) void
__sanitizer_cov_trace_pc() {
  static thread_local uintptr_t previous = 0;
  const uintptr_t block = reinterpret_cast<uintptr_t>(__builtin_return_address(0));
  const uintptr_t location = (block >> 4) ^ (block << 8);
  ++__afl_area_ptr[(location ^ previous) & kMapMask];
  previous = location >> 1;
}
}
