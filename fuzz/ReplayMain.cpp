// The driver of every fuzz target. Given files, it runs the target once over
// each, so that a corpus replays as an ordinary test in every build. Built for
// AFL++ (TAVREL_AFL) and given no file, it runs in persistent mode instead: the
// process takes input after input from AFL++'s shared memory, without a fork
// or a file per input.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

int Replay(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "cannot read %s\n", argv[i]);
      return 1;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  }
  std::printf("replayed %d inputs\n", argc - 1);
  return 0;
}

}  // namespace

#ifdef TAVREL_AFL
// AFL++'s runtime (afl-compiler-rt.o) puts each input in shared memory when
// the program says it reads from there, and afl-fuzz runs the program in
// persistent mode when it finds the signature in the file.
extern "C" {
int __afl_sharedmem_fuzzing = 1;
extern unsigned int* __afl_fuzz_len;
extern unsigned char* __afl_fuzz_ptr;
int __afl_persistent_loop(unsigned int runs);
}
__attribute__((used)) volatile const char* kPersistentSignature = "##SIG_AFL_PERSISTENT##";

int main(int argc, char** argv) {
  if (argc > 1) return Replay(argc, argv);
  // A fresh process every so many inputs bounds what a slow leak or a
  // fragmented heap can cost.
  while (__afl_persistent_loop(100000))
    if (__afl_fuzz_ptr) LLVMFuzzerTestOneInput(__afl_fuzz_ptr, *__afl_fuzz_len);
  return 0;
}
#else
int main(int argc, char** argv) { return Replay(argc, argv); }
#endif
