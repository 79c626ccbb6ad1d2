// The answer history's file: created with its schema and version, one row for
// each answer with its fields as given, a newer version refused untouched, and
// the refusals of the system and of SQLite as statuses.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "history/AnswerHistory.h"
#include "history/HistorySchema.h"
#include "tests/history/HistoryDatabase.h"
#include "tests/support/TempFolder.h"

namespace {

class AnswerHistoryTest : public ::testing::Test {
 protected:
  std::string Path() const { return folder.ProgramPathOf("history.sqlite3"); }
  std::string Native() const { return folder.Native() + "/history.sqlite3"; }

  TempFolder folder;
  AnswerHistory history;
};

TEST_F(AnswerHistoryTest, ANewFileGetsTheSchemaVersionAndWal) {
  ASSERT_TRUE(history.Open(Path()).Ok());
  HistoryDatabase db(Native());
  EXPECT_EQ(db.One("PRAGMA user_version"), "1");
  EXPECT_EQ(db.One("PRAGMA journal_mode"), "wal");
  EXPECT_EQ(db.Rows("SELECT name, type, \"notnull\", pk FROM pragma_table_info('answers')"),
            (std::vector<std::string>{"id INTEGER 0 1", "answered_at INTEGER 1 0", "question INTEGER 1 0",
                                      "kind INTEGER 1 0", "genre INTEGER 1 0", "correct INTEGER 1 0",
                                      "answer_ms INTEGER 1 0"}));
}

// Every field as given; the identity's 64 bits whole, its top bit the sign.
TEST_F(AnswerHistoryTest, RecordsEachAnswerAsARow) {
  ASSERT_TRUE(history.Open(Path()).Ok());
  const struct {
    const char* name;
    AnswerRow row;
    const char* stored;
  } cases[] = {
      {"right_true_false", {1704067200123, 42, 0, 3, true, 1500}, "1704067200123 42 0 3 1 1500"},
      {"wrong_ordering_extra_genre", {1704067201000, 7, 4, 200, false, 0}, "1704067201000 7 4 200 0 0"},
      {"top_bit_identity",
       {1, 0xfd9b3b9274ca710bull, 1, 0, false, 4294967295u},
       "1 -172478660512943861 1 0 0 4294967295"},
  };
  for (const auto& c : cases) EXPECT_TRUE(history.Record(c.row).Ok()) << c.name;
  HistoryDatabase db(Native());
  const std::vector<std::string> rows =
      db.Rows("SELECT answered_at, question, kind, genre, correct, answer_ms FROM answers ORDER BY id");
  ASSERT_EQ(rows.size(), std::size(cases));
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i], cases[i].stored) << cases[i].name;
}

TEST_F(AnswerHistoryTest, AReopenedFileKeepsItsRowsAndTakesMore) {
  ASSERT_TRUE(history.Open(Path()).Ok());
  ASSERT_TRUE(history.Record({10, 1, 0, 0, false, 5}).Ok());
  history.Close();
  ASSERT_TRUE(history.Open(Path()).Ok());
  ASSERT_TRUE(history.Record({20, 2, 0, 0, false, 5}).Ok());
  std::vector<uint64_t> missed;
  ASSERT_TRUE(history.MissedSince(0, missed).Ok());
  std::sort(missed.begin(), missed.end());
  EXPECT_EQ(missed, (std::vector<uint64_t>{1, 2}));
}

TEST_F(AnswerHistoryTest, ANewerVersionIsRefusedAndLeftAsItIs) {
  {
    HistoryDatabase db(Native());
    db.Rows("CREATE TABLE answers(x); CREATE TABLE more(y); PRAGMA user_version=2");
  }
  const std::string before = folder.Read("history.sqlite3");
  const HistoryStatus status = history.Open(Path());
  EXPECT_EQ(status.outcome, HistoryStatus::NewerVersion);
  EXPECT_EQ(status.code, 2);
  EXPECT_FALSE(history.IsOpen());
  EXPECT_EQ(history.Record({1, 1, 0, 0, false, 1}).outcome, HistoryStatus::NotOpen);
  EXPECT_EQ(folder.Read("history.sqlite3"), before);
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
    const HistoryStatus status = history.Open(c.path);
    EXPECT_EQ(status.outcome, c.outcome) << c.name;
    EXPECT_EQ(status.code, c.code) << c.name << " " << status.text;
    EXPECT_FALSE(history.IsOpen()) << c.name;
  }
  EXPECT_EQ(folder.Read("garbage.sqlite3"), std::string(4096, 'x'));
}

// Another connection in the middle of a write: the record gives up after the
// short busy timeout rather than hold up the quiz, and the next one goes in.
TEST_F(AnswerHistoryTest, ALockedDatabaseFailsTheRecordWithoutWaiting) {
  ASSERT_TRUE(history.Open(Path()).Ok());
  HistoryDatabase other(Native());
  ASSERT_TRUE(other.Rows("BEGIN IMMEDIATE").empty());
  const HistoryStatus status = history.Record({1, 1, 0, 0, false, 1});
  EXPECT_EQ(status.outcome, HistoryStatus::DatabaseFailed);
  EXPECT_EQ(status.code & 0xff, SQLITE_BUSY);
  EXPECT_FALSE(status.text.empty());
  other.Rows("COMMIT");
  EXPECT_TRUE(history.Record({2, 2, 0, 0, false, 1}).Ok());
}

TEST_F(AnswerHistoryTest, MissedSinceTakesTheWrongAnswersFromThatTimeOn) {
  ASSERT_TRUE(history.Open(Path()).Ok());
  for (const AnswerRow& row : std::vector<AnswerRow>{{99, 1, 0, 0, false, 1},
                                                     {100, 2, 0, 0, false, 1},
                                                     {101, 3, 0, 0, true, 1},
                                                     {150, 2, 0, 0, false, 1},
                                                     {200, 4, 0, 0, false, 1}})
    ASSERT_TRUE(history.Record(row).Ok());
  std::vector<uint64_t> missed;
  ASSERT_TRUE(history.MissedSince(100, missed).Ok());
  std::sort(missed.begin(), missed.end());
  EXPECT_EQ(missed, (std::vector<uint64_t>{2, 2, 4}));
}

}  // namespace
