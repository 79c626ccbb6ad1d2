#pragma once
// Reads question files into a QuestionStore, one question a line:
//
//   雑学,四択,日本一高い山は？,富士山,北岳,奥穂高岳,間ノ岳,0,1
//
// genre, kind keyword, question text, the kind's fields, then the ask flag
// ("0" clears it, anything else sets it). Lines end in CR LF or LF and may be
// of any length. A line that does not follow the grammar is skipped, and so is
// a line that holds a CR elsewhere than before its LF (a file with other line
// ends); the report of the read counts them. Nothing already in the store is
// ever removed or changed.
#include <string_view>

#include "platform/files/FileSystem.h"
#include "store/QuestionFormat.h"
#include "store/QuestionStore.h"

class QuestionFileReader {
 public:
  // The fields of the last accepted line, pointing into that line.
  struct WorkRecord {
    int type = 0;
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
  int ParseKindFields(std::string_view line, size_t pos);

  QuestionStore& m_store;
  FileSystem& m_files;
  WorkRecord m_work;
  Report m_report;
  long m_lineNumber = 0;
};
