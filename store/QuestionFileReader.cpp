#include "store/QuestionFileReader.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "store/QuestionFormat.h"

namespace {

constexpr size_t npos = std::string_view::npos;
constexpr size_t kChunkSize = 64 * 1024;
using QuestionFormat::kOfferedBytes;
using QuestionFormat::kOrderBytes;
using QuestionFormat::kWordBytes;

bool HasAt(std::string_view line, size_t pos, std::string_view bytes) {
  return pos <= line.size() && line.substr(pos, bytes.size()) == bytes;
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

int AskFlagAt(std::string_view line, size_t pos) { return pos < line.size() && line[pos] == '0' ? 0 : 1; }

}  // namespace

QuestionFileReader::QuestionFileReader(QuestionStore& store, FileSystem& files)
    : store_(store), files_(files) {}

int QuestionFileReader::ParseQuestionLine(std::string_view line) {
  const size_t g = line.find(',');
  if (g == npos) return 0;

  work_.genre = -1;
  for (int genre = 0; genre < store_.GenreCount() && work_.genre < 0; ++genre)
    if (HasAt(line, 0, store_.GenreName(genre))) work_.genre = genre;

  work_.type = -1;
  size_t pos = g + 1;
  for (int type = 0; type < kQuestionTypeCount && work_.type < 0; ++type) {
    const std::string_view keyword = store_.TypeName(type);
    if (HasAt(line, pos, keyword) && CommaAt(line, pos + keyword.size())) work_.type = type;
  }
  if (work_.type < 0) return 0;
  pos += store_.TypeName(work_.type).size() + 1;

  if (!TakeField(line, pos, work_.text)) return 0;
  if (!ParseKindFields(line, pos)) return 0;

  if (work_.genre < 0) {
    work_.genre = store_.ExtraGenre(line.substr(0, g));
    if (work_.genre < 0) return 0;  // no room for one more genre
  }
  return 1;
}

// The kind's fields from pos on, and the ask flag after them.
int QuestionFileReader::ParseKindFields(std::string_view line, size_t pos) {
  for (std::string_view& option : work_.options) option = {};
  switch (work_.type) {
    case TrueFalse:
      // An answer that runs to the line's end leaves the flag set.
      work_.askFlag = TakeField(line, pos, work_.answer) ? AskFlagAt(line, pos) : 1;
      return 1;
    case FourChoice:
    case Association: {
      for (std::string_view& option : work_.options)
        if (!TakeField(line, pos, option)) return 0;
      if (pos >= line.size() || line[pos] < '0' || line[pos] > '3') return 0;
      work_.answer = work_.options[line[pos] - '0'];
      work_.askFlag = AskFlagAt(line, pos + 2);
      return 1;
    }
    case FourCharWord:
      if (!CommaAt(line, pos + kOfferedBytes)) return 0;
      work_.options[0] = line.substr(pos, kOfferedBytes);
      if (!CommaAt(line, pos + kOfferedBytes + 1 + kWordBytes)) return 0;
      work_.answer = line.substr(pos + kOfferedBytes + 1, kWordBytes);
      work_.askFlag = AskFlagAt(line, pos + kOfferedBytes + 1 + kWordBytes + 1);
      return 1;
    case Ordering:
      for (std::string_view& option : work_.options)
        if (!TakeField(line, pos, option)) return 0;
      if (pos + kOrderBytes > line.size()) return 0;
      work_.answer = line.substr(pos, kOrderBytes);
      work_.askFlag = AskFlagAt(line, pos + kOrderBytes + 1);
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
  report_ = Report();
  lineNumber_ = 0;
  std::FILE* file = files_.OpenForReading(path);
  if (!file) {
    report_.error = errno;
    return 0;
  }
  std::vector<char> chunk(kChunkSize);
  std::string partial;  // a line that goes on into the next chunk
  long got;
  while ((got = files_.Read(file, chunk.data(), chunk.size())) > 0) {
    std::string_view rest(chunk.data(), static_cast<size_t>(got));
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
    report_.error = errno ? errno : EIO;
  else if (!partial.empty())
    TakeLine(partial);  // a last line with no line end
  files_.Close(file);
  return 1;
}

void QuestionFileReader::TakeLine(std::string_view line) {
  ++lineNumber_;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (AddQuestion(line) || IsBlank(line)) return;
  if (report_.skippedLines++ == 0) report_.firstSkipped = lineNumber_;
}

bool QuestionFileReader::AddQuestion(std::string_view line) {
  if (line.find('\r') != npos || !ParseQuestionLine(line)) return false;

  auto record = std::make_unique<QuestionRecord>();
  record->type = static_cast<uint8_t>(work_.type);
  record->genre = static_cast<uint8_t>(work_.genre);
  record->askFlag = static_cast<uint8_t>(work_.askFlag);
  record->text = CopyText(work_.text);
  record->answer = CopyText(work_.answer);
  for (int i = 0; i < QuestionFormat::UsedOptions(work_.type); ++i)
    record->options[i] = CopyText(work_.options[i]);
  if (record->askFlag) store_.RaiseAskableCount(work_.type);
  store_.InsertAtHead(std::move(record));
  return true;
}
