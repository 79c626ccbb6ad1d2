#pragma once
// Reads the answer history, the SQLite database that TAVREL writes beside the
// question file, into an AnswerLog in one pass: a long history in parts of
// ids side by side, one a processor, each on a connection of its own. The file
// is opened read-only:
// it is never created nor changed, and a missing one is an empty history. What
// went wrong is a return value; saying it is the window's.
//
// The history's table is that of HistorySchema.h, of its version 2 or 1; a
// version-1 file's genre numbers are named by VersionOneGenres.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "history/HistorySchema.h"
#include "history/HistoryStatus.h"
#include "history/VersionOneGenres.h"
#include "statistics/AnswerLog.h"
#include "statistics/WorkerThreads.h"
#include "store/QuestionStore.h"

struct HistoryRead {
  enum Outcome {
    Read,           // the log holds the history's answers
    Missing,        // no such file: an empty history
    Unreadable,     // the file could not be read; sqliteCode and systemError say why
    UnknownFormat,  // a database without our table, or of another version
  };
  Outcome outcome = Read;
  int sqliteCode = 0;   // SQLite's primary result code of the failure, 0 for none
  int systemError = 0;  // the errno behind it, 0 for none
  int version = 0;      // the user_version found, for UnknownFormat
  // Rows whose values lie outside their column's range: a kind past the five,
  // a genre neither a text nor NULL (a number past 255 in version 1), correct
  // or interrupted neither 0 nor 1, a negative answer time, a time before
  // 1970 or after 2099.
  size_t skipped = 0;

  // What became of the read, as every window says a history's failure:
  // Done for Read and Missing.
  HistoryStatus Status() const;
};

// The working folder's history, beside the question file.
inline constexpr const char* kHistoryFile = HistorySchema::kFile;

class HistoryReader {
 public:
  static constexpr int kVersion = HistorySchema::kVersion;  // and HistorySchema::kFirstVersion
  static constexpr int64_t kIdsAPart = 250000;

  // Replaces `log` with the answers of the database at `nativePath`, in time
  // order; on any failure the log is empty. The genres of a version-1 file
  // are named by `versionOneGenres`. A part spans at least `idsAPart` ids;
  // with WorkerThreads::CallerOnly the parts are read one after the other.
  static HistoryRead Read(const std::string& nativePath, AnswerLog& log,
                          const VersionOneGenres& versionOneGenres = VersionOneGenres(),
                          int64_t idsAPart = kIdsAPart, WorkerThreads threads = WorkerThreads::Spread);
  // The same, a version-1 file's genres named by the questions of `store`,
  // whose identities are taken only for a file of that version.
  static HistoryRead Read(const std::string& nativePath, AnswerLog& log, const QuestionStore& store);

 private:
  static HistoryRead Read(const std::string& nativePath, AnswerLog& log,
                          const std::function<const VersionOneGenres&()>& versionOneGenres, int64_t idsAPart,
                          WorkerThreads threads);
};
