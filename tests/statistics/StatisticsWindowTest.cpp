// The statistics window on a history: the figures, tables and charts of each
// period as shown, a history of one answer, the learning tab and the fit of
// the memory model, the window on a missing, empty or unreadable history, and
// the main window's menu item that opens it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

#include "app/MainWindow.h"
#include "history/FittedParameters.h"
#include "platform/base/ProgramPath.h"
#include "platform/ui/CChartCtrl.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CListCtrl.h"
#include "res/ResourceIds.h"
#include "statistics/StatisticsWindow.h"
#include "store/QuestionIdentity.h"
#include "store/QuestionKind.h"
#include "tests/history/HistoryDatabase.h"
#include "tests/support/HistoryFile.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TimeZone.h"
#include "tests/support/WindowTest.h"

namespace {

constexpr int64_t kHour = 3600 * 1000;
constexpr int64_t kDay = 24 * kHour;
constexpr int64_t kJune15 = 1718377200000;  // 2024-06-15 00:00 in Tokyo
constexpr int64_t kNow = kJune15 + 12 * kHour;
constexpr double kTarget = 0.9;

using Rows = std::vector<std::vector<std::string>>;
const Rows kNoneMissed = {{"この期間に間違えた問題はありません", "", "", "", ""}};

const int kFigures[] = {IDC_STAT_SUMMARY, IDC_STAT_KINDS,   IDC_STAT_GENRES,
                        IDC_STAT_DAILY,   IDC_STAT_WEAKEST, IDC_STAT_TIMES};
constexpr int kStudyTab = 4;
constexpr UINT_PTR kStudyReadTimer = 2;
const char kReading[] = "読み込んでいます…";
// The learning tab's controls that show whatever the history.
const int kStudyFigures[] = {IDC_STAT_DUE_CHART,    IDC_STAT_STAGES, IDC_STAT_DUE_REVIEWS,
                             IDC_STAT_BUZZ_CAPTION, IDC_STAT_FIT,    IDC_STAT_FIT_RESULT};
const int kBuzzFigures[] = {IDC_STAT_BUZZ_KINDS, IDC_STAT_BUZZ_GENRES, IDC_STAT_BUZZ_WEEKS};

std::optional<std::string> TextOf(int64_t identity) {
  static const std::map<int64_t, std::string> texts = {{101, "地球は丸い"}, {102, "問 二行目"}};
  const auto found = texts.find(identity);
  return found == texts.end() ? std::nullopt : std::optional<std::string>(found->second);
}

Answer A(int64_t at, int64_t question, QuestionKind kind, int genre, bool correct, uint32_t ms) {
  return {at, question, static_cast<uint8_t>(KindNumber(kind)), static_cast<uint8_t>(genre), correct, ms};
}

const std::vector<Answer> kHistory = {
    A(kJune15 - 40 * kDay, 999, QuestionKind::Ordering, 0, true, 65000),  // no longer in the store
    A(kJune15 - 10 * kDay, 102, QuestionKind::FourChoice, 9, false,
      2000),  // a genre the store has no name for
    A(kJune15 + 9 * kHour, 101, QuestionKind::TrueFalse, 3, true, 1500),
    A(kJune15 + 9 * kHour + 60000, 102, QuestionKind::FourChoice, 3, false, 4000),
};

class StatisticsWindowTest : public WindowTest {
 protected:
  std::string HistoryPath() const { return m_folder.ProgramPathOf("kvz\\history.sqlite3"); }
  std::string NativePath() const { return ProgramPath::ToNative(HistoryPath()); }

  void Record(const std::vector<Answer>& answers) {
    std::filesystem::create_directories(m_folder.Native() + "/kvz");
    HistoryFile(NativePath()).Add(answers);
  }

  void Open(int64_t now = kNow) {
    m_window = std::make_unique<StatisticsWindow>(HistoryPath(), m_store, TextOf, now, kTarget);
    ASSERT_TRUE(driver.Open(*m_window));
    CDataExchange dx(m_window.get());
    DDX_Control(&dx, IDC_STAT_KINDS, m_kinds);
    DDX_Control(&dx, IDC_STAT_GENRES, m_genres);
    DDX_Control(&dx, IDC_STAT_WEAKEST, m_weakest);
    DDX_Control(&dx, IDC_STAT_DAILY, m_daily);
    DDX_Control(&dx, IDC_STAT_TIMES, m_times);
    DDX_Control(&dx, IDC_STAT_STAGES, m_stages);
    DDX_Control(&dx, IDC_STAT_DUE_CHART, m_forecast);
  }

  // A ○× question of 雑学 in the store; gives its identity.
  int64_t AddQuestion(const char* text) {
    auto record = std::make_unique<QuestionRecord>();
    record->genre = 3;
    record->text = CopyText(text);
    record->answer = CopyText("○");
    const auto identity = static_cast<int64_t>(QuestionIdentity(*record, m_store.GenreName(3)));
    m_store.InsertAtHead(std::move(record));
    return identity;
  }

  bool Visible(int id) { return driver.Look(*m_window, id).visible; }

  bool SaysReading() { return Visible(IDC_STAT_EMPTY) && driver.Text(*m_window, IDC_STAT_EMPTY) == kReading; }

  // Moves the test clock until the learning tab's read has ended and the
  // window has taken what it gave.
  void WaitForTheStudyRead() {
    for (int poll = 0; poll < 6000 && driver.TimerRunning(*m_window, kStudyReadTimer); ++poll) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      driver.Advance(20);
    }
    ASSERT_FALSE(driver.TimerRunning(*m_window, kStudyReadTimer)) << "the read did not end within a minute";
  }

  void ChooseTheLearningTab() {
    ASSERT_TRUE(driver.SelectTab(*m_window, IDC_STAT_PERIODS, kStudyTab));
    WaitForTheStudyRead();
  }

  // Moves the test clock until the fit's thread has ended and the window has
  // taken its result: the button is enabled again.
  void WaitForTheFit() {
    for (int poll = 0; poll < 6000 && !driver.Look(*m_window, IDC_STAT_FIT).enabled; ++poll) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      driver.Advance(100);
    }
    ASSERT_TRUE(driver.Look(*m_window, IDC_STAT_FIT).enabled) << "the fit did not end within a minute";
  }

  static Rows RowsOf(const CListCtrl& list) {
    Rows rows;
    for (int row = 0; row < list.GetItemCount(); ++row) {
      rows.emplace_back();
      for (int column = 0; column < list.GetColumnCount(); ++column)
        rows.back().push_back(list.GetItemText(row, column));
    }
    return rows;
  }

  std::string Summary() { return driver.Text(*m_window, IDC_STAT_SUMMARY); }

  TimeZone m_zone{"Asia/Tokyo"};
  TempFolder m_folder;
  QuestionStore m_store;
  std::unique_ptr<StatisticsWindow> m_window;
  CListCtrl m_kinds, m_genres, m_weakest, m_stages;
  CChartCtrl m_daily, m_times, m_forecast;
};

TEST_F(StatisticsWindowTest, AllTimeComesFirstWithItsFiguresTablesAndCharts) {
  Record(kHistory);
  Open();
  EXPECT_EQ(driver.Caption(*m_window), "統計");
  EXPECT_FALSE(driver.Look(*m_window, IDC_STAT_EMPTY).visible);
  for (int id : kFigures) EXPECT_TRUE(driver.Look(*m_window, id).visible) << id;
  EXPECT_EQ(Summary(), "回答 4 問　正解率 50.0%　解答時間の中央値 3.0 秒");
  EXPECT_EQ(RowsOf(m_kinds), (Rows{{"○×", "1", "100.0%", "1.5 秒"},
                                   {"四択", "2", "0.0%", "3.0 秒"},
                                   {"連想", "0", "-", "-"},
                                   {"四文字言葉", "0", "-", "-"},
                                   {"順番当て", "1", "100.0%", "65.0 秒"}}));
  // In the order the history first met them; an old genre number that no
  // question names any more has no name.
  EXPECT_EQ(RowsOf(m_genres), (Rows{{"アニメ＆ゲーム", "1", "100.0%", "65.0 秒"},
                                    {"（不明）", "1", "0.0%", "2.0 秒"},
                                    {"雑学", "2", "50.0%", "2.8 秒"}}));
  EXPECT_EQ(RowsOf(m_weakest), (Rows{{"問 二行目", "四択", "2", "2", "3.0 秒"}}));  // only those missed
  // 41 days, from the first answer's on.
  const std::vector<std::string> days = m_daily.GetCategories();
  ASSERT_EQ(days.size(), 41u);
  EXPECT_EQ(days.front(), "5/6");
  EXPECT_EQ(days.back(), "6/15");
  ASSERT_EQ(m_daily.GetSeriesCount(), 2);
  const std::vector<double> answered = m_daily.GetSeriesValues(0);
  const std::vector<double> shares = m_daily.GetSeriesValues(1);
  EXPECT_EQ(answered.front(), 1);
  EXPECT_EQ(answered[30], 1);
  EXPECT_EQ(answered.back(), 2);
  EXPECT_EQ(shares.front(), 100);
  EXPECT_EQ(shares[30], 0);
  EXPECT_EQ(shares.back(), 50);
  EXPECT_TRUE(std::isnan(shares[1]));  // a day without answers has no share
  EXPECT_EQ(m_times.GetCategories(), (std::vector<std::string>{"0-1", "1-2", "2-3", "3-5", "5-7", "7-10",
                                                               "10-15", "15-20", "20-30", "30-60", "60-"}));
  EXPECT_EQ(m_times.GetSeriesValues(0), (std::vector<double>{0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1}));
}

TEST_F(StatisticsWindowTest, EachTabShowsItsPeriod) {
  Record(kHistory);
  Open();
  ASSERT_TRUE(driver.SelectTab(*m_window, IDC_STAT_PERIODS, 0));
  EXPECT_EQ(Summary(), "回答 2 問　正解率 50.0%　解答時間の中央値 2.8 秒");
  EXPECT_EQ(RowsOf(m_genres), (Rows{{"雑学", "2", "50.0%", "2.8 秒"}}));
  EXPECT_EQ(m_daily.GetCategories().size(), 30u);
  ASSERT_TRUE(driver.SelectTab(*m_window, IDC_STAT_PERIODS, 2));
  EXPECT_EQ(Summary(), "回答 3 問　正解率 33.3%　解答時間の中央値 2.0 秒");
  ASSERT_TRUE(driver.SelectTab(*m_window, IDC_STAT_PERIODS, 3));
  EXPECT_EQ(Summary(), "回答 4 問　正解率 50.0%　解答時間の中央値 3.0 秒");
  EXPECT_EQ(m_daily.GetCategories().size(), 41u);
}

TEST_F(StatisticsWindowTest, APeriodWithoutAnswersSaysSoAndKeepsItsTablesReadable) {
  Record(kHistory);
  Open(kNow + 2 * kDay);
  ASSERT_TRUE(driver.SelectTab(*m_window, IDC_STAT_PERIODS, 0));
  EXPECT_EQ(Summary(), "この期間の回答はありません");
  EXPECT_EQ(RowsOf(m_kinds).size(), 5u);
  EXPECT_EQ(RowsOf(m_kinds)[0], (std::vector<std::string>{"○×", "0", "-", "-"}));
  EXPECT_TRUE(RowsOf(m_genres).empty());
  EXPECT_EQ(RowsOf(m_weakest), kNoneMissed);
  EXPECT_EQ(m_times.GetSeriesValues(0), std::vector<double>(11, 0));
  EXPECT_EQ(m_daily.GetSeriesValues(0).back(), 0);
}

TEST_F(StatisticsWindowTest, OneAnswer) {
  Record({A(kNow - kHour, 101, QuestionKind::TrueFalse, 3, true, 4321)});
  Open();
  EXPECT_EQ(Summary(), "回答 1 問　正解率 100.0%　解答時間の中央値 4.3 秒");
  const std::vector<std::string> days = m_daily.GetCategories();
  ASSERT_EQ(days.size(), 30u);
  EXPECT_EQ(days.front(), "5/17");
  EXPECT_EQ(days.back(), "6/15");
  std::vector<double> answered(30, 0);
  answered.back() = 1;
  EXPECT_EQ(m_daily.GetSeriesValues(0), answered);
  const std::vector<double> shares = m_daily.GetSeriesValues(1);
  EXPECT_EQ(shares.back(), 100);
  EXPECT_TRUE(std::isnan(shares.front()));
  EXPECT_EQ(RowsOf(m_weakest), kNoneMissed);
}

// Counts of ten thousand and more, a long genre name and long times: each
// caption and text shows whole in its column.
TEST_F(StatisticsWindowTest, ColumnsFitTheirWidestTexts) {
  std::vector<Answer> answers;
  for (int i = 0; i < 12345; ++i)
    answers.push_back(
        A(kNow - kHour - i, 102, QuestionKind::FourChoice, i % 2 ? 3 : 200, i % 3 == 0, 123456));
  Record(answers);
  Open();
  ASSERT_EQ(RowsOf(m_weakest), (Rows{{"問 二行目", "四択", "8,230", "12,345", "123.5 秒"}}));
  for (int id : {IDC_STAT_KINDS, IDC_STAT_GENRES, IDC_STAT_WEAKEST})
    EXPECT_EQ(driver.CutTexts(*m_window, id), std::vector<std::string>{}) << id;
}

// Question 1 right ten and five days ago (learning, its second answer a due
// review), 2 missed an hour ago (forgotten), 3 never answered (new); 999,
// no longer in the set, missed twenty days ago and an hour ago.
TEST_F(StatisticsWindowTest, TheLearningTabShowsWhatFallsDueStagesAndDueReviews) {
  const int64_t first = AddQuestion("一"), second = AddQuestion("二");
  AddQuestion("三");
  Record({A(kNow - 20 * kDay, 999, QuestionKind::TrueFalse, 3, false, 3000),
          A(kNow - 10 * kDay, first, QuestionKind::TrueFalse, 3, true, 3000),
          A(kNow - 5 * kDay, first, QuestionKind::TrueFalse, 3, true, 3000),
          A(kNow - kHour, 999, QuestionKind::TrueFalse, 3, false, 3000),
          A(kNow - kHour, second, QuestionKind::TrueFalse, 3, false, 3000)});
  Open();
  for (int id : kStudyFigures) EXPECT_FALSE(Visible(id)) << id;
  ChooseTheLearningTab();
  EXPECT_FALSE(Visible(IDC_STAT_EMPTY));
  for (int id : kFigures) EXPECT_FALSE(Visible(id)) << id;
  for (int id : kStudyFigures) EXPECT_TRUE(Visible(id)) << id;
  EXPECT_EQ(RowsOf(m_stages), (Rows{{"新規", "1"}, {"学習中", "1"}, {"定着", "0"}, {"忘却", "1"}}));
  EXPECT_EQ(driver.Text(*m_window, IDC_STAT_DUE_REVIEWS),
            "期限が来た復習の正解率（30日間）\n50.0%（2 回中 1 回）　目標 90%");
  const std::vector<std::string> days = m_forecast.GetCategories();
  ASSERT_EQ(days.size(), 30u);
  EXPECT_EQ(days.front(), "6/15");
  EXPECT_EQ(days.back(), "7/14");
  const std::vector<double> due = m_forecast.GetSeriesValues(0);
  EXPECT_EQ(due.front(), 1);  // question 2; 999 is no question of the set
  EXPECT_EQ(std::accumulate(due.begin(), due.end(), 0.0), 2);
  // Rows from before the buzz point was kept: none known.
  EXPECT_EQ(driver.Text(*m_window, IDC_STAT_BUZZ_CAPTION),
            "正解したときに表示されていた問題文の割合は、まだ記録されていません");
  for (int id : kBuzzFigures) EXPECT_FALSE(Visible(id)) << id;
  EXPECT_FALSE(driver.Look(*m_window, IDC_STAT_FIT).enabled);
  EXPECT_EQ(driver.Text(*m_window, IDC_STAT_FIT_RESULT),
            "記憶モデルの調整には 100 問以上で 1,000 回以上の回答が要ります（いまは 3 問で 5 回）");
  EXPECT_FALSE(Visible(IDC_STAT_FIT_PROGRESS));
  ASSERT_TRUE(driver.SelectTab(*m_window, IDC_STAT_PERIODS, 0));
  for (int id : kFigures) EXPECT_TRUE(Visible(id)) << id;
  for (int id : kStudyFigures) EXPECT_FALSE(Visible(id)) << id;
}

// The read runs beside the window: until the window takes what it gave (on
// its timer) the learning tab says so and the other tabs show their figures;
// a read that ends while another tab is chosen leaves that tab as it is.
TEST_F(StatisticsWindowTest, TheOtherTabsAnswerWhileTheLearningTabIsRead) {
  Record(kHistory);
  Open();
  ASSERT_TRUE(driver.SelectTab(*m_window, IDC_STAT_PERIODS, kStudyTab));
  EXPECT_TRUE(SaysReading());
  for (int id : kFigures) EXPECT_FALSE(Visible(id)) << id;
  for (int id : kStudyFigures) EXPECT_FALSE(Visible(id)) << id;
  ASSERT_TRUE(driver.SelectTab(*m_window, IDC_STAT_PERIODS, 0));
  EXPECT_FALSE(Visible(IDC_STAT_EMPTY));
  for (int id : kFigures) EXPECT_TRUE(Visible(id)) << id;
  EXPECT_EQ(Summary(), "回答 2 問　正解率 50.0%　解答時間の中央値 2.8 秒");
  WaitForTheStudyRead();
  for (int id : kFigures) EXPECT_TRUE(Visible(id)) << id;
  for (int id : kStudyFigures) EXPECT_FALSE(Visible(id)) << id;
  ASSERT_TRUE(driver.SelectTab(*m_window, IDC_STAT_PERIODS, kStudyTab));
  EXPECT_FALSE(Visible(IDC_STAT_EMPTY));
  for (int id : kStudyFigures) EXPECT_TRUE(Visible(id)) << id;
  EXPECT_EQ(driver.Text(*m_window, IDC_STAT_FIT_RESULT),
            "記憶モデルの調整には 100 問以上で 1,000 回以上の回答が要ります（いまは 3 問で 4 回）");
}

// 1,200 answers on 150 questions, each right every time at growing
// intervals: a player who remembers far better than the defaults predict.
std::vector<Answer> WellRemembered() {
  std::vector<Answer> answers;
  for (int64_t question = 1; question <= 150; ++question)
    for (int64_t days : {0, 1, 3, 7, 15, 30, 60, 120})
      answers.push_back(
          A(kNow - (121 - days) * kDay + question * 60000, question, QuestionKind::TrueFalse, 3, true, 3000));
  std::sort(answers.begin(), answers.end(),
            [](const Answer& a, const Answer& b) { return a.answeredAt < b.answeredAt; });
  return answers;
}

TEST_F(StatisticsWindowTest, TheFitRunsBesideTheWindowAndKeepsParametersThatBeatTheDefaults) {
  Record(WellRemembered());
  driver.SetWallClock(kNow);
  Open();
  ChooseTheLearningTab();
  EXPECT_EQ(driver.Text(*m_window, IDC_STAT_FIT_RESULT), "既定の記憶モデルを使っています");
  ASSERT_TRUE(driver.Click(*m_window, IDC_STAT_FIT));
  EXPECT_FALSE(driver.Look(*m_window, IDC_STAT_FIT).enabled);
  EXPECT_TRUE(Visible(IDC_STAT_FIT_PROGRESS));
  EXPECT_EQ(driver.Text(*m_window, IDC_STAT_FIT_RESULT), "調整しています。この画面を閉じると取りやめます");
  ASSERT_TRUE(driver.SelectTab(*m_window, IDC_STAT_PERIODS, 3));  // the window answers meanwhile
  EXPECT_FALSE(Visible(IDC_STAT_FIT_PROGRESS));
  ASSERT_TRUE(driver.SelectTab(*m_window, IDC_STAT_PERIODS, kStudyTab));
  WaitForTheFit();
  EXPECT_FALSE(Visible(IDC_STAT_FIT_PROGRESS));
  FittedParameters kept;
  ASSERT_TRUE(LoadFittedParameters(HistoryPath(), kept).Ok());
  ASSERT_TRUE(kept.fitted);
  EXPECT_LT(kept.fittedLoss, kept.defaultLoss);
  EXPECT_EQ(kept.fittedAt, kNow + driver.Clock());  // when the window took the result
  const std::string said = driver.Text(*m_window, IDC_STAT_FIT_RESULT);
  EXPECT_EQ(said.rfind("検証用の問題（5分の1）の対数損失: 既定 ", 0), 0u) << said;
  EXPECT_NE(said.find("\n調整した記憶モデルを保存しました。これからはこちらを使います"), std::string::npos)
      << said;
}

// A fit that wins but cannot be written says so with the file and the cause;
// the model in use stays the default one.
TEST_F(StatisticsWindowTest, AFitThatCannotBeKeptSaysWhy) {
  Record(WellRemembered());
  Open();
  ChooseTheLearningTab();
  ASSERT_TRUE(driver.Click(*m_window, IDC_STAT_FIT));
  std::filesystem::permissions(NativePath(), std::filesystem::perms(0444));
  WaitForTheFit();
  const std::string said = driver.Text(*m_window, IDC_STAT_FIT_RESULT);
  const std::string cause = "\n調整した記憶モデルを保存できませんでした\n" +
                            ProgramPath::ForDisplay(HistoryPath()) + ": 読み取り専用です";
  ASSERT_GT(said.size(), cause.size());
  EXPECT_EQ(said.substr(said.size() - cause.size()), cause) << said;
  FittedParameters kept;
  ASSERT_TRUE(LoadFittedParameters(HistoryPath(), kept).Ok());
  EXPECT_FALSE(kept.fitted);
}

TEST_F(StatisticsWindowTest, ClosingTheWindowCancelsTheFitAndKeepsNothing) {
  Record(WellRemembered());
  Open();
  ChooseTheLearningTab();
  ASSERT_TRUE(driver.Click(*m_window, IDC_STAT_FIT));
  driver.Advance(100);
  ASSERT_TRUE(driver.PressEscape(*m_window));
  EXPECT_TRUE(driver.Ended(*m_window));
  EXPECT_FALSE(driver.TimerRunning(*m_window, 1));
  m_window.reset();  // waits for the fit's thread
  EXPECT_EQ(HistoryDatabase(NativePath())
                .One("SELECT count(*) FROM sqlite_master WHERE name = 'fitted_parameters'"),
            "0");
}

// Closed while the read may still run: the window stops waiting for it, and
// its destruction waits for the worker, which touches nothing of the window.
TEST_F(StatisticsWindowTest, ClosingTheWindowWhileTheLearningTabIsReadEndsCleanly) {
  Record(WellRemembered());
  Open();
  ASSERT_TRUE(driver.SelectTab(*m_window, IDC_STAT_PERIODS, kStudyTab));
  EXPECT_TRUE(SaysReading());
  ASSERT_TRUE(driver.PressEscape(*m_window));
  EXPECT_TRUE(driver.Ended(*m_window));
  EXPECT_FALSE(driver.TimerRunning(*m_window, kStudyReadTimer));
  m_window.reset();
}

// What lies at the history's place, and what the window says instead of figures.
struct NoFiguresCase {
  const char* name;
  void (*make)(StatisticsWindowTest& test);
  std::string (*says)(const std::string& historyPath);
};

void PrintTo(const NoFiguresCase& c, std::ostream* os) { *os << c.name; }

class NoFigures : public StatisticsWindowTest, public ::testing::WithParamInterface<NoFiguresCase> {
 public:  // for the table's cases
  using StatisticsWindowTest::m_folder;
  using StatisticsWindowTest::NativePath;
  using StatisticsWindowTest::Record;
};

std::string NoHistory(const std::string&) { return "まだ記録がありません"; }

const NoFiguresCase kNoFigures[] = {
    {"missing_file", [](StatisticsWindowTest&) {}, NoHistory},
    {"no_answers", [](StatisticsWindowTest& t) { static_cast<NoFigures&>(t).Record({}); }, NoHistory},
    {"not_a_database",
     [](StatisticsWindowTest& t) {
       static_cast<NoFigures&>(t).m_folder.Write("kvz/history.sqlite3", "text");
     },
     [](const std::string& path) {
       return "読み込みに失敗しました\n" + ProgramPath::ForDisplay(path) +
              ": SQLite のデータベースではありません";
     }},
    {"a_folder",
     [](StatisticsWindowTest& t) {
       std::filesystem::create_directories(static_cast<NoFigures&>(t).NativePath());
     },
     [](const std::string& path) {
       return "読み込みに失敗しました\n" + ProgramPath::ForDisplay(path) + ": フォルダです";
     }},
};

TEST_P(NoFigures, TheWindowSaysWhyInsteadOfFigures) {
  GetParam().make(*this);
  Open();
  const std::string expected = GetParam().says(HistoryPath());
  for (int tab : {3, 0, kStudyTab, 2}) {
    ASSERT_TRUE(driver.SelectTab(*m_window, IDC_STAT_PERIODS, tab));
    EXPECT_TRUE(driver.Look(*m_window, IDC_STAT_EMPTY).visible);
    EXPECT_EQ(driver.Text(*m_window, IDC_STAT_EMPTY), expected);
    for (int id : kFigures) EXPECT_FALSE(driver.Look(*m_window, id).visible) << id;
    for (int id : kStudyFigures) EXPECT_FALSE(driver.Look(*m_window, id).visible) << id;
  }
  ASSERT_TRUE(driver.PressEscape(*m_window));
  EXPECT_TRUE(driver.Ended(*m_window));
}

INSTANTIATE_TEST_SUITE_P(StatisticsWindow, NoFigures, ::testing::ValuesIn(kNoFigures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StatisticsWindowTest, TheMainWindowsMenuOpensIt) {
  m_folder.Enter();
  m_folder.Write("kvz/pc.kvz", "雑学,○×,地球は丸い,○,1\r\n");
  MainWindow main(SettingsFile(m_folder.ProgramPathOf("TAVREL.ini")));
  ASSERT_TRUE(driver.Open(main));
  driver.SetMainWindow(&main);
  bool opened = false;
  driver.ScriptModal([&](CDialog& window) {
    opened = window.TemplateId() == IDD_STATISTICS;
    EXPECT_EQ(driver.Text(window, IDC_STAT_EMPTY), "まだ記録がありません");
    EXPECT_TRUE(driver.Click(window, IDCANCEL));
  });
  ASSERT_TRUE(driver.MenuCommand(main, ID_STATISTICS));
  EXPECT_TRUE(opened);
  EXPECT_FALSE(m_folder.Exists("kvz/history.sqlite3"));
}

}  // namespace
