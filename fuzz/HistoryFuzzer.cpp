// Fuzz target for the reading of an answer history whose rows hold any
// values: the input is decoded into a small SQLite file, which the statistics
// and the review then read through their public functions.
//
//   byte 0      bits 0-1: the file's version (1, 1, 0, 2); bit 2: no missed index
//   byte 1      ids a part of the statistics' read, less one
//   each row    26 bytes, little-endian: answered_at (8), question (8; 0 to 4
//               name the questions of a small store), kind (1, signed),
//               genre (2, signed), correct (1, signed), answer_ms (5, signed),
//               the gap before its id (1: below 0x80 as it is; from
//               0x80 on, (gap - 0x80)² thousand ids, far apart)
//
// Properties: the read keeps or skips every row, and keeps exactly those whose
// values fit; the figures of every period agree (the total is the sum by kind,
// by genre, of the time histogram, of the series), the review finds exactly
// the wrong answers of its period and flags only the store's questions, and
// every answer is measured for the schedule.
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "fuzz/MemoryFileSystem.h"
#include "fuzz/ScratchFolder.h"
#include "history/AnswerHistory.h"
#include "history/HistorySchema.h"
#include "history/Period.h"
#include "history/Review.h"
#include "platform/base/ProgramPath.h"
#include "statistics/HistoryReader.h"
#include "statistics/Statistics.h"
#include "store/QuestionFileReader.h"
#include "store/QuestionIdentity.h"

namespace {

constexpr size_t kRowBytes = 26;
constexpr size_t kMaxRows = 200;
constexpr int64_t kNowMs = 1781000000000;  // June 2026
constexpr int64_t kLastTime = 4102444799999;
// Version-1 files mostly; others are refused unread.
constexpr int kVersions[] = {1, 1, 0, 3};
constexpr Period kPeriods[] = {Period::Today, Period::Last7Days, Period::Last30Days, Period::All};

struct Row {
  int64_t id = 0, answeredAt = 0, question = 0, kind = 0, genre = 0, correct = 0, answerMs = 0;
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

void FillStore(QuestionStore& store) {
  static MemoryFileSystem files;
  files.Put("store.kvz", kStoreFile);
  FUZZ_CHECK(QuestionFileReader(store, files).MergeQuestionFile("store.kvz") == 1);
}

std::vector<uint64_t> StoreIdentities(const QuestionStore& store) {
  std::vector<uint64_t> identities;
  for (QuestionKind kind : kKinds)
    for (const QuestionRecord* record = store.Head(kind); record; record = record->next)
      identities.push_back(QuestionIdentity(*record, store.GenreName(record->genre)));
  return identities;
}

std::vector<Row> DecodeRows(std::string_view input, const std::vector<uint64_t>& identities) {
  std::vector<Row> rows;
  int64_t id = 0;
  for (size_t at = 2; at + kRowBytes <= input.size() && rows.size() < kMaxRows; at += kRowBytes) {
    const std::string_view bytes = input.substr(at, kRowBytes);
    Row row;
    row.answeredAt = Signed(bytes.substr(0, 8));
    row.question = Signed(bytes.substr(8, 8));
    if (row.question >= 0 && row.question < static_cast<int64_t>(identities.size()))
      row.question = static_cast<int64_t>(identities[row.question]);
    row.kind = Signed(bytes.substr(16, 1));
    row.genre = Signed(bytes.substr(17, 2));
    row.correct = Signed(bytes.substr(19, 1));
    row.answerMs = Signed(bytes.substr(20, 5));
    const int64_t gap = static_cast<unsigned char>(bytes[25]);
    id += 1 + (gap < 0x80 ? gap : (gap - 0x80) * (gap - 0x80) * 1000);
    row.id = id;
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

void WriteDatabase(const std::string& native, const std::vector<Row>& rows, int version, bool missedIndex) {
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::remove((native + suffix).c_str());
  sqlite3* db = nullptr;
  Check(db, sqlite3_open(native.c_str(), &db));
  Execute(db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN;");
  Execute(db, HistorySchema::kCreateVersionOneAnswers);
  if (missedIndex) Execute(db, HistorySchema::kCreateMissedIndex);
  sqlite3_stmt* insert = nullptr;
  Check(db, sqlite3_prepare_v2(db, "INSERT INTO answers VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)", -1, &insert,
                               nullptr));
  for (const Row& row : rows) {
    const int64_t values[] = {row.id,    row.answeredAt, row.question, row.kind,
                              row.genre, row.correct,    row.answerMs};
    for (int i = 0; i < 7; ++i) sqlite3_bind_int64(insert, i + 1, values[i]);
    Check(db, sqlite3_step(insert), SQLITE_DONE);
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  Execute(db, ("COMMIT; PRAGMA user_version=" + std::to_string(version) + ";").c_str());
  sqlite3_close(db);
}

bool Fits(const Row& row) {
  return row.answeredAt >= 0 && row.answeredAt <= kLastTime && row.kind >= 0 && row.kind < kKindCount &&
         row.genre >= 0 && row.genre <= 255 && (row.correct == 0 || row.correct == 1) && row.answerMs >= 0 &&
         row.answerMs <= UINT32_MAX;
}

void CheckSum(const Figures& total, const std::vector<GroupFigures>& groups) {
  int64_t answered = 0, correct = 0;
  for (const GroupFigures& group : groups) {
    answered += group.figures.answered;
    correct += group.figures.correct;
  }
  FUZZ_CHECK(answered == total.answered && correct == total.correct);
}

void CheckFigures(const AnswerLog& log) {
  for (const Period period : kPeriods) {
    const Report report = Statistics::Compute(log, period, kNowMs);
    const Figures& total = report.total;
    FUZZ_CHECK(total.correct >= 0 && total.correct <= total.answered);
    FUZZ_CHECK(period != Period::All || total.answered == static_cast<int64_t>(log.Size()));
    CheckSum(total, report.byKind);
    CheckSum(total, report.byGenre);
    int64_t timed = 0, charted = 0;
    for (const int64_t count : report.times.counts) timed += count;
    for (const Series::Bucket& bucket : report.series.buckets) charted += bucket.answered;
    FUZZ_CHECK(timed == total.answered);
    // The chart shows the last 30 days for the shorter periods too, and
    // answers later than now in the last bucket.
    if (period == Period::Last30Days || period == Period::All)
      FUZZ_CHECK(charted == total.answered);
    else
      FUZZ_CHECK(charted >= total.answered);
    FUZZ_CHECK(report.weakest.size() <= Statistics::kWeakest);
    for (const WeakQuestion& weak : report.weakest)
      FUZZ_CHECK(weak.Misses() >= 1 && weak.figures.answered <= total.answered);
  }
}

void CheckReview(const std::string& programPath, const std::vector<Row>& rows, int version) {
  AnswerHistory history;
  if (!history.OpenToRead(programPath).Ok()) {
    FUZZ_CHECK(version != HistorySchema::kFirstVersion || rows.empty());
    return;
  }
  std::vector<MeasuredAnswer> measured;
  FUZZ_CHECK(history.ReadMeasured(measured).Ok() && measured.size() == rows.size());
  for (const Period period : kPeriods) {
    const int64_t since = PeriodStart(period, kNowMs);
    std::vector<uint64_t> missed;
    FUZZ_CHECK(history.MissedSince(since, missed).Ok());
    const auto expected = std::count_if(rows.begin(), rows.end(), [&](const Row& row) {
      return row.correct == 0 && row.answeredAt >= since;
    });
    FUZZ_CHECK(static_cast<long>(missed.size()) == expected);

    QuestionStore store;
    FillStore(store);
    const std::vector<uint64_t> identities = StoreIdentities(store);
    const ReviewCount count = MarkForReview(store, missed);
    int flagged = 0;
    for (QuestionKind kind : kKinds) flagged += store.AskableCount(kind);
    FUZZ_CHECK(count.set <= count.missed && count.missed <= static_cast<int>(identities.size()));
    FUZZ_CHECK(flagged == count.set);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A zone with summer time, named once: with TZ unset, each local time
  // that the calendar asks for would look at /etc/localtime again.
  static const bool zoneSet = ::setenv("TZ", "Europe/Berlin", 0) == 0;
  (void)zoneSet;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  if (input.size() < 2) return 0;
  const int version = kVersions[input[0] & 3];
  const int64_t idsAPart = 1 + static_cast<unsigned char>(input[1]);

  QuestionStore store;
  FillStore(store);
  const std::vector<Row> rows = DecodeRows(input, StoreIdentities(store));

  const std::string native = ScratchFolder() + "/history.sqlite3";
  WriteDatabase(native, rows, version, (input[0] & 4) == 0);

  AnswerLog log;
  const HistoryRead read = HistoryReader::Read(native, log, VersionOneGenres(store), idsAPart);
  if (version != HistorySchema::kFirstVersion) {
    FUZZ_CHECK(read.outcome == HistoryRead::UnknownFormat && log.Empty());
  } else {
    const auto fitting = std::count_if(rows.begin(), rows.end(), Fits);
    FUZZ_CHECK(read.outcome == HistoryRead::Read && static_cast<long>(log.Size()) == fitting);
    FUZZ_CHECK(read.skipped == rows.size() - log.Size());
    FUZZ_CHECK(std::is_sorted(log.AnsweredAt().begin(), log.AnsweredAt().end()));
    CheckFigures(log);
  }
  CheckReview(ProgramPath::FromNative(native), rows, version);
  return 0;
}
