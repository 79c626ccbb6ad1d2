// Due flags in the main window, on the test clock with a history written
// beforehand: the flags set at the start and by 今日の予定, what a judgement does
// to a flag, the split of 「残り」, and a history that is missing or cannot be read.
#include <filesystem>
#include <string>
#include <vector>

#include "store/QuestionIdentity.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/HistoryFile.h"

namespace {

const int64_t kNow = 1718000000000;  // 2024-06-10 06:13:20 UTC
const int64_t kDay = 24 * 3600 * 1000;

// Ask flags: ○× 0, 四択 0, 連想 1, 四文字言葉 0, 順番当て 1.
const std::string kQuestions =
    "雑学,○×,地球は丸い,○,0\r\n"
    "学問,四択,問,甲,乙,丙,丁,1,0\r\n"
    "スポーツ,連想,赤\\$\\$\\#,日本,韓国,中国,台湾,0,1\r\n"
    "芸能,四文字言葉,熟語,一二三四五六七八九十,一二三四,0\r\n"
    "アニメ＆ゲーム,順番当て,順,い,ろ,は,に,cadb,1\r\n";

// One right answer each, a while ago. The chance of recall now: 30 and 40
// days ago about 65 % (due at any target), 12 days ago 76 % (due at 80 %, not
// at 70 %), 5 days ago 84 % (due at 90 %, not at 80 %). 順番当て was never
// answered, and one answered question is no longer in the set.
struct Earlier {
  QuestionKind kind;
  int64_t ago;
};
const std::vector<Earlier> kEarlier = {
    {QuestionKind::TrueFalse, 30 * kDay},
    {QuestionKind::FourChoice, 40 * kDay},
    {QuestionKind::Association, 12 * kDay},
    {QuestionKind::FourCharWord, 5 * kDay},
};
const int64_t kDeletedQuestion = 123456789;

const std::string kOn = "Correct=0\r\nAskBeforeForgetting=1\r\n";
const std::string kOff = "Correct=0\r\n";

class DueFlagsWindowTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    driver.SetWallClock(kNow);
  }

  std::string HistoryPath() const { return folder.Native() + "/kvz/history.sqlite3"; }

  // Starts with `settings` after a history of kEarlier.
  void StartAfterHistory(const std::string& settings) {
    Start(kQuestions, kOff);  // to learn the identities
    std::vector<::Answer> answers = {{kNow - 30 * kDay, kDeletedQuestion, 0, 3, true, 3000}};
    for (const Earlier& e : kEarlier)
      answers.push_back({kNow - e.ago, static_cast<int64_t>(IdentityOf(e.kind)),
                         static_cast<uint8_t>(KindNumber(e.kind)), 0, true, 3000});
    window.reset();
    HistoryFile(HistoryPath()).Add(answers);
    Start(kQuestions, settings);
  }

  uint64_t IdentityOf(QuestionKind kind) {
    const QuestionRecord* record = window->Store().Head(kind);
    return QuestionIdentity(*record, window->Store().GenreName(record->genre));
  }
  // The ask flags, by kind in kind order: "01101".
  std::string Flags() {
    std::string flags;
    for (QuestionKind kind : kKinds) flags += window->Store().Head(kind)->askFlag ? '1' : '0';
    return flags;
  }
  // The flags as the close box saved them.
  std::string SavedFlags() {
    const std::string file = folder.Read("kvz/pc.kvz");
    std::string flags;
    for (size_t end = file.find("\r\n"); end != std::string::npos; end = file.find("\r\n", end + 2))
      flags += file[end - 1];
    return flags;
  }
  bool PlanFromMenu() { return driver.MenuCommand(*window, ID_TODAYS_PLAN); }
};

// Off, nothing changes; on, the due questions of the set get their flags, the
// question label says how many (no box in the way), 「残り」 tells due and new
// apart, and the close box saves the flags.
TEST_F(DueFlagsWindowTest, AtTheStartTheDueQuestionsAreFlagged) {
  const struct {
    const char* name;
    std::string settings;
    const char* flags;  // ○×, 四択, 連想, 四文字言葉, 順番当て
    const char* said;
    const char* remaining;
  } cases[] = {
      {"off", kOff, "00101", "", "残り 2 問"},
      {"on_at_90_percent", kOn, "11111",
       "忘れかけている 4 問のうち、3 問に出題フラグを付けました（1 問は付いたままでした）",
       "残り 5 問\n復習 4・新規 1"},
      {"on_at_80_percent", kOn + "TargetRetention=80\r\n", "11101",
       "忘れかけている 3 問のうち、2 問に出題フラグを付けました（1 問は付いたままでした）",
       "残り 4 問\n復習 3・新規 1"},
      {"on_at_70_percent", kOn + "TargetRetention=70\r\n", "11101",
       "忘れかけている 2 問に出題フラグを付けました", "残り 4 問\n復習 2・新規 1"},
  };
  for (const auto& c : cases) {
    window.reset();
    std::filesystem::remove_all(folder.Native() + "/kvz");
    StartAfterHistory(c.settings);
    EXPECT_EQ(Flags(), c.flags) << c.name;
    EXPECT_EQ(Text(IDC_QUESTION_LABEL), c.said) << c.name;
    EXPECT_EQ(Text(IDC_REMAINING_LABEL), c.remaining) << c.name;
    EXPECT_TRUE(driver.MessageBoxes().empty()) << c.name;
    ASSERT_TRUE(driver.RequestClose(*window)) << c.name;
    EXPECT_EQ(SavedFlags(), c.flags) << c.name;
  }
}

// The count stays in the question label until the first question replaces it.
TEST_F(DueFlagsWindowTest, TheFirstQuestionReplacesTheCount) {
  StartAfterHistory(kOn);
  ASSERT_NE(Text(IDC_QUESTION_LABEL), "");
  ASSERT_TRUE(driver.Click(*window, IDC_NEXT_QUESTION));
  EXPECT_EQ(Text(IDC_QUESTION_LABEL), "");
}

// While on, a right answer clears its flag whatever Correct says, and a wrong
// one keeps it; off, Correct=0 keeps both, as it always did. A judged
// question is due no longer, nor new.
TEST_F(DueFlagsWindowTest, ARightAnswerClearsTheFlagWhileOn) {
  const struct {
    const char* name;
    std::string settings;
    QuestionKind kind;
    bool rightly;
    int flag;
    const char* remaining;
  } cases[] = {
      {"on_due_right", kOn, QuestionKind::TrueFalse, true, 0, "残り 0 問\n復習 0・新規 0"},
      {"on_due_wrong", kOn, QuestionKind::TrueFalse, false, 1, "残り 1 問\n復習 0・新規 0"},
      {"on_new_wrong", kOn, QuestionKind::Ordering, false, 1, "残り 1 問\n復習 0・新規 0"},
      {"on_new_right", kOn, QuestionKind::Ordering, true, 0, "残り 0 問\n復習 0・新規 0"},
      {"off_right", kOff, QuestionKind::TrueFalse, true, 1, "残り 1 問"},
      {"off_with_correct_right", "Correct=1\r\n", QuestionKind::TrueFalse, true, 0, "残り 0 問"},
  };
  for (const auto& c : cases) {
    window.reset();
    std::filesystem::remove_all(folder.Native() + "/kvz");
    StartAfterHistory(c.settings);
    Draw(c.kind);  // the only question marked for asking
    Answer(c.kind, c.rightly);
    EXPECT_EQ(window->Store().Head(c.kind)->askFlag, c.flag) << c.name;
    EXPECT_EQ(Text(IDC_REMAINING_LABEL), c.remaining) << c.name;
  }
}

// 今日の予定 plans again through the recording connection: what was answered
// right since is due no longer. Off, it says how to turn it on and changes nothing.
TEST_F(DueFlagsWindowTest, TodaysPlanFromTheMenu) {
  StartAfterHistory(kOff);
  ASSERT_TRUE(PlanFromMenu());
  ASSERT_EQ(driver.MessageBoxes().size(), 1u);
  EXPECT_EQ(driver.MessageBoxes()[0].text,
            "「忘れる前にもう一度出題する」は選ばれていません。設定 > 設定 "
            "で選ぶと、忘れかけている問題に出題フラグを付けます");
  EXPECT_EQ(Flags(), "00101");

  window.reset();
  std::filesystem::remove_all(folder.Native() + "/kvz");
  StartAfterHistory(kOn);
  Draw(QuestionKind::TrueFalse);
  Answer(QuestionKind::TrueFalse, true);  // recorded now: due no longer
  for (QuestionKind kind : kKinds) window->Store().Head(kind)->askFlag = 0;
  window->Store().RecountAskable();
  ASSERT_TRUE(PlanFromMenu());
  ASSERT_EQ(driver.MessageBoxes().size(), 2u);
  EXPECT_EQ(driver.MessageBoxes()[1].text, "忘れかけている 3 問に出題フラグを付けました");
  EXPECT_EQ(Flags(), "01110");
  EXPECT_EQ(Text(IDC_REMAINING_LABEL), "残り 3 問\n復習 3・新規 0");
}

// Turning due flags on in 設定, or changing their target while on, plans at
// once and says so; turning them off leaves the flags and drops the split.
TEST_F(DueFlagsWindowTest, TheSettingsDialogPlansWhenItTurnsThemOn) {
  StartAfterHistory(kOff);
  driver.SetMainWindow(window.get());
  const auto confirm = [&](int clicks, int targetEntry) {
    driver.ScriptModal([&, clicks, targetEntry](CDialog& settings) {
      for (int k = 0; k < clicks; ++k) EXPECT_TRUE(driver.Click(settings, IDC_DUE_FLAGS));
      if (targetEntry >= 0) {
        EXPECT_TRUE(driver.SelectComboEntry(settings, IDC_TARGET_RETENTION, targetEntry));
      }
      EXPECT_TRUE(driver.Click(settings, IDOK));
    });
    return driver.MenuCommand(*window, ID_SETTINGS);
  };
  ASSERT_TRUE(confirm(1, 0));  // on, at 70 %
  ASSERT_EQ(driver.MessageBoxes().size(), 1u);
  EXPECT_EQ(driver.MessageBoxes()[0].text, "忘れかけている 2 問に出題フラグを付けました");
  EXPECT_EQ(Flags(), "11101");
  ASSERT_TRUE(confirm(0, -1));  // nothing changed: no plan
  EXPECT_EQ(driver.MessageBoxes().size(), 1u);
  ASSERT_TRUE(confirm(0, 10));  // 80 %
  ASSERT_EQ(driver.MessageBoxes().size(), 2u);
  EXPECT_EQ(driver.MessageBoxes()[1].text, "忘れかけている 3 問には、どれも出題フラグが付いています");
  ASSERT_TRUE(confirm(1, -1));  // off
  EXPECT_EQ(driver.MessageBoxes().size(), 2u);
  EXPECT_EQ(Flags(), "11101");
  EXPECT_EQ(Text(IDC_REMAINING_LABEL), "残り 4 問");
  EXPECT_NE(folder.Read("TAVREL.ini").find("AskBeforeForgetting=0\r\nTargetRetention=80\r\n"),
            std::string::npos);
}

// No history: nothing is due, every question is new, and no file is made.
// A history that cannot be read is said once, in a box, with its cause.
TEST_F(DueFlagsWindowTest, AMissingOrUnreadableHistory) {
  Start(kQuestions, kOn);
  EXPECT_EQ(Text(IDC_QUESTION_LABEL), "解答の履歴はまだありません。忘れかけている問題もありません");
  EXPECT_EQ(Text(IDC_REMAINING_LABEL), "残り 2 問\n復習 0・新規 2");
  ASSERT_TRUE(PlanFromMenu());
  ASSERT_EQ(driver.MessageBoxes().size(), 1u);
  EXPECT_EQ(driver.MessageBoxes()[0].text, "解答の履歴はまだありません。忘れかけている問題もありません");
  EXPECT_EQ(folder.Files(), (std::vector<std::string>{"TAVREL.ini", "kvz/pc.kvz"}));

  window.reset();
  std::filesystem::create_directories(HistoryPath() + "/x");
  Start(kQuestions, kOn);
  ASSERT_EQ(driver.MessageBoxes().size(), 2u);
  EXPECT_EQ(driver.MessageBoxes()[1].text,
            "解答の履歴を読み込めませんでした\nkvz/history.sqlite3: フォルダです");
  EXPECT_EQ(Text(IDC_QUESTION_LABEL), "");
  EXPECT_EQ(Text(IDC_REMAINING_LABEL), "残り 2 問");
  EXPECT_EQ(Flags(), "00101");
}

}  // namespace
