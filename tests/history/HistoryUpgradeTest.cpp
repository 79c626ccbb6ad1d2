// A history of the first version: upgraded in place at the first open for
// writing (rows kept with their ids, genres named from the question set, else
// by the built-in number, else none), read as it is while it is not, left
// byte for byte as it was when the upgrade cannot be made, and a newer
// version never touched.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "history/AnswerHistory.h"
#include "history/HistorySchema.h"
#include "store/QuestionFileReader.h"
#include "store/QuestionIdentity.h"
#include "tests/history/HistoryDatabase.h"
#include "tests/support/HistoryFile.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

const char kRows[] =
    "SELECT id, question, kind, genre_name, correct, answer_ms, revealed_chars, text_chars, interrupted "
    "FROM answers ORDER BY id";
const char kSchema[] = "SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY name";
constexpr uint64_t kGone = 0x0badc0de;  // a question no longer in the set

class HistoryUpgradeTest : public ::testing::Test {
 protected:
  // The set: 時事 an extra genre, 学問 a built-in one (number 4).
  void SetUp() override {
    folder.Write("q.kvz", "時事,四択,問,甲,乙,丙,丁,1,1\r\n学問,○×,地球は丸い,○,1\r\n");
    ASSERT_EQ(QuestionFileReader(store).MergeQuestionFile(folder.ProgramPathOf("q.kvz").c_str()), 1);
  }

  std::string Path() const { return folder.ProgramPathOf("history.sqlite3"); }
  std::string Native() const { return folder.Native() + "/history.sqlite3"; }
  int64_t IdentityOf(QuestionKind kind) const {
    const QuestionRecord* record = store.Head(kind);
    return static_cast<int64_t>(QuestionIdentity(*record, store.GenreName(record->genre)));
  }

  // A version-1 file as an earlier TAVREL left it, closed.
  void WriteVersionOne(const std::vector<Answer>& answers) {
    HistoryFile file(Native());
    file.Execute(HistorySchema::kCreateMissedIndex);
    file.Add(answers);
  }
  // `count` answers to questions no longer in the set.
  void WriteVersionOne(int count) {
    std::vector<Answer> answers;
    for (int i = 0; i < count; ++i)
      answers.push_back({1700000000000 + i, static_cast<int64_t>(kGone) + i, 0, static_cast<uint16_t>(i % 7),
                         i % 3 == 0, static_cast<uint32_t>(1000 + i)});
    WriteVersionOne(answers);
  }

  TempFolder folder;
  QuestionStore store;
  AnswerHistory history;
};

TEST_F(HistoryUpgradeTest, TheFirstOpenForWritingUpgradesEveryRow) {
  const int64_t chosen = IdentityOf(QuestionKind::FourChoice);
  const int64_t trueFalse = IdentityOf(QuestionKind::TrueFalse);
  WriteVersionOne({
      {1000, chosen, 1, 6, true, 1200},     // 時事, numbered 6 in the run that answered
      {2000, trueFalse, 0, 2, false, 900},  // its identity names it 学問, whatever number it had
      {3000, kGone, 0, 3, true, 700},       // built in: 雑学
      {4000, kGone, 0, 9, false, 500},      // an extra genre of a question gone: none
  });
  ASSERT_TRUE(history.Open(Path(), store).Ok());
  HistoryDatabase db(Native());
  EXPECT_EQ(db.One("PRAGMA user_version"), "2");
  EXPECT_EQ(db.Rows(kRows), (std::vector<std::string>{
                                "1 " + std::to_string(chosen) + " 1 時事 1 1200 NULL NULL 0",
                                "2 " + std::to_string(trueFalse) + " 0 学問 0 900 NULL NULL 0",
                                "3 " + std::to_string(kGone) + " 0 雑学 1 700 NULL NULL 0",
                                "4 " + std::to_string(kGone) + " 0 NULL 0 500 NULL NULL 0",
                            }));
  AnswerHistory fresh;
  ASSERT_TRUE(fresh.Open(folder.ProgramPathOf("fresh.sqlite3"), store).Ok());
  EXPECT_EQ(db.Rows(kSchema), HistoryDatabase(folder.Native() + "/fresh.sqlite3").Rows(kSchema));

  ASSERT_TRUE(history.Record({5000, 1, 0, "芸能", true, 800, 2, 10, false}).Ok());
  std::vector<MeasuredAnswer> answers;
  ASSERT_TRUE(history.ReadMeasured(answers).Ok());
  ASSERT_EQ(answers.size(), 5u);
  EXPECT_EQ(answers[0].revealedChars, MeasuredAnswer::kUnknownBuzz);
  EXPECT_EQ(answers[4].revealedChars, 2);
}

// Opened to read only, a version-1 file is read as it is and stays so.
TEST_F(HistoryUpgradeTest, AReaderReadsVersionOneAsItIs) {
  WriteVersionOne({{86400000, 7, 2, 3, true, 1500}, {2 * 86400000, 8, 0, 200, false, 600}});
  const std::string before = folder.Read("history.sqlite3");
  ASSERT_TRUE(history.OpenToRead(Path()).Ok());
  std::vector<MeasuredAnswer> answers;
  ASSERT_TRUE(history.ReadMeasured(answers).Ok());
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].question, 7u);
  EXPECT_EQ(answers[0].kind, 2);
  EXPECT_EQ(answers[0].answerMs, 1500u);
  EXPECT_EQ(answers[1].revealedChars, MeasuredAnswer::kUnknownBuzz);
  EXPECT_FALSE(answers[1].interrupted);
  std::vector<uint64_t> missed;
  ASSERT_TRUE(history.MissedSince(0, missed).Ok());
  EXPECT_EQ(missed, std::vector<uint64_t>{8});
  history.Close();
  EXPECT_EQ(folder.Read("history.sqlite3"), before);
  EXPECT_EQ(HistoryDatabase(Native()).One("PRAGMA user_version"), "1");
}

// What keeps the upgrade from being made leaves the file byte for byte as it
// was; once it is gone, the next open upgrades with every row. A file of a
// newer version is refused untouched for good.
TEST_F(HistoryUpgradeTest, AnUpgradeThatCannotBeMadeLeavesTheFileAsItWas) {
  std::unique_ptr<HistoryDatabase> other;
  rlimit unlimited{};
  getrlimit(RLIMIT_FSIZE, &unlimited);
  const struct {
    const char* name;
    std::function<void()> obstruct;
    std::function<void()> clear;  // nullptr: it stays
    HistoryStatus::Outcome outcome;
    const char* cause;
  } cases[] = {
      {"read_only", [&] { fs::permissions(Native(), fs::perms(0444)); },
       [&] { fs::permissions(Native(), fs::perms(0644)); }, HistoryStatus::SystemFailed, "読み取り専用です"},
      {"locked",
       [&] {
         other = std::make_unique<HistoryDatabase>(Native());
         ASSERT_TRUE(other->Rows("BEGIN IMMEDIATE").empty());
       },
       [&] { other.reset(); }, HistoryStatus::DatabaseFailed, "ほかのプログラムが使用中です"},
      // No room for the upgrade's pages: a file size limit stands for a full disk.
      {"no_room",
       [&] {
         std::signal(SIGXFSZ, SIG_IGN);
         const rlimit small{64 * 1024, unlimited.rlim_max};
         setrlimit(RLIMIT_FSIZE, &small);
       },
       [&] {
         setrlimit(RLIMIT_FSIZE, &unlimited);
         std::signal(SIGXFSZ, SIG_DFL);
       },
       HistoryStatus::SystemFailed, "ファイルが大きすぎます"},
      {"newer_version", [&] { HistoryDatabase(Native()).Rows("PRAGMA user_version=3"); }, nullptr,
       HistoryStatus::NewerVersion, "新しい版の TAVREL が作った形式です（形式 3）。このままにしておきます"},
  };
  for (const auto& c : cases) {
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(Native() + suffix);
    WriteVersionOne(5000);
    c.obstruct();
    const std::string before = folder.Read("history.sqlite3");
    const HistoryStatus status = history.Open(Path(), store);
    if (c.clear) c.clear();
    EXPECT_EQ(status.outcome, c.outcome) << c.name;
    EXPECT_EQ(status.Cause(), c.cause) << c.name;
    EXPECT_FALSE(history.IsOpen()) << c.name;
    EXPECT_EQ(folder.Read("history.sqlite3"), before) << c.name;
    if (!c.clear) continue;
    ASSERT_TRUE(history.Open(Path(), store).Ok()) << c.name;
    HistoryDatabase db(Native());
    EXPECT_EQ(db.One("SELECT count(*), min(id), max(id), sum(answer_ms) FROM answers"),
              "5000 1 5000 " + std::to_string(5000 * 1000 + 4999 * 5000 / 2))
        << c.name;
    history.Close();
  }
}

}  // namespace
