#include "statistics/HistoryReader.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/SystemError.h"
#include "store/QuestionType.h"

namespace {

const char kVersionQuery[] = "PRAGMA user_version";
const char kTableQuery[] = "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'answers'";
const char kSizeQuery[] = "SELECT max(id) FROM answers";
const char kAnswersQuery[] = "SELECT answered_at, question, kind, genre, correct, answer_ms FROM answers";
constexpr int kBusyMs = 2000;                 // a writer's transaction in progress
constexpr int64_t kMaxReserve = 1 << 26;      // an id far beyond the row count reserves no more
constexpr int64_t kLastTime = 4102444799999;  // the end of 2099, UTC: later times are damage

struct CloseDatabase {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct FinishStatement {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinishStatement>;

HistoryRead Failed(sqlite3* db, int code) {
  HistoryRead read;
  read.outcome = HistoryRead::kUnreadable;
  read.sqliteCode = code & 0xFF;
  read.systemError = db ? sqlite3_system_errno(db) : 0;
  return read;
}

HistoryRead SystemFailure(int error) {
  HistoryRead read;
  read.outcome = HistoryRead::kUnreadable;
  read.systemError = error;
  return read;
}

// A URI for the file: its bytes, those with a meaning in a URI percent-encoded.
// A read-only connection makes the -wal and -shm files of a WAL database when
// they are missing; without a -wal file every answer is in the database itself
// and no writer is at work (one TAVREL runs in a folder, and its recording
// waits while the statistics are read), so the file is read as immutable,
// which makes nothing beside it.
std::string UriOf(const std::string& nativePath) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (unsigned char c : nativePath) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (plain || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    }
  }
  struct stat wal {};
  return uri + (stat((nativePath + "-wal").c_str(), &wal) == 0 ? "?mode=ro" : "?mode=ro&immutable=1");
}

bool InRange(sqlite3_int64 value, sqlite3_int64 low, sqlite3_int64 high) {
  return value >= low && value <= high;
}

// Runs a query of one integer; SQLITE_ROW's value, or the failure's code.
int QueryInteger(sqlite3* db, const char* sql, sqlite3_int64& value) {
  sqlite3_stmt* raw = nullptr;
  int code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  const Statement statement(raw);
  if (code != SQLITE_OK) return code;
  code = sqlite3_step(raw);
  if (code == SQLITE_ROW) value = sqlite3_column_int64(raw, 0);
  return code == SQLITE_ROW || code == SQLITE_DONE ? SQLITE_OK : code;
}

// Appends each row whose values fit their columns; counts the others.
int Scan(sqlite3* db, AnswerLog& log, size_t& skipped) {
  sqlite3_stmt* raw = nullptr;
  int code = sqlite3_prepare_v2(db, kAnswersQuery, -1, &raw, nullptr);
  const Statement statement(raw);
  if (code != SQLITE_OK) return code;
  while ((code = sqlite3_step(raw)) == SQLITE_ROW) {
    const sqlite3_int64 answeredAt = sqlite3_column_int64(raw, 0);
    const sqlite3_int64 kind = sqlite3_column_int64(raw, 2);
    const sqlite3_int64 genre = sqlite3_column_int64(raw, 3);
    const sqlite3_int64 correct = sqlite3_column_int64(raw, 4);
    const sqlite3_int64 answerMs = sqlite3_column_int64(raw, 5);
    if (!InRange(answeredAt, 0, kLastTime) || !InRange(kind, 0, kQuestionTypeCount - 1) ||
        !InRange(genre, 0, UINT8_MAX) || !InRange(correct, 0, 1) || !InRange(answerMs, 0, UINT32_MAX)) {
      ++skipped;
      continue;
    }
    log.Append({answeredAt, sqlite3_column_int64(raw, 1), static_cast<uint8_t>(kind),
                static_cast<uint8_t>(genre), correct == 1, static_cast<uint32_t>(answerMs)});
  }
  return code == SQLITE_DONE ? SQLITE_OK : code;
}

}  // namespace

HistoryRead HistoryReader::Read(const std::string& nativePath, AnswerLog& log) {
  log = AnswerLog();
  struct stat info {};
  if (stat(nativePath.c_str(), &info) != 0) {
    return errno == ENOENT ? HistoryRead{HistoryRead::kMissing} : SystemFailure(errno);
  }
  if (S_ISDIR(info.st_mode)) return SystemFailure(EISDIR);
  sqlite3* raw = nullptr;
  int code = sqlite3_open_v2(UriOf(nativePath).c_str(), &raw,
                             SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI, nullptr);
  const Database db(raw);
  if (code != SQLITE_OK) return Failed(raw, code);
  sqlite3_busy_timeout(raw, kBusyMs);
  sqlite3_int64 version = 0;
  if ((code = QueryInteger(raw, kVersionQuery, version)) != SQLITE_OK) return Failed(raw, code);
  sqlite3_int64 tables = 0;
  if ((code = QueryInteger(raw, kTableQuery, tables)) != SQLITE_OK) return Failed(raw, code);
  if (version == 0 && tables == 0) return HistoryRead{};  // made, but no answer written yet
  sqlite3_int64 lastId = 0;
  if (version != kVersion || QueryInteger(raw, kSizeQuery, lastId) != SQLITE_OK) {
    HistoryRead read{HistoryRead::kUnknownFormat};
    read.version = static_cast<int>(version);
    return read;
  }
  log.Reserve(static_cast<size_t>(InRange(lastId, 0, kMaxReserve) ? lastId : 0));
  HistoryRead read;
  if ((code = Scan(raw, log, read.skipped)) != SQLITE_OK) {
    log = AnswerLog();
    return Failed(raw, code);
  }
  log.SortByTime();
  return read;
}

std::string HistoryRead::Cause() const {
  switch (outcome) {
    case kRead:
    case kMissing:
      return std::string();
    case kUnknownFormat:
      return "答えの記録の形式（版 " + std::to_string(version) + "）を読めません";
    case kUnreadable:
      break;
  }
  switch (sqliteCode) {
    case SQLITE_NOTADB:
      return "SQLite のデータベースではありません";
    case SQLITE_CORRUPT:
      return "データベースが壊れています";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return "ほかのプログラムが書き込み中です";
    default:
      break;
  }
  if (systemError != 0) return SystemErrorText(systemError);
  return "SQLite エラー " + std::to_string(sqliteCode);
}
