// The main window played from the keyboard, the marks that judging puts on the
// buttons pressed, and the count of questions still marked for asking.
#include <string>
#include <utility>
#include <vector>

#include "tests/app/MainWindowFixture.h"

namespace {

const int kSmall0 = IDC_SMALL0;

class MainWindowKeysTest : public MainWindowTest {
 protected:
  ButtonMark Mark(int id) { return driver.Look(*window, id).mark; }
  std::vector<ButtonMark> WideMarks() {
    std::vector<ButtonMark> marks;
    for (int id : kWide) marks.push_back(Mark(id));
    return marks;
  }

  // The answer button that the one press so far went to, 0 for none: the
  // marked wide button, the wide button whose letter the Ordering input shows,
  // or the small button whose character the FourCharWord input shows.
  int PressedButton(QuestionKind kind) {
    const std::string input = Text(IDC_INPUT_LABEL);
    if (kind == QuestionKind::FourCharWord) return input.empty() ? 0 : ButtonShowing(input);
    if (kind == QuestionKind::Ordering) return input.empty() ? 0 : IDC_ANSWER0 + input[0] - 'a';
    for (int id : kWide)
      if (Mark(id) != ButtonMark::None) return id;
    return 0;
  }
};

struct KeyCase {
  const char* name;
  QuestionKind kind;
  const char* key;
  int button;  // the button the key presses; 0: none
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

const KeyCase kKeyCases[] = {
    {"true_false_o", QuestionKind::TrueFalse, "O", IDC_ANSWER0},
    {"true_false_x", QuestionKind::TrueFalse, "X", IDC_ANSWER0 + 1},
    {"true_false_shift_x", QuestionKind::TrueFalse, "Shift+X", IDC_ANSWER0 + 1},
    {"true_false_1", QuestionKind::TrueFalse, "1", IDC_ANSWER0},
    {"true_false_2", QuestionKind::TrueFalse, "2", IDC_ANSWER0 + 1},
    {"true_false_3_names_a_hidden_button", QuestionKind::TrueFalse, "3", 0},
    {"true_false_0", QuestionKind::TrueFalse, "0", 0},
    {"choice_1", QuestionKind::FourChoice, "1", IDC_ANSWER0},
    {"choice_2", QuestionKind::FourChoice, "2", IDC_ANSWER0 + 1},
    {"choice_3_from_the_keypad", QuestionKind::FourChoice, "Num+3", IDC_ANSWER0 + 2},
    {"choice_4", QuestionKind::FourChoice, "4", IDC_ANSWER0 + 3},
    {"choice_5_names_a_hidden_button", QuestionKind::FourChoice, "5", 0},
    {"choice_o_is_only_for_true_false", QuestionKind::FourChoice, "O", 0},
    {"choice_ctrl_1_is_not_1", QuestionKind::FourChoice, "Ctrl+1", 0},
    {"association_1", QuestionKind::Association, "1", IDC_ANSWER0},
    {"association_4", QuestionKind::Association, "4", IDC_ANSWER0 + 3},
    {"ordering_1", QuestionKind::Ordering, "1", IDC_ANSWER0},
    {"ordering_3", QuestionKind::Ordering, "3", IDC_ANSWER0 + 2},
    {"ordering_4", QuestionKind::Ordering, "4", IDC_ANSWER0 + 3},
    {"ordering_5", QuestionKind::Ordering, "5", 0},
    {"word_1_is_the_first_small_button", QuestionKind::FourCharWord, "1", kSmall0},
    {"word_5", QuestionKind::FourCharWord, "5", kSmall0 + 4},
    {"word_6_starts_the_second_row", QuestionKind::FourCharWord, "6", kSmall0 + 5},
    {"word_9", QuestionKind::FourCharWord, "9", kSmall0 + 8},
    {"word_0_is_the_tenth_small_button", QuestionKind::FourCharWord, "0", kSmall0 + 9},
    {"word_x", QuestionKind::FourCharWord, "X", 0},
};

class KeyTest : public MainWindowKeysTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyTest, PressesTheButtonItNames) {
  const KeyCase& c = GetParam();
  Start(kAllKinds);
  Draw(c.kind);
  ASSERT_TRUE(driver.Press(*window, c.key));
  EXPECT_EQ(PressedButton(c.kind), c.button);
  const bool judges = c.button && c.kind != QuestionKind::FourCharWord && c.kind != QuestionKind::Ordering;
  EXPECT_EQ(sounds.Paths().size(), judges ? 1u : 0u);
  EXPECT_EQ(driver.TimerRunning(*window, 2), judges);
}

INSTANTIATE_TEST_SUITE_P(Kinds, KeyTest, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowKeysTest, EachButtonShowsItsKey) {
  Start(kAllKinds);
  EXPECT_EQ(driver.Look(*window, IDC_NEXT_QUESTION).keyHint, "Space");
  const struct {
    QuestionKind kind;
    int first;
    std::vector<std::string> hints;
  } kinds[] = {
      {QuestionKind::TrueFalse, IDC_ANSWER0, {"O/1", "X/2"}},
      {QuestionKind::FourChoice, IDC_ANSWER0, {"1", "2", "3", "4"}},
      {QuestionKind::Ordering, IDC_ANSWER0, {"1", "2", "3", "4"}},
      {QuestionKind::FourCharWord, kSmall0, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"}},
      {QuestionKind::TrueFalse, IDC_ANSWER0, {"O/1", "X/2"}},  // after the digits of another kind
  };
  for (const auto& k : kinds) {
    Draw(k.kind);
    for (size_t i = 0; i < k.hints.size(); ++i)
      EXPECT_EQ(driver.Look(*window, k.first + static_cast<int>(i)).keyHint, k.hints[i])
          << KindNumber(k.kind) << " " << i;
  }
}

TEST_F(MainWindowKeysTest, KeysDoNothingWhileNoQuestionIsShown) {
  Start(kTrueFalse, "Sound=1\r\nCorrect=1\r\nNextDelay=1000\r\n");
  const auto pressEveryAnswerKey = [&] {
    for (const char* key : {"1", "2", "0", "O", "X"}) EXPECT_TRUE(driver.Press(*window, key));
  };
  pressEveryAnswerKey();  // before the first question
  EXPECT_TRUE(sounds.Paths().empty());
  Draw(QuestionKind::TrueFalse);
  driver.Press(*window, "O");
  driver.Advance(1000);  // the advance finds nothing left to ask
  ASSERT_EQ(Text(IDC_QUESTION_LABEL), "出題できる問題がありません");
  pressEveryAnswerKey();
  EXPECT_EQ(sounds.Paths().size(), 1u);  // the one answer
  EXPECT_FALSE(driver.TimerRunning(*window, 2));
}

// Judging disables the wrong choices: their keys do nothing, the right one's
// still judges, as a click on it does.
TEST_F(MainWindowKeysTest, KeysOfDisabledButtonsDoNothing) {
  Start(kChoice);
  Draw(QuestionKind::FourChoice);
  Answer(QuestionKind::FourChoice, false);
  for (const char* key : {"1", "2", "3", "4"}) {
    const int id = IDC_ANSWER0 + key[0] - '1';
    if (Enabled(id)) continue;
    const std::vector<ButtonMark> before = WideMarks();
    driver.Press(*window, key);
    EXPECT_EQ(WideMarks(), before) << key;
  }
  EXPECT_EQ(sounds.Paths(), std::vector<std::string>{"sound\\1.wav"});
  const int answer = ButtonShowing("乙");
  driver.Press(*window, std::to_string(answer - IDC_ANSWER0 + 1).c_str());
  EXPECT_EQ(sounds.Paths(), (std::vector<std::string>{"sound\\1.wav", "sound\\0.wav"}));
  EXPECT_EQ(Mark(answer), ButtonMark::Right);
}

TEST_F(MainWindowKeysTest, AnOrderingAnswerTypedWithTheKeys) {
  Start(kOrdering);
  Draw(QuestionKind::Ordering);
  const std::string letters = window->CurrentQuiz().Current().answer;  // names the buttons now
  driver.Press(*window, std::string(1, letters[0] - 'a' + '1').c_str());
  driver.Press(*window, std::string(1, letters[0] - 'a' + '1').c_str());  // its button is used up
  EXPECT_EQ(Text(IDC_INPUT_LABEL), letters.substr(0, 1));
  for (int i = 1; i < 4; ++i) driver.Press(*window, std::string(1, letters[i] - 'a' + '1').c_str());
  EXPECT_EQ(Text(IDC_INPUT_LABEL), letters);
  EXPECT_EQ(sounds.Paths(), std::vector<std::string>{"sound\\0.wav"});
}

// A key held down presses once, as a mouse button held down clicks once.
TEST_F(MainWindowKeysTest, AHeldKeyPressesOnce) {
  Start(kWord);
  Draw(QuestionKind::FourCharWord);
  ASSERT_TRUE(driver.Hold(*window, "3", 5));
  EXPECT_EQ(Text(IDC_INPUT_LABEL), Text(kSmall0 + 2));
}

// Under X11 a held key may repeat without the toolkit's flag: as presses with
// no release between them, or as a release and a press at one time.
TEST_F(MainWindowKeysTest, AHeldKeyPressesOnceHoweverTheKeyboardRepeatsIt) {
  using Form = TestDriver::KeyRepeat;
  Start(kWord);
  for (const Form form : {Form::Unflagged, Form::ReleaseAndPress}) {
    Draw(QuestionKind::FourCharWord);
    ASSERT_TRUE(driver.KeyDown(*window, "3"));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(driver.Repeat(*window, "3", form));
    ASSERT_TRUE(driver.KeyUp(*window, "3"));
    EXPECT_EQ(Text(IDC_INPUT_LABEL), Text(kSmall0 + 2)) << static_cast<int>(form);
    EXPECT_TRUE(sounds.Paths().empty()) << static_cast<int>(form);
  }
}

// A key whose release never came (it went to another window) presses in the
// next question; pressed again, it types again.
TEST_F(MainWindowKeysTest, ANewQuestionForgetsTheKeysHeld) {
  Start(kWord);
  Draw(QuestionKind::FourCharWord);
  ASSERT_TRUE(driver.KeyDown(*window, "3"));
  Draw(QuestionKind::FourCharWord);
  ASSERT_TRUE(driver.KeyDown(*window, "3"));
  EXPECT_EQ(Text(IDC_INPUT_LABEL), Text(kSmall0 + 2));
  ASSERT_TRUE(driver.KeyUp(*window, "3"));
  ASSERT_TRUE(driver.Press(*window, "3"));
  EXPECT_EQ(Text(IDC_INPUT_LABEL), Text(kSmall0 + 2) + Text(kSmall0 + 2));
}

// Where the window stands when 「次の問題へ」 is pressed.
enum class Moment {
  Start,
  Reading,
  OrderingHalfTyped,
  FocusOnAChoice,
  JudgedWrong,
  JudgedRight,
  NothingLeft
};

struct NextCase {
  const char* name;
  Moment moment;
  const char* press;  // a key, "Enter" or "click"
  bool draws;
};

void PrintTo(const NextCase& c, std::ostream* os) { *os << c.name; }

// Space is only a way to the next question once the one on show is judged:
// it never skips a question nobody answered. A click and Enter (the focus on
// 「次の問題へ」) skip as they always have.
const NextCase kNextCases[] = {
    {"space_at_the_start", Moment::Start, "Space", true},
    {"space_while_the_question_is_read", Moment::Reading, "Space", false},
    {"space_with_half_an_order_typed", Moment::OrderingHalfTyped, "Space", false},
    {"space_presses_no_focused_choice", Moment::FocusOnAChoice, "Space", false},
    {"space_after_a_wrong_answer", Moment::JudgedWrong, "Space", true},
    {"space_after_a_right_answer", Moment::JudgedRight, "Space", true},
    {"space_with_nothing_left", Moment::NothingLeft, "Space", false},
    {"click_while_the_question_is_read", Moment::Reading, "click", true},
    {"enter_while_the_question_is_read", Moment::Reading, "Enter", true},
};

class NextQuestionTest : public MainWindowKeysTest, public ::testing::WithParamInterface<NextCase> {
 protected:
  void Reach(Moment moment) {
    // A right answer clears the drawn question's flag, the last one, only where nothing is to be left.
    const std::string clears = moment == Moment::NothingLeft ? "1" : "0";
    Start(kChoice + kOrdering, "CharSpeed=100\r\nNextDelay=3000\r\nSound=1\r\nCorrect=" + clears + "\r\n");
    const QuestionKind kind =
        moment == Moment::OrderingHalfTyped ? QuestionKind::Ordering : QuestionKind::FourChoice;
    if (moment != Moment::Start) Draw(kind);
    driver.Advance(300);
    if (moment == Moment::OrderingHalfTyped) driver.Press(*window, "1");
    if (moment == Moment::FocusOnAChoice) {
      ASSERT_TRUE(driver.Focus(*window, IDC_ANSWER0 + 2));
    }
    if (moment == Moment::JudgedWrong || moment == Moment::JudgedRight || moment == Moment::NothingLeft)
      Answer(kind, moment != Moment::JudgedWrong);
    if (moment == Moment::NothingLeft) {  // the right answer cleared the last flag
      driver.Advance(3000);
      ASSERT_EQ(Text(IDC_QUESTION_LABEL), "出題できる問題がありません");
    }
  }
  void Give(const char* press) {
    const std::string how = press;
    if (how == "click")
      ASSERT_TRUE(driver.Click(*window, IDC_NEXT_QUESTION));
    else if (how == "Enter")
      ASSERT_TRUE(driver.PressEnter(*window));
    else
      ASSERT_TRUE(driver.Press(*window, press));
  }
};

TEST_P(NextQuestionTest, DrawsOnlyWhenNoQuestionWaitsForItsAnswer) {
  const NextCase& c = GetParam();
  Reach(c.moment);
  const std::string text = Text(IDC_QUESTION_LABEL);
  const std::string input = Text(IDC_INPUT_LABEL);
  const size_t soundsBefore = sounds.Paths().size();
  const bool advancing = driver.TimerRunning(*window, 2);
  Give(c.press);
  EXPECT_EQ(sounds.Paths().size(), soundsBefore);  // no answer given by the press
  if (c.draws) {
    EXPECT_TRUE(Shown(IDC_ANSWER0));
    EXPECT_EQ(Text(IDC_QUESTION_LABEL), "");  // read from its start
    EXPECT_TRUE(driver.TimerRunning(*window, 0));
    EXPECT_FALSE(driver.TimerRunning(*window, 2));  // no waiting for the advance
  } else {
    EXPECT_EQ(Text(IDC_QUESTION_LABEL), text);
    EXPECT_EQ(Text(IDC_INPUT_LABEL), input);
    EXPECT_EQ(driver.TimerRunning(*window, 2), advancing);
  }
}

INSTANTIATE_TEST_SUITE_P(Moments, NextQuestionTest, ::testing::ValuesIn(kNextCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Keys leave the focus where it is: Enter still presses the focused button
// (「次の問題へ」 from the start), and Esc still ends the window unsaved.
TEST_F(MainWindowKeysTest, EnterAndEscKeepTheirMeaning) {
  Start(kChoice);
  ASSERT_TRUE(driver.PressEnter(*window));
  driver.Press(*window, "1");
  ASSERT_TRUE(driver.TimerRunning(*window, 2));
  ASSERT_TRUE(driver.PressEnter(*window));
  EXPECT_FALSE(driver.TimerRunning(*window, 2));
  EXPECT_EQ(WideMarks(), std::vector<ButtonMark>(4, ButtonMark::None));  // a new question
  driver.Press(*window, "2");
  ASSERT_TRUE(driver.PressEscape(*window));
  EXPECT_TRUE(driver.Ended(*window));
  EXPECT_EQ(folder.Read("kvz/pc.kvz"), kChoice);
}

class MarkTest : public MainWindowKeysTest, public ::testing::WithParamInterface<KindAnswerCase> {};

// Only the button pressed is marked, until the next question.
TEST_P(MarkTest, ThePressedButtonShowsWhetherItWasRight) {
  const KindAnswerCase& c = GetParam();
  Start(kAllKinds);
  Draw(c.kind);
  Answer(c.kind, c.rightly);
  const char* const pressed[][2] = {{"×", "○"}, {"甲", "乙"}, {"韓国", "日本"}};
  const int id = ButtonShowing(pressed[KindNumber(c.kind)][c.rightly]);
  for (int other : kWide)
    EXPECT_EQ(Mark(other), other != id ? ButtonMark::None
                           : c.rightly ? ButtonMark::Right
                                       : ButtonMark::Wrong);
  Draw(c.kind);
  EXPECT_EQ(WideMarks(), std::vector<ButtonMark>(4, ButtonMark::None));
}

INSTANTIATE_TEST_SUITE_P(Kinds, MarkTest, ::testing::ValuesIn(kEveryKindAnswered, kOnePressKindsEnd),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowKeysTest, TheRightChoicePressedAfterAWrongOneIsMarkedBesideIt) {
  Start(kChoice);
  Draw(QuestionKind::FourChoice);
  Answer(QuestionKind::FourChoice, false);
  Answer(QuestionKind::FourChoice, true);
  EXPECT_EQ(Mark(ButtonShowing("甲")), ButtonMark::Wrong);
  EXPECT_EQ(Mark(ButtonShowing("乙")), ButtonMark::Right);
}

// Each Ordering button is marked by the place it was pressed in: the first two
// swapped are wrong there, the last two right.
TEST_F(MainWindowKeysTest, OrderingButtonsAreMarkedByTheirPlace) {
  Start(kOrdering);
  for (bool swapped : {true, false}) {
    Draw(QuestionKind::Ordering);
    std::string letters = window->CurrentQuiz().Current().answer;
    const std::string answer = letters;
    if (swapped) std::swap(letters[0], letters[1]);
    for (char letter : letters) driver.Click(*window, IDC_ANSWER0 + letter - 'a');
    for (int place = 0; place < 4; ++place)
      EXPECT_EQ(Mark(IDC_ANSWER0 + answer[place] - 'a'),
                swapped && place < 2 ? ButtonMark::Wrong : ButtonMark::Right)
          << swapped << " " << place;
  }
}

// A command of a hidden small button, which no user can give, marks nothing.
TEST_F(MainWindowKeysTest, ACommandOfAHiddenSmallButtonMarksNoWideButton) {
  Start(kTrueFalse);
  Draw(QuestionKind::TrueFalse);
  window->SendCommand(IDC_SMALL0 + 7);
  EXPECT_EQ(WideMarks(), std::vector<ButtonMark>(4, ButtonMark::None));
}

// The word's input stays beside the answer until the next question; its small
// buttons, pressed any number of times, carry no mark.
TEST_F(MainWindowKeysTest, TheWordTypedStaysBesideTheAnswer) {
  Start(kWord, "NextDelay=3000\r\nCorrect=0\r\n");
  Draw(QuestionKind::FourCharWord);
  Answer(QuestionKind::FourCharWord, false);
  driver.Advance(2999);
  EXPECT_EQ(Text(IDC_INPUT_LABEL), "一二三十");
  EXPECT_EQ(Text(IDC_CORRECT_LABEL), "一二三四");
  for (int k = 0; k < 10; ++k) EXPECT_EQ(Mark(kSmall0 + k), ButtonMark::None);
  driver.Advance(1);
  EXPECT_EQ(Text(IDC_INPUT_LABEL), "");
}

TEST_F(MainWindowKeysTest, RemainingCountFollowsTheJudgements) {
  Start(kAllKinds + "雑学,○×,済み,○,0\r\n");
  EXPECT_EQ(Text(IDC_REMAINING_LABEL), "残り 5 問");
  Draw(QuestionKind::FourChoice);  // leaves one question askable
  Answer(QuestionKind::FourChoice, false);
  EXPECT_EQ(Text(IDC_REMAINING_LABEL), "残り 1 問");
  Draw(QuestionKind::FourChoice);
  Answer(QuestionKind::FourChoice, true);
  EXPECT_EQ(Text(IDC_REMAINING_LABEL), "残り 0 問");
  EXPECT_EQ(driver.Caption(*window), "TAVREL");
}

// Unless the settings say so, a right answer keeps its question's flag.
TEST_F(MainWindowKeysTest, RemainingCountKeepsTheFlagsThatRightAnswersKeep) {
  Start(kTrueFalse + kChoice, "Correct=0\r\n");
  ASSERT_TRUE(driver.Click(*window, IDC_NEXT_QUESTION));
  Answer(window->CurrentQuiz().Current().kind, true);
  EXPECT_EQ(Text(IDC_REMAINING_LABEL), "残り 2 問");
}

TEST_F(MainWindowKeysTest, RemainingCountFollowsTheEditor) {
  Start(kTrueFalse + kChoice);
  driver.SetMainWindow(window.get());
  ASSERT_EQ(Text(IDC_REMAINING_LABEL), "残り 2 問");
  driver.ScriptModal([&](CDialog& editor) {
    ASSERT_TRUE(driver.SelectTab(editor, IDC_KIND_TABS, KindNumber(QuestionKind::TrueFalse)));
    ASSERT_TRUE(driver.ClickRow(editor, IDC_QUESTION_LIST, 0));
    ASSERT_TRUE(driver.Click(editor, IDC_ASK_FLAG));  // 出題する: off
    ASSERT_TRUE(driver.Click(editor, IDC_UPDATE));
    driver.PressEscape(editor);
  });
  ASSERT_TRUE(driver.MenuCommand(*window, ID_EDIT_QUESTIONS));
  EXPECT_EQ(Text(IDC_REMAINING_LABEL), "残り 1 問");
}

// 復習 sets the flags of missed questions: the count shows them at once.
TEST_F(MainWindowKeysTest, RemainingCountFollowsTheReview) {
  Start(kChoice + kTrueFalse);
  Draw(QuestionKind::FourChoice);
  Answer(QuestionKind::FourChoice, false);  // a miss in the history
  Draw(QuestionKind::FourChoice);
  Answer(QuestionKind::FourChoice, true);  // its flag cleared
  ASSERT_EQ(Text(IDC_REMAINING_LABEL), "残り 0 問");
  driver.ScriptModal([&](CDialog& review) {
    EXPECT_TRUE(driver.Click(review, IDC_PERIOD0 + 3));  // all
    EXPECT_TRUE(driver.Click(review, IDOK));
  });
  ASSERT_TRUE(driver.MenuCommand(*window, ID_REVIEW));
  ASSERT_EQ(driver.MessageBoxes().size(), 1u);
  EXPECT_EQ(driver.MessageBoxes()[0].text, "この期間に間違えた 1 問に出題フラグを付けました");
  EXPECT_EQ(Text(IDC_REMAINING_LABEL), "残り 1 問");
}

// The count sits in the free space between the genre and the clock.
TEST_F(MainWindowKeysTest, RemainingCountCoversNoOtherControl) {
  Start(kTrueFalse);
  const ControlLook count = driver.Look(*window, IDC_REMAINING_LABEL);
  ASSERT_TRUE(count.exists && count.visible);
  for (int id = IDC_ANSWER0; id <= IDC_CORRECT_LABEL; ++id) {
    const CRect other = driver.Look(*window, id).rect;
    const bool apart = count.rect.right <= other.left || other.right <= count.rect.left ||
                       count.rect.bottom <= other.top || other.bottom <= count.rect.top;
    EXPECT_TRUE(apart) << id;
  }
}

}  // namespace
