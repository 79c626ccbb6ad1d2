#include "store/QuestionFileReader.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

#include "platform/base/Utf8.h"
#include "platform/base/Utf8ToCp932.h"
#include "store/QuestionFormat.h"

namespace {

constexpr size_t npos = std::string_view::npos;
constexpr size_t kChunkSize = 64 * 1024;
using QuestionFormat::kOfferedBytes;
using QuestionFormat::kOrderBytes;
using QuestionFormat::kWordBytes;

// The first bytes are compared here: most names differ there, and then no
// comparison of the whole name is called.
bool HasAt(std::string_view line, size_t pos, std::string_view bytes) {
  if (bytes.empty()) return pos <= line.size();
  return pos < line.size() && line[pos] == bytes[0] && line.substr(pos, bytes.size()) == bytes;
}

bool CommaAt(std::string_view line, size_t pos) { return pos < line.size() && line[pos] == ','; }

// The bytes from pos to the next comma; pos moves past that comma. False when
// the line ends before a comma.
bool TakeField(std::string_view line, size_t& pos, std::string_view& field) {
  const size_t comma = line.find(',', pos);
  field = line.substr(pos, comma == npos ? npos : comma - pos);
  if (comma == npos) return false;
  pos = comma + 1;
  return true;
}

bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t") == npos; }

// A CR that ends no line, or a NUL, which would cut a record's text short.
// One search for each byte: find_first_of searches the set once for every
// byte of the line.
bool HoldsByteOfNoQuestion(std::string_view line) {
  return line.find('\r') != npos || line.find('\0') != npos;
}

int AskFlagAt(std::string_view line, size_t pos) { return pos < line.size() && line[pos] == '0' ? 0 : 1; }

}  // namespace

QuestionFileReader::QuestionFileReader(QuestionStore& store, FileSystem& files)
    : m_store(store), m_files(files) {
  for (QuestionKind kind : kKinds) m_keywords[KindNumber(kind)] = KindName(kind);
}

int QuestionFileReader::ParseQuestionLine(std::string_view line) {
  const size_t g = line.find(',');
  if (g == npos) return 0;

  m_work.genre = -1;
  for (int genre = 0; genre < m_store.GenreCount() && m_work.genre < 0; ++genre)
    if (HasAt(line, 0, m_store.GenreName(genre))) m_work.genre = genre;

  size_t pos = g + 1;
  if (!TakeKind(line, pos)) return 0;
  if (!TakeField(line, pos, m_work.text)) return 0;
  if (!ParseKindFields(line, pos)) return 0;

  if (m_work.genre < 0) {
    m_work.genre = m_store.ExtraGenre(line.substr(0, g));
    if (m_work.genre < 0) return 0;  // no room for one more genre
  }
  return 1;
}

// The kind whose keyword and comma stand at pos; pos moves past them.
bool QuestionFileReader::TakeKind(std::string_view line, size_t& pos) {
  for (QuestionKind kind : kKinds) {
    const std::string_view keyword = m_keywords[KindNumber(kind)];
    if (HasAt(line, pos, keyword) && CommaAt(line, pos + keyword.size())) {
      m_work.kind = kind;
      pos += keyword.size() + 1;
      return true;
    }
  }
  return false;
}

// The kind's fields from pos on, and the ask flag after them.
int QuestionFileReader::ParseKindFields(std::string_view line, size_t pos) {
  for (std::string_view& option : m_work.options) option = {};
  switch (m_work.kind) {
    case QuestionKind::TrueFalse:
      // An answer that runs to the line's end leaves the flag set.
      m_work.askFlag = TakeField(line, pos, m_work.answer) ? AskFlagAt(line, pos) : 1;
      return 1;
    case QuestionKind::FourChoice:
    case QuestionKind::Association: {
      for (std::string_view& option : m_work.options)
        if (!TakeField(line, pos, option)) return 0;
      if (pos >= line.size() || line[pos] < '0' || line[pos] > '3') return 0;
      m_work.answer = m_work.options[line[pos] - '0'];
      m_work.askFlag = AskFlagAt(line, pos + 2);
      return 1;
    }
    case QuestionKind::FourCharWord:
      if (!CommaAt(line, pos + kOfferedBytes)) return 0;
      m_work.options[0] = line.substr(pos, kOfferedBytes);
      if (!CommaAt(line, pos + kOfferedBytes + 1 + kWordBytes)) return 0;
      m_work.answer = line.substr(pos + kOfferedBytes + 1, kWordBytes);
      m_work.askFlag = AskFlagAt(line, pos + kOfferedBytes + 1 + kWordBytes + 1);
      return 1;
    case QuestionKind::Ordering:
      for (std::string_view& option : m_work.options)
        if (!TakeField(line, pos, option)) return 0;
      if (pos + kOrderBytes > line.size()) return 0;
      m_work.answer = line.substr(pos, kOrderBytes);
      m_work.askFlag = AskFlagAt(line, pos + kOrderBytes + 1);
      return 1;
  }
  return 0;
}

int QuestionFileReader::LoadQuestionFile() {
  ReadFile(QuestionFormat::kQuestionFile);
  return 0;
}

int QuestionFileReader::MergeQuestionFile(const char* path) { return ReadFile(path); }

int QuestionFileReader::ReadFile(const char* path) {
  m_report = Report();
  m_lineNumber = 0;
  std::FILE* file = m_files.OpenForReading(path);
  if (!file) {
    m_report.error = errno;
    return 0;
  }
  const std::unique_ptr<char[]> chunk(new char[kChunkSize]);  // filled by each read, never cleared
  std::string partial;                                        // a line that goes on into the next chunk
  long got;
  while ((got = m_files.Read(file, chunk.get(), kChunkSize)) > 0) {
    std::string_view rest(chunk.get(), static_cast<size_t>(got));
    for (size_t lf; (lf = rest.find('\n')) != npos; rest.remove_prefix(lf + 1)) {
      if (partial.empty()) {
        TakeLine(rest.substr(0, lf));
      } else {
        partial.append(rest.data(), lf);
        TakeLine(partial);
        partial.clear();
      }
    }
    partial.append(rest.data(), rest.size());
  }
  if (got < 0)
    m_report.error = errno ? errno : EIO;
  else if (!partial.empty())
    TakeLine(partial);  // a last line with no line end
  m_files.Close(file);
  return 1;
}

void QuestionFileReader::TakeLine(std::string_view line) {
  ++m_lineNumber;
  if (m_lineNumber == 1 && line.substr(0, Utf8::kByteOrderMark.size()) == Utf8::kByteOrderMark) {
    line.remove_prefix(Utf8::kByteOrderMark.size());
    m_report.readAsUtf8 = true;
  }
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (AddQuestion(line) || IsBlank(line)) return;
  if (m_report.skippedLines++ == 0) m_report.firstSkipped = m_lineNumber;
}

bool QuestionFileReader::AddQuestion(std::string_view line) {
  bool fromUtf8 = false;
  if (HoldsByteOfNoQuestion(line) || !InCp932(line, fromUtf8) || !ParseQuestionLine(line)) return false;
  if (fromUtf8) m_report.readAsUtf8 = true;

  auto record = std::make_unique<QuestionRecord>();
  record->kind = m_work.kind;
  record->genre = static_cast<uint8_t>(m_work.genre);
  record->askFlag = static_cast<uint8_t>(m_work.askFlag);
  record->text = CopyText(m_work.text);
  record->answer = CopyText(m_work.answer);
  for (int i = 0; i < FactsOf(m_work.kind).options; ++i) record->options[i] = CopyText(m_work.options[i]);
  if (record->askFlag) m_store.RaiseAskableCount(m_work.kind);
  m_store.InsertAtHead(std::move(record));
  return true;
}

// A UTF-8 line becomes its CP932 form; false when it has none that changes no character.
bool QuestionFileReader::InCp932(std::string_view& line, bool& fromUtf8) {
  const Utf8::Conversion conversion = Utf8::ConvertToCp932(line, m_converted);
  fromUtf8 = conversion == Utf8::Conversion::Converted || conversion == Utf8::Conversion::Refused;
  if (conversion == Utf8::Conversion::Converted) line = m_converted;
  return conversion != Utf8::Conversion::Refused;
}
