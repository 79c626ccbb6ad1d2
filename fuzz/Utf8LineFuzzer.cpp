// Fuzz target for UTF-8 lines in question files. Each line that is taken into
// CP932 is valid UTF-8, gives one CP932 character for each of its characters,
// and reads back through a converter of its own as the very same line; a line
// taken for UTF-8 is valid UTF-8 with a character beyond ASCII. And a file
// reads as its CP932 form does: reading the input, and reading it with every
// line that converts replaced by its CP932 form, give stores that write the
// same file. The byte-order mark stays in both: the reader takes one mark off
// the first line whatever follows it, so a second mark (EF BB BF EF BB BF)
// must not become the first.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "fuzz/MemoryFileSystem.h"
#include "fuzz/Utf8Check.h"
#include "platform/base/IconvConverter.h"
#include "platform/base/Utf8.h"
#include "platform/base/Utf8ToCp932.h"
#include "store/QuestionFileReader.h"
#include "store/QuestionFileWriter.h"

namespace {

// CP932's characters: a lead byte (81-9F, E0-FC) and the byte after it, or one byte.
long Cp932Characters(std::string_view text) {
  long count = 0;
  for (size_t i = 0; i < text.size(); ++count) {
    const unsigned byte = static_cast<unsigned char>(text[i]);
    i += (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC) ? 2 : 1;
  }
  return count;
}

bool IsAscii(std::string_view text) {
  for (const char byte : text)
    if (static_cast<unsigned char>(byte) >= 0x80) return false;
  return true;
}

// The line's CP932 form when the reader would take it so, else the line itself.
std::string AsReaderTakesIt(std::string_view line) {
  const bool multiByte = Utf8::IsMultiByteText(line);
  FUZZ_CHECK(!multiByte || (FuzzUtf8::IsValid(line) && !IsAscii(line)));
  std::string cp932;
  if (!Utf8::ToCp932(line, cp932)) return std::string(line);
  static IconvConverter back("UTF-8", "CP932");
  std::string readBack;
  FUZZ_CHECK(FuzzUtf8::CodePoints(line) == Cp932Characters(cp932));
  FUZZ_CHECK(back.Convert(cp932, readBack) && readBack == line);
  return multiByte ? cp932 : std::string(line);
}

std::string Rewritten(MemoryFileSystem& files, const std::string& bytes) {
  files.Put("in.kvz", bytes);
  QuestionStore store;
  FUZZ_CHECK(QuestionFileReader(store, files).MergeQuestionFile("in.kvz") == 1);
  FUZZ_CHECK(QuestionFileWriter(store, files).WriteQuestionFile("out.kvz") == 1);
  return files.Contents("out.kvz");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string original(input);
  std::string converted;
  if (input.substr(0, Utf8::kByteOrderMark.size()) == Utf8::kByteOrderMark) {
    input.remove_prefix(Utf8::kByteOrderMark.size());
    converted = Utf8::kByteOrderMark;
  }
  for (size_t start = 0; start <= input.size();) {
    const size_t lf = input.find('\n', start);
    const size_t end = lf == std::string_view::npos ? input.size() : lf;
    converted += AsReaderTakesIt(input.substr(start, end - start));
    if (lf != std::string_view::npos) converted += '\n';
    start = end + 1;
  }
  static MemoryFileSystem files;
  FUZZ_CHECK(Rewritten(files, original) == Rewritten(files, converted));
  return 0;
}
