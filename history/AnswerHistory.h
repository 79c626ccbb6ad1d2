#pragma once
// The answer history of a working folder: an SQLite database (HistorySchema.h)
// that gets one row for each judged question. It opens or creates the file,
// upgrades one of an older version when it opens it for writing, adds rows and
// finds the questions missed since a time; opened to read only, it creates
// and changes nothing, and reads an older version as it is. It never makes the
// quiz wait: writes are in WAL mode with synchronous=NORMAL (a power cut may
// lose the last answers, never the file), and a database that another
// connection holds locked fails after a few milliseconds instead of waiting.
// Every failure is a returned status; saying it is left to the windows.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "history/HistoryStatus.h"
#include "schedule/Grading.h"
#include "store/QuestionStore.h"

struct sqlite3;
struct sqlite3_stmt;

// One judged question, as a row of `answers`.
struct AnswerRow {
  int64_t answeredAt = 0;  // ms since the Unix epoch, UTC
  uint64_t question = 0;   // QuestionIdentity
  uint8_t kind = 0;
  std::string genreName;  // CP932
  bool correct = false;
  uint32_t answerMs = 0;
  int32_t revealedChars = MeasuredAnswer::kUnknownBuzz;  // characters shown at the judging press
  int32_t textChars = 0;                                 // characters of the whole text
  bool interrupted = false;                              // a dialog was open meanwhile
};

class AnswerHistory {
 public:
  // How long a write waits for a lock that another connection holds.
  static constexpr int kBusyTimeoutMs = 20;

  AnswerHistory() = default;
  ~AnswerHistory();
  AnswerHistory(const AnswerHistory&) = delete;
  AnswerHistory& operator=(const AnswerHistory&) = delete;

  // Opens the database at `programPath` (CP932, '\' separators), creating the
  // file and its schema when it is new; the folder must exist. A file of an
  // older version is upgraded in one transaction, its old answers' genres
  // named from `questions` (VersionOneGenres); an upgrade that fails leaves
  // the file as it was. A file of a newer version, one that is no database of
  // ours, and one that is read-only by its permission bits (EROFS) are
  // refused untouched. Closes what was open before.
  HistoryStatus Open(const std::string& programPath, const QuestionStore& questions);
  // Opens it to read only (MissedSince, not Record): Missing when there is
  // no file, or one in which nothing was recorded yet.
  HistoryStatus OpenToRead(const std::string& programPath);
  bool IsOpen() const { return m_db != nullptr; }
  void Close();

  HistoryStatus Record(const AnswerRow& row);
  // Appends the identity of the question of each wrong answer given at
  // `sinceMillis` or later (ms since the Unix epoch) to `identities`: a
  // question as often as it was missed, in no order.
  HistoryStatus MissedSince(int64_t sinceMillis, std::vector<uint64_t>& identities);
  // Appends every recorded answer to `answers` in the order they were given:
  // what the schedule grades and replays. Answers of an older version have an
  // unknown buzz point and count as not interrupted.
  HistoryStatus ReadMeasured(std::vector<MeasuredAnswer>& answers);

 private:
  HistoryStatus Configure(const QuestionStore& questions);
  HistoryStatus CheckForReading();
  // The file's user_version into `version`.
  HistoryStatus ReadVersion(int& version);
  HistoryStatus CreateSchema();
  HistoryStatus Upgrade(const QuestionStore& questions);
  // Runs `statements` in one write transaction, all or none.
  HistoryStatus InTransaction(std::initializer_list<const char*> statements);
  HistoryStatus Execute(const char* sql);
  HistoryStatus Failure() const;

  sqlite3* m_db = nullptr;
  sqlite3_stmt* m_insert = nullptr;
  std::string m_nativePath;
  int m_version = 0;  // of the file open
};
