// The main window and the answer history, on the test clock: the row that each
// judged question leaves in kvz/history.sqlite3, a history that cannot be kept
// (said once, play going on), and the review command.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/MainWindow.h"
#include "history/AnswerHistory.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CListCtrl.h"
#include "res/ResourceIds.h"
#include "store/QuestionIdentity.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/history/HistoryDatabase.h"

namespace {

namespace fs = std::filesystem;

// Genres by the store's numbers: アニメ＆ゲーム 0, スポーツ 1, 芸能 2, 雑学 3, 学問 4.
const char* const kGenres[kKindCount] = {"雑学", "学問", "スポーツ", "芸能", "アニメ＆ゲーム"};
const std::string kSettings = "CharSpeed=100\r\nNextDelay=1000\r\nSound=1\r\nCorrect=1\r\n";
const int64_t kWallClock = 1718000000000;  // 2024-06-10 06:13:20 UTC
const int64_t kDay = 24 * 3600 * 1000;
const char kRows[] =
    "SELECT answered_at, question, kind, genre_name, correct, answer_ms FROM answers ORDER BY id";
const char kBuzzRows[] = "SELECT revealed_chars, text_chars, interrupted FROM answers ORDER BY id";

class HistoryWindowTest : public MainWindowTest {
 protected:
  void Start(const std::string& questions = kAllKinds) {
    driver.SetWallClock(kWallClock);
    MainWindowTest::Start(questions, kSettings);
  }

  // The identity of the first question of a kind, as stored.
  uint64_t IdentityOf(QuestionKind kind) {
    const QuestionRecord* record = window->Store().Head(kind);
    return QuestionIdentity(*record, window->Store().GenreName(record->genre));
  }

  std::string HistoryPath() const { return folder.Native() + "/kvz/history.sqlite3"; }
  // Removes the history with its WAL files, as if no run had made it.
  void ForgetHistory() {
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove_all(HistoryPath() + suffix);
  }
  std::vector<std::string> Rows() { return HistoryDatabase(HistoryPath()).Rows(kRows); }
  std::string Row(int64_t answeredAt, uint64_t identity, int kind, const std::string& genre, bool correct,
                  uint32_t answerMs) {
    return std::to_string(answeredAt) + " " + std::to_string(static_cast<int64_t>(identity)) + " " +
           std::to_string(kind) + " " + genre + " " + (correct ? "1" : "0") + " " + std::to_string(answerMs);
  }
};

class JudgementRowTest : public HistoryWindowTest, public ::testing::WithParamInterface<KindAnswerCase> {};

// The row's time is the wall clock at the judging press, its answer time the
// test clock's from the draw to that press, and the identity that of the
// stored question (an Ordering question's answer names the buttons meanwhile).
TEST_P(JudgementRowTest, WritesTheJudgementsRow) {
  const KindAnswerCase& c = GetParam();
  Start();
  const uint64_t identity = IdentityOf(c.kind);
  driver.Advance(500);  // the question is drawn some time after the start
  Draw(c.kind);
  driver.Advance(1000);
  Answer(c.kind, c.rightly, 234);
  EXPECT_EQ(Rows(), std::vector<std::string>{Row(kWallClock + 1734, identity, KindNumber(c.kind),
                                                 kGenres[KindNumber(c.kind)], c.rightly, 1234)});
  EXPECT_TRUE(driver.MessageBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, JudgementRowTest, ::testing::ValuesIn(kEveryKindAnswered),
                         [](const auto& info) { return std::string(info.param.name); });

// The buzz point is what the read-out showed at the judging press (地球は丸い:
// a character every 100 ms from 50 ms on); a dialog opened over the question
// marks its answer interrupted, one opened before the draw does not.
TEST_F(HistoryWindowTest, TheRowKeepsTheBuzzPointAndAnInterruption) {
  const auto cancel = [this](int command) {
    return [this, command] {
      driver.ScriptModal([this](CDialog& dialog) { EXPECT_TRUE(driver.PressEscape(dialog)); });
      ASSERT_TRUE(driver.MenuCommand(*window, command));
    };
  };
  const struct {
    const char* name;
    std::function<void()> beforeDraw;
    std::function<void()> onShow;
    uint32_t pressAt;  // ms after the draw
    const char* row;   // revealed, whole text, interrupted
  } cases[] = {
      {"one_character", [] {}, [] {}, 120, "1 5 0"},
      {"three_characters", [] {}, [] {}, 260, "3 5 0"},
      {"whole_text", [] {}, [] {}, 2000, "5 5 0"},
      {"settings_on_show", [] {}, cancel(ID_SETTINGS), 2000, "5 5 1"},
      {"statistics_on_show", [] {}, cancel(ID_STATISTICS), 2000, "5 5 1"},
      {"review_cancelled_on_show", [] {}, cancel(ID_REVIEW), 2000, "5 5 1"},
      {"settings_before_the_draw", cancel(ID_SETTINGS), [] {}, 2000, "5 5 0"},
  };
  Start();
  driver.SetMainWindow(window.get());
  for (const auto& c : cases) {
    c.beforeDraw();
    Draw(QuestionKind::TrueFalse);
    c.onShow();
    Answer(QuestionKind::TrueFalse, true, c.pressAt);
  }
  const std::vector<std::string> rows = HistoryDatabase(HistoryPath()).Rows(kBuzzRows);
  ASSERT_EQ(rows.size(), std::size(cases));
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i], cases[i].row) << cases[i].name;
}

// Presses after the judgement judge again for the buttons and the sound, but
// the question was judged once; the next draw is another question on show.
TEST_F(HistoryWindowTest, OneRowForEachQuestionOnShow) {
  const struct {
    const char* name;
    QuestionKind kind;
    std::vector<bool> presses;  // rightly or not, in turn
    const char* correct;        // of the row
  } cases[] = {
      {"wrong_then_right", QuestionKind::TrueFalse, {false, true}, "0"},
      {"right_twice", QuestionKind::TrueFalse, {true, true}, "1"},
      {"choice_wrong_then_right", QuestionKind::FourChoice, {false, true}, "0"},
      {"association_wrong_then_right", QuestionKind::Association, {false, true}, "0"},
  };
  for (const auto& c : cases) {
    Start();
    for (int draw = 0; draw < 2; ++draw) {
      Draw(c.kind);
      for (bool rightly : c.presses) Answer(c.kind, rightly, 100);
    }
    const std::vector<std::string> rows = Rows();
    ASSERT_EQ(rows.size(), 2u) << c.name;
    for (const std::string& row : rows)
      EXPECT_EQ(row.substr(row.size() - 5), std::string(c.correct) + " 100") << c.name;
    window.reset();
    ForgetHistory();
  }
}

// A run that answers nothing leaves no history behind.
TEST_F(HistoryWindowTest, NoFileUntilTheFirstJudgement) {
  Start();
  Draw(QuestionKind::TrueFalse);
  driver.Advance(5000);
  EXPECT_FALSE(folder.Exists("kvz/history.sqlite3"));
  Answer(QuestionKind::TrueFalse, true);
  EXPECT_TRUE(folder.Exists("kvz/history.sqlite3"));
}

// Whatever keeps the history from being written, the quiz plays on: the
// judgement is shown and sounded, the flag cleared, the advance set, and the
// failure said once in the run.
TEST_F(HistoryWindowTest, AHistoryThatCannotBeKeptIsSaidOnceAndPlayGoesOn) {
  const std::string tail = "\n出題はこのまま続けます。記録できなかった解答は履歴に残りません。";
  const struct {
    const char* name;
    std::function<void(const std::string&)> spoil;  // given the native path
    std::string message;
  } cases[] = {
      {"a_folder_in_its_place", [](const std::string& path) { fs::create_directories(path + "/x"); },
       "解答の履歴を記録できません\nkvz/history.sqlite3: フォルダです" + tail},
      {"not_a_database", [](const std::string& path) { std::ofstream(path) << std::string(512, 'x'); },
       "解答の履歴を記録できません\nkvz/history.sqlite3: SQLite のデータベースではありません" + tail},
      {"read_only",
       [](const std::string& path) {
         std::ofstream(path).flush();
         fs::permissions(path, fs::perms(0444));
       },
       "解答の履歴を記録できません\nkvz/history.sqlite3: 読み取り専用です" + tail},
      {"a_newer_version",
       [](const std::string& path) { HistoryDatabase(path).Rows("PRAGMA user_version=7"); },
       "解答の履歴を記録できません\nkvz/history.sqlite3: "
       "新しい版の TAVREL が作った形式です（形式 7）。このままにしておきます" +
           tail},
  };
  for (const auto& c : cases) {
    window.reset();
    ForgetHistory();
    c.spoil(HistoryPath());
    Start();
    const size_t said = driver.MessageBoxes().size();
    Draw(QuestionKind::TrueFalse);
    Answer(QuestionKind::TrueFalse, true);
    ASSERT_EQ(driver.MessageBoxes().size(), said + 1) << c.name;
    EXPECT_EQ(driver.MessageBoxes().back().text, c.message) << c.name;
    EXPECT_EQ(sounds.Paths().back(), "sound\\0.wav") << c.name;
    EXPECT_EQ(window->Store().AskableCount(QuestionKind::TrueFalse), 0) << c.name;
    EXPECT_TRUE(driver.TimerRunning(*window, 2)) << c.name;
    for (QuestionKind kind : {QuestionKind::FourChoice, QuestionKind::Association}) {
      Draw(kind);
      Answer(kind, false);
      EXPECT_EQ(sounds.Paths().back(), "sound\\1.wav") << c.name;
    }
    EXPECT_EQ(driver.MessageBoxes().size(), said + 1) << c.name;
  }
}

// Another program in the middle of a write: the answers meanwhile are lost,
// said once, and recording takes up again when it is done.
TEST_F(HistoryWindowTest, ALockedHistoryLosesOnlyTheAnswersMeanwhile) {
  Start();
  Draw(QuestionKind::TrueFalse);
  Answer(QuestionKind::TrueFalse, true);
  HistoryDatabase other(HistoryPath());
  ASSERT_TRUE(other.Rows("BEGIN IMMEDIATE").empty());
  for (QuestionKind kind : {QuestionKind::FourChoice, QuestionKind::Association}) {
    Draw(kind);
    Answer(kind, false);
  }
  ASSERT_EQ(driver.MessageBoxes().size(), 1u);
  EXPECT_EQ(driver.MessageBoxes()[0].text,
            "解答の履歴を記録できません\nkvz/history.sqlite3: ほかのプログラムが使用中です\n"
            "出題はこのまま続けます。記録できなかった解答は履歴に残りません。");
  other.Rows("COMMIT");
  Draw(QuestionKind::FourCharWord);
  Answer(QuestionKind::FourCharWord, true);
  const std::vector<std::string> rows = Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1], Row(kWallClock, IdentityOf(QuestionKind::FourCharWord),
                         KindNumber(QuestionKind::FourCharWord), "芸能", true, 0));
  EXPECT_EQ(driver.MessageBoxes().size(), 1u);
}

// Rows of an earlier play: (kind, days and minutes before now, rightly).
struct EarlierAnswer {
  QuestionKind kind;
  int64_t before;
  bool correct;
};

class ReviewWindowTest : public HistoryWindowTest {
 protected:
  // Starts with the history holding `answers`, every ask flag cleared.
  void StartAfter(const std::vector<EarlierAnswer>& answers) {
    Start();
    AnswerHistory history;
    ASSERT_TRUE(history.Open("kvz\\history.sqlite3", window->Store()).Ok());
    for (const EarlierAnswer& a : answers)
      ASSERT_TRUE(
          history
              .Record({kWallClock - a.before, IdentityOf(a.kind), static_cast<uint8_t>(KindNumber(a.kind)),
                       kGenres[KindNumber(a.kind)], a.correct, 1000})
              .Ok());
    for (QuestionKind kind : kKinds) window->Store().Head(kind)->askFlag = 0;
    window->Store().RecountAskable();
  }
  // Chooses 復習... and the period's button (-1: cancels the dialog).
  bool Review(int period) {
    driver.ScriptModal([this, period](CDialog& dialog) {
      if (period < 0) return void(driver.PressEscape(dialog));
      EXPECT_TRUE(driver.Click(dialog, IDC_PERIOD0 + period));
      EXPECT_TRUE(driver.Click(dialog, IDOK));
    });
    return driver.MenuCommand(*window, ID_REVIEW);
  }
  std::vector<QuestionKind> Askable() {
    std::vector<QuestionKind> kinds;
    for (QuestionKind kind : kKinds)
      if (window->Store().Head(kind)->askFlag) kinds.push_back(kind);
    return kinds;
  }
};

constexpr int64_t kMinute = 60 * 1000;

// Missed a minute ago (then right), three days, 20 days and 100 days ago;
// right only a minute ago. A minute, and whole days, keep to their local
// days in any time zone.
const std::vector<EarlierAnswer> kEarlier = {
    {QuestionKind::TrueFalse, kMinute, false},    {QuestionKind::TrueFalse, kMinute / 2, true},
    {QuestionKind::Association, kMinute, true},   {QuestionKind::FourCharWord, 3 * kDay, false},
    {QuestionKind::FourChoice, 20 * kDay, false}, {QuestionKind::Ordering, 100 * kDay, false},
};

TEST_F(ReviewWindowTest, TheMenuOffersReviewLast) {
  Start();
  const std::vector<MenuItemSeen> items = driver.MenuBarItems(*window);
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items.back().text, "設定/復習...");
  EXPECT_EQ(items.back().command, static_cast<UINT>(ID_REVIEW));
}

// Each period sets the questions missed in it, says how many, and the draws
// ask them; the close writes the flags.
TEST_F(ReviewWindowTest, SetsTheQuestionsMissedInThePeriod) {
  const struct {
    const char* name;
    int period;  // the dialog's button
    std::vector<QuestionKind> askable;
    const char* message;
  } cases[] = {
      {"today", 0, {QuestionKind::TrueFalse}, "この期間に間違えた 1 問に出題フラグを付けました"},
      {"last_7_days",
       1,
       {QuestionKind::TrueFalse, QuestionKind::FourCharWord},
       "この期間に間違えた 2 問に出題フラグを付けました"},
      {"last_30_days",
       2,
       {QuestionKind::TrueFalse, QuestionKind::FourChoice, QuestionKind::FourCharWord},
       "この期間に間違えた 3 問に出題フラグを付けました"},
      {"all",
       3,
       {QuestionKind::TrueFalse, QuestionKind::FourChoice, QuestionKind::FourCharWord,
        QuestionKind::Ordering},
       "この期間に間違えた 4 問に出題フラグを付けました"},
  };
  for (const auto& c : cases) {
    window.reset();
    ForgetHistory();
    StartAfter(kEarlier);
    const size_t said = driver.MessageBoxes().size();
    ASSERT_TRUE(Review(c.period)) << c.name;
    ASSERT_EQ(driver.MessageBoxes().size(), said + 1) << c.name;
    EXPECT_EQ(driver.MessageBoxes().back().text, c.message) << c.name;
    EXPECT_EQ(Askable(), c.askable) << c.name;
    for (QuestionKind kind : kKinds)
      EXPECT_EQ(window->Store().AskableCount(kind), std::count(c.askable.begin(), c.askable.end(), kind))
          << c.name << " kind " << KindNumber(kind);
    ASSERT_TRUE(driver.Click(*window, IDC_NEXT_QUESTION));
    EXPECT_NE(std::find(c.askable.begin(), c.askable.end(), window->CurrentQuiz().Current().kind),
              c.askable.end())
        << c.name;
    ASSERT_TRUE(driver.RequestClose(*window));
    EXPECT_NE(folder.Read("kvz/pc.kvz").find("雑学,○×,地球は丸い,○,1\r\n"), std::string::npos) << c.name;
  }
}

TEST_F(ReviewWindowTest, SaysWhatWasAskedAlreadyAndWhenNothingWasMissed) {
  StartAfter(kEarlier);
  window->Store().Head(QuestionKind::FourCharWord)->askFlag = 1;
  window->Store().RecountAskable();
  ASSERT_TRUE(Review(1));
  ASSERT_TRUE(Review(0));  // again: it is askable now
  window.reset();
  ForgetHistory();
  StartAfter({{QuestionKind::Association, kMinute, true}});
  ASSERT_TRUE(Review(3));
  ASSERT_EQ(driver.MessageBoxes().size(), 3u);
  EXPECT_EQ(driver.MessageBoxes()[0].text,
            "この期間に間違えた 2 問のうち、1 問に出題フラグを付けました（1 問は付いたままでした）");
  EXPECT_EQ(driver.MessageBoxes()[1].text, "この期間に間違えた 1 問には、どれも出題フラグが付いています");
  EXPECT_EQ(driver.MessageBoxes()[2].text, "この期間に間違えた問題はありません");
  EXPECT_EQ(Askable(), std::vector<QuestionKind>{});
}

// Cancelled, the review changes nothing and the question on show stays.
TEST_F(ReviewWindowTest, CancelledChangesNothing) {
  StartAfter(kEarlier);
  window->Store().Head(QuestionKind::Association)->askFlag = 1;
  window->Store().RecountAskable();
  Draw(QuestionKind::Association);
  ASSERT_TRUE(Review(-1));
  EXPECT_TRUE(driver.MessageBoxes().empty());
  EXPECT_EQ(Askable(), (std::vector<QuestionKind>{QuestionKind::Association}));
  EXPECT_TRUE(driver.TimerRunning(*window, 0));
  EXPECT_EQ(driver.ModalsOpened(), std::vector<int>{IDD_REVIEW});
}

// An Ordering question on show has its answer rearranged for the buttons;
// the review finds it by the stored question's identity, and the file keeps
// the stored letters.
TEST_F(ReviewWindowTest, FindsAnOrderingQuestionThatIsOnShow) {
  StartAfter({{QuestionKind::Ordering, kMinute, false}});
  window->Store().Head(QuestionKind::Ordering)->askFlag = 1;
  window->Store().RecountAskable();
  int draw = 0;
  do Draw(QuestionKind::Ordering);
  while (++draw < 20 && window->CurrentQuiz().Current().answer == "cadb");
  ASSERT_NE(window->CurrentQuiz().Current().answer, "cadb");
  Answer(QuestionKind::Ordering, true);  // right this time: Correct=1 clears the flag
  ASSERT_EQ(Askable(), std::vector<QuestionKind>{});
  ASSERT_TRUE(Review(0));
  EXPECT_EQ(Askable(), std::vector<QuestionKind>{QuestionKind::Ordering});
  EXPECT_FALSE(window->CurrentQuiz().HasQuestion());
  ASSERT_TRUE(driver.RequestClose(*window));
  EXPECT_NE(folder.Read("kvz/pc.kvz").find("アニメ＆ゲーム,順番当て,順,い,ろ,は,に,cadb,1\r\n"),
            std::string::npos);
}

// The statistics window opened while a missed Ordering question is still on
// show, its answer rearranged for the buttons, names it by its text.
TEST_F(HistoryWindowTest, StatisticsFindTheOrderingQuestionOnShow) {
  Start();
  int draw = 0;
  do Draw(QuestionKind::Ordering);
  while (++draw < 20 && window->CurrentQuiz().Current().answer == "cadb");
  ASSERT_NE(window->CurrentQuiz().Current().answer, "cadb");
  Answer(QuestionKind::Ordering, false);
  ASSERT_TRUE(window->CurrentQuiz().HasQuestion());
  driver.SetMainWindow(window.get());
  std::string weakest;
  driver.ScriptModal([&](CDialog& statistics) {
    ASSERT_EQ(statistics.TemplateId(), IDD_STATISTICS);
    CListCtrl list;
    CDataExchange dx(&statistics);
    DDX_Control(&dx, IDC_STAT_WEAKEST, list);
    if (list.GetItemCount() > 0) weakest = list.GetItemText(0, 0);
    EXPECT_TRUE(driver.Click(statistics, IDCANCEL));
  });
  ASSERT_TRUE(driver.MenuCommand(*window, ID_STATISTICS));
  EXPECT_EQ(weakest, "順");
}

// Extra genres are numbered in file order, and the close saves the file
// grouped by kind: the next run numbers 時事 and 歴史 the other way round,
// and the statistics still name each answer's genre as it was played.
TEST_F(HistoryWindowTest, StatisticsNameExtraGenresAfterASaveThatRenumbersThem) {
  Start("時事,四択,問,甲,乙,丙,丁,1,1\r\n歴史,○×,地球は丸い,○,1\r\n");
  Draw(QuestionKind::FourChoice);
  Answer(QuestionKind::FourChoice, true);
  Draw(QuestionKind::TrueFalse);
  Answer(QuestionKind::TrueFalse, false);
  ASSERT_TRUE(driver.RequestClose(*window));
  ASSERT_EQ(folder.Read("kvz/pc.kvz"), "歴史,○×,地球は丸い,○,1\r\n時事,四択,問,甲,乙,丙,丁,1,0\r\n");
  Restart();
  driver.SetMainWindow(window.get());
  std::vector<std::string> genres;  // name and share right of each row
  driver.ScriptModal([&](CDialog& statistics) {
    CListCtrl list;
    CDataExchange dx(&statistics);
    DDX_Control(&dx, IDC_STAT_GENRES, list);
    for (int row = 0; row < list.GetItemCount(); ++row)
      genres.push_back(list.GetItemText(row, 0) + " " + list.GetItemText(row, 2));
    EXPECT_TRUE(driver.Click(statistics, IDCANCEL));
  });
  ASSERT_TRUE(driver.MenuCommand(*window, ID_STATISTICS));
  std::sort(genres.begin(), genres.end());
  EXPECT_EQ(genres, (std::vector<std::string>{"時事 100.0%", "歴史 0.0%"}));
}

// A review reads: with no history it says so and makes none, and a history
// that a past run left gets no -wal or -shm file beside it.
TEST_F(ReviewWindowTest, CreatesNoFile) {
  Start();
  ASSERT_TRUE(Review(3));
  ASSERT_EQ(driver.MessageBoxes().size(), 1u);
  EXPECT_EQ(driver.MessageBoxes()[0].text, "解答の履歴はまだありません。出題フラグはそのままです");
  EXPECT_EQ(folder.Files(), (std::vector<std::string>{"TAVREL.ini", "kvz/pc.kvz"}));
  window.reset();
  StartAfter({{QuestionKind::TrueFalse, kMinute, false}});
  ASSERT_TRUE(Review(3));
  EXPECT_EQ(Askable(), std::vector<QuestionKind>{QuestionKind::TrueFalse});
  EXPECT_EQ(folder.Files(), (std::vector<std::string>{"TAVREL.ini", "kvz/history.sqlite3", "kvz/pc.kvz"}));
}

// The cause on the second line of a message: "読み込みに失敗しました\nkvz/history.sqlite3: <cause>".
std::string CauseIn(const std::string& message) {
  const size_t line = message.find('\n') + 1;
  const size_t from = message.find(": ", line) + 2;
  return message.substr(from, message.find('\n', from) - from);
}

// One fault reads the same wherever it is met: the message of the play, of a
// review and of the statistics window give the same cause, in words.
TEST_F(ReviewWindowTest, PlayReviewAndStatisticsGiveTheSameCause) {
  const struct {
    const char* name;
    std::function<void(const std::string&)> spoil;  // given the native path
    const char* cause;
  } cases[] = {
      {"not_a_database", [](const std::string& path) { std::ofstream(path) << std::string(512, 'x'); },
       "SQLite のデータベースではありません"},
      {"a_table_with_other_columns",
       [](const std::string& path) {
         HistoryDatabase(path).Rows("CREATE TABLE answers(day TEXT, score INTEGER); PRAGMA user_version=1");
       },
       "表の形が TAVREL の解答の履歴と違います"},
      {"a_newer_version",
       [](const std::string& path) { HistoryDatabase(path).Rows("PRAGMA user_version=7"); },
       "新しい版の TAVREL が作った形式です（形式 7）。このままにしておきます"},
      {"a_folder", [](const std::string& path) { fs::create_directories(path + "/x"); }, "フォルダです"},
  };
  fs::create_directories(folder.Native() + "/kvz");
  for (const auto& c : cases) {
    window.reset();
    ForgetHistory();
    c.spoil(HistoryPath());
    Start();
    const size_t said = driver.MessageBoxes().size();
    Draw(QuestionKind::TrueFalse);
    Answer(QuestionKind::TrueFalse, true);
    ASSERT_TRUE(Review(3)) << c.name;
    std::string statistics;
    driver.ScriptModal([&](CDialog& dialog) {
      statistics = driver.Text(dialog, IDC_STAT_EMPTY);
      EXPECT_TRUE(driver.Click(dialog, IDCANCEL));
    });
    ASSERT_TRUE(driver.MenuCommand(*window, ID_STATISTICS)) << c.name;
    ASSERT_EQ(driver.MessageBoxes().size(), said + 2) << c.name;
    EXPECT_EQ(CauseIn(driver.MessageBoxes()[said].text), c.cause) << c.name;
    EXPECT_EQ(CauseIn(driver.MessageBoxes()[said + 1].text), c.cause) << c.name;
    EXPECT_EQ(CauseIn(statistics), c.cause) << c.name;
  }
}

TEST_F(ReviewWindowTest, AHistoryThatCannotBeReadIsSaid) {
  Start();
  window->Store().Head(QuestionKind::TrueFalse)->askFlag = 0;
  window->Store().RecountAskable();
  fs::create_directories(HistoryPath() + "/x");
  ASSERT_TRUE(Review(3));
  ASSERT_EQ(driver.MessageBoxes().size(), 1u);
  EXPECT_EQ(driver.MessageBoxes()[0].text,
            "解答の履歴を読み込めませんでした\nkvz/history.sqlite3: フォルダです");
  EXPECT_EQ(window->Store().Head(QuestionKind::TrueFalse)->askFlag, 0);
}

}  // namespace
