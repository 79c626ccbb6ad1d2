// Fuzz target for the question-file parser, the readers and the writer.
// For every input: each line goes through the line parser, then the input as a
// file is read and written four times over. The first write keeps only what the
// reader accepted; from the second on, every line reads back, so the fourth
// write must repeat the second byte for byte and the third hold as many bytes.
// The askable counts must always agree with the lists.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/base/ProgramPath.h"
#include "platform/files/FileSystem.h"
#include "store/QuestionFileReader.h"
#include "store/QuestionFileWriter.h"

namespace {

// Durability is no concern here; skipping fsync keeps the fuzzer fast.
class UnsyncedFileSystem : public FileSystem {
 public:
  bool Sync(std::FILE*) override { return true; }
  bool SyncFolder(const std::string&) override { return true; }
};

// One scratch folder for the process, removed at its normal exit.
class ScratchFolder {
 public:
  ScratchFolder() {
    const char* base = std::getenv("TMPDIR");
    m_path = std::string(base ? base : "/tmp") + "/tavrel-fuzz-XXXXXX";
    if (!::mkdtemp(m_path.data())) std::abort();
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
  }
  const std::string& path() const { return m_path; }

 private:
  std::string m_path;
};

const std::string& Folder() {
  static const ScratchFolder folder;
  return folder.path();
}

std::string ReadAll(const std::string& native) {
  std::ifstream in(native, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void CheckCounts(QuestionStore& store) {
  int counts[kKindCount];
  for (QuestionKind kind : kKinds) counts[KindNumber(kind)] = store.AskableCount(kind);
  store.RecountAskable();
  for (QuestionKind kind : kKinds)
    if (counts[KindNumber(kind)] != store.AskableCount(kind)) std::abort();
}

// Reads `from` into a fresh store and writes it to `to`; returns the bytes written.
std::string Rewrite(const std::string& from, const std::string& to) {
  UnsyncedFileSystem files;
  QuestionStore store;
  QuestionFileReader reader(store, files);
  if (reader.MergeQuestionFile(ProgramPath::FromNative(from).c_str()) != 1) std::abort();
  CheckCounts(store);
  if (QuestionFileWriter(store, files).WriteQuestionFile(ProgramPath::FromNative(to).c_str()) != 1)
    std::abort();
  return ReadAll(to);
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

  const std::string a = Folder() + "/a.kvz", b = Folder() + "/b.kvz";
  std::ofstream(a, std::ios::binary | std::ios::trunc).write(input.data(), input.size());
  Rewrite(a, b);
  const std::string second = Rewrite(b, a);
  const std::string third = Rewrite(a, b);
  const std::string fourth = Rewrite(b, a);
  if (fourth != second || third.size() != second.size()) std::abort();
  return 0;
}
