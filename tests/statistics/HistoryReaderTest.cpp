// Reading the answer history: the answers in time order with damaged rows
// left out, answers still in the WAL, a file left exactly as it was, and what
// each kind of unusable file gives.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "history/AnswerHistory.h"
#include "platform/base/ProgramPath.h"
#include "statistics/HistoryReader.h"
#include "tests/history/HistoryDatabase.h"
#include "tests/support/HistoryFile.h"
#include "tests/support/TempFolder.h"

namespace {

// The name of each answer's genre.
std::vector<std::string> GenresOf(const AnswerLog& log) {
  std::vector<std::string> names;
  for (uint16_t key : log.Genre()) names.push_back(log.GenreNames().at(key));
  return names;
}

class HistoryReaderTest : public ::testing::Test {
 public:  // the table of cases below makes files through it
  std::string Path() const { return m_folder.Native() + "/kvz/history.sqlite3"; }
  std::unique_ptr<HistoryFile> MakeHistory() {
    std::filesystem::create_directories(m_folder.Native() + "/kvz");
    return std::make_unique<HistoryFile>(Path());
  }

  TempFolder m_folder;
  QuestionStore m_store;  // names the built-in genres of a version-1 file
  AnswerLog m_log;
};

TEST_F(HistoryReaderTest, ReadsTheAnswersInTimeOrderAndLeavesOutDamagedRows) {
  auto history = MakeHistory();
  history->Add({{3000, -5, 4, 255, true, 70000}, {1000, 11, 0, 0, false, 0}, {2000, 12, 1, 6, true, 1234}});
  history->Execute(
      "INSERT INTO answers(answered_at, question, kind, genre, correct, answer_ms) VALUES"
      " (1, 1, 5, 0, 1, 1), (1, 1, 0, 256, 1, 1), (1, 1, 0, 0, 2, 1), (1, 1, 0, 0, 1, -1),"
      " (-1, 1, 0, 0, 1, 1), (4102444800000, 1, 0, 0, 1, 1)");
  const HistoryRead read = HistoryReader::Read(Path(), m_log, VersionOneGenres(m_store));
  EXPECT_EQ(read.outcome, HistoryRead::Read);
  EXPECT_EQ(read.skipped, 6u);
  EXPECT_EQ(m_log.AnsweredAt(), (std::vector<int64_t>{1000, 2000, 3000}));
  EXPECT_EQ(m_log.Question(), (std::vector<int64_t>{11, 12, -5}));
  EXPECT_EQ(m_log.Kind(), (std::vector<uint8_t>{0, 1, 4}));
  EXPECT_EQ(GenresOf(m_log), (std::vector<std::string>{"アニメ＆ゲーム", "", ""}));
  EXPECT_EQ(m_log.Correct(), (std::vector<uint8_t>{0, 1, 1}));
  EXPECT_EQ(m_log.AnswerMs(), (std::vector<uint32_t>{0, 1234, 70000}));
}

// A file of the current version: genres by the names in its rows (NULL for
// none), whatever the store says, and each answer's interruption; a genre or
// an interruption of the wrong type or range leaves its row out.
TEST_F(HistoryReaderTest, ReadsGenreNamesAndInterruptions) {
  std::filesystem::create_directories(m_folder.Native() + "/kvz");
  AnswerHistory history;
  ASSERT_TRUE(history.Open(ProgramPath::FromNative(Path()), m_store).Ok());
  ASSERT_TRUE(history.Record({1000, 1, 0, "時事", true, 500, 3, 9, false}).Ok());
  ASSERT_TRUE(history.Record({2000, 2, 1, "歴史", false, 49300, 9, 9, true}).Ok());
  ASSERT_TRUE(history.Record({3000, 3, 2, "時事", true, 700}).Ok());
  HistoryDatabase(Path()).Rows(
      "INSERT INTO answers(answered_at, question, kind, genre_name, correct, answer_ms, interrupted) VALUES"
      " (4000, 4, 0, NULL, 1, 800, 0), (5000, 5, 0, x'00', 1, 1, 0),"
      " (5000, 5, 0, '時事', 1, 1, 2)");
  const HistoryRead read = HistoryReader::Read(Path(), m_log, VersionOneGenres(m_store));
  EXPECT_EQ(read.outcome, HistoryRead::Read);
  EXPECT_EQ(read.skipped, 2u);
  EXPECT_EQ(GenresOf(m_log), (std::vector<std::string>{"時事", "歴史", "時事", ""}));
  EXPECT_EQ(m_log.Interrupted(), (std::vector<uint8_t>{0, 1, 0, 0}));
  EXPECT_EQ(m_log.AnswerMs(), (std::vector<uint32_t>{500, 49300, 700, 800}));
}

// Rows that switch among more genres than a reader compares by their bytes
// each keep their own genre's name, names of the same bytes one key.
TEST_F(HistoryReaderTest, ManyGenresInTurnKeepEachRowsName) {
  std::filesystem::create_directories(m_folder.Native() + "/kvz");
  AnswerHistory history;
  ASSERT_TRUE(history.Open(ProgramPath::FromNative(Path()), m_store).Ok());
  HistoryDatabase(Path()).Rows(
      "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 59)"
      " INSERT INTO answers(answered_at, question, kind, genre_name, correct, answer_ms)"
      " SELECT 1000 + i, i, 0, 'genre' || (i * 7 % 20), 1, 1 FROM n");
  ASSERT_EQ(HistoryReader::Read(Path(), m_log, VersionOneGenres(m_store)).outcome, HistoryRead::Read);
  std::vector<std::string> expected;
  for (int i = 0; i < 60; ++i) expected.push_back("genre" + std::to_string(i * 7 % 20));
  EXPECT_EQ(GenresOf(m_log), expected);
  EXPECT_EQ(m_log.GenreNames().size(), 20u);
}

// Parts of 100 ids, read side by side or one after the other, gather the same
// answers in the same order as one part does, across gaps in the ids and
// damaged rows.
TEST_F(HistoryReaderTest, PartsReadTheSameAnswersAsOnePass) {
  auto history = MakeHistory();
  std::vector<Answer> answers;
  for (int i = 0; i < 1000; ++i)
    answers.push_back({1000 + i * 7 % 1000, i, static_cast<uint8_t>(i % 5), static_cast<uint8_t>(i % 9),
                       i % 3 != 0, static_cast<uint32_t>(i * 13)});
  history->Add(answers);
  history->Execute(
      "DELETE FROM answers WHERE id BETWEEN 90 AND 260; UPDATE answers SET kind = 7 WHERE id % 50 = 0");
  AnswerLog whole;
  const VersionOneGenres genres(m_store);
  const HistoryRead one = HistoryReader::Read(Path(), whole, genres, 1000000);
  const HistoryRead parts = HistoryReader::Read(Path(), m_log, genres, 100);
  AnswerLog inTurn;
  const HistoryRead onCaller = HistoryReader::Read(Path(), inTurn, genres, 100, WorkerThreads::CallerOnly);
  EXPECT_EQ(onCaller.skipped, one.skipped);
  EXPECT_EQ(inTurn.AnsweredAt(), whole.AnsweredAt());
  EXPECT_EQ(GenresOf(inTurn), GenresOf(whole));
  EXPECT_EQ(parts.skipped, one.skipped);
  EXPECT_EQ(one.skipped, 16u);
  EXPECT_EQ(m_log.Size(), 1000u - 171 - 16);
  EXPECT_EQ(m_log.AnsweredAt(), whole.AnsweredAt());
  EXPECT_EQ(m_log.Question(), whole.Question());
  EXPECT_EQ(m_log.Kind(), whole.Kind());
  EXPECT_EQ(GenresOf(m_log), GenresOf(whole));
  std::vector<std::string> names = m_log.GenreNames();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"", "アニメ＆ゲーム", "スポーツ", "学問", "芸能", "雑学"}));
  EXPECT_EQ(m_log.Correct(), whole.Correct());
  EXPECT_EQ(m_log.AnswerMs(), whole.AnswerMs());
}

// Reads the history with only half a GiB of address space beyond what the
// process holds: 0 when that gives its two answers.
int ReadWithHalfAGiBToSpare(const std::string& path) {
  long pages = 0;
  std::ifstream("/proc/self/statm") >> pages;
  const rlim_t spare = static_cast<rlim_t>(pages) * ::sysconf(_SC_PAGESIZE) + (rlim_t{1} << 29);
  const rlimit limit{spare, spare};
  ::setrlimit(RLIMIT_AS, &limit);
  AnswerLog log;
  const HistoryRead read = HistoryReader::Read(path, log);
  return read.outcome == HistoryRead::Read && log.Size() == 2 ? 0 : 1;
}

// Ids far apart (answers deleted, or rows that another program wrote) hold
// few answers: the read takes memory for the answers, never for the gap. With
// half a GiB of address space to spare, reserving for 60 million ids would fail.
TEST_F(HistoryReaderTest, IdsFarApartTakeNoMemoryForTheGap) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer maps far more address space than any limit for itself";
#endif
  auto history = MakeHistory();
  history->Add({{1000, 1, 0, 0, true, 10}});
  history->Execute(
      "INSERT INTO answers(id, answered_at, question, kind, genre, correct, answer_ms)"
      " VALUES (60000000, 2000, 2, 0, 0, 1, 20)");
  EXPECT_EXIT(std::exit(ReadWithHalfAGiBToSpare(Path())), ::testing::ExitedWithCode(0), "");
}

// The recording keeps its database open; its latest answers are in the WAL.
TEST_F(HistoryReaderTest, SeesAnswersThatWaitInTheWal) {
  auto history = MakeHistory();
  history->Add({{1000, 1, 0, 0, true, 500}});
  history->Add({{2000, 2, 0, 0, false, 600}});
  ASSERT_TRUE(m_folder.Exists("kvz/history.sqlite3-wal"));
  EXPECT_EQ(HistoryReader::Read(Path(), m_log).outcome, HistoryRead::Read);
  EXPECT_EQ(m_log.Size(), 2u);
}

TEST_F(HistoryReaderTest, LeavesTheFolderAsItWas) {
  MakeHistory()->Add({{1000, 1, 0, 0, true, 500}});
  const std::vector<std::string> files = m_folder.Files();
  const std::string bytes = m_folder.Read("kvz/history.sqlite3");
  struct stat before {};
  ASSERT_EQ(stat(Path().c_str(), &before), 0);
  EXPECT_EQ(HistoryReader::Read(Path(), m_log).outcome, HistoryRead::Read);
  EXPECT_EQ(m_log.Size(), 1u);
  EXPECT_EQ(m_folder.Files(), files);
  EXPECT_EQ(m_folder.Read("kvz/history.sqlite3"), bytes);
  struct stat after {};
  ASSERT_EQ(stat(Path().c_str(), &after), 0);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
  EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
}

// The database is opened by URI: a name's %, ?, # and spaces stay part of it.
TEST_F(HistoryReaderTest, ReadsAFileWhoseNameLooksLikeAUri) {
  const std::string path = m_folder.Native() + "/a b%20?mode=rw#x 日本.sqlite3";
  HistoryFile(path).Add({{1000, 1, 0, 0, true, 500}});
  EXPECT_EQ(HistoryReader::Read(path, m_log).outcome, HistoryRead::Read);
  EXPECT_EQ(m_log.Size(), 1u);
  EXPECT_EQ(m_folder.Files().size(), 1u);
}

// What lies at the history's place, and what reading it gives.
struct FileCase {
  const char* name;
  void (*make)(HistoryReaderTest& test, const std::string& path);
  HistoryRead::Outcome outcome;
  const char* cause;
};

void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

class UnusableFile : public HistoryReaderTest, public ::testing::WithParamInterface<FileCase> {};

const FileCase kFiles[] = {
    {"no_folder", [](HistoryReaderTest&, const std::string&) {}, HistoryRead::Missing, ""},
    {"no_file",
     [](HistoryReaderTest&, const std::string& path) {
       std::filesystem::create_directories(std::filesystem::path(path).parent_path());
     },
     HistoryRead::Missing, ""},
    {"a_folder",
     [](HistoryReaderTest&, const std::string& path) { std::filesystem::create_directories(path); },
     HistoryRead::Unreadable, "フォルダです"},
    {"empty_file",
     [](HistoryReaderTest&, const std::string& path) {
       std::filesystem::create_directories(std::filesystem::path(path).parent_path());
       std::ofstream(path).flush();
     },
     HistoryRead::Read, ""},
    {"text_file",
     [](HistoryReaderTest&, const std::string& path) {
       std::filesystem::create_directories(std::filesystem::path(path).parent_path());
       std::ofstream(path) << std::string(4096, 'x');
     },
     HistoryRead::Unreadable, "SQLite のデータベースではありません"},
    {"newer_version",
     [](HistoryReaderTest& test, const std::string&) {
       test.MakeHistory()->Execute("PRAGMA user_version=3");
     },
     HistoryRead::UnknownFormat, "新しい版の TAVREL が作った形式です（形式 3）。このままにしておきます"},
    {"no_answers_table",
     [](HistoryReaderTest& test, const std::string&) { test.MakeHistory()->Execute("DROP TABLE answers"); },
     HistoryRead::UnknownFormat, "表の形が TAVREL の解答の履歴と違います"},
};

TEST_P(UnusableFile, GivesAnEmptyLogAndSaysWhy) {
  const FileCase& c = GetParam();
  c.make(*this, Path());
  m_log.Append({1, 1, 0, 0, true, 1});  // what was there before goes
  const HistoryRead read = HistoryReader::Read(Path(), m_log);
  EXPECT_EQ(read.outcome, c.outcome);
  EXPECT_EQ(read.Status().Cause(), c.cause);
  EXPECT_TRUE(m_log.Empty());
}

INSTANTIATE_TEST_SUITE_P(HistoryReader, UnusableFile, ::testing::ValuesIn(kFiles),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
