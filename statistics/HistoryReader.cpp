#include "statistics/HistoryReader.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "history/ReadOnlyUri.h"
#include "store/QuestionKind.h"

namespace {

const char kVersionQuery[] = "PRAGMA user_version";
const char kTableQuery[] = "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'answers'";
const char kIdsQuery[] =
    "SELECT (SELECT min(id) FROM answers), (SELECT max(id) FROM answers)";  // each a seek
const char kCollect[] = "tavrel_collect";
const char kAnswersQuery[] =
    "SELECT tavrel_collect(answered_at, question, kind, genre_name, correct, answer_ms, interrupted) FROM "
    "answers"
    " WHERE id BETWEEN ?1 AND ?2";
const char kVersionOneAnswersQuery[] =
    "SELECT tavrel_collect(answered_at, question, kind, genre, correct, answer_ms, 0) FROM answers"
    " WHERE id BETWEEN ?1 AND ?2";
constexpr int kBusyMs = 2000;  // a writer's transaction in progress
// A part reserves room for its ids up to a million answers (23 MB) and grows
// beyond: ids far apart, after deletions or from another program, may hold
// a handful of answers, and reserving for the gap could take gigabytes.
constexpr int64_t kMaxReserve = 1 << 20;
// Nor for more answers than the file holds: a row takes at least 12 bytes of
// it (its 2-byte cell pointer, its length, its id, and a record header of a
// byte for itself and one for each of at least seven columns). The file's
// size comes from two pragmas, which cost less than one query of their table
// functions: each such function builds a virtual table.
const char kPageCountQuery[] = "PRAGMA page_count";
const char kPageSizeQuery[] = "PRAGMA page_size";
constexpr int64_t kLeastRowBytes = 12;
constexpr int64_t kLastTime = 4102444799999;  // the end of 2099, UTC: later times are damage

struct CloseDatabase {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct FinishStatement {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinishStatement>;

HistoryRead Failed(int code, int systemError) {
  HistoryRead read;
  read.outcome = HistoryRead::Unreadable;
  read.sqliteCode = code & 0xFF;
  read.systemError = systemError;
  return read;
}

HistoryRead Failed(sqlite3* db, int code) { return Failed(code, db ? sqlite3_system_errno(db) : 0); }

bool InRange(sqlite3_int64 value, sqlite3_int64 low, sqlite3_int64 high) {
  return value >= low && value <= high;
}

// Runs a query of one row of integers; SQLITE_OK or the failure's code.
int QueryIntegers(sqlite3* db, const char* sql, std::initializer_list<sqlite3_int64*> values) {
  sqlite3_stmt* raw = nullptr;
  int code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  const Statement statement(raw);
  if (code != SQLITE_OK) return code;
  code = sqlite3_step(raw);
  int column = 0;
  if (code == SQLITE_ROW)
    for (sqlite3_int64* value : values) *value = sqlite3_column_int64(raw, column++);
  return code == SQLITE_ROW || code == SQLITE_DONE ? SQLITE_OK : code;
}

int Open(const std::string& uri, sqlite3** db) {
  const int code =
      sqlite3_open_v2(uri.c_str(), db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI, nullptr);
  sqlite3_busy_timeout(*db, kBusyMs);
  return code;
}

// The answers of ids first to last, read by a connection of its own.
struct Part {
  const char* query = kAnswersQuery;
  const VersionOneGenres* versionOneGenres = nullptr;
  sqlite3_int64 first = 0;
  sqlite3_int64 last = 0;
  sqlite3_int64 room = 0;  // answers that the file can hold at most
  AnswerLog log;
  uint16_t lastGenreKey = 0;  // the genre of the row before, as a rule that of this one too
  size_t skipped = 0;
  int code = SQLITE_OK;
  int systemError = 0;
};

// The genre's name of a row: its text, AnswerLog::kNoGenre for NULL, and for
// a version-1 number the name VersionOneGenres gives. False for a value of
// another type or a number past 255.
bool GenreOf(const Part& part, sqlite3_int64 question, sqlite3_value* value, std::string_view& name) {
  switch (sqlite3_value_type(value)) {
    case SQLITE_TEXT: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
      name = std::string_view(text, static_cast<size_t>(sqlite3_value_bytes(value)));
      return true;
    }
    case SQLITE_NULL:
      name = AnswerLog::kNoGenre;
      return true;
    case SQLITE_INTEGER: {
      const sqlite3_int64 number = sqlite3_value_int64(value);
      if (!part.versionOneGenres || !InRange(number, 0, UINT8_MAX)) return false;
      const std::string* known = part.versionOneGenres->NameOf(static_cast<uint64_t>(question), number);
      name = known ? std::string_view(*known) : std::string_view(AnswerLog::kNoGenre);
      return true;
    }
    default:
      return false;
  }
}

// The key of the genre `name` in `log`, looked for first at `likely` and
// among the first names of the log by their bytes: a history holds few
// genres, and most rows name one already met, so that a row as a rule
// costs neither a copy of its name nor a hash of it.
uint16_t KnownGenreKey(AnswerLog& log, uint16_t likely, std::string_view name) {
  constexpr size_t kComparedNames = 16;
  const std::vector<std::string>& names = log.GenreNames();
  if (likely < names.size() && names[likely] == name) return likely;
  for (size_t key = 0; key < std::min(names.size(), kComparedNames); ++key)
    if (names[key] == name) return static_cast<uint16_t>(key);
  return log.GenreKey(name);
}

// Takes one row of the part: appends it when its values fit their columns,
// counts it otherwise. SQLite hands the rows to this aggregate step one after
// the other, which costs less than stepping through them and reading six
// columns of each.
void Collect(sqlite3_context* context, int /*count*/, sqlite3_value** values) {
  Part& part = *static_cast<Part*>(sqlite3_user_data(context));
  const sqlite3_int64 answeredAt = sqlite3_value_int64(values[0]);
  const sqlite3_int64 question = sqlite3_value_int64(values[1]);
  const sqlite3_int64 kind = sqlite3_value_int64(values[2]);
  const sqlite3_int64 correct = sqlite3_value_int64(values[4]);
  const sqlite3_int64 answerMs = sqlite3_value_int64(values[5]);
  const sqlite3_int64 interrupted = sqlite3_value_int64(values[6]);
  std::string_view genre;
  if (!InRange(answeredAt, 0, kLastTime) || !InRange(kind, 0, kKindCount - 1) || !InRange(correct, 0, 1) ||
      !InRange(answerMs, 0, UINT32_MAX) || !InRange(interrupted, 0, 1) ||
      !GenreOf(part, question, values[3], genre)) {
    ++part.skipped;
    return;
  }
  part.lastGenreKey = KnownGenreKey(part.log, part.lastGenreKey, genre);
  part.log.Append({answeredAt, question, static_cast<uint8_t>(kind), part.lastGenreKey, correct == 1,
                   static_cast<uint32_t>(answerMs), interrupted == 1});
}

void Collected(sqlite3_context* context) { sqlite3_result_null(context); }

int Scan(sqlite3* db, Part& part) {
  int code = sqlite3_create_function(db, kCollect, 7, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY,
                                     &part, nullptr, Collect, Collected);
  if (code != SQLITE_OK) return code;
  sqlite3_stmt* raw = nullptr;
  code = sqlite3_prepare_v2(db, part.query, -1, &raw, nullptr);
  const Statement statement(raw);
  if (code != SQLITE_OK) return code;
  sqlite3_bind_int64(raw, 1, part.first);
  sqlite3_bind_int64(raw, 2, part.last);
  part.log.Reserve(static_cast<size_t>(std::clamp<sqlite3_int64>(
      part.last - part.first + 1, 0, std::min<sqlite3_int64>(kMaxReserve, part.room))));
  code = sqlite3_step(raw);
  return code == SQLITE_ROW || code == SQLITE_DONE ? SQLITE_OK : code;
}

void ScanPart(sqlite3* db, Part& part) {
  part.code = Scan(db, part);
  if (part.code != SQLITE_OK) part.systemError = sqlite3_system_errno(db);
}

void ScanOwnPart(const std::string& uri, Part& part) {
  sqlite3* raw = nullptr;
  part.code = Open(uri, &raw);
  const Database db(raw);
  if (part.code == SQLITE_OK)
    ScanPart(raw, part);
  else
    part.systemError = raw ? sqlite3_system_errno(raw) : 0;
}

// Ids first to last in parts of at least `idsAPart`, one a processor, each
// reading with `query`; `versionOneGenres` names genre numbers, nullptr
// where a number is damage.
std::vector<Part> PartsOf(sqlite3_int64 first, sqlite3_int64 last, int64_t idsAPart, const char* query,
                          const VersionOneGenres* versionOneGenres) {
  const sqlite3_int64 ids = last >= first ? last - first + 1 : 0;
  const sqlite3_int64 processors = std::max(1u, std::thread::hardware_concurrency());
  const sqlite3_int64 count = std::clamp<sqlite3_int64>(ids / std::max<int64_t>(idsAPart, 1), 1, processors);
  std::vector<Part> parts(static_cast<size_t>(count));
  for (sqlite3_int64 i = 0; i < count; ++i) {
    parts[static_cast<size_t>(i)].query = query;
    parts[static_cast<size_t>(i)].versionOneGenres = versionOneGenres;
    parts[static_cast<size_t>(i)].first = first + ids * i / count;
    parts[static_cast<size_t>(i)].last = first + ids * (i + 1) / count - 1;
  }
  return parts;
}

// Reads the parts, side by side when `threads` spreads them (the first by
// `db`, each other on a connection of its own), else one after the other by
// `db`, and gathers their answers in id order.
HistoryRead ReadParts(sqlite3* db, const std::string& uri, std::vector<Part>& parts, WorkerThreads threads,
                      AnswerLog& log) {
  std::vector<std::thread> readers;
  for (size_t i = 1; i < parts.size(); ++i) {
    if (threads == WorkerThreads::Spread)
      readers.emplace_back(ScanOwnPart, uri, std::ref(parts[i]));
    else
      ScanPart(db, parts[i]);
  }
  ScanPart(db, parts[0]);
  for (std::thread& reader : readers) reader.join();
  HistoryRead read;
  size_t size = 0;
  for (const Part& part : parts) {
    if (part.code != SQLITE_OK) return Failed(part.code, part.systemError);
    read.skipped += part.skipped;
    size += part.log.Size();
  }
  log = std::move(parts[0].log);
  log.Reserve(size);
  for (size_t i = 1; i < parts.size(); ++i) log.Append(parts[i].log);
  return read;
}

}  // namespace

HistoryRead HistoryReader::Read(const std::string& nativePath, AnswerLog& log,
                                const VersionOneGenres& versionOneGenres, int64_t idsAPart,
                                WorkerThreads threads) {
  return Read(
      nativePath, log, [&versionOneGenres]() -> const VersionOneGenres& { return versionOneGenres; },
      idsAPart, threads);
}

HistoryRead HistoryReader::Read(const std::string& nativePath, AnswerLog& log, const QuestionStore& store) {
  std::optional<VersionOneGenres> taken;
  return Read(
      nativePath, log, [&]() -> const VersionOneGenres& { return taken.emplace(store); }, kIdsAPart,
      WorkerThreads::Spread);
}

HistoryRead HistoryReader::Read(const std::string& nativePath, AnswerLog& log,
                                const std::function<const VersionOneGenres&()>& versionOneGenres,
                                int64_t idsAPart, WorkerThreads threads) {
  log = AnswerLog();
  std::string uri;
  const HistoryStatus found = ReadOnlyUri(nativePath, uri);
  if (found.outcome == HistoryStatus::Missing) return HistoryRead{HistoryRead::Missing};
  if (!found.Ok()) return Failed(0, found.code);
  sqlite3* raw = nullptr;
  int code = Open(uri, &raw);
  const Database db(raw);
  if (code != SQLITE_OK) return Failed(raw, code);
  sqlite3_int64 version = 0;
  if ((code = QueryIntegers(raw, kVersionQuery, {&version})) != SQLITE_OK) return Failed(raw, code);
  sqlite3_int64 tables = 0;
  if ((code = QueryIntegers(raw, kTableQuery, {&tables})) != SQLITE_OK) return Failed(raw, code);
  if (version == 0 && tables == 0) return HistoryRead{};  // made, but no answer written yet
  sqlite3_int64 firstId = 0;
  sqlite3_int64 lastId = 0;
  const bool known = version == kVersion || version == HistorySchema::kFirstVersion;
  if (!known || QueryIntegers(raw, kIdsQuery, {&firstId, &lastId}) != SQLITE_OK) {
    HistoryRead read{HistoryRead::UnknownFormat};
    read.version = static_cast<int>(version);
    return read;
  }
  const bool current = version == kVersion;
  std::vector<Part> parts =
      PartsOf(firstId, lastId, idsAPart, current ? kAnswersQuery : kVersionOneAnswersQuery,
              current ? nullptr : &versionOneGenres());
  sqlite3_int64 pages = 0;  // 0 when it cannot be told: nothing is reserved, the log grows
  sqlite3_int64 pageBytes = 0;
  if (QueryIntegers(raw, kPageCountQuery, {&pages}) != SQLITE_OK ||
      QueryIntegers(raw, kPageSizeQuery, {&pageBytes}) != SQLITE_OK)
    pages = 0;
  for (Part& part : parts) part.room = pages * pageBytes / kLeastRowBytes;
  const HistoryRead read = ReadParts(raw, uri, parts, threads, log);
  log.SortByTime();
  return read;
}

HistoryStatus HistoryRead::Status() const {
  switch (outcome) {
    case Read:
    case Missing:
      return {};
    case UnknownFormat:  // a newer file, or tables that TAVREL's statements do not fit
      return version > HistoryReader::kVersion ? HistoryStatus{HistoryStatus::NewerVersion, version}
                                               : HistoryStatus{HistoryStatus::DatabaseFailed, SQLITE_ERROR};
    case Unreadable:
      break;
  }
  return HistoryStatus::OfSqlite(sqliteCode, systemError);
}
