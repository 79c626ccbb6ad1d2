#pragma once
// Reads question files into a QuestionStore, one question a line:
//
//   雑学,四択,日本一高い山は？,富士山,北岳,奥穂高岳,間ノ岳,0,1
//
// genre, kind keyword, question text, the kind's fields, then the ask flag
// ("0" clears it, anything else sets it). Lines end in CR LF or LF and may be
// of any length. A line that does not follow the grammar is skipped, and so is
// a line that holds a CR elsewhere than before its LF (a file with other line
// ends) or a NUL byte, which would end a record's text there and lose the rest
// (damage, or another encoding); the report of the read counts them. Nothing
// already in the store is ever removed or changed.
//
// Files are CP932, and may be UTF-8, whole or in part. Each line is read on
// its own: a line that Utf8::IsMultiByteText takes for UTF-8 is taken into
// CP932 first, and skipped when a character of it has no CP932 form that
// reads back as itself (Utf8::ToCp932); any other line is CP932 as it stands.
// A UTF-8 byte-order mark at the file's start is dropped. Reading by lines
// never misreads one: each kind keyword starts with a byte of 0x81-0x9F right
// after a comma, which valid UTF-8 never has, so no CP932 question line is
// taken for UTF-8; and a damaged UTF-8 line, left as CP932, matches no keyword
// and is skipped. So a UTF-8 file, with the mark or without, gives its
// questions; pure ASCII reads the same either way; a CP932 file reads as it
// always did; and a file that mixes the two gives the questions of both.
#include <string>
#include <string_view>

#include "platform/files/FileSystem.h"
#include "store/QuestionFormat.h"
#include "store/QuestionStore.h"

class QuestionFileReader {
 public:
  // The fields of the last accepted line, pointing into that line.
  struct WorkRecord {
    QuestionKind kind = QuestionKind::TrueFalse;
    int genre = 0;
    int askFlag = 0;
    std::string_view text;
    std::string_view answer;
    std::string_view options[4];
  };

  // What the last read came to. Blank lines (nothing but spaces and tabs)
  // hold no question and are not counted as skipped.
  struct Report {
    int error = 0;          // errno when the file could not be opened or read to its end
    long skippedLines = 0;  // lines with text that gave no question
    long firstSkipped = 0;  // the first of them, counting lines from 1; 0 for none
    // The file opened with the byte-order mark or gave a question from a
    // UTF-8 line: written again as CP932, it is no longer the same file.
    bool readAsUtf8 = false;
  };

  explicit QuestionFileReader(QuestionStore& store, FileSystem& files = FileSystem::Native());

  // 1 when the line (without its line end) is accepted and the work record
  // filled, 0 when it is skipped. An accepted line whose genre is not built in
  // may add a genre-name entry; nothing else in the store changes.
  int ParseQuestionLine(std::string_view line);
  const WorkRecord& Work() const { return m_work; }
  const Report& LastReport() const { return m_report; }

  // Reads "kvz\pc.kvz" into the store; a file that cannot be opened leaves it
  // as it was. Always 0.
  int LoadQuestionFile();
  // Reads `path` into the store in addition to what it holds: 0 when the file
  // cannot be opened, 1 otherwise (a read error part way is in the report).
  int MergeQuestionFile(const char* path);

 private:
  int ReadFile(const char* path);
  void TakeLine(std::string_view line);
  bool AddQuestion(std::string_view line);
  bool InCp932(std::string_view& line, bool& fromUtf8);
  bool TakeKind(std::string_view line, size_t& pos);
  int ParseKindFields(std::string_view line, size_t pos);

  QuestionStore& m_store;
  FileSystem& m_files;
  std::string_view m_keywords[kKindCount];  // measured once, not for every line
  WorkRecord m_work;
  std::string m_converted;  // the line taken from UTF-8, which the work record points into
  Report m_report;
  long m_lineNumber = 0;
};
