// Fuzz target for the question-file parser, the readers and the writer.
// For every input: each line goes through the line parser, then the input as a
// file is read and written four times over. The first write keeps only what the
// reader accepted; from the second on, every line reads back, so the fourth
// write must repeat the second byte for byte and the third hold as many bytes.
// The askable counts must always agree with the lists. The files are in
// memory, so an input costs no system call.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "fuzz/MemoryFileSystem.h"
#include "store/QuestionFileReader.h"
#include "store/QuestionFileWriter.h"

namespace {

// One in-memory folder for the whole process: each input only puts its bytes in.
MemoryFileSystem& Files() {
  static MemoryFileSystem files;
  return files;
}

void CheckCounts(QuestionStore& store) {
  int counts[kKindCount];
  for (QuestionKind kind : kKinds) counts[KindNumber(kind)] = store.AskableCount(kind);
  store.RecountAskable();
  for (QuestionKind kind : kKinds) FUZZ_CHECK(counts[KindNumber(kind)] == store.AskableCount(kind));
}

// Reads `from` into a fresh store and writes it to `to`; returns the bytes written.
std::string Rewrite(const std::string& from, const std::string& to) {
  MemoryFileSystem& files = Files();
  QuestionStore store;
  QuestionFileReader reader(store, files);
  FUZZ_CHECK(reader.MergeQuestionFile(from.c_str()) == 1);
  CheckCounts(store);
  FUZZ_CHECK(QuestionFileWriter(store, files).WriteQuestionFile(to.c_str()) == 1);
  return files.Contents(to);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);

  QuestionStore lineStore;
  QuestionFileReader lineReader(lineStore);
  for (size_t start = 0; start <= input.size();) {
    const size_t lf = input.find('\n', start);
    const size_t end = lf == std::string_view::npos ? input.size() : lf;
    lineReader.ParseQuestionLine(input.substr(start, end - start));
    start = end + 1;
  }

  const std::string a = "a.kvz", b = "b.kvz";
  Files().Put(a, std::string(input));
  Rewrite(a, b);
  const std::string second = Rewrite(b, a);
  const std::string third = Rewrite(a, b);
  const std::string fourth = Rewrite(b, a);
  FUZZ_CHECK(fourth == second && third.size() == second.size());
  return 0;
}
