#pragma once
// Writes every question of a QuestionStore to a question file, one line each,
// ending in CR LF:
//
//   雑学,四択,日本一高い山は？,富士山,北岳,奥穂高岳,間ノ岳,0,1
//
// The kinds come in order TrueFalse to Ordering, each kind's list from its head.
// A choice question's answer is written as the index of the first option equal
// to it, 4 when none is. The file is written whole to a temporary file in the
// target's folder and put in place by one rename, so a failure at any step
// leaves the target as it was (FileReplacer says what else a save keeps).
#include "platform/files/FileSystem.h"
#include "store/QuestionStore.h"

class QuestionFileWriter {
 public:
  explicit QuestionFileWriter(const QuestionStore& store, FileSystem& files = FileSystem::Native());

  // 1 once the target holds every question, durably; 0 when any step failed,
  // with errno saying why, the target unchanged and no temporary file left
  // behind. A read-only target is not replaced (EROFS).
  int WriteQuestionFile(const char* path);

 private:
  bool WriteLines(std::FILE* file);

  const QuestionStore& m_store;
  FileSystem& m_files;
};
