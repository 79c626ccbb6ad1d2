// The driver of every fuzz target. Given files, it runs the target once over
// each, so that a corpus replays as an ordinary test in every build. Built by
// AFL++'s compiler and given no file, it runs in persistent mode instead: the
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

#ifdef __AFL_FUZZ_TESTCASE_LEN
__AFL_FUZZ_INIT();

int main(int argc, char** argv) {
  if (argc > 1) return Replay(argc, argv);
  // A fresh process every so many inputs bounds what a slow leak or a
  // fragmented heap can cost.
  const unsigned char* buffer = __AFL_FUZZ_TESTCASE_BUF;
  while (__AFL_LOOP(100000)) LLVMFuzzerTestOneInput(buffer, __AFL_FUZZ_TESTCASE_LEN);
  return 0;
}
#else
int main(int argc, char** argv) { return Replay(argc, argv); }
#endif
