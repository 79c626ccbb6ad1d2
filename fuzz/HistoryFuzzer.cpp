// Fuzz target for the reading of an answer history whose rows hold any
// values: the input is decoded into a small SQLite file, which the statistics,
// the review and the learning tab then read through their public functions.
//
//   byte 0      bits 0-1: the file's version (1, 2, 0, 3); bit 2: no missed
//               index; bits 3-4: the period of the review and of the figures
//               checked beside all time's (all time, 30 days, 7 days, today)
//   byte 1      ids a part of the statistics' read, less one
//   each row    26 bytes in version 1, 36 in the others, little-endian:
//               answered_at (8), question (8; 0 to 4 name the questions of a
//               small store), kind (1, signed), genre (2), correct (1, signed),
//               answer_ms (5, signed), the gap before its id (1: below 0x80 as
//               it is; from 0x80 on, (gap - 0x80)² thousand ids, far apart);
//               then revealed_chars (4, signed), text_chars (4, signed),
//               interrupted (1, signed), and a byte whose bits 0 and 1 make
//               revealed_chars and text_chars NULL
//   genre       version 1: the genre's number (signed). Others: genre_name,
//               by the second byte: 0, a name of kGenreNames by the first;
//               0xFF, the first as a blob (no text: damage, as the column's
//               text affinity makes a number text); else the two bytes as a text
//
// Properties: the read keeps or skips every row, and keeps exactly those whose
// values fit; the figures of every period agree (the total is the sum by kind,
// by genre, of the series, and of the time histogram less the interrupted
// answers), the medians leave the interrupted answers out, every genre name
// is kept as written whether or not a question has it; the review finds
// exactly the wrong answers of its period and flags only the store's
// questions; every answer is measured and graded for the schedule, its buzz
// point known exactly when both its columns are numbers, and the learning
// tab's figures stay within their bounds whatever the buzz points hold.
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "fuzz/MemoryFileSystem.h"
#include "fuzz/ScratchFolder.h"
#include "fuzz/SqliteMemory.h"
#include "history/AnswerHistory.h"
#include "history/HistorySchema.h"
#include "history/LocalCalendar.h"
#include "history/Period.h"
#include "history/Review.h"
#include "platform/base/ProgramPath.h"
#include "schedule/ReviewHistory.h"
#include "statistics/HistoryReader.h"
#include "statistics/Statistics.h"
#include "statistics/StudyFigures.h"
#include "store/QuestionFileReader.h"
#include "store/QuestionIdentity.h"

namespace {

constexpr size_t kVersionOneRowBytes = 26;
constexpr size_t kRowBytes = 36;
constexpr size_t kMaxRows = 200;
constexpr int64_t kNowMs = 1781000000000;  // June 2026
constexpr int64_t kLastTime = 4102444799999;
constexpr int kVersions[] = {1, 2, 0, 3};  // 0 and 3 are refused unread
constexpr Period kPeriods[] = {Period::All, Period::Last30Days, Period::Last7Days, Period::Today};
// Genre names of version 2: NULL, the store's genres, a built-in genre no
// question has, the name of no genre, "" (as NULL reads), a lone lead byte.
const std::optional<std::string> kGenreNames[] = {std::nullopt,     "雑学",           "学問",        "文系",
                                                  "アニメ＆ゲーム", "未知のジャンル", std::string(), "\x81"};

struct Row {
  int64_t id = 0, answeredAt = 0, question = 0, kind = 0, correct = 0, answerMs = 0, interrupted = 0;
  int64_t genre = 0;                     // version 1's number
  std::optional<std::string> genreName;  // version 2: its text, or nullopt for NULL
  bool genreIsText = true;               // version 2: text or NULL, else a blob of genreName's bytes
  std::optional<int64_t> revealedChars, textChars;
};

int64_t Signed(std::string_view bytes) {
  uint64_t value = 0;
  for (size_t i = bytes.size(); i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[i]);
  const unsigned shift = 64 - 8 * static_cast<unsigned>(bytes.size());
  return static_cast<int64_t>(value << shift) >> shift;
}

// One question of each kind, none flagged, for the review to flag.
const char kStoreFile[] =
    "雑学,○×,富士山の高さは3776メートルである。,○,0\r\n"
    "学問,四択,日本で一番長い川は？,信濃川,利根川,石狩川,北上川,0,0\r\n"
    "雑学,連想,赤い\\$\\$\\#丸い,りんご,みかん,ぶどう,もも,0,0\r\n"
    "学問,四文字言葉,一度に二つの利益を得ること。,一石二鳥三日坊主百万,一石二鳥,0\r\n"
    "文系,順番当て,古い時代から順に並べなさい。,江戸時代,奈良時代,平安時代,鎌倉時代,bcda,0\r\n";

// The store of every input, read once: a review sets flags in it, and
// ClearFlags puts them back.
QuestionStore& Store() {
  static QuestionStore store;
  static const bool read = [] {
    MemoryFileSystem files;
    files.Put("store.kvz", kStoreFile);
    return QuestionFileReader(store, files).MergeQuestionFile("store.kvz") == 1;
  }();
  FUZZ_CHECK(read);
  return store;
}

void ClearFlags(QuestionStore& store) {
  for (QuestionKind kind : kKinds)
    for (const QuestionRecord* record = store.Head(kind); record; record = record->next)
      store.ClearAskFlag(*record);
}

const std::vector<uint64_t>& StoreIdentities() {
  static const std::vector<uint64_t> identities = [] {
    std::vector<uint64_t> made;
    const QuestionStore& store = Store();
    for (QuestionKind kind : kKinds)
      for (const QuestionRecord* record = store.Head(kind); record; record = record->next)
        made.push_back(QuestionIdentity(*record, store.GenreName(record->genre)));
    return made;
  }();
  return identities;
}

void DecodeGenre(std::string_view bytes, int version, Row& row) {
  row.genre = Signed(bytes);
  if (version == HistorySchema::kFirstVersion) return;
  const auto first = static_cast<unsigned char>(bytes[0]);
  const auto second = static_cast<unsigned char>(bytes[1]);
  row.genreIsText = second != 0xFF;
  if (second == 0)
    row.genreName = kGenreNames[first % std::size(kGenreNames)];
  else
    row.genreName = std::string(bytes.substr(0, row.genreIsText ? 2 : 1));
}

std::optional<int64_t> Unless(bool null, std::string_view bytes) {
  return null ? std::nullopt : std::optional<int64_t>(Signed(bytes));
}

std::vector<Row> DecodeRows(std::string_view input, int version) {
  const size_t rowBytes = version == HistorySchema::kFirstVersion ? kVersionOneRowBytes : kRowBytes;
  const std::vector<uint64_t>& identities = StoreIdentities();
  std::vector<Row> rows;
  int64_t id = 0;
  for (size_t at = 2; at + rowBytes <= input.size() && rows.size() < kMaxRows; at += rowBytes) {
    const std::string_view bytes = input.substr(at, rowBytes);
    Row row;
    row.answeredAt = Signed(bytes.substr(0, 8));
    row.question = Signed(bytes.substr(8, 8));
    if (row.question >= 0 && row.question < static_cast<int64_t>(identities.size()))
      row.question = static_cast<int64_t>(identities[row.question]);
    row.kind = Signed(bytes.substr(16, 1));
    DecodeGenre(bytes.substr(17, 2), version, row);
    row.correct = Signed(bytes.substr(19, 1));
    row.answerMs = Signed(bytes.substr(20, 5));
    const int64_t gap = static_cast<unsigned char>(bytes[25]);
    id += 1 + (gap < 0x80 ? gap : (gap - 0x80) * (gap - 0x80) * 1000);
    row.id = id;
    if (rowBytes == kRowBytes) {
      const auto nulls = static_cast<unsigned char>(bytes[35]);
      row.revealedChars = Unless(nulls & 1, bytes.substr(26, 4));
      row.textChars = Unless(nulls & 2, bytes.substr(30, 4));
      row.interrupted = Signed(bytes.substr(34, 1));
    }
    rows.push_back(row);
  }
  return rows;
}

// Building the file cannot fail but for a fault of this target: say which.
void Check(sqlite3* db, int code, int expected = SQLITE_OK) {
  if (code == expected) return;
  std::fprintf(stderr, "building the history failed: %s\n", sqlite3_errmsg(db));
  std::abort();
}

void Execute(sqlite3* db, const char* sql) { Check(db, sqlite3_exec(db, sql, nullptr, nullptr, nullptr)); }

void BindOptional(sqlite3_stmt* insert, int column, const std::optional<int64_t>& value) {
  if (value)
    sqlite3_bind_int64(insert, column, *value);
  else
    sqlite3_bind_null(insert, column);
}

void BindGenre(sqlite3_stmt* insert, int column, const Row& row, int version) {
  if (version == HistorySchema::kFirstVersion)
    sqlite3_bind_int64(insert, column, row.genre);
  else if (!row.genreName)
    sqlite3_bind_null(insert, column);
  else if (row.genreIsText)
    sqlite3_bind_text(insert, column, row.genreName->data(), static_cast<int>(row.genreName->size()),
                      SQLITE_STATIC);
  else
    sqlite3_bind_blob(insert, column, row.genreName->data(), static_cast<int>(row.genreName->size()),
                      SQLITE_STATIC);
}

// A statement of a connection that lives as long as the process.
sqlite3_stmt* Prepared(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Check(db, sqlite3_prepare_v2(db, sql, -1, &statement, nullptr));
  return statement;
}

void Run(sqlite3* db, sqlite3_stmt* statement) {
  Check(db, sqlite3_step(statement), SQLITE_DONE);
  sqlite3_reset(statement);
}

// An empty history in memory, of version 1's table or of the current one,
// with the missed index or without, made once: each input's rows go in within
// a transaction that is rolled back once the file is written, so that every
// input starts from the same pages, and neither the schema nor the insert is parsed again.
class EmptyHistory {
 public:
  EmptyHistory(bool versionOne, bool missedIndex) : m_versionOne(versionOne) {
    Check(m_db, sqlite3_open(":memory:", &m_db));
    Execute(m_db, versionOne ? HistorySchema::kCreateVersionOneAnswers : HistorySchema::kCreateAnswers);
    if (missedIndex) Execute(m_db, HistorySchema::kCreateMissedIndex);
    m_begin = Prepared(m_db, "BEGIN");
    m_rollback = Prepared(m_db, "ROLLBACK");
    m_insert =
        Prepared(m_db, versionOne ? "INSERT INTO answers VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)"
                                  : "INSERT INTO answers VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
  }

  ~EmptyHistory() {
    for (sqlite3_stmt* statement : {m_begin, m_rollback, m_insert}) sqlite3_finalize(statement);
    sqlite3_close(m_db);
  }
  EmptyHistory(const EmptyHistory&) = delete;
  EmptyHistory& operator=(const EmptyHistory&) = delete;

  // Writes the file of `rows` at `native`, its user_version `version`.
  void Write(const std::string& native, const std::vector<Row>& rows, int version) {
    Run(m_db, m_begin);
    for (const Row& row : rows) Insert(row, version);
    // A database in memory hands out its pages as they stand, the
    // transaction's too.
    sqlite3_int64 size = 0;
    unsigned char* bytes = sqlite3_serialize(m_db, "main", &size, 0);
    FUZZ_CHECK(bytes && size >= 100);
    // The user_version, big-endian at offset 60 of the file's header: set in
    // the copy, where a PRAGMA would cost a statement.
    for (int i = 0; i < 4; ++i)
      bytes[60 + i] = static_cast<unsigned char>(static_cast<uint32_t>(version) >> (24 - 8 * i));
    std::FILE* file = std::fopen(native.c_str(), "wb");
    FUZZ_CHECK(file && std::fwrite(bytes, 1, static_cast<size_t>(size), file) == static_cast<size_t>(size));
    FUZZ_CHECK(std::fclose(file) == 0);
    sqlite3_free(bytes);
    Run(m_db, m_rollback);
  }

 private:
  void Insert(const Row& row, int version) {
    const int64_t values[] = {row.id, row.answeredAt, row.question, row.kind};
    for (int i = 0; i < 4; ++i) sqlite3_bind_int64(m_insert, i + 1, values[i]);
    BindGenre(m_insert, 5, row, version);
    sqlite3_bind_int64(m_insert, 6, row.correct);
    sqlite3_bind_int64(m_insert, 7, row.answerMs);
    if (!m_versionOne) {
      BindOptional(m_insert, 8, row.revealedChars);
      BindOptional(m_insert, 9, row.textChars);
      sqlite3_bind_int64(m_insert, 10, row.interrupted);
    }
    Run(m_db, m_insert);
  }

  bool m_versionOne;
  sqlite3* m_db = nullptr;
  sqlite3_stmt* m_begin = nullptr;
  sqlite3_stmt* m_rollback = nullptr;
  sqlite3_stmt* m_insert = nullptr;
};

void WriteDatabase(const std::string& native, const std::vector<Row>& rows, int version, bool missedIndex) {
  static EmptyHistory histories[2][2] = {{{false, false}, {false, true}}, {{true, false}, {true, true}}};
  histories[version == HistorySchema::kFirstVersion][missedIndex].Write(native, rows, version);
}

bool Fits(const Row& row, int version) {
  const bool genreFits =
      version == HistorySchema::kFirstVersion ? row.genre >= 0 && row.genre <= 255 : row.genreIsText;
  return row.answeredAt >= 0 && row.answeredAt <= kLastTime && row.kind >= 0 && row.kind < kKindCount &&
         genreFits && (row.correct == 0 || row.correct == 1) && row.answerMs >= 0 &&
         row.answerMs <= UINT32_MAX && (row.interrupted == 0 || row.interrupted == 1);
}

void CheckSum(const Figures& total, const std::vector<GroupFigures>& groups) {
  int64_t answered = 0, correct = 0;
  for (const GroupFigures& group : groups) {
    answered += group.figures.answered;
    correct += group.figures.correct;
  }
  FUZZ_CHECK(answered == total.answered && correct == total.correct);
}

// The median of the uninterrupted answer times from `since` on, of one kind or
// of all (kind -1), as the figures must give it.
double ExpectedMedian(const AnswerLog& log, int64_t since, int kind) {
  std::vector<uint32_t> times;
  for (size_t i = 0; i < log.Size(); ++i)
    if (log.AnsweredAt()[i] >= since && !log.Interrupted()[i] && (kind < 0 || log.Kind()[i] == kind))
      times.push_back(log.AnswerMs()[i]);
  if (times.empty()) return 0;
  std::sort(times.begin(), times.end());
  const size_t middle = times.size() / 2;
  return times.size() % 2 ? times[middle] : (static_cast<double>(times[middle - 1]) + times[middle]) / 2;
}

void CheckTimes(const AnswerLog& log, int64_t since, const Report& report) {
  int64_t timed = 0, interrupted = 0;
  for (const int64_t count : report.times.counts) timed += count;
  for (size_t i = 0; i < log.Size(); ++i) interrupted += log.AnsweredAt()[i] >= since && log.Interrupted()[i];
  FUZZ_CHECK(timed == report.total.answered - interrupted);
  FUZZ_CHECK(report.total.medianMs == ExpectedMedian(log, since, -1));
  for (const GroupFigures& kind : report.byKind)
    FUZZ_CHECK(kind.figures.medianMs == ExpectedMedian(log, since, kind.key));
}

// The figures of `period`, checked against the log and against each other.
Report CheckedFigures(const AnswerLog& log, Period period) {
  Report report = Statistics::Compute(log, period, kNowMs, WorkerThreads::CallerOnly);
  const Figures& total = report.total;
  FUZZ_CHECK(total.correct >= 0 && total.correct <= total.answered);
  FUZZ_CHECK(period != Period::All || total.answered == static_cast<int64_t>(log.Size()));
  CheckSum(total, report.byKind);
  CheckSum(total, report.byGenre);
  CheckTimes(log, PeriodStart(period, kNowMs), report);
  int64_t charted = 0;
  for (const Series::Bucket& bucket : report.series.buckets) charted += bucket.answered;
  // The chart shows the last 30 days for the shorter periods too, and
  // answers later than now in the last bucket.
  if (period == Period::Last30Days || period == Period::All)
    FUZZ_CHECK(charted == total.answered);
  else
    FUZZ_CHECK(charted >= total.answered);
  FUZZ_CHECK(report.weakest.size() <= Statistics::kWeakest);
  for (const WeakQuestion& weak : report.weakest)
    FUZZ_CHECK(weak.Misses() >= 1 && weak.figures.answered <= total.answered);
  return report;
}

// Checks the figures of all time and of `chosen`; returns those of all time.
Report CheckFigures(const AnswerLog& log, Period chosen) {
  Report allTime = CheckedFigures(log, Period::All);
  if (chosen != Period::All) CheckedFigures(log, chosen);
  return allTime;
}

// Version 2 names genres by text: each name written, NULL as "", is one
// group of all time with the answers that bear it.
void CheckGenreNames(const AnswerLog& log, const Report& allTime, const std::vector<Row>& rows, int version) {
  if (version != HistorySchema::kVersion) return;
  std::map<std::string, int64_t> written, read;
  for (const Row& row : rows)
    if (Fits(row, version)) ++written[row.genreName.value_or(AnswerLog::kNoGenre)];
  for (const GroupFigures& genre : allTime.byGenre)
    read[log.GenreNames().at(static_cast<size_t>(genre.key))] += genre.figures.answered;
  FUZZ_CHECK(written == read);
}

// The learning tab's figures from the measured answers, whatever buzz points they hold.
void CheckStudy(const std::vector<MeasuredAnswer>& measured) {
  const ReviewHistory reviews = GradeHistory(measured, LocalDayAt);
  FUZZ_CHECK(reviews.reviews.size() == measured.size());
  const std::vector<SetQuestion> set = SetQuestionsOf(Store());
  const StudyFigures figures = StudyStatistics::Compute(measured, reviews, MemoryModel(), 0.9, set, kNowMs);
  int64_t staged = 0, right = 0, byKind = 0, byWeek = 0;
  for (const int64_t count : figures.byStage) staged += count;
  FUZZ_CHECK(staged == static_cast<int64_t>(set.size()));
  FUZZ_CHECK(figures.dueReviews.right <= figures.dueReviews.reviews);
  for (const MeasuredAnswer& answer : measured) right += answer.correct && !answer.interrupted;
  const BuzzFigures& buzz = figures.buzz;
  FUZZ_CHECK(buzz.answers <= right);
  for (const auto* groups : {&buzz.byKind, &buzz.byGenre, &buzz.byWeek})
    for (const BuzzGroup& group : *groups) FUZZ_CHECK(group.medianShare >= 0 && group.medianShare <= 1);
  for (const BuzzGroup& group : buzz.byKind) byKind += group.answers;
  for (const BuzzGroup& group : buzz.byWeek) byWeek += group.answers;
  FUZZ_CHECK(byKind <= buzz.answers && byWeek <= buzz.answers);
}

// Every row is measured, in time order, equal times in id order; its buzz
// point is known when both its columns hold numbers, and unknown (-1 shown
// characters) when either is NULL, whatever the other holds.
void CheckMeasured(AnswerHistory& history, std::vector<Row> rows, int version) {
  std::vector<MeasuredAnswer> measured;
  FUZZ_CHECK(history.ReadMeasured(measured).Ok() && measured.size() == rows.size());
  std::stable_sort(rows.begin(), rows.end(),
                   [](const Row& a, const Row& b) { return a.answeredAt < b.answeredAt; });
  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    const MeasuredAnswer& answer = measured[i];
    const bool buzzKnown = version == HistorySchema::kVersion && row.revealedChars && row.textChars;
    FUZZ_CHECK(answer.question == static_cast<uint64_t>(row.question));
    FUZZ_CHECK(answer.revealedChars == (buzzKnown ? *row.revealedChars : MeasuredAnswer::kUnknownBuzz));
    FUZZ_CHECK(!buzzKnown || answer.textChars == *row.textChars);
    FUZZ_CHECK(answer.interrupted == (row.interrupted != 0));
  }
  CheckStudy(measured);
}

void CheckReview(const std::string& programPath, const std::vector<Row>& rows, int version, Period period) {
  AnswerHistory history;
  if (!history.OpenToRead(programPath).Ok()) {
    FUZZ_CHECK(version != HistorySchema::kFirstVersion && version != HistorySchema::kVersion);
    return;
  }
  CheckMeasured(history, rows, version);
  const int64_t since = PeriodStart(period, kNowMs);
  std::vector<uint64_t> missed;
  FUZZ_CHECK(history.MissedSince(since, missed).Ok());
  const auto expected = std::count_if(
      rows.begin(), rows.end(), [&](const Row& row) { return row.correct == 0 && row.answeredAt >= since; });
  FUZZ_CHECK(static_cast<long>(missed.size()) == expected);

  QuestionStore& store = Store();
  const ReviewCount count = MarkForReview(store, missed);
  int flagged = 0;
  for (QuestionKind kind : kKinds) flagged += store.AskableCount(kind);
  FUZZ_CHECK(count.set <= count.missed && count.missed <= static_cast<int>(StoreIdentities().size()));
  FUZZ_CHECK(flagged == count.set);
  ClearFlags(store);
}

// SQLite's memory from a heap of the target's own, and no bulk page cache
// made for each connection, as SQLite makes by default: the files are a few
// pages each. Before SQLite's first use.
bool ConfigureSqlite() {
  return UseCheckedHeapForSqlite() && sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0) == SQLITE_OK;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool sqliteConfigured = ConfigureSqlite();
  FUZZ_CHECK(sqliteConfigured);
  // A zone with summer time, set once and by its rule (Central Europe's):
  // with TZ unset, each local time that the calendar asks for would look at
  // /etc/localtime again, and a zone file has glibc parse the rule again for
  // each time after its last transition, in 2037, which charts up to 2099
  // ask for by the thousand.
  static const bool zoneSet = ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 0) == 0;
  (void)zoneSet;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  if (input.size() < 2) return 0;
  const int version = kVersions[input[0] & 3];
  const Period period = kPeriods[(input[0] >> 3) & 3];
  const int64_t idsAPart = 1 + static_cast<unsigned char>(input[1]);
  const std::vector<Row> rows = DecodeRows(input, version);

  const std::string native = ScratchFolder() + "/history.sqlite3";
  WriteDatabase(native, rows, version, (input[0] & 4) == 0);

  AnswerLog log;
  const HistoryRead read =
      HistoryReader::Read(native, log, VersionOneGenres(Store()), idsAPart, WorkerThreads::CallerOnly);
  if (version != HistorySchema::kFirstVersion && version != HistorySchema::kVersion) {
    FUZZ_CHECK(read.outcome == HistoryRead::UnknownFormat && log.Empty());
  } else {
    const auto fitting =
        std::count_if(rows.begin(), rows.end(), [&](const Row& row) { return Fits(row, version); });
    FUZZ_CHECK(read.outcome == HistoryRead::Read && static_cast<long>(log.Size()) == fitting);
    FUZZ_CHECK(read.skipped == rows.size() - log.Size());
    FUZZ_CHECK(std::is_sorted(log.AnsweredAt().begin(), log.AnsweredAt().end()));
    CheckGenreNames(log, CheckFigures(log, period), rows, version);
  }
  CheckReview(ProgramPath::FromNative(native), rows, version, period);
  return 0;
}
