/*
 * Keeps one row of fitted schedule parameters in a table of the history database, read and written
 * through short-lived connections of its own. LoadFittedParameters opens the file read-only,
 * checks its version and reads the row only if the table exists and every column is a finite
 * number within the fit bounds; otherwise the result is the defaults. SaveFittedParameters opens
 * an existing file for writing, refuses a newer or never-recorded one, then creates the table if
 * needed and replaces the row in one transaction. KeepFit saves only a fit that beats the
 * defaults.
 */
#include "history/FittedParameters.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <memory>

#include "history/AnswerHistory.h"
#include "history/HistorySchema.h"
#include "history/ReadOnlyUri.h"
#include "platform/base/ProgramPath.h"
#include "platform/base/ReadOnlyMode.h"

namespace {

// Closes a connection on every return path; close_v2 accepts null when the open failed early.
struct Close {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Database = std::unique_ptr<sqlite3, Close>;
struct Finalize {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

// The weights follow these three columns, so weight i is column kFirstWeight + i in SELECT results
// and parameter kFirstWeight + 1 + i in bindings, which count from 1.
constexpr int kFirstWeight = 3;  // the column of w0 after fitted_at, default_loss, fitted_loss

// "w0{suffix}, w1{suffix}, ..., w20{suffix}"
std::string Weights(const char* suffix) {
  std::string columns;
  // With suffix " REAL NOT NULL" each name becomes a column definition; with "" it is a plain
  // column list.
  for (int i = 0; i < kParameterCount; ++i) columns += (i ? ", w" : "w") + std::to_string(i) + suffix;
  return columns;
}

std::string CreateTable() {
  // The CHECK on id allows only the row with id 1, so the table holds at most one fit.
  return "CREATE TABLE IF NOT EXISTS fitted_parameters(id INTEGER PRIMARY KEY CHECK (id = 1), fitted_at "
         "INTEGER "
         "NOT NULL, default_loss REAL NOT NULL, fitted_loss REAL NOT NULL, " +
         Weights(" REAL NOT NULL") + ")";
}

std::string SelectRow() {
  return "SELECT fitted_at, default_loss, fitted_loss, " + Weights("") +
         " FROM fitted_parameters WHERE id = 1";
}

std::string ReplaceRow() {
  std::string values;
  // Produces ", ?1" through the last placeholder, one for fitted_at, the two losses and each
  // weight, after the literal id 1.
  for (int i = 1; i <= kFirstWeight + kParameterCount; ++i) values += ", ?" + std::to_string(i);
  return "INSERT OR REPLACE INTO fitted_parameters(id, fitted_at, default_loss, fitted_loss, " + Weights("") +
         ") VALUES(1" + values + ")";
}

// Counting rows in sqlite_master tells whether a fit was ever saved without preparing a SELECT
// against a missing table.
const char kHasTable[] =
    "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'fitted_parameters'";

// A null handle means the open could not allocate a connection.
HistoryStatus FailureOf(sqlite3* db) {
  if (!db) return {HistoryStatus::SystemFailed, ENOMEM};
  return HistoryStatus::OfSqlite(sqlite3_extended_errcode(db), sqlite3_system_errno(db));
}

HistoryStatus Prepare(sqlite3* db, const std::string& sql, Statement& statement) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) return FailureOf(db);
  statement.reset(raw);
  return {};
}

// The first column of the first row of `sql`, an integer.
HistoryStatus Integer(sqlite3* db, const std::string& sql, int64_t& value) {
  Statement statement;
  if (HistoryStatus status = Prepare(db, sql, statement); !status.Ok()) return status;
  if (sqlite3_step(statement.get()) != SQLITE_ROW) return FailureOf(db);
  value = sqlite3_column_int64(statement.get(), 0);
  return {};
}

// The file's version, refused when it is newer than ours.
HistoryStatus CheckVersion(sqlite3* db, int64_t& version) {
  // Every connection here waits at most as long as the answer history's own before failing on a
  // lock.
  sqlite3_busy_timeout(db, AnswerHistory::kBusyTimeoutMs);
  if (HistoryStatus status = Integer(db, "PRAGMA user_version", version); !status.Ok()) return status;
  if (version > HistorySchema::kVersion) return {HistoryStatus::NewerVersion, static_cast<int>(version)};
  return {};
}

bool IsNumber(sqlite3_stmt* row, int column) {
  const int type = sqlite3_column_type(row, column);
  // NULL, text, blob, NaN and infinities are all rejected, so a hand-edited row cannot yield a
  // non-numeric parameter.
  return (type == SQLITE_FLOAT || type == SQLITE_INTEGER) &&
         std::isfinite(sqlite3_column_double(row, column));
}

// The row as a fit wrote it, or false.
bool ReadRow(sqlite3_stmt* row, FittedParameters& fitted) {
  // Every column is checked before any is copied.
  for (int column = 0; column < kFirstWeight + kParameterCount; ++column)
    if (!IsNumber(row, column)) return false;
  fitted.fittedAt = sqlite3_column_int64(row, 0);
  fitted.defaultLoss = sqlite3_column_double(row, 1);
  fitted.fittedLoss = sqlite3_column_double(row, 2);
  for (int i = 0; i < kParameterCount; ++i)
    fitted.parameters[i] = sqlite3_column_double(row, kFirstWeight + i);
  // Numbers out of the fit's bounds make the whole row rejected, like a missing one.
  return WithinFitBounds(fitted.parameters);
}

HistoryStatus Load(sqlite3* db, FittedParameters& fitted) {
  int64_t version = 0, tables = 0;
  if (HistoryStatus status = CheckVersion(db, version); !status.Ok()) return status;
  // A missing table returns the still-Ok status with `fitted` left unfitted.
  if (HistoryStatus status = Integer(db, kHasTable, tables); !status.Ok() || tables == 0) return status;
  Statement select;
  if (HistoryStatus status = Prepare(db, SelectRow(), select); !status.Ok()) return status;
  const int step = sqlite3_step(select.get());
  // No row (DONE) is also not an error: the defaults stay.
  if (step == SQLITE_ROW)
    fitted.fitted = ReadRow(select.get(), fitted);
  else if (step != SQLITE_DONE)
    return FailureOf(db);
  return {};
}

HistoryStatus Execute(sqlite3* db, const std::string& sql) {
  return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK ? HistoryStatus()
                                                                               : FailureOf(db);
}

HistoryStatus Replace(sqlite3* db, const FittedParameters& fitted) {
  Statement replace;
  if (HistoryStatus status = Prepare(db, ReplaceRow(), replace); !status.Ok()) return status;
  sqlite3_bind_int64(replace.get(), 1, fitted.fittedAt);
  sqlite3_bind_double(replace.get(), 2, fitted.defaultLoss);
  sqlite3_bind_double(replace.get(), 3, fitted.fittedLoss);
  for (int i = 0; i < kParameterCount; ++i)
    sqlite3_bind_double(replace.get(), kFirstWeight + 1 + i, fitted.parameters[i]);
  // INSERT OR REPLACE overwrites the single row with id 1.
  return sqlite3_step(replace.get()) == SQLITE_DONE ? HistoryStatus() : FailureOf(db);
}

HistoryStatus Save(sqlite3* db, const std::string& nativePath, const FittedParameters& fitted) {
  int64_t version = 0;
  if (HistoryStatus status = CheckVersion(db, version); !status.Ok()) return status;
  // A version of 0 means the answer history was never created in this file, so no table is added
  // to it.
  if (version == 0) return {HistoryStatus::Missing};  // nothing was ever recorded in it
  if (sqlite3_db_readonly(db, "main") == 1)
    return {HistoryStatus::SystemFailed, ::access(nativePath.c_str(), W_OK) == 0 ? EACCES : errno};
  if (HistoryStatus status = Execute(db, "BEGIN IMMEDIATE"); !status.Ok()) return status;
  // CREATE TABLE IF NOT EXISTS inside the transaction makes the table and its row appear together
  // or not at all.
  HistoryStatus status = Execute(db, CreateTable());
  if (status.Ok()) status = Replace(db, fitted);
  if (status.Ok()) status = Execute(db, "COMMIT");
  if (!status.Ok()) Execute(db, "ROLLBACK");
  return status;
}

}  // namespace

HistoryStatus LoadFittedParameters(const std::string& programPath, FittedParameters& fitted) {
  // Starts from the defaults, so every return, including a failure, leaves defaults unless a valid
  // row was read.
  fitted = FittedParameters();
  std::string uri;
  const HistoryStatus found = ReadOnlyUri(ProgramPath::ToNative(programPath), uri);
  // A missing file is no error for loading: the defaults stand.
  if (found.outcome == HistoryStatus::Missing) return {};  // no history: nothing kept
  if (!found.Ok()) return found;
  sqlite3* raw = nullptr;
  const int opened = sqlite3_open_v2(uri.c_str(), &raw,
                                     SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
  const Database db(raw);
  const HistoryStatus status = opened == SQLITE_OK ? Load(raw, fitted) : FailureOf(raw);
  // ReadRow may have copied values before rejecting them against the bounds; this resets them.
  if (!fitted.fitted) fitted = FittedParameters();
  return status;
}

HistoryStatus SaveFittedParameters(const std::string& programPath, const FittedParameters& fitted) {
  const std::string nativePath = ProgramPath::ToNative(programPath);
  struct stat info {};
  // The file must exist already: no SQLITE_OPEN_CREATE below, and a failed stat returns its errno.
  if (stat(nativePath.c_str(), &info) != 0) return {HistoryStatus::SystemFailed, errno};
  if (S_ISREG(info.st_mode) && IsReadOnlyMode(info.st_mode)) return {HistoryStatus::SystemFailed, EROFS};
  sqlite3* raw = nullptr;
  const int opened =
      sqlite3_open_v2(nativePath.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  const Database db(raw);
  return opened == SQLITE_OK ? Save(raw, nativePath, fitted) : FailureOf(raw);
}

HistoryStatus KeepFit(const std::string& programPath, const FitResult& result, int64_t nowMs, bool& kept) {
  kept = false;
  // A fit that does not win returns Ok with `kept` false, and nothing is written.
  if (!result.FittedWins()) return {};
  FittedParameters fitted{result.parameters, true, nowMs, result.defaultLoss, result.fittedLoss};
  const HistoryStatus status = SaveFittedParameters(programPath, fitted);
  // `kept` is true only when the row was committed.
  kept = status.Ok();
  return status;
}
