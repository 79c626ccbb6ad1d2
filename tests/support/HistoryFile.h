#pragma once
// Writes an answer history of the first version, as an earlier TAVREL
// recorded it, for tests and benchmarks: an SQLite database in WAL mode with
// PRAGMA user_version 1 and the answers table, genres by number. The database stays open until the object
// goes, as the recording keeps it, so answers may still wait in the WAL file when it is read.
#include <string>
#include <vector>

#include "statistics/AnswerLog.h"

struct sqlite3;

class HistoryFile {
 public:
  // Creates the database at `nativePath` (its folder must exist).
  explicit HistoryFile(const std::string& nativePath);
  ~HistoryFile();
  HistoryFile(const HistoryFile&) = delete;
  HistoryFile& operator=(const HistoryFile&) = delete;

  // Adds the answers in one transaction, in the order given.
  void Add(const std::vector<Answer>& answers);
  // Runs SQL of one's own, for rows and versions that the recording never writes.
  void Execute(const std::string& sql);

 private:
  sqlite3* m_db = nullptr;
};
