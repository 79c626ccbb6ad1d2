#pragma once
// The working folder's question file "kvz\pc.kvz" as this run found it. It
// loads the file into the store and later saves the store over it, and makes
// sure that no save loses what the load could not take: a file that lost lines
// at its load, or that was read as UTF-8 and is written as CP932, is kept
// under a new name beside it before the first save over it, and a file that
// exists but could not be read is never written. What to tell the user of
// either is the windows'.
#include <string>

#include "platform/files/FileSystem.h"
#include "store/QuestionFileReader.h"
#include "store/QuestionStore.h"

class QuestionFile {
 public:
  static constexpr const char* kPath = QuestionFormat::kQuestionFile;

  struct SaveResult {
    enum Outcome { Saved, NotRead, Failed };
    Outcome outcome = Saved;
    int error = 0;          // Failed: errno of the step that failed
    std::string keptAs;     // where this save kept the file as it was loaded; "" when it did not
    bool keptUtf8 = false;  // with keptAs: the kept file was read as UTF-8
  };

  explicit QuestionFile(FileSystem& files = FileSystem::Native());

  // Reads the file into the store. A missing file is no error: the store stays
  // empty and the first save creates the file.
  const QuestionFileReader::Report& Load(QuestionStore& store);
  // True when the load could not read the file: saves leave it alone.
  bool Unreadable() const { return m_state == State::Unreadable; }

  // Writes every question of the store over the file (NotRead when it is
  // unreadable, and nothing is written).
  SaveResult Save(const QuestionStore& store);

  // The name under which a file that is not saved as it was loaded is kept: "kvz\pc.kvz" gives
  // "kvz\pc-backup-1.kvz", "kvz\pc-backup-2.kvz"...
  static std::string KeptName(const std::string& path, long number);

 private:
  // ToKeep: the file lost lines or was read as UTF-8; the first save keeps it.
  enum class State { Whole, ToKeep, Unreadable };

  bool KeepLoadedFile(std::string& keptAs);

  FileSystem& m_files;
  QuestionFileReader::Report m_report;
  State m_state = State::Whole;
};
