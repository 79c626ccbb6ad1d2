// Drawing and laying out questions, and judging the presses, for each kind.
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>

#include "platform/base/RuntimeRandom.h"
#include "quiz/Quiz.h"
#include "store/QuestionIdentity.h"

namespace {

// Builds a record with fixed question text, sets its ask flag to 1 and hands it to the store at
// its head. It then recounts the askable questions so the store's per-kind counts include the new
// record, which the ask-flag test checks against. It returns the raw pointer so a test can read or
// change the record after the store has taken it over. Options fill the record's option slots in
// the order given.
QuestionRecord* Add(QuestionStore& store, QuestionKind kind, const char* answer,
                    std::initializer_list<const char*> options = {}) {
  auto record = std::make_unique<QuestionRecord>();
  record->kind = kind;
  record->text = CopyText("問題文");
  record->answer = CopyText(answer);
  int i = 0;
  for (const char* option : options) record->options[i++] = CopyText(option);
  record->askFlag = 1;
  QuestionRecord* raw = record.get();
  store.InsertAtHead(std::move(record));
  store.RecountAskable();
  return raw;
}

// The button showing `text` in the last layout.
int ButtonOf(const Quiz::Layout& layout, const std::string& text) {
  // Linear search: when two buttons show the same text, the lower index wins. On no match it
  // records a failure but returns -1, so the test goes on and reports every mismatch.
  for (int k = 0; k < layout.count; ++k)
    if (layout.texts[k] == text) return k;
  ADD_FAILURE() << "no button shows " << text;
  return -1;
}

// A multiset compares the texts regardless of the shuffled button order but still counts
// duplicates, so two buttons showing the same text are not taken for one.
std::multiset<std::string> Texts(const Quiz::Layout& layout) {
  return std::multiset<std::string>(layout.texts, layout.texts + layout.count);
}

class QuizTest : public ::testing::Test {
 protected:
  // A fixed seed makes every draw and shuffle repeat from run to run, so the loop counts below
  // (2000, 3000, 500 draws) reach the arrangements they expect.
  void SetUp() override { RuntimeRandom::Seed(2024); }
  const Quiz::Layout& Next() { return quiz.Draw(store); }
  QuestionStore store;
  Quiz quiz;
};

TEST_F(QuizTest, LaysOutTheButtonsOfEachKind) {
  const struct {
    QuestionKind kind;
    const char* answer;
    std::initializer_list<const char*> options;
    bool small;
    std::multiset<std::string> texts;
  } cases[] = {
      {QuestionKind::TrueFalse, "×", {}, false, {"○", "×"}},
      {QuestionKind::FourChoice, "乙", {"甲", "乙", "丙", "丁"}, false, {"甲", "乙", "丙", "丁"}},
      {QuestionKind::Association, "甲", {"甲", "乙", "丙", "丁"}, false, {"甲", "乙", "丙", "丁"}},
      {QuestionKind::FourCharWord,
       "一石二鳥",
       {"一二三四五六七八石鳥"},
       true,
       {"一", "二", "三", "四", "五", "六", "七", "八", "石", "鳥"}},
      {QuestionKind::Ordering, "abcd", {"春", "夏", "秋", "冬"}, false, {"春", "夏", "秋", "冬"}},
  };
  // Each case draws from a store holding only its own record, so the draw can only pick that
  // record; a FourCharWord question's single ten-character option becomes ten small buttons.
  for (const auto& c : cases) {
    QuestionStore one;
    Add(one, c.kind, c.answer, c.options);
    const Quiz::Layout& layout = quiz.Draw(one);
    EXPECT_EQ(quiz.Current().kind, c.kind);
    EXPECT_EQ(layout.small, c.small) << KindNumber(c.kind);
    EXPECT_EQ(Texts(layout), c.texts) << KindNumber(c.kind);
  }
}

// Four buttons can be arranged 4! = 24 ways; each draw adds the concatenated texts, so all 24 must
// turn up within 2000 draws.
TEST_F(QuizTest, FourWayShuffleReachesEveryArrangement) {
  Add(store, QuestionKind::FourChoice, "0", {"0", "1", "2", "3"});
  std::set<std::string> arrangements;
  for (int draw = 0; draw < 2000; ++draw) {
    const Quiz::Layout& layout = Next();
    arrangements.insert(layout.texts[0] + layout.texts[1] + layout.texts[2] + layout.texts[3]);
  }
  EXPECT_EQ(arrangements.size(), 24u);
}

// Each entry pairs a button index with the text it shows, so 10 buttons × 10 characters gives 100
// entries when every character lands on every button.
TEST_F(QuizTest, TenWayShuffleTakesEverySlotToEveryButton) {
  Add(store, QuestionKind::FourCharWord, "一二三四", {"一二三四五六七八九十"});
  std::set<std::string> slotOnButton;
  for (int draw = 0; draw < 3000; ++draw) {
    const Quiz::Layout& layout = Next();
    for (int k = 0; k < 10; ++k) slotOnButton.insert(std::to_string(k) + layout.texts[k]);
  }
  EXPECT_EQ(slotOnButton.size(), 100u);
}

// Stored items W, X, Y, Z in the order "cabd"; the buttons showing Y, W, Z, X
// make that order "abdc". The stored question keeps its letters.
TEST_F(QuizTest, OrderingAnswerNamesTheButtons) {
  // Items a to d are W, X, Y, Z, so "cabd" asks for Y, W, X, Z. The loop draws until the buttons
  // show Y, W, Z, X, which puts Y on a, W on b, Z on c and X on d.
  const QuestionRecord* record = Add(store, QuestionKind::Ordering, "cabd", {"W", "X", "Y", "Z"});
  bool seen = false;
  for (int draw = 0; draw < 500 && !seen; ++draw) {
    const Quiz::Layout& layout = Next();
    seen =
        layout.texts[0] == "Y" && layout.texts[1] == "W" && layout.texts[2] == "Z" && layout.texts[3] == "X";
  }
  ASSERT_TRUE(seen);
  EXPECT_EQ(quiz.Current().answer, "abdc");
  EXPECT_STREQ(record->answer.get(), "cabd");
}

// Drawn again and again, the question is rearranged afresh from its stored
// letters, and its answer always leads through the items in the stored order.
TEST_F(QuizTest, OrderingIsRearrangedAfreshAtEveryDraw) {
  // Items is indexed by the stored letters and checks the answer against the stored order.
  const char* items[] = {"W", "X", "Y", "Z"};
  const QuestionRecord* record = Add(store, QuestionKind::Ordering, "dbca", {"W", "X", "Y", "Z"});
  for (int draw = 0; draw < 300; ++draw) {
    const Quiz::Layout& layout = Next();
    // The i-th answer letter names a button, and that button must show the item named by the i-th
    // stored letter. For example, at i = 0 stored 'd' is Z, so button answer[0] - 'a' must show Z.
    for (int i = 0; i < 4; ++i)
      ASSERT_EQ(layout.texts[quiz.Current().answer[i] - 'a'], items["dbca"[i] - 'a']) << draw;
  }
  EXPECT_STREQ(record->answer.get(), "dbca");
}

// 'z' names no button: it passes through the rearranging unchanged, and the stored answer is
// untouched as well.
TEST_F(QuizTest, OrderingLetterOutsideAToDStaysAsItIs) {
  const QuestionRecord* record = Add(store, QuestionKind::Ordering, "azbc", {"W", "X", "Y", "Z"});
  Next();
  EXPECT_EQ(quiz.Current().answer[1], 'z');
  EXPECT_STREQ(record->answer.get(), "azbc");
}

using Marks = std::vector<std::pair<int, bool>>;

// Marks are (button, highlighted) pairs. Button 0 is ○ and button 1 is ×, and whichever is
// pressed, the mark lists only the button that is not the answer, with false.
TEST_F(QuizTest, TrueFalseJudgesTheFirstPress) {
  const struct {
    const char* answer;
    int press;
    bool correct;
    Marks marks;
  } cases[] = {
      {"○", 0, true, {{1, false}}},
      {"○", 1, false, {{1, false}}},
      {"×", 0, false, {{0, false}}},
      {"×", 1, true, {{0, false}}},
  };
  for (const auto& c : cases) {
    QuestionStore one;
    Add(one, QuestionKind::TrueFalse, c.answer);
    quiz.Draw(one);
    const Quiz::Press press = quiz.PressButton(c.press);
    EXPECT_TRUE(press.judged);
    EXPECT_EQ(press.correct, c.correct) << c.answer << c.press;
    EXPECT_EQ(quiz.MarkAnswer().wide, c.marks);
  }
}

// A wrong press, then a mark that lists all four buttons as false and ends with the answer's
// button as true.
TEST_F(QuizTest, ChoiceMarksTheButtonShowingTheAnswer) {
  Add(store, QuestionKind::FourChoice, "乙", {"甲", "乙", "丙", "丁"});
  const Quiz::Layout& layout = Next();
  const int answer = ButtonOf(layout, "乙");
  const int wrong = ButtonOf(layout, "丁");
  EXPECT_FALSE(quiz.PressButton(wrong).correct);
  EXPECT_EQ(quiz.MarkAnswer().wide, (Marks{{0, false}, {1, false}, {2, false}, {3, false}, {answer, true}}));
  const Quiz::Press again = quiz.PressButton(answer);  // still enabled: judged again
  EXPECT_TRUE(again.judged && again.correct);
}

// Every draw places both 同 buttons afresh; FindAnswerButton must give the lower one, and pressing
// the other copy is judged wrong.
TEST_F(QuizTest, AnswerOnTwoButtonsCountsOnlyTheFirst) {
  Add(store, QuestionKind::Association, "同", {"同", "他", "同", "外"});
  for (int draw = 0; draw < 50; ++draw) {
    const Quiz::Layout& layout = Next();
    int first = -1, second = -1;
    for (int k = 0; k < 4; ++k)
      if (layout.texts[k] == "同") (first < 0 ? first : second) = k;
    EXPECT_EQ(quiz.FindAnswerButton(), first == 3 ? 3 : first);
    EXPECT_FALSE(quiz.PressButton(second).correct);
  }
}

// With no button showing the answer, the last button (3) is taken as the answer's button and
// judged correct.
TEST_F(QuizTest, ChoiceAnswerMatchingNoButtonIsTakenAsTheFourth) {
  Add(store, QuestionKind::FourChoice, "どれでもない", {"甲", "乙", "丙", "丁"});
  Next();
  EXPECT_EQ(quiz.FindAnswerButton(), 3);
  EXPECT_TRUE(quiz.PressButton(3).correct);
}

// Three presses are each taken and change the input but are not judged; the fourth completes four
// characters and is judged. After that a press is not taken and leaves the input as it is.
TEST_F(QuizTest, FourCharWordCollectsFourCharacters) {
  Add(store, QuestionKind::FourCharWord, "一石二鳥", {"一二三四五六七八石鳥"});
  const Quiz::Layout& layout = Next();
  const char* presses[] = {"一", "石", "二"};
  for (const char* character : presses) {
    const Quiz::Press press = quiz.PressButton(ButtonOf(layout, character));
    EXPECT_TRUE(press.taken && press.inputChanged && !press.judged);
  }
  EXPECT_EQ(quiz.Input(), "一石二");
  const Quiz::Press last = quiz.PressButton(ButtonOf(layout, "鳥"));
  EXPECT_TRUE(last.judged && last.correct);
  const Quiz::Marks marks = quiz.MarkAnswer();
  EXPECT_TRUE(marks.showAnswer);
  EXPECT_EQ(marks.answer, "一石二鳥");
  EXPECT_FALSE(quiz.PressButton(0).taken);  // a fifth press waits for the next question
  EXPECT_EQ(quiz.Input(), "一石二鳥");
}

// FourCharWord buttons stay enabled, so one button pressed four times gives 一一一一, which is judged
// wrong.
TEST_F(QuizTest, FourCharWordButtonsCanBePressedAgain) {
  Add(store, QuestionKind::FourCharWord, "一石二鳥", {"一二三四五六七八石鳥"});
  const int one = ButtonOf(Next(), "一");
  for (int i = 0; i < 3; ++i) quiz.PressButton(one);
  const Quiz::Press last = quiz.PressButton(one);
  EXPECT_EQ(quiz.Input(), "一一一一");
  EXPECT_TRUE(last.judged && !last.correct);
}

// The on-show answer names the buttons, so pressing them in its order gives the right input. Each
// press reports its own button as the one to disable, and only the fourth press is judged.
TEST_F(QuizTest, OrderingUsesUpEachButtonAndJudgesTheFourthPress) {
  Add(store, QuestionKind::Ordering, "cabd", {"W", "X", "Y", "Z"});
  Next();
  const std::string rearranged = quiz.Current().answer;
  for (int i = 0; i < 4; ++i) {
    const int button = rearranged[i] - 'a';
    const Quiz::Press press = quiz.PressButton(button);
    EXPECT_EQ(press.disableWide, button);
    EXPECT_EQ(press.judged, i == 3);
  }
  EXPECT_EQ(quiz.Input(), rearranged);
  EXPECT_EQ(quiz.MarkAnswer().answer, rearranged);
}

TEST_F(QuizTest, OrderingInAnotherOrderIsWrong) {
  Add(store, QuestionKind::Ordering, "cabd", {"W", "X", "Y", "Z"});
  Next();
  const std::string rearranged = quiz.Current().answer;
  Quiz::Press press;
  // Pressing the answer's buttons from last to first still makes four presses, so the last one is
  // judged, and wrong.
  for (int i = 3; i >= 0; --i) press = quiz.PressButton(rearranged[i] - 'a');
  EXPECT_TRUE(press.judged);
  EXPECT_FALSE(press.correct);
}

// With two records in the store, the loop draws until the TrueFalse one is on show.
TEST_F(QuizTest, ClearingTheAskFlagKeepsTheCountInStep) {
  Add(store, QuestionKind::FourChoice, "甲", {"甲", "乙", "丙", "丁"});
  QuestionRecord* record = Add(store, QuestionKind::TrueFalse, "○");
  while (Next(), quiz.Current().kind != QuestionKind::TrueFalse) {
  }
  // Clearing twice lowers the TrueFalse count only once, so it ends at 0 rather than going below
  // it.
  quiz.ClearAskFlag(store);
  quiz.ClearAskFlag(store);  // pressed again: the flag is already clear
  EXPECT_EQ(record->askFlag, 0);
  EXPECT_EQ(store.AskableCount(QuestionKind::TrueFalse), 0);
  EXPECT_EQ(store.AskableCount(QuestionKind::FourChoice), 1);
  EXPECT_EQ(quiz.Current().askFlag, 1);  // the copy keeps the flag it was drawn with
}

TEST_F(QuizTest, PressesBeforeTheFirstQuestionDoNothing) {
  // Before any draw, no button index from 0 to 9 is taken.
  for (int index = 0; index < 10; ++index) EXPECT_FALSE(quiz.PressButton(index).taken);
  EXPECT_FALSE(quiz.HasQuestion());
}

// The identity is of the question as stored, though an Ordering question's
// answer names the buttons while it is on show.
TEST_F(QuizTest, IdentityIsOfTheStoredQuestion) {
  QuestionRecord* record = Add(store, QuestionKind::Ordering, "cabd", {"W", "X", "Y", "Z"});
  record->genre = 3;
  const uint64_t stored = QuestionIdentity(*record, store.GenreName(3));
  // Counts draws whose on-show answer differs from the stored "cabd", so the identity check is
  // known to cover at least one rearranged question.
  int rearranged = 0;
  for (int draw = 0; draw < 20; ++draw) {
    Next();
    rearranged += quiz.Current().answer != "cabd";
    EXPECT_EQ(quiz.Current().identity, stored) << draw;
  }
  EXPECT_GT(rearranged, 0);
}

// One judgement per question on show: the first judged press since the draw.
TEST_F(QuizTest, OnlyTheFirstJudgedPressIsTheJudgement) {
  // One record serves every case. Each case draws twice so the test can show that a fresh draw
  // resets which press is the first judgement.
  Add(store, QuestionKind::FourChoice, "乙", {"甲", "乙", "丙", "丁"});
  const struct {
    const char* name;
    std::vector<const char*> presses;
    std::vector<bool> first;  // of each press
  } cases[] = {
      {"right", {"乙"}, {true}},
      {"right_again", {"乙", "乙"}, {true, false}},
      {"wrong_then_right", {"甲", "乙"}, {true, false}},
  };
  for (const auto& c : cases) {
    for (int draw = 0; draw < 2; ++draw) {  // a new draw judges anew
      const Quiz::Layout& layout = Next();
      for (size_t i = 0; i < c.presses.size(); ++i) {
        const Quiz::Press press = quiz.PressButton(ButtonOf(layout, c.presses[i]));
        EXPECT_TRUE(press.judged) << c.name << i;
        EXPECT_EQ(press.firstJudgement, c.first[i]) << c.name << i;
      }
    }
  }
}

TEST_F(QuizTest, PressesBeforeTheJudgementAreNoJudgement) {
  Add(store, QuestionKind::FourCharWord, "一石二鳥", {"一二三四五六七八石鳥"});
  const int one = ButtonOf(Next(), "一");
  // The first three presses are not judged, so none is a judgement; the fourth is, and a fifth is
  // not taken.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(quiz.PressButton(one).firstJudgement) << i;
  EXPECT_TRUE(quiz.PressButton(one).firstJudgement);
  EXPECT_FALSE(quiz.PressButton(one).firstJudgement);  // a fifth press is not taken
}

}  // namespace
