// The answer history's file: created with its schema and version, one row for
// each answer with its fields as given, and the refusals of the system and of
// SQLite as statuses. Older and newer versions: HistoryUpgradeTest.cpp.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "history/AnswerHistory.h"
#include "history/HistorySchedule.h"
#include "history/HistorySchema.h"
#include "tests/history/HistoryDatabase.h"
#include "tests/support/LocalDay.h"
#include "tests/support/TempFolder.h"

namespace {

class AnswerHistoryTest : public ::testing::Test {
 protected:
  std::string Path() const { return folder.ProgramPathOf("history.sqlite3"); }
  std::string Native() const { return folder.Native() + "/history.sqlite3"; }

  TempFolder folder;
  QuestionStore store;
  AnswerHistory history;
};

TEST_F(AnswerHistoryTest, ANewFileGetsTheSchemaVersionAndWal) {
  ASSERT_TRUE(history.Open(Path(), store).Ok());
  HistoryDatabase db(Native());
  EXPECT_EQ(db.One("PRAGMA user_version"), "2");
  EXPECT_EQ(db.One("PRAGMA journal_mode"), "wal");
  EXPECT_EQ(db.Rows("SELECT name, type, \"notnull\", pk FROM pragma_table_info('answers')"),
            (std::vector<std::string>{"id INTEGER 0 1", "answered_at INTEGER 1 0", "question INTEGER 1 0",
                                      "kind INTEGER 1 0", "genre_name TEXT 0 0", "correct INTEGER 1 0",
                                      "answer_ms INTEGER 1 0", "revealed_chars INTEGER 0 0",
                                      "text_chars INTEGER 0 0", "interrupted INTEGER 1 0"}));
  EXPECT_EQ(db.Rows("SELECT name FROM sqlite_master WHERE type = 'index' ORDER BY name"),
            (std::vector<std::string>{"answers_by_question", "answers_missed"}));
}

// Every field as given; the identity's 64 bits whole, its top bit the sign;
// an unknown buzz point as NULLs.
TEST_F(AnswerHistoryTest, RecordsEachAnswerAsARow) {
  ASSERT_TRUE(history.Open(Path(), store).Ok());
  const struct {
    const char* name;
    AnswerRow row;
    const char* stored;
  } cases[] = {
      {"right_true_false",
       {1704067200123, 42, 0, "雑学", true, 1500, 3, 12, false},
       "1704067200123 42 0 雑学 1 1500 3 12 0"},
      {"wrong_ordering_extra_genre_interrupted",
       {1704067201000, 7, 4, "時事", false, 0, 0, 1, true},
       "1704067201000 7 4 時事 0 0 0 1 1"},
      {"top_bit_identity_unknown_buzz",
       {1, 0xfd9b3b9274ca710bull, 1, "学問", false, 4294967295u},
       "1 -172478660512943861 1 学問 0 4294967295 NULL NULL 0"},
  };
  for (const auto& c : cases) EXPECT_TRUE(history.Record(c.row).Ok()) << c.name;
  HistoryDatabase db(Native());
  const std::vector<std::string> rows = db.Rows(
      "SELECT answered_at, question, kind, genre_name, correct, answer_ms, revealed_chars, text_chars, "
      "interrupted FROM answers ORDER BY id");
  ASSERT_EQ(rows.size(), std::size(cases));
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i], cases[i].stored) << cases[i].name;
}

TEST_F(AnswerHistoryTest, AReopenedFileKeepsItsRowsAndTakesMore) {
  ASSERT_TRUE(history.Open(Path(), store).Ok());
  ASSERT_TRUE(history.Record({10, 1, 0, "雑学", false, 5}).Ok());
  history.Close();
  ASSERT_TRUE(history.Open(Path(), store).Ok());
  ASSERT_TRUE(history.Record({20, 2, 0, "雑学", false, 5}).Ok());
  std::vector<uint64_t> missed;
  ASSERT_TRUE(history.MissedSince(0, missed).Ok());
  std::sort(missed.begin(), missed.end());
  EXPECT_EQ(missed, (std::vector<uint64_t>{1, 2}));
}

TEST_F(AnswerHistoryTest, RefusalsAreStatuses) {
  folder.Write("a-file", "not a folder");
  folder.Write("garbage.sqlite3", std::string(4096, 'x'));
  folder.Write("folder.sqlite3/inside", "");
  const struct {
    const char* name;
    std::string path;
    HistoryStatus::Outcome outcome;
    int code;
  } cases[] = {
      {"missing_folder", folder.ProgramPathOf("missing\\history.sqlite3"), HistoryStatus::SystemFailed,
       ENOENT},
      {"file_for_folder", folder.ProgramPathOf("a-file\\history.sqlite3"), HistoryStatus::SystemFailed,
       ENOTDIR},
      {"not_a_database", folder.ProgramPathOf("garbage.sqlite3"), HistoryStatus::DatabaseFailed,
       SQLITE_NOTADB},
      {"a_folder", folder.ProgramPathOf("folder.sqlite3"), HistoryStatus::SystemFailed, EISDIR},
  };
  for (const auto& c : cases) {
    const HistoryStatus status = history.Open(c.path, store);
    EXPECT_EQ(status.outcome, c.outcome) << c.name;
    EXPECT_EQ(status.code, c.code) << c.name << " " << status.Cause();
    EXPECT_FALSE(history.IsOpen()) << c.name;
  }
  EXPECT_EQ(folder.Read("garbage.sqlite3"), std::string(4096, 'x'));
}

// A file without a write bit for anyone stays as it is even for a process
// that could write it (the tests run as root), as the question file does.
TEST_F(AnswerHistoryTest, AReadOnlyFileIsRefusedUntouched) {
  ASSERT_TRUE(history.Open(Path(), store).Ok());
  ASSERT_TRUE(history.Record({10, 1, 0, "雑学", false, 5}).Ok());
  history.Close();
  std::filesystem::permissions(Native(), std::filesystem::perms(0444));
  const std::string before = folder.Read("history.sqlite3");
  const HistoryStatus status = history.Open(Path(), store);
  EXPECT_EQ(status.outcome, HistoryStatus::SystemFailed);
  EXPECT_EQ(status.Cause(), "読み取り専用です");
  EXPECT_FALSE(history.IsOpen());
  EXPECT_EQ(folder.Read("history.sqlite3"), before);
  EXPECT_EQ(HistoryDatabase(Native()).One("SELECT count(*) FROM answers"), "1");
}

// Every window words a failure with these: each code that TAVREL can meet in
// words of its own, extended codes by their primary one, others by number.
TEST(HistoryCauseTest, SqliteCodesInWords) {
  const struct {
    int code;
    const char* text;
  } cases[] = {
      {SQLITE_NOTADB, "SQLite のデータベースではありません"},
      {SQLITE_CORRUPT, "データベースが壊れています"},
      {SQLITE_CORRUPT_INDEX, "データベースが壊れています"},
      {SQLITE_ERROR, "表の形が TAVREL の解答の履歴と違います"},
      {SQLITE_CONSTRAINT_NOTNULL, "表の制約が TAVREL の解答の履歴と違います"},
      {SQLITE_BUSY, "ほかのプログラムが使用中です"},
      {SQLITE_IOERR_WRITE, "入出力エラーが起きました"},
      {SQLITE_FULL, "ディスクに空きがありません"},
      {SQLITE_READONLY_DBMOVED, "読み取り専用です"},
      {SQLITE_INTERNAL, "SQLite の不明なエラーです（番号 2）"},
      {1234567, "SQLite の不明なエラーです（番号 1234567）"},
  };
  for (const auto& c : cases) EXPECT_EQ(SqliteErrorText(c.code), c.text) << c.code;
}

// A refusal that SQLite passes on from the system is told by its errno; a
// fault of the database itself by SQLite's code, whatever errno lingers.
TEST(HistoryCauseTest, TheSystemsRefusalsByTheirErrno) {
  const struct {
    const char* name;
    int code;
    int systemError;
    const char* cause;
  } cases[] = {
      {"cannot_open", SQLITE_CANTOPEN, EACCES, "アクセスが許可されていません"},
      {"disk_full", SQLITE_FULL, ENOSPC, "ディスクに空きがありません"},
      {"write_error", SQLITE_IOERR_WRITE, EDQUOT, "ディスクの使用量の上限に達しています"},
      {"before_sqlite", 0, EISDIR, "フォルダです"},
      {"not_a_database", SQLITE_NOTADB, EIO, "SQLite のデータベースではありません"},
      {"cannot_open_no_errno", SQLITE_CANTOPEN, 0, "ファイルを開けません"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(HistoryStatus::OfSqlite(c.code, c.systemError).Cause(), c.cause) << c.name;
}

// Another connection in the middle of a write: the record gives up after the
// short busy timeout rather than hold up the quiz, and the next one goes in.
TEST_F(AnswerHistoryTest, ALockedDatabaseFailsTheRecordWithoutWaiting) {
  ASSERT_TRUE(history.Open(Path(), store).Ok());
  HistoryDatabase other(Native());
  ASSERT_TRUE(other.Rows("BEGIN IMMEDIATE").empty());
  const HistoryStatus status = history.Record({1, 1, 0, "雑学", false, 1});
  EXPECT_EQ(status.outcome, HistoryStatus::DatabaseFailed);
  EXPECT_EQ(status.code & 0xff, SQLITE_BUSY);
  EXPECT_EQ(status.Cause(), "ほかのプログラムが使用中です");
  other.Rows("COMMIT");
  EXPECT_TRUE(history.Record({2, 2, 0, "雑学", false, 1}).Ok());
}

TEST_F(AnswerHistoryTest, MissedSinceTakesTheWrongAnswersFromThatTimeOn) {
  ASSERT_TRUE(history.Open(Path(), store).Ok());
  for (const AnswerRow& row : std::vector<AnswerRow>{{99, 1, 0, "雑学", false, 1},
                                                     {100, 2, 0, "雑学", false, 1},
                                                     {101, 3, 0, "雑学", true, 1},
                                                     {150, 2, 0, "雑学", false, 1},
                                                     {200, 4, 0, "雑学", false, 1}})
    ASSERT_TRUE(history.Record(row).Ok());
  std::vector<uint64_t> missed;
  ASSERT_TRUE(history.MissedSince(100, missed).Ok());
  std::sort(missed.begin(), missed.end());
  EXPECT_EQ(missed, (std::vector<uint64_t>{2, 2, 4}));
}

TEST_F(AnswerHistoryTest, ReadMeasuredGivesEveryAnswerInTheOrderGiven) {
  ASSERT_TRUE(history.Open(Path(), store).Ok());
  // Recorded out of time order (a clock set back): read back by time, ties by row.
  for (const AnswerRow& row : std::vector<AnswerRow>{{86400000 * 2, 7, 3, "雑学", true, 4200, 4, 9, true},
                                                     {86400000, 9, 0, "雑学", false, 1500},
                                                     {86400000 * 2, 5, 1, "雑学", true, 800, 0, 3}})
    ASSERT_TRUE(history.Record(row).Ok());
  std::vector<MeasuredAnswer> answers;
  ASSERT_TRUE(history.ReadMeasured(answers).Ok());
  ASSERT_EQ(answers.size(), 3u);
  const uint64_t questions[] = {9, 7, 5};
  const double days[] = {1, 2, 2};
  const int32_t revealed[] = {MeasuredAnswer::kUnknownBuzz, 4, 0};
  const int32_t textChars[] = {0, 9, 3};
  const bool interrupted[] = {false, true, false};
  for (size_t i = 0; i < answers.size(); ++i) {
    EXPECT_EQ(answers[i].question, questions[i]);
    EXPECT_DOUBLE_EQ(answers[i].at, days[i]);
    EXPECT_EQ(answers[i].revealedChars, revealed[i]);
    EXPECT_EQ(answers[i].textChars, textChars[i]);
    EXPECT_EQ(answers[i].interrupted, interrupted[i]);
  }
  EXPECT_EQ(answers[0].answerMs, 1500u);
  EXPECT_FALSE(answers[0].correct);
  EXPECT_EQ(answers[1].kind, 3);
  EXPECT_TRUE(answers[1].correct);
}

TEST_F(AnswerHistoryTest, TheScheduleComesFromTheRecordedAnswers) {
  ASSERT_TRUE(history.Open(Path(), store).Ok());
  const int64_t day = 86400000;
  ASSERT_TRUE(history.Record({100 * day, 1, 0, "雑学", false, 3000}).Ok());         // missed five days ago
  ASSERT_TRUE(history.Record({105 * day - 60000, 2, 0, "雑学", true, 3000}).Ok());  // right a minute ago
  Schedule schedule;
  ASSERT_TRUE(ReadSchedule(history, MemoryModel(), 0.9, 105, LocalDayInZone, schedule).Ok());
  ASSERT_NE(schedule.Find(1), nullptr);
  ASSERT_NE(schedule.Find(2), nullptr);
  EXPECT_TRUE(schedule.Find(1)->due);
  EXPECT_FALSE(schedule.Find(2)->due);
  EXPECT_EQ(schedule.Find(3), nullptr);
  EXPECT_EQ(schedule.dueNow, 1);
}

}  // namespace
