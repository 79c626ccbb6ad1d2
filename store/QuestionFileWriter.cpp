#include "store/QuestionFileWriter.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/files/FileReplacer.h"

namespace {

// Written in blocks: one write call per line costs more than building the
// line. The room for the line that fills a block stays under the 128 KiB from
// which allocators map fresh pages for every request.
constexpr size_t kBlockSize = 64 * 1024;
// Every so many bytes the system is asked to start writing them to the disk,
// so that the disk works while the next lines are built and the closing sync
// waits for the last few only.
constexpr size_t kWritebackBytes = 1024 * 1024;

int AnswerIndex(const QuestionRecord& record) {
  for (int i = 0; i < 4; ++i)
    if (std::strcmp(TextOf(record.options[i]), TextOf(record.answer)) == 0) return i;
  return 4;
}

// One line's fields, each measured once; commas go between them and CR LF
// after the last.
class Line {
 public:
  Line() = default;
  Line(const Line&) = delete;  // its fields may point into it
  Line& operator=(const Line&) = delete;

  void Add(std::string_view field) { m_fields[m_count++] = field; }
  void Add(const OwnedText& text) { Add(std::string_view(TextOf(text))); }
  // An ask flag (0 to 255) or an answer index, in decimal.
  void AddNumber(unsigned number) {
    char* const start = m_digits + m_digitsUsed;
    char* end = start;
    if (number >= 100) *end++ = static_cast<char>('0' + number / 100);
    if (number >= 10) *end++ = static_cast<char>('0' + number / 10 % 10);
    *end++ = static_cast<char>('0' + number % 10);
    m_digitsUsed += end - start;
    Add(std::string_view(start, end - start));
  }

  void AppendTo(std::string& block) const {
    size_t size = m_count + 1;  // the commas and CR LF
    for (int i = 0; i < m_count; ++i) size += m_fields[i].size();
    const size_t at = block.size();
    block.resize(at + size);
    char* out = &block[at];
    for (int i = 0; i < m_count; ++i) {
      std::memcpy(out, m_fields[i].data(), m_fields[i].size());
      out += m_fields[i].size();
      *out++ = ',';
    }
    out[-1] = '\r';
    *out = '\n';
  }

 private:
  std::string_view m_fields[10];  // the most a line has: genre, kind, text, four options, index, flag
  int m_count = 0;
  char m_digits[8];  // the answer index and the ask flag, which the fields point into
  int m_digitsUsed = 0;
};

void FillLine(Line& line, std::string_view genre, std::string_view keyword, const QuestionRecord& record) {
  line.Add(genre);
  line.Add(keyword);
  line.Add(record.text);
  switch (record.kind) {
    case QuestionKind::TrueFalse:
      line.Add(record.answer);
      break;
    case QuestionKind::FourChoice:
    case QuestionKind::Association:
      for (const OwnedText& option : record.options) line.Add(option);
      line.AddNumber(static_cast<unsigned>(AnswerIndex(record)));
      break;
    case QuestionKind::FourCharWord:
      line.Add(record.options[0]);
      line.Add(record.answer);
      break;
    case QuestionKind::Ordering:
      for (const OwnedText& option : record.options) line.Add(option);
      line.Add(record.answer);
      break;
  }
  line.AddNumber(record.askFlag);
}

}  // namespace

QuestionFileWriter::QuestionFileWriter(const QuestionStore& store, FileSystem& files)
    : m_store(store), m_files(files) {}

int QuestionFileWriter::WriteQuestionFile(const char* path) {
  const int error = FileReplacer(m_files).Replace(path, [this](std::FILE* file) { return WriteLines(file); });
  errno = error;
  return error ? 0 : 1;
}

bool QuestionFileWriter::WriteLines(std::FILE* file) {
  std::string block;
  block.reserve(kBlockSize + kBlockSize / 2);
  size_t unsynced = 0;
  for (QuestionKind kind : kKinds) {
    const std::string_view keyword = KindName(kind);
    for (const QuestionRecord* record = m_store.Head(kind); record; record = record->next) {
      // The record after next, and the texts that usually follow it in memory,
      // start loading while these lines are built: walking the list is
      // otherwise one wait for memory per record.
      if (record->next && record->next->next)
        for (int line = 0; line < 4; ++line)
          __builtin_prefetch(reinterpret_cast<const char*>(record->next->next) + 64 * line);
      Line line;
      FillLine(line, m_store.GenreName(record->genre), keyword, *record);
      line.AppendTo(block);
      if (block.size() < kBlockSize) continue;
      if (!m_files.Write(file, block.data(), block.size())) return false;
      unsynced += block.size();
      block.clear();
      if (unsynced >= kWritebackBytes) {
        m_files.StartWriteback(file);
        unsynced = 0;
      }
    }
  }
  return block.empty() || m_files.Write(file, block.data(), block.size());
}
