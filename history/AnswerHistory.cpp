/*
 * Keeps an SQLite answer history open through one connection and, when opened for writing, one
 * prepared INSERT. Open and OpenToRead both close first, read user_version and refuse a newer
 * file; Open then turns on WAL, creates or upgrades the schema in one transaction, and only then
 * prepares the insert. Record needs that insert, while MissedSince and ReadMeasured need only the
 * connection, so a read-only open can query but not record. m_version picks which SELECT
 * ReadMeasured runs.
 */
#include "history/AnswerHistory.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "history/HistorySchema.h"
#include "history/ReadOnlyUri.h"
#include "history/VersionOneGenres.h"
#include "platform/base/ProgramPath.h"
#include "platform/base/ReadOnlyMode.h"

namespace {

// Lets a unique_ptr finalize a statement on every return path of the queries below.
struct Finalize {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

// The nine parameters are bound by number in Record; ?7 and ?8 may be NULL.
const char kInsert[] =
    "INSERT INTO answers(answered_at, question, kind, genre_name, correct, answer_ms, revealed_chars, "
    "text_chars, interrupted) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)";
// The WHERE pairs with HistorySchema's missed index (correct, answered_at).
const char kSelectMissed[] = "SELECT question FROM answers WHERE correct = 0 AND answered_at >= ?1";
// id breaks ties between answers with the same millisecond, so the order is the insertion order.
const char kSelectMeasured[] =
    "SELECT answered_at, question, kind, correct, answer_ms, revealed_chars, text_chars, interrupted "
    "FROM answers ORDER BY answered_at, id";
// Version 1 had no buzz or interruption columns: it yields NULL, NULL and 0 in their places, so
// ReadMeasured reads both shapes with the same column numbers.
const char kSelectMeasuredOfVersionOne[] =
    "SELECT answered_at, question, kind, correct, answer_ms, NULL, NULL, 0 FROM answers ORDER BY "
    "answered_at, id";

// The upgrade from version 1: the rows copied into a table of the new shape,
// their ids kept, then the indexes made once over all of them.
const char kVersionOneGenre[] = "tavrel_version_one_genre";
// Renaming first frees the name `answers` for kCreateAnswers, which then builds the new shape.
const char kKeepVersionOne[] = "ALTER TABLE answers RENAME TO answers_version_one";
// Copying explicit ids keeps each row's identity; genre_name comes from the function registered in
// Upgrade.
const char kCopyVersionOne[] =
    "INSERT INTO answers(id, answered_at, question, kind, genre_name, correct, answer_ms) "
    "SELECT id, answered_at, question, kind, tavrel_version_one_genre(question, genre), correct, answer_ms "
    "FROM answers_version_one ORDER BY id";
const char kDropVersionOne[] = "DROP TABLE answers_version_one";
// Written last inside each transaction, so a file whose schema work failed keeps its old version.
const std::string kSetVersion = "PRAGMA user_version=" + std::to_string(HistorySchema::kVersion);

// tavrel_version_one_genre(question, genre): the name VersionOneGenres gives, or NULL.
void NameVersionOneGenre(sqlite3_context* context, int /*count*/, sqlite3_value** values) {
  // The pointer registered in Upgrade, valid only while that call runs.
  const auto& genres = *static_cast<const VersionOneGenres*>(sqlite3_user_data(context));
  // A genre that is not stored as an integer is passed as -1.
  const std::string* name =
      genres.NameOf(static_cast<uint64_t>(sqlite3_value_int64(values[0])),
                    sqlite3_value_type(values[1]) == SQLITE_INTEGER ? sqlite3_value_int64(values[1]) : -1);
  // SQLITE_STATIC does not copy the name; it is read while the statement runs, within the life of
  // `genres`.
  if (name)
    sqlite3_result_text(context, name->data(), static_cast<int>(name->size()), SQLITE_STATIC);
  else
    sqlite3_result_null(context);
}

// Converts stored milliseconds to the fractional days that MeasuredAnswer::at holds.
constexpr double kMillisPerDay = 86400000.0;

}  // namespace

AnswerHistory::~AnswerHistory() { Close(); }

// The insert is finalized before the connection is closed; both calls accept null, so Close is
// safe to repeat and runs from the destructor.
void AnswerHistory::Close() {
  sqlite3_finalize(m_insert);
  m_insert = nullptr;
  sqlite3_close_v2(m_db);
  m_db = nullptr;
}

HistoryStatus AnswerHistory::Open(const std::string& programPath, const QuestionStore& questions) {
  Close();
  m_nativePath = ProgramPath::ToNative(programPath);
  struct stat info {};
  // A regular file that is read-only by its mode bits is refused before SQLite opens it, so
  // nothing is created beside it.
  if (stat(m_nativePath.c_str(), &info) == 0 && S_ISREG(info.st_mode) && IsReadOnlyMode(info.st_mode))
    return {HistoryStatus::SystemFailed, EROFS};
  const int opened = sqlite3_open_v2(
      m_nativePath.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  // When the open itself failed, Failure reads the error from the handle, if any was made.
  HistoryStatus status = opened == SQLITE_OK ? Configure(questions) : Failure();
  // A half-configured connection is closed, so IsOpen is true only after success.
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
  // Set on each connection as soon as it is opened, so every later statement waits at most
  // kBusyTimeoutMs for a lock.
  sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(m_db, "PRAGMA user_version", -1, &raw, nullptr) != SQLITE_OK) return Failure();
  Statement statement(raw);
  if (sqlite3_step(statement.get()) != SQLITE_ROW) return Failure();
  version = sqlite3_column_int(statement.get(), 0);
  return {};
}

HistoryStatus AnswerHistory::CheckForReading() {
  if (HistoryStatus status = ReadVersion(m_version); !status.Ok()) return status;
  if (m_version > HistorySchema::kVersion) return {HistoryStatus::NewerVersion, m_version};
  // SQLite leaves user_version at 0 until CreateSchema sets it.
  if (m_version == 0) return {HistoryStatus::Missing};  // made, but nothing recorded in it
  return {};
}

// The version is read first: nothing is changed in a file that is not ours to change.
HistoryStatus AnswerHistory::Configure(const QuestionStore& questions) {
  int found = 0;
  if (HistoryStatus status = ReadVersion(found); !status.Ok()) return status;
  if (found > HistorySchema::kVersion) return {HistoryStatus::NewerVersion, found};
  // When access finds the file writable, the refusal is reported as EACCES; otherwise access's own
  // errno explains it.
  if (sqlite3_db_readonly(m_db, "main") == 1)
    return {HistoryStatus::SystemFailed, ::access(m_nativePath.c_str(), W_OK) == 0 ? EACCES : errno};
  // These run before any schema work, so the creating or upgrading transaction already writes
  // through the WAL.
  for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL"})
    if (HistoryStatus status = Execute(pragma); !status.Ok()) return status;
  HistoryStatus status;
  // Version 0 is a new or empty file; an equal version needs no schema work and leaves `status`
  // Ok.
  if (found == 0)
    status = CreateSchema();
  else if (found < HistorySchema::kVersion)
    status = Upgrade(questions);
  if (!status.Ok()) return status;
  m_version = HistorySchema::kVersion;
  // Prepared only after the schema exists, since an INSERT cannot prepare against a missing table.
  if (sqlite3_prepare_v2(m_db, kInsert, -1, &m_insert, nullptr) != SQLITE_OK) return Failure();
  return {};
}

HistoryStatus AnswerHistory::CreateSchema() {
  return InTransaction({HistorySchema::kCreateAnswers, HistorySchema::kCreateMissedIndex,
                        HistorySchema::kCreateQuestionIndex, kSetVersion.c_str()});
}

// Only version 1 is older. The function that names the genres lives as long
// as the connection, and `genres` only as long as this call: it is taken
// away again before the return.
HistoryStatus AnswerHistory::Upgrade(const QuestionStore& questions) {
  const VersionOneGenres genres(questions);
  // SQLITE_DIRECTONLY keeps the function out of triggers and views, so only the upgrade's own SQL
  // calls it.
  const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY;
  if (sqlite3_create_function(m_db, kVersionOneGenre, 2, flags, const_cast<VersionOneGenres*>(&genres),
                              NameVersionOneGenre, nullptr, nullptr) != SQLITE_OK)
    return Failure();
  const HistoryStatus status = InTransaction({kKeepVersionOne, HistorySchema::kCreateAnswers, kCopyVersionOne,
                                              kDropVersionOne, HistorySchema::kCreateMissedIndex,
                                              HistorySchema::kCreateQuestionIndex, kSetVersion.c_str()});
  // Registering the name again with no functions removes it before `genres` goes out of scope.
  sqlite3_create_function(m_db, kVersionOneGenre, 2, flags, nullptr, nullptr, nullptr, nullptr);
  return status;
}

// A statement that fails may have ended the transaction already; the
// ROLLBACK then finds none, which does no harm.
HistoryStatus AnswerHistory::InTransaction(std::initializer_list<const char*> statements) {
  // IMMEDIATE takes the write lock at the start, so a busy file fails here, before any statement
  // has run.
  HistoryStatus status = Execute("BEGIN IMMEDIATE");
  if (!status.Ok()) return status;
  for (const char* sql : statements)
    if (status.Ok()) status = Execute(sql);
  if (status.Ok()) status = Execute("COMMIT");
  // Its own result is ignored, so `status` keeps the first failure.
  if (!status.Ok()) Execute("ROLLBACK");
  return status;
}

HistoryStatus AnswerHistory::Execute(const char* sql) {
  return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK ? HistoryStatus() : Failure();
}

HistoryStatus AnswerHistory::Failure() const {
  // A null handle means SQLite could not even allocate the connection.
  if (!m_db) return {HistoryStatus::SystemFailed, ENOMEM};
  return HistoryStatus::OfSqlite(sqlite3_extended_errcode(m_db), sqlite3_system_errno(m_db));
}

HistoryStatus AnswerHistory::Record(const AnswerRow& row) {
  // m_insert exists only after Configure succeeded, so a connection opened to read gets NotOpen
  // here.
  if (!m_insert) return {HistoryStatus::NotOpen};
  sqlite3_bind_int64(m_insert, 1, row.answeredAt);
  sqlite3_bind_int64(m_insert, 2, static_cast<sqlite3_int64>(row.question));
  sqlite3_bind_int(m_insert, 3, row.kind);
  sqlite3_bind_text(m_insert, 4, row.genreName.data(), static_cast<int>(row.genreName.size()), SQLITE_STATIC);
  sqlite3_bind_int(m_insert, 5, row.correct ? 1 : 0);
  sqlite3_bind_int64(m_insert, 6, row.answerMs);
  // Both buzz columns go NULL together, and ReadMeasured takes them only when both are integers.
  if (row.revealedChars == MeasuredAnswer::kUnknownBuzz) {
    sqlite3_bind_null(m_insert, 7);
    sqlite3_bind_null(m_insert, 8);
  } else {
    sqlite3_bind_int(m_insert, 7, row.revealedChars);
    sqlite3_bind_int(m_insert, 8, row.textChars);
  }
  sqlite3_bind_int(m_insert, 9, row.interrupted ? 1 : 0);
  // The statement runs before the return, while `row`'s genre text is still alive for the
  // SQLITE_STATIC binding.
  const HistoryStatus status = sqlite3_step(m_insert) == SQLITE_DONE ? HistoryStatus() : Failure();
  // Reset lets the next Record step the same statement again; each call binds all nine parameters
  // anew.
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
  // A step other than ROW ends the loop; only DONE counts as success, so an error returns after
  // some ids were appended.
  while ((step = sqlite3_step(select.get())) == SQLITE_ROW)
    identities.push_back(static_cast<uint64_t>(sqlite3_column_int64(select.get(), 0)));
  return step == SQLITE_DONE ? HistoryStatus() : Failure();
}

HistoryStatus AnswerHistory::ReadMeasured(std::vector<MeasuredAnswer>& answers) {
  if (!m_db) return {HistoryStatus::NotOpen};
  sqlite3_stmt* raw = nullptr;
  // A file opened to read keeps its own version; Open raises m_version to kVersion after an
  // upgrade.
  const char* sql = m_version == HistorySchema::kFirstVersion ? kSelectMeasuredOfVersionOne : kSelectMeasured;
  if (sqlite3_prepare_v2(m_db, sql, -1, &raw, nullptr) != SQLITE_OK) return Failure();
  Statement select(raw);
  int step;
  while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
    MeasuredAnswer answer;
    // For example, 43200000 ms gives 0.5 days.
    answer.at = static_cast<double>(sqlite3_column_int64(select.get(), 0)) / kMillisPerDay;
    answer.question = static_cast<uint64_t>(sqlite3_column_int64(select.get(), 1));
    answer.kind = static_cast<uint8_t>(sqlite3_column_int(select.get(), 2));
    answer.correct = sqlite3_column_int(select.get(), 3) != 0;
    answer.answerMs = static_cast<uint32_t>(sqlite3_column_int64(select.get(), 4));
    // Either column NULL leaves MeasuredAnswer's default buzz fields in place.
    if (sqlite3_column_type(select.get(), 5) == SQLITE_INTEGER &&
        sqlite3_column_type(select.get(), 6) == SQLITE_INTEGER) {
      answer.revealedChars = sqlite3_column_int(select.get(), 5);
      answer.textChars = sqlite3_column_int(select.get(), 6);
    }
    answer.interrupted = sqlite3_column_int(select.get(), 7) != 0;
    answers.push_back(answer);
  }
  return step == SQLITE_DONE ? HistoryStatus() : Failure();
}
