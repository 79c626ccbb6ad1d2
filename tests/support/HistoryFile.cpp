/*
 * Builds a first-version answer history for tests. The constructor opens the file, turns on WAL
 * mode, sets user_version 1 and creates the answers table. Add writes every answer inside one
 * transaction through a single prepared statement. Execute runs any SQL and turns an SQLite error
 * into a runtime_error. The connection stays open until the destructor closes it.
 */
#include "tests/support/HistoryFile.h"

#include <sqlite3.h>

#include <stdexcept>

#include "history/HistorySchema.h"

HistoryFile::HistoryFile(const std::string& nativePath) {
  if (sqlite3_open(nativePath.c_str(), &m_db) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(m_db));
  Execute(std::string("PRAGMA journal_mode=WAL; PRAGMA user_version=1;") +
          HistorySchema::kCreateVersionOneAnswers);
}

HistoryFile::~HistoryFile() { sqlite3_close(m_db); }

void HistoryFile::Execute(const std::string& sql) {
  char* error = nullptr;
  if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    // The message is copied before sqlite3_free releases SQLite's buffer, with a fallback when
    // SQLite gave no text.
    const std::string message = error ? error : "sqlite3_exec failed";
    sqlite3_free(error);
    throw std::runtime_error(message);
  }
}

void HistoryFile::Add(const std::vector<Answer>& answers) {
  // BEGIN and COMMIT make the batch one transaction, so it commits once rather than once per row.
  Execute("BEGIN");
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(m_db,
                     "INSERT INTO answers(answered_at, question, kind, genre, correct, answer_ms)"
                     " VALUES(?, ?, ?, ?, ?, ?)",
                     -1, &insert, nullptr);
  for (const Answer& answer : answers) {
    sqlite3_bind_int64(insert, 1, answer.answeredAt);
    sqlite3_bind_int64(insert, 2, answer.question);
    sqlite3_bind_int(insert, 3, answer.kind);
    sqlite3_bind_int(insert, 4, answer.genre);
    // The flag is stored as the integer 0 or 1.
    sqlite3_bind_int(insert, 5, answer.correct ? 1 : 0);
    sqlite3_bind_int64(insert, 6, answer.answerMs);
    sqlite3_step(insert);
    // Resetting lets the same statement run for the next answer. Every column is bound again on
    // each pass.
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  Execute("COMMIT");
}
