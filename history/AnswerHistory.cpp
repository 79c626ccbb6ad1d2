#include "history/AnswerHistory.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "history/HistorySchema.h"
#include "history/ReadOnlyUri.h"
#include "platform/base/ProgramPath.h"
#include "platform/base/ReadOnlyMode.h"

namespace {

struct Finalize {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

const char kInsert[] =
    "INSERT INTO answers(answered_at, question, kind, genre, correct, answer_ms) VALUES(?1, ?2, ?3, ?4, ?5, "
    "?6)";
const char kSelectMissed[] = "SELECT question FROM answers WHERE correct = 0 AND answered_at >= ?1";
const char kSelectMeasured[] =
    "SELECT answered_at, question, kind, correct, answer_ms FROM answers ORDER BY answered_at, id";

constexpr double kMillisPerDay = 86400000.0;

}  // namespace

AnswerHistory::~AnswerHistory() { Close(); }

void AnswerHistory::Close() {
  sqlite3_finalize(m_insert);
  m_insert = nullptr;
  sqlite3_close_v2(m_db);
  m_db = nullptr;
}

HistoryStatus AnswerHistory::Open(const std::string& programPath) {
  Close();
  m_nativePath = ProgramPath::ToNative(programPath);
  struct stat info {};
  if (stat(m_nativePath.c_str(), &info) == 0 && S_ISREG(info.st_mode) && IsReadOnlyMode(info.st_mode))
    return {HistoryStatus::SystemFailed, EROFS};
  const int opened = sqlite3_open_v2(
      m_nativePath.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  HistoryStatus status = opened == SQLITE_OK ? Configure() : Failure();
  if (!status.Ok()) Close();
  return status;
}

HistoryStatus AnswerHistory::OpenToRead(const std::string& programPath) {
  Close();
  m_nativePath = ProgramPath::ToNative(programPath);
  std::string uri;
  HistoryStatus status = ReadOnlyUri(m_nativePath, uri);
  if (status.Ok()) {
    const int opened = sqlite3_open_v2(uri.c_str(), &m_db,
                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    status = opened == SQLITE_OK ? CheckForReading() : Failure();
  }
  if (!status.Ok()) Close();
  return status;
}

HistoryStatus AnswerHistory::ReadVersion(int& version) {
  sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(m_db, "PRAGMA user_version", -1, &raw, nullptr) != SQLITE_OK) return Failure();
  Statement statement(raw);
  if (sqlite3_step(statement.get()) != SQLITE_ROW) return Failure();
  version = sqlite3_column_int(statement.get(), 0);
  return {};
}

HistoryStatus AnswerHistory::CheckForReading() {
  int version = 0;
  if (HistoryStatus status = ReadVersion(version); !status.Ok()) return status;
  if (version > HistorySchema::kVersion) return {HistoryStatus::NewerVersion, version};
  if (version == 0) return {HistoryStatus::Missing};  // made, but nothing recorded in it
  return {};
}

// The version is read first: nothing is changed in a file that is not ours to change.
HistoryStatus AnswerHistory::Configure() {
  int found = 0;
  if (HistoryStatus status = ReadVersion(found); !status.Ok()) return status;
  if (found > HistorySchema::kVersion) return {HistoryStatus::NewerVersion, found};
  if (sqlite3_db_readonly(m_db, "main") == 1)
    return {HistoryStatus::SystemFailed, ::access(m_nativePath.c_str(), W_OK) == 0 ? EACCES : errno};
  for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL"})
    if (HistoryStatus status = Execute(pragma); !status.Ok()) return status;
  if (found == 0)
    if (HistoryStatus status = CreateSchema(); !status.Ok()) return status;
  if (sqlite3_prepare_v2(m_db, kInsert, -1, &m_insert, nullptr) != SQLITE_OK) return Failure();
  return {};
}

HistoryStatus AnswerHistory::CreateSchema() {
  const std::string version = "PRAGMA user_version=" + std::to_string(HistorySchema::kVersion);
  for (const char* sql : {"BEGIN IMMEDIATE", HistorySchema::kCreateAnswers, HistorySchema::kCreateMissedIndex,
                          version.c_str(), "COMMIT"}) {
    HistoryStatus status = Execute(sql);
    if (!status.Ok()) {
      Execute("ROLLBACK");
      return status;
    }
  }
  return {};
}

HistoryStatus AnswerHistory::Execute(const char* sql) {
  return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK ? HistoryStatus() : Failure();
}

HistoryStatus AnswerHistory::Failure() const {
  if (!m_db) return {HistoryStatus::SystemFailed, ENOMEM};
  return HistoryStatus::OfSqlite(sqlite3_extended_errcode(m_db), sqlite3_system_errno(m_db));
}

HistoryStatus AnswerHistory::Record(const AnswerRow& row) {
  if (!m_insert) return {HistoryStatus::NotOpen};
  sqlite3_bind_int64(m_insert, 1, row.answeredAt);
  sqlite3_bind_int64(m_insert, 2, static_cast<sqlite3_int64>(row.question));
  sqlite3_bind_int(m_insert, 3, row.kind);
  sqlite3_bind_int(m_insert, 4, row.genre);
  sqlite3_bind_int(m_insert, 5, row.correct ? 1 : 0);
  sqlite3_bind_int64(m_insert, 6, row.answerMs);
  const HistoryStatus status = sqlite3_step(m_insert) == SQLITE_DONE ? HistoryStatus() : Failure();
  sqlite3_reset(m_insert);
  return status;
}

HistoryStatus AnswerHistory::MissedSince(int64_t sinceMillis, std::vector<uint64_t>& identities) {
  if (!m_db) return {HistoryStatus::NotOpen};
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(m_db, kSelectMissed, -1, &raw, nullptr) != SQLITE_OK) return Failure();
  Statement select(raw);
  sqlite3_bind_int64(select.get(), 1, sinceMillis);
  int step;
  while ((step = sqlite3_step(select.get())) == SQLITE_ROW)
    identities.push_back(static_cast<uint64_t>(sqlite3_column_int64(select.get(), 0)));
  return step == SQLITE_DONE ? HistoryStatus() : Failure();
}

HistoryStatus AnswerHistory::ReadMeasured(std::vector<MeasuredAnswer>& answers) {
  if (!m_db) return {HistoryStatus::NotOpen};
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(m_db, kSelectMeasured, -1, &raw, nullptr) != SQLITE_OK) return Failure();
  Statement select(raw);
  int step;
  while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
    MeasuredAnswer answer;
    answer.at = static_cast<double>(sqlite3_column_int64(select.get(), 0)) / kMillisPerDay;
    answer.question = static_cast<uint64_t>(sqlite3_column_int64(select.get(), 1));
    answer.kind = static_cast<uint8_t>(sqlite3_column_int(select.get(), 2));
    answer.correct = sqlite3_column_int(select.get(), 3) != 0;
    answer.answerMs = static_cast<uint32_t>(sqlite3_column_int64(select.get(), 4));
    answers.push_back(answer);
  }
  return step == SQLITE_DONE ? HistoryStatus() : Failure();
}
