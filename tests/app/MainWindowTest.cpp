// The main window as a user meets it, on the test clock: drawing and laying
// out questions, the read-out and the clock, judging, the advance, and the
// ways the window ends.
#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tests/app/MainWindowFixture.h"
#include "tests/support/Recoded.h"

namespace {

// Goes through every ordered pair from kKinds, including a kind after itself. Each pair leaves a
// wrongly answered layout behind, so the new draw must reset visibility, enabling and labels
// whatever came before.
TEST_F(MainWindowTest, LaysOutEachKindAfterAnyOther) {
  Start(kAllKinds);
  for (QuestionKind previous : kKinds) {
    for (QuestionKind kind : kKinds) {
      Draw(previous);
      // A wrong answer disables the wrong buttons (see JudgeTest), so the next draw must enable
      // them again.
      Answer(previous, false);  // leaves buttons disabled behind
      Draw(kind);
      // TrueFalse uses two wide buttons. FourCharWord uses none, since its ten small buttons stand
      // in for them. Every other kind uses all four.
      const int wideCount = kind == QuestionKind::TrueFalse ? 2 : kind == QuestionKind::FourCharWord ? 0 : 4;
      for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(Shown(kWide[k]), k < wideCount)
            << KindNumber(previous) << "->" << KindNumber(kind) << " " << k;
        if (k < wideCount) {
          EXPECT_TRUE(Enabled(kWide[k])) << KindNumber(previous) << "->" << KindNumber(kind) << " " << k;
        }
      }
      for (int k = 0; k < 10; ++k) EXPECT_EQ(Shown(IDC_SMALL0 + k), kind == QuestionKind::FourCharWord);
      // No clock has passed since the draw, so the read-out has not shown a character yet, and
      // nothing from the previous question remains.
      EXPECT_EQ(Text(IDC_QUESTION_LABEL), "");
      EXPECT_EQ(Text(IDC_INPUT_LABEL), "");
      EXPECT_EQ(Text(IDC_CORRECT_LABEL), "");
    }
  }
}

TEST_F(MainWindowTest, ShowsTheTextsAndGenreOfEachKind) {
  Start(kAllKinds);
  const struct {
    QuestionKind kind;
    const char* genre;
    int first, count;
    std::multiset<std::string> texts;
  } kinds[] = {
      {QuestionKind::TrueFalse, "雑学", IDC_ANSWER0, 2, {"○", "×"}},
      {QuestionKind::FourChoice, "学問", IDC_ANSWER0, 4, {"甲", "乙", "丙", "丁"}},
      {QuestionKind::Association, "スポーツ", IDC_ANSWER0, 4, {"日本", "韓国", "中国", "台湾"}},
      {QuestionKind::FourCharWord,
       "芸能",
       IDC_SMALL0,
       10,
       {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"}},
      {QuestionKind::Ordering, "アニメ＆ゲーム", IDC_ANSWER0, 4, {"い", "ろ", "は", "に"}},
  };
  // Texts are compared as multisets, so the order in which a draw places them on the buttons does
  // not matter.
  for (const auto& k : kinds) {
    Draw(k.kind);
    EXPECT_EQ(Text(IDC_GENRE_LABEL), k.genre);
    EXPECT_EQ(TextsOf(k.first, k.count), k.texts) << KindNumber(k.kind);
  }
}

TEST_F(MainWindowTest, RevealsTheTextAndRunsTheClock) {
  // The question is 50 'x's, a "\$" and "あ". The trace below runs 50 + 2500 + 1600 = 4150 ms,
  // which is the "4.15" the clock shows at the end.
  Start("雑学,○×," + std::string(50, 'x') + "\\$あ,○,1\r\n");
  // The clock starts 256 ms before it wraps, so it wraps during the x's. The final "4.15" shows
  // that elapsed time survives the wrap.
  driver.SetClock(0xFFFFFF00u);  // the millisecond clock wraps during the question
  Draw(QuestionKind::TrueFalse);
  driver.Advance(49);
  EXPECT_EQ(Text(IDC_QUESTION_LABEL), "");
  EXPECT_TRUE(driver.TimerRunning(*window, 0));
  driver.Advance(1);
  EXPECT_EQ(Text(IDC_QUESTION_LABEL), "x");
  EXPECT_EQ(Text(IDC_CLOCK_LABEL), "0.05");
  driver.Advance(50 * 50);  // the rest of the x's, broken at W = 41 bytes
  // At this point all 50 x's are shown: the first 41 on one line, then CRLF, then the remaining 9.
  EXPECT_EQ(Text(IDC_QUESTION_LABEL), std::string(41, 'x') + "\r\n" + std::string(9, 'x'));
  driver.Advance(1500 + 100);  // the pause, then あ
  EXPECT_EQ(Text(IDC_QUESTION_LABEL), std::string(41, 'x') + "\r\n" + std::string(9, 'x') + "あ");
  // Once the text is whole, timer 0 (the read-out) stops and timer 1 keeps the clock running.
  EXPECT_FALSE(driver.TimerRunning(*window, 0));
  EXPECT_TRUE(driver.TimerRunning(*window, 1));
  EXPECT_EQ(Text(IDC_CLOCK_LABEL), "4.15");
}

// The clock shows hundredths, cut rather than rounded: 12345 ms reads "12.34". After the next draw
// the old value stays until the first 10 ms have passed, so at 9 ms it still reads "12.34" and at
// 10 ms it reads "0.01".
TEST_F(MainWindowTest, ClockKeepsTheLastTimeUntilTenMillisecondsIntoTheNext) {
  Start(kTrueFalse);
  Draw(QuestionKind::TrueFalse);
  driver.Advance(12345);
  EXPECT_EQ(Text(IDC_CLOCK_LABEL), "12.34");
  driver.Click(*window, IDC_NEXT_QUESTION);
  driver.Advance(9);
  EXPECT_EQ(Text(IDC_CLOCK_LABEL), "12.34");
  driver.Advance(1);
  EXPECT_EQ(Text(IDC_CLOCK_LABEL), "0.01");
}

class JudgeTest : public MainWindowTest, public ::testing::WithParamInterface<KindAnswerCase> {};

TEST_P(JudgeTest, MarksTheAnswerPlaysItsSoundAndClearsTheFlag) {
  const KindAnswerCase& c = GetParam();
  Start(kAllKinds);
  Draw(c.kind);
  // After 20 ms only part of the text is on show. The check below proves that judging reveals the
  // whole text at once.
  driver.Advance(20);  // part of the text shown
  // Read before answering, because for Ordering the stored answer names the buttons as this draw
  // laid them out.
  const std::string rearranged = window->CurrentQuiz().Current().answer;
  Answer(c.kind, c.rightly);

  const char* const wholeTexts[] = {"地球は丸い", "問", "赤\r\n", "熟語", "順"};
  EXPECT_EQ(Text(IDC_QUESTION_LABEL), wholeTexts[KindNumber(c.kind)]);
  // Judging stops both the read-out timer and the clock timer and starts timer 2, the advance.
  EXPECT_FALSE(driver.TimerRunning(*window, 0));
  EXPECT_FALSE(driver.TimerRunning(*window, 1));
  EXPECT_TRUE(driver.TimerRunning(*window, 2));
  // Under kFastSettings (Sound=1), a right answer plays sound 0 and a wrong one plays sound 1.
  EXPECT_EQ(sounds.Paths(), std::vector<std::string>{c.rightly ? "sound\\0.wav" : "sound\\1.wav"});
  const QuestionRecord* record = window->Store().Head(c.kind);
  // kAllKinds has one record per kind, so Head is the drawn record. With Correct=1 only a right
  // answer clears its flag, and the kind's askable count drops from 1 to 0 with it.
  EXPECT_EQ(record->askFlag, c.rightly ? 0 : 1);
  EXPECT_EQ(window->Store().AskableCount(c.kind), c.rightly ? 0 : 1);

  switch (c.kind) {
    case QuestionKind::TrueFalse:
      // Whichever button was pressed, "○" stays enabled and "×" is disabled, so the right answer
      // can still be pressed.
      EXPECT_TRUE(Enabled(ButtonShowing("○")));
      EXPECT_FALSE(Enabled(ButtonShowing("×")));
      break;
    case QuestionKind::FourChoice:
    case QuestionKind::Association: {
      const std::string answer = c.kind == QuestionKind::FourChoice ? "乙" : "日本";
      for (int id : kWide) EXPECT_EQ(Enabled(id), Text(id) == answer) << Text(id);
      break;
    }
    case QuestionKind::FourCharWord:
      EXPECT_EQ(Text(IDC_INPUT_LABEL), c.rightly ? "一二三四" : "一二三十");
      EXPECT_EQ(Text(IDC_CORRECT_LABEL), "一二三四");
      // The small buttons stay shown and enabled after a FourCharWord judgement, unlike the wide
      // buttons of the other kinds.
      for (int k = 0; k < 10; ++k) EXPECT_TRUE(Shown(IDC_SMALL0 + k) && Enabled(IDC_SMALL0 + k));
      break;
    case QuestionKind::Ordering: {
      std::string pressed = rearranged;
      if (!c.rightly) std::reverse(pressed.begin(), pressed.end());
      EXPECT_EQ(Text(IDC_INPUT_LABEL), pressed);
      EXPECT_EQ(Text(IDC_CORRECT_LABEL), rearranged);
      // After the four presses of an Ordering answer, every wide button is disabled.
      for (int id : kWide) EXPECT_FALSE(Enabled(id));
      break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, JudgeTest, ::testing::ValuesIn(kEveryKindAnswered),
                         [](const auto& info) { return std::string(info.param.name); });

// Only the value 1 turns these settings on: Sound=0 plays nothing, and Correct=2 keeps the flag of
// a right answer.
TEST_F(MainWindowTest, SettingsOtherThanOneLeaveSoundsAndFlagsAlone) {
  Start(kTrueFalse, "Sound=0\r\nCorrect=2\r\n");
  Draw(QuestionKind::TrueFalse);
  Answer(QuestionKind::TrueFalse, true);
  EXPECT_TRUE(sounds.Paths().empty());
  EXPECT_EQ(window->Store().Head(QuestionKind::TrueFalse)->askFlag, 1);
  EXPECT_EQ(window->Store().AskableCount(QuestionKind::TrueFalse), 1);
}

// With Correct=0 the TrueFalse record stays askable. At 2999 ms the judged question is still on
// show, and at 3000 ms one new question is drawn, its read-out running and no second advance
// pending.
TEST_F(MainWindowTest, TheAdvanceDrawsExactlyOneNextQuestion) {
  Start(kTrueFalse + kChoice, "NextDelay=3000\r\nCorrect=0\r\n");
  Draw(QuestionKind::TrueFalse);
  Answer(QuestionKind::TrueFalse, true);
  driver.Advance(2999);
  EXPECT_TRUE(Shown(IDC_ANSWER0));
  EXPECT_NE(Text(IDC_QUESTION_LABEL), "");
  driver.Advance(1);
  EXPECT_EQ(Text(IDC_QUESTION_LABEL), "");  // a new question, its read-out starting
  EXPECT_FALSE(driver.TimerRunning(*window, 2));
  EXPECT_TRUE(driver.TimerRunning(*window, 0));
}

// The click draws at 1000 ms, well before the advance's 3000 ms. Had the advance survived, it
// would have fired 2000 ms later and restarted the read-out, so the whole text after 2500 ms shows
// it was cancelled.
TEST_F(MainWindowTest, NextQuestionBeforeTheAdvanceCancelsIt) {
  Start(kTrueFalse, "NextDelay=3000\r\nCharSpeed=100\r\n");
  Draw(QuestionKind::TrueFalse);
  Answer(QuestionKind::TrueFalse, true);
  driver.Advance(1000);
  driver.Click(*window, IDC_NEXT_QUESTION);
  EXPECT_FALSE(driver.TimerRunning(*window, 2));
  driver.Advance(2500);  // past the cancelled advance: the read-out went on undisturbed
  EXPECT_EQ(Text(IDC_QUESTION_LABEL), "地球は丸い");
}

// The second right press comes 2000 ms after the first. It plays its sound again but does not
// lower the count a second time.
TEST_F(MainWindowTest, PressingTheRightAnswerAgainJudgesAgain) {
  Start(kTrueFalse, "NextDelay=3000\r\nSound=1\r\nCorrect=1\r\n");
  Draw(QuestionKind::TrueFalse);
  Answer(QuestionKind::TrueFalse, true);
  driver.Advance(2000);
  Answer(QuestionKind::TrueFalse, true);
  EXPECT_EQ(sounds.Paths(), (std::vector<std::string>{"sound\\0.wav", "sound\\0.wav"}));
  EXPECT_EQ(window->Store().AskableCount(QuestionKind::TrueFalse), 0);  // lowered once
  driver.Advance(2999);
  // 2999 ms after the second press, i.e. 4999 ms after the first, the advance still waits, so the
  // second press restarted the 3000 ms delay.
  EXPECT_TRUE(driver.TimerRunning(*window, 2));  // a full delay after the last press
}

// After a wrong answer the right button stays enabled, and pressing it plays
// the right sound and restarts the advance; but the question was missed, so
// its flag and its kind's count stay until the next question.
TEST_F(MainWindowTest, AMissedQuestionStaysMissedWhenTheRightButtonIsPressed) {
  Start(kAllKinds, "NextDelay=3000\r\nSound=1\r\nCorrect=1\r\n");
  for (QuestionKind kind : {QuestionKind::TrueFalse, QuestionKind::FourChoice, QuestionKind::Association}) {
    Draw(kind);
    const auto played = sounds.Paths().size();
    Answer(kind, false);
    driver.Advance(2000);
    Answer(kind, true);
    EXPECT_EQ(std::vector<std::string>(sounds.Paths().begin() + played, sounds.Paths().end()),
              (std::vector<std::string>{"sound\\1.wav", "sound\\0.wav"}))
        << KindNumber(kind);
    // The flag stays set because the miss came first, even though the right button was pressed
    // afterwards.
    EXPECT_EQ(window->Store().Head(kind)->askFlag, 1) << KindNumber(kind);
    EXPECT_EQ(window->Store().AskableCount(kind), 1) << KindNumber(kind);
    driver.Advance(2999);
    EXPECT_TRUE(driver.TimerRunning(*window, 2)) << KindNumber(kind);
  }
  // With the miss behind it, a new draw of the same record judges afresh, and a right answer now
  // clears the flag.
  Draw(QuestionKind::TrueFalse);  // the next question of the same record counts again
  Answer(QuestionKind::TrueFalse, true);
  EXPECT_EQ(window->Store().Head(QuestionKind::TrueFalse)->askFlag, 0);
}

TEST_F(MainWindowTest, PressesBeforeTheFirstQuestionDoNothing) {
  Start(kAllKinds);
  // SendCommand reaches the window even for buttons no one can see. Before any draw these commands
  // neither judge nor start the advance.
  window->SendCommand(IDC_ANSWER0);
  window->SendCommand(IDC_SMALL0 + 5);
  EXPECT_TRUE(sounds.Paths().empty());
  EXPECT_FALSE(driver.TimerRunning(*window, 2));
}

TEST_F(MainWindowTest, EnterAtStartDrawsTheFirstQuestion) {
  Start(kTrueFalse);
  ASSERT_TRUE(driver.PressEnter(*window));
  EXPECT_TRUE(Shown(IDC_ANSWER0));
  EXPECT_FALSE(driver.Ended(*window));
}

TEST_F(MainWindowTest, WithNothingToAskTheWindowSaysSo) {
  // Both an empty file and a file whose only record has flag 0 leave nothing askable.
  for (const std::string questions : {"", "雑学,○×,済み,○,0\r\n"}) {
    Start(questions);
    ASSERT_TRUE(driver.Click(*window, IDC_NEXT_QUESTION));
    EXPECT_EQ(Text(IDC_QUESTION_LABEL), "出題できる問題がありません");
    for (int id : kWide) EXPECT_FALSE(Shown(id));
    EXPECT_FALSE(driver.TimerRunning(*window, 0));
    EXPECT_FALSE(driver.TimerRunning(*window, 1));
  }
}

TEST_F(MainWindowTest, TheAdvanceAfterTheLastQuestionSaysSoToo) {
  Start(kTrueFalse, "Correct=1\r\nNextDelay=1000\r\n");
  Draw(QuestionKind::TrueFalse);
  Answer(QuestionKind::TrueFalse, true);
  driver.Advance(1000);
  EXPECT_EQ(Text(IDC_QUESTION_LABEL), "出題できる問題がありません");
  // Besides the message, the genre of the last question is cleared.
  EXPECT_EQ(Text(IDC_GENRE_LABEL), "");
  // The only sound is the one from the earlier answer, so the command of the now hidden button
  // judged nothing.
  window->SendCommand(IDC_ANSWER0);  // the hidden button's press does nothing now
  EXPECT_EQ(sounds.Paths().size(), 1u);
}

// The close box saves an Ordering question on show with its stored letters,
// not those of its buttons.
TEST_F(MainWindowTest, CloseRequestSavesTheStoredOrderingAnswer) {
  Start(kOrdering, "Correct=1\r\n");
  int draw = 0;
  // The draw is repeated, up to 20 times, until the shuffled letters differ from the stored
  // "cadb". The ASSERT_NE below stops the test if no draw ever differs.
  do Draw(QuestionKind::Ordering);
  while (++draw < 20 && window->CurrentQuiz().Current().answer == "cadb");
  ASSERT_NE(window->CurrentQuiz().Current().answer, "cadb");
  ASSERT_TRUE(driver.RequestClose(*window));
  EXPECT_TRUE(driver.Ended(*window));
  // The question was never answered, so its flag stays 1 and the saved file equals what was
  // loaded, stored letters included.
  EXPECT_EQ(folder.Read("kvz/pc.kvz"), kOrdering);
}

TEST_F(MainWindowTest, CloseRequestBeforeAnyQuestionSavesTheStore) {
  Start(kChoice + kTrueFalse);
  ASSERT_TRUE(driver.RequestClose(*window));
  // The save writes records grouped by kind, so TrueFalse comes before FourChoice even though the
  // file listed them the other way round.
  EXPECT_EQ(folder.Read("kvz/pc.kvz"), kTrueFalse + kChoice);  // grouped by kind
  // A clean save says nothing.
  EXPECT_TRUE(driver.MessageBoxes().empty());
}

TEST_F(MainWindowTest, OtherEndsSaveNothing) {
  const struct {
    const char* name;
    std::function<void(TestDriver&, MainWindow&)> end;
  } ends[] = {
      {"exit_menu", [](TestDriver& d, MainWindow& w) { d.MenuCommand(w, ID_FILE_EXIT); }},
      {"escape", [](TestDriver& d, MainWindow& w) { d.PressEscape(w); }},
      {"ok_command", [](TestDriver&, MainWindow& w) { w.SendCommand(IDOK); }},
  };
  // Each end follows a right answer under Correct=1, so a save would have written flag 0. Finding
  // the file unchanged shows the end saved nothing.
  for (const auto& end : ends) {
    Start(kTrueFalse, "Correct=1\r\n");
    Draw(QuestionKind::TrueFalse);
    Answer(QuestionKind::TrueFalse, true);  // a cleared flag, lost by these ends
    end.end(driver, *window);
    EXPECT_TRUE(driver.Ended(*window)) << end.name;
    EXPECT_EQ(folder.Read("kvz/pc.kvz"), kTrueFalse) << end.name;
  }
}

// While a dialog is open over it, the main window is disabled and ignores its
// close box: nothing is saved and the program does not end behind the dialog.
TEST_F(MainWindowTest, CloseBoxIsIgnoredWhileADialogIsOpen) {
  Start(kTrueFalse, "Correct=1\r\n");
  // Makes this window the owner of the dialogs opened below, so the window is disabled while they
  // are open.
  driver.SetMainWindow(window.get());  // the owner of the dialogs, as in the program
  Draw(QuestionKind::TrueFalse);
  Answer(QuestionKind::TrueFalse, true);  // a cleared flag that a save would write
  for (int command : {ID_SETTINGS, ID_EDIT_QUESTIONS}) {
    driver.ScriptModal([&](CDialog& dialog) {
      // A close request made while the dialog is open neither ends the window nor saves.
      EXPECT_TRUE(driver.RequestClose(*window));
      EXPECT_FALSE(driver.Ended(*window));
      driver.PressEscape(dialog);
    });
    ASSERT_TRUE(driver.MenuCommand(*window, command));
    EXPECT_FALSE(driver.Ended(*window)) << command;
    EXPECT_EQ(folder.Read("kvz/pc.kvz"), kTrueFalse) << command;
  }
  ASSERT_TRUE(driver.RequestClose(*window));  // enabled again, it obeys
  EXPECT_TRUE(driver.Ended(*window));
  // Only once the dialogs have closed does a close request save, writing the flag that the right
  // answer cleared.
  EXPECT_EQ(folder.Read("kvz/pc.kvz"), "雑学,○×,地球は丸い,○,0\r\n");
}

// A question file that cannot be read is said at the start and never written.
TEST_F(MainWindowTest, AnUnreadableQuestionFileIsSaidAndNotSaved) {
  // A plain file named "kvz" stands where the folder should be, so reading "kvz/pc.kvz" fails.
  folder.Write("kvz", "a file where the folder should be");
  window = std::make_unique<MainWindow>(SettingsFile(folder.ProgramPathOf("TAVREL.ini")));
  ASSERT_TRUE(driver.Open(*window));
  ASSERT_TRUE(driver.RequestClose(*window));
  // Two boxes appear: the failed read at the start and the refusal to save at the close.
  ASSERT_EQ(driver.MessageBoxes().size(), 2u);
  EXPECT_EQ(driver.MessageBoxes()[0].text,
            "読み込みに失敗しました\nkvz/pc.kvz: "
            "途中にフォルダでないものがあります\nこのファイルには保存しません。");
  EXPECT_EQ(driver.MessageBoxes()[1].text, "kvz/pc.kvz は読み込めなかったので、保存しませんでした");
  EXPECT_TRUE(driver.Ended(*window));
  EXPECT_EQ(folder.Read("kvz"), "a file where the folder should be");
}

TEST_F(MainWindowTest, LostLinesAreSaidAtTheStartAndTheFileIsKeptAtTheClose) {
  const std::string loaded = kTrueFalse + "雑学,謎,q,○,1\r\n" + kChoice + "garbage\r\n";
  Start(loaded);
  ASSERT_EQ(driver.MessageBoxes().size(), 1u);
  EXPECT_EQ(driver.MessageBoxes()[0].text,
            "kvz/pc.kvz の 2 行は問題として読み込めませんでした（最初は 2 行目）\n"
            "保存するときは、先に元のファイルを別の名前で残します。");
  ASSERT_TRUE(driver.RequestClose(*window));
  ASSERT_EQ(driver.MessageBoxes().size(), 2u);
  EXPECT_EQ(driver.MessageBoxes()[1].text,
            "読み込めなかった行を含む元のファイルを kvz/pc-backup-1.kvz に残しました");
  EXPECT_EQ(folder.Read("kvz/pc-backup-1.kvz"), loaded);
  // The close first keeps the loaded text as backup 1, then writes only the records that were
  // read.
  EXPECT_EQ(folder.Read("kvz/pc.kvz"), kTrueFalse + kChoice);
  EXPECT_TRUE(driver.Ended(*window));
}

// A question file in UTF-8 is said at the start, and written as Shift-JIS at
// the close once the original is kept.
struct Utf8StartCase {
  const char* name;
  std::string loaded;
  std::string said;
};

void PrintTo(const Utf8StartCase& c, std::ostream* os) { *os << c.name; }

// Each case loads a UTF-8 file, is told so at the start, and is kept as backup 1 at the close.
const Utf8StartCase kUtf8Starts[] = {
    {"whole", Utf8Of(kTrueFalse + kChoice),
     "kvz/pc.kvz を UTF-8 のファイルとして読み込みました。\n"
     "保存するときは Shift-JIS で書き、先に元のファイルを別の名前で残します。"},
    {"with_a_refused_line", Utf8Of(kTrueFalse) + u8"雑学,○×,波〜,○,1\r\n" + Utf8Of(kChoice),
     "kvz/pc.kvz を UTF-8 のファイルとして読み込みました。\n"
     "kvz/pc.kvz の 1 行は問題として読み込めませんでした（最初は 2 行目）\n"
     "UTF-8 で書かれた行は、Shift-JIS でそのまま書けない文字（絵文字など）があると読み込めません。\n"
     "保存するときは Shift-JIS で書き、先に元のファイルを別の名前で残します。"},
};

class Utf8Start : public MainWindowTest, public ::testing::WithParamInterface<Utf8StartCase> {};

TEST_P(Utf8Start, IsSaidAndTheOriginalKeptAtTheClose) {
  Start(GetParam().loaded);
  ASSERT_EQ(driver.MessageBoxes().size(), 1u);
  EXPECT_EQ(driver.MessageBoxes()[0].text, GetParam().said);
  ASSERT_TRUE(driver.RequestClose(*window));
  ASSERT_EQ(driver.MessageBoxes().size(), 2u);
  EXPECT_EQ(driver.MessageBoxes()[1].text, "UTF-8 で書かれた元のファイルを kvz/pc-backup-1.kvz に残しました");
  EXPECT_EQ(folder.Read("kvz/pc-backup-1.kvz"), GetParam().loaded);
  // The rewritten file holds only the records that were read, so the refused line is gone from it.
  EXPECT_EQ(folder.Read("kvz/pc.kvz"), kTrueFalse + kChoice);
  EXPECT_TRUE(driver.Ended(*window));
}

INSTANTIATE_TEST_SUITE_P(MainWindow, Utf8Start, ::testing::ValuesIn(kUtf8Starts),
                         [](const auto& info) { return std::string(info.param.name); });

// The window ends on the user's word only: each failed try asks again.
TEST_F(MainWindowTest, AFailedSaveAtTheCloseAsksUntilTheUserGivesUp) {
  Start(kTrueFalse, "Correct=1\r\n");
  Draw(QuestionKind::TrueFalse);
  Answer(QuestionKind::TrueFalse, true);
  ::chmod("kvz/pc.kvz", 0444);
  // The answers are queued before the close and used in order by the boxes that the failed saves
  // raise: two retries, then a cancel, for three boxes in all.
  driver.AnswerMessageBox(IDRETRY);
  driver.AnswerMessageBox(IDRETRY);
  driver.AnswerMessageBox(IDCANCEL);
  ASSERT_TRUE(driver.RequestClose(*window));
  ASSERT_EQ(driver.MessageBoxes().size(), 3u);
  EXPECT_EQ(driver.MessageBoxes()[2].text,
            "書き込みに失敗しました\nkvz/pc.kvz: 読み取り専用です\n\n"
            "「再試行」でもう一度保存します。「キャンセル」で保存せずに閉じます。");
  EXPECT_TRUE(driver.Ended(*window));
  // The cancel ends the window without saving, so the file keeps its old flag.
  EXPECT_EQ(folder.Read("kvz/pc.kvz"), kTrueFalse);
}

TEST_F(MainWindowTest, SystemMenuOffersTheAboutBox) {
  Start(kTrueFalse);
  const std::vector<MenuItemSeen> items = driver.SystemMenuItems(*window);
  ASSERT_GE(items.size(), 2u);
  // The item just before the about entry has empty text.
  EXPECT_EQ(items[items.size() - 2].text, "");
  EXPECT_EQ(items.back().text, "バージョン情報 TAVREL(&A)...");
  EXPECT_EQ(items.back().command, static_cast<UINT>(IDM_ABOUTBOX));
  // The scripted dialog is closed with Enter, and ModalsOpened shows the about box was the only
  // dialog opened.
  driver.ScriptModal([&](CDialog& about) { driver.PressEnter(about); });
  ASSERT_TRUE(driver.SystemCommand(*window, IDM_ABOUTBOX));
  EXPECT_EQ(driver.ModalsOpened(), std::vector<int>{IDD_ABOUTBOX});
}

}  // namespace
