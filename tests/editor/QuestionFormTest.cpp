// The editor's rules between questions and fields, for each kind.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "editor/QuestionForm.h"
#include "store/QuestionKind.h"

namespace {

// Fields that every kind accepts as they stand.
EditorFields Valid() {
  // Each refusal case starts from these fields, so only the case's own change can break a rule;
  // choices come out as "選1" to "選4" and hints as "ヒ1" to "ヒ4", all distinct, which the round-trip
  // test needs when it compares them one by one.
  EditorFields f;
  f.question = "問";
  for (int i = 0; i < 4; ++i) {
    f.choices[i] = std::string("選") + char('1' + i);
    f.hints[i] = std::string("ヒ") + char('1' + i);
  }
  // For FourCharWord the offered characters are ten two-byte characters, twenty bytes, and the
  // word is four, eight bytes; the cases below show the check goes by bytes, since twenty one-byte
  // letters pass and ten fail. The other kinds take these two strings as ordinary choices.
  f.choices[0] = "一二三四五六七八九十";  // FourCharWord: offered characters
  f.choices[1] = "一二三四";              // FourCharWord: the word
  // A permutation of a to d, each letter once, so the Ordering checks pass.
  f.orderingAnswer = "cadb";
  // FourChoice and Association refuse fields with no mark; TrueFalse does not need one.
  f.marks[0] = true;
  return f;
}

// The `change` edits the valid fields, and Refusal for `kind` must then return `message`.
struct RefusalCase {
  const char* name;
  QuestionKind kind;
  // A case that breaks two rules at once shows which rule Refusal checks first.
  std::function<void(EditorFields&)> change;
  const char* message;  // nullptr: accepted
};

// Gives gtest the case's name to print, rather than the raw bytes of a struct that holds a
// std::function.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

// A question or choice of 1023 bytes passes and one of 1024 is refused.
const std::string k1023(1023, 'x');
const std::string k1024(1024, 'x');

// Besides the pairs below: Association ignores its question field; a hint may have 249 bytes, and
// one of 250 gets the question's refusal; a comma is allowed among FourCharWord's offered
// characters but not in its question; TrueFalse needs no mark.
const RefusalCase kRefusals[] = {
    {"valid_true_false", QuestionKind::TrueFalse, [](EditorFields&) {}, nullptr},
    {"valid_choice", QuestionKind::FourChoice, [](EditorFields&) {}, nullptr},
    {"valid_association", QuestionKind::Association, [](EditorFields&) {}, nullptr},
    {"valid_ordering", QuestionKind::Ordering, [](EditorFields&) {}, nullptr},
    {"question_1023", QuestionKind::FourChoice, [](EditorFields& f) { f.question = k1023; }, nullptr},
    {"question_1024", QuestionKind::TrueFalse, [](EditorFields& f) { f.question = k1024; },
     "問題が長すぎます"},
    {"question_before_choices", QuestionKind::FourChoice,
     [](EditorFields& f) {
       // Both too long, and the question's refusal comes back, so the question is measured before
       // the choices.
       f.question = k1024;
       f.choices[0] = k1024;
     },
     "問題が長すぎます"},
    {"choice_1024", QuestionKind::FourChoice, [](EditorFields& f) { f.choices[3] = k1024; },
     "答えが長すぎます"},
    {"association_ignores_question_field", QuestionKind::Association,
     [](EditorFields& f) { f.question = k1024; }, nullptr},
    {"hint_249", QuestionKind::Association, [](EditorFields& f) { f.hints[3] = std::string(249, 'x'); },
     nullptr},
    {"hint_250", QuestionKind::Association, [](EditorFields& f) { f.hints[3] = std::string(250, 'x'); },
     "問題が長すぎます"},
    {"hint_1_before_choice_2", QuestionKind::Association,
     [](EditorFields& f) {
       // Hint 1 and choice 2 both too long give the hint's refusal; with 276 this shows
       // Association checks choice i and then hint i, pair by pair.
       f.hints[0] = std::string(250, 'x');
       f.choices[1] = k1024;
     },
     "問題が長すぎます"},
    {"choice_1_before_hint_1", QuestionKind::Association,
     [](EditorFields& f) {
       // Within a pair, the choice is checked before its hint.
       f.hints[0] = std::string(250, 'x');
       f.choices[0] = k1024;
     },
     "答えが長すぎます"},
    {"offered_ten_one_byte", QuestionKind::FourCharWord, [](EditorFields& f) { f.choices[0] = "abcdefghij"; },
     "選択できる文字がおかしいです"},
    {"offered_twenty_one_byte", QuestionKind::FourCharWord,
     [](EditorFields& f) { f.choices[0] = "abcdefghijklmnopqrst"; }, nullptr},
    {"word_seven_bytes", QuestionKind::FourCharWord, [](EditorFields& f) { f.choices[1] = "一二三x"; },
     "選択できる文字がおかしいです"},
    {"word_question_first", QuestionKind::FourCharWord,
     [](EditorFields& f) {
       // The question is measured before the word's characters are checked.
       f.question = k1024;
       f.choices[1] = "";
     },
     "問題が長すぎます"},
    {"order_dcba", QuestionKind::Ordering, [](EditorFields& f) { f.orderingAnswer = "dcba"; }, nullptr},
    {"order_abc", QuestionKind::Ordering, [](EditorFields& f) { f.orderingAnswer = "abc"; },
     "答えの文字数がおかしいです"},
    {"order_abce", QuestionKind::Ordering, [](EditorFields& f) { f.orderingAnswer = "abce"; },
     "答えの文字がおかしいです"},
    {"order_zbca", QuestionKind::Ordering, [](EditorFields& f) { f.orderingAnswer = "zbca"; },
     "答えの文字がおかしいです"},
    {"order_abca", QuestionKind::Ordering, [](EditorFields& f) { f.orderingAnswer = "abca"; },
     "答えに同じ選択肢が２回以上あります"},
    {"order_repeat_before_later_letter", QuestionKind::Ordering,
     [](EditorFields& f) { f.orderingAnswer = "aabz"; }, "答えに同じ選択肢が２回以上あります"},
    {"item_1024", QuestionKind::Ordering,
     [](EditorFields& f) {
       // Item 3 is too long and the answer has the wrong length; the item's refusal comes back, so
       // the items are measured before the answer is read.
       f.choices[2] = k1024;
       f.orderingAnswer = "x";
     },
     "選択肢が長すぎます"},
    {"comma_in_question", QuestionKind::TrueFalse, [](EditorFields& f) { f.question = "a,b"; },
     "半角カンマ（,）は使えません"},
    {"comma_in_choice", QuestionKind::FourChoice, [](EditorFields& f) { f.choices[2] = ","; },
     "半角カンマ（,）は使えません"},
    {"comma_in_hint", QuestionKind::Association, [](EditorFields& f) { f.hints[1] = ","; },
     "半角カンマ（,）は使えません"},
    {"comma_in_item", QuestionKind::Ordering, [](EditorFields& f) { f.choices[3] = ","; },
     "半角カンマ（,）は使えません"},
    {"comma_in_offered_characters", QuestionKind::FourCharWord,
     [](EditorFields& f) { f.choices[0] = "一二三四五六七八九,x"; }, nullptr},
    {"comma_in_word_question", QuestionKind::FourCharWord, [](EditorFields& f) { f.question = ","; },
     "半角カンマ（,）は使えません"},
    {"length_before_comma", QuestionKind::FourChoice,
     [](EditorFields& f) {
       // The length refusal wins over the comma, so every length check comes before the comma
       // check.
       f.question = ",";
       f.choices[0] = k1024;
     },
     "答えが長すぎます"},
    {"no_mark_choice", QuestionKind::FourChoice, [](EditorFields& f) { f.marks[0] = false; },
     "正解が選ばれていません"},
    {"no_mark_association", QuestionKind::Association, [](EditorFields& f) { f.marks[0] = false; },
     "正解が選ばれていません"},
    {"no_mark_true_false", QuestionKind::TrueFalse, [](EditorFields& f) { f.marks[0] = false; }, nullptr},
    {"comma_before_no_mark", QuestionKind::FourChoice,
     [](EditorFields& f) {
       // The comma refusal wins, so the missing mark is checked last.
       f.marks[0] = false;
       f.question = ",";
     },
     "半角カンマ（,）は使えません"},
};

class RefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusalTest, RefusesWithTheFirstBrokenRule) {
  EditorFields fields = Valid();
  GetParam().change(fields);
  // A message on refusal, nullptr when the fields are accepted.
  const char* refusal = QuestionForm::Refusal(GetParam().kind, fields);
  if (GetParam().message)
    EXPECT_STREQ(refusal, GetParam().message);
  else
    EXPECT_EQ(refusal, nullptr) << refusal;
}

// Each instance is named after its case, so names must stay letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Fields, RefusalTest, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// Writes `fields` as a question of `kind` and fills fresh fields back from it.
EditorFields RoundTrip(QuestionKind kind, const EditorFields& fields, QuestionRecord& record) {
  // The same record is written and then read, so whatever Write leaves out does not come back.
  QuestionForm::Write(kind, fields, record);
  EditorFields back;
  // With a line length of 100, the two-byte "問" fills back with no line break, as shorter text
  // does in the wrap cases.
  QuestionForm::Fill(kind, record, 100, back);
  return back;
}

TEST(QuestionForm, WrittenQuestionsFillTheFieldsBack) {
  for (QuestionKind kind : kKinds) {
    EditorFields fields = Valid();
    fields.genre = 3;
    fields.ask = true;
    fields.marks[0] = false;
    // TrueFalse fills only marks 0 and 1, so mark 2 stays clear for it.
    fields.marks[2] = kind != QuestionKind::TrueFalse;
    QuestionRecord record;
    const EditorFields back = RoundTrip(kind, fields, record);
    EXPECT_EQ(back.genre, 3);
    EXPECT_TRUE(back.ask);
    // The ask field is stored as a flag of 1.
    EXPECT_EQ(record.askFlag, 1);
    // Association's question text is built from its hints, so the question field is not filled
    // back.
    if (kind != QuestionKind::Association) {
      EXPECT_EQ(back.question, "問");
    }
    if (kind == QuestionKind::FourChoice || kind == QuestionKind::Association ||
        kind == QuestionKind::Ordering) {
      for (int i = 0; i < 4; ++i) EXPECT_EQ(back.choices[i], fields.choices[i]) << KindNumber(kind);
    }
    // The choices are distinct, so only choice 2 equals the stored answer; Fill marks every choice
    // equal to the answer.
    if (kind == QuestionKind::FourChoice || kind == QuestionKind::Association) {
      for (int i = 0; i < 4; ++i) EXPECT_EQ(back.marks[i], i == 2) << KindNumber(kind);
    }
    if (kind == QuestionKind::Association) {
      for (int i = 0; i < 4; ++i) EXPECT_EQ(back.hints[i], fields.hints[i]);
    }
    // The word is written as the answer and comes back in the second choice.
    if (kind == QuestionKind::FourCharWord) {
      EXPECT_EQ(back.choices[1], "一二三四");
    }
    if (kind == QuestionKind::Ordering) {
      EXPECT_EQ(back.orderingAnswer, "cadb");
    }
  }
}

TEST(QuestionForm, WriteFollowsTheFieldsOfEachKind) {
  EditorFields fields = Valid();
  fields.question = "一行目\r\n二行目\r\n";
  // No mark, so TrueFalse writes its false answer.
  fields.marks[0] = false;
  QuestionRecord record;
  QuestionForm::Write(QuestionKind::TrueFalse, fields, record);
  EXPECT_STREQ(record.text.get(), "一行目二行目");  // line breaks dropped
  EXPECT_STREQ(record.answer.get(), "×");           // no mark: false
  EXPECT_EQ(record.genre, 0);                       // no genre selected
  // Valid() leaves ask unset, so the flag is 0.
  EXPECT_EQ(record.askFlag, 0);
  EXPECT_EQ(record.options[0], nullptr);

  // Rewriting the same record as Association gives the hints joined, each followed by the
  // separator; with no mark set, the answer is empty.
  QuestionForm::Write(QuestionKind::Association, fields, record);
  EXPECT_STREQ(record.text.get(), "ヒ1\\$\\$\\#ヒ2\\$\\$\\#ヒ3\\$\\$\\#ヒ4\\$\\$\\#");
  EXPECT_STREQ(record.answer.get(), "");

  fields.marks[1] = fields.marks[3] = true;  // the last mark wins
  QuestionForm::Write(QuestionKind::FourChoice, fields, record);
  // Marks 1 and 3 are set, and choice 3 holds "選4".
  EXPECT_STREQ(record.answer.get(), "選4");
}

// The text holds two hints, so hints 2 and 3 fill as empty; options 0 and 2 equal the answer, so
// both are marked.
TEST(QuestionForm, FillMarksEveryEqualChoiceAndSplitsWhatHintsThereAre) {
  QuestionRecord record;
  record.text = CopyText("赤\\$\\$\\#丸");
  record.answer = CopyText("同");
  const char* options[] = {"同", "他", "同", "外"};
  for (int i = 0; i < 4; ++i) record.options[i] = CopyText(options[i]);
  record.genre = 5;  // an extra genre
  EditorFields fields;
  fields.question = "untouched";
  // Association has no question field, so Fill leaves it as it was.
  QuestionForm::Fill(QuestionKind::Association, record, 20, fields);
  EXPECT_EQ(fields.question, "untouched");
  EXPECT_EQ(fields.genre, 5);
  const bool marks[] = {true, false, true, false};
  const char* hints[] = {"赤", "丸", "", ""};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(fields.marks[i], marks[i]);
    EXPECT_EQ(fields.hints[i], hints[i]);
  }
}

TEST(QuestionForm, TrueFalseMarksFalseForAnyOtherAnswer) {
  // Only "○" marks true; "×", the one-byte "x" and the empty answer all mark false.
  for (const char* answer : {"○", "×", "x", ""}) {
    QuestionRecord record;
    record.answer = CopyText(answer);
    EditorFields fields;
    fields.marks[2] = true;  // hidden for TrueFalse: left as it is
    QuestionForm::Fill(QuestionKind::TrueFalse, record, 20, fields);
    EXPECT_EQ(fields.marks[0], std::string(answer) == "○") << answer;
    EXPECT_EQ(fields.marks[1], std::string(answer) != "○") << answer;
    EXPECT_TRUE(fields.marks[2]);
  }
}

// A line that fills its length exactly still gets a break after it, even at the end; a length of 0
// wraps like 1.
TEST(QuestionForm, WrapsTheQuestionAtTheFieldsLineLength) {
  const struct {
    const char* text;
    int lineLength;
    const char* wrapped;
  } cases[] = {
      {"abcd", 4, "abcd\r\n"},
      {"abcdefgh", 4, "abcd\r\nefgh\r\n"},
      {"abcあい", 4, "abcあ\r\nい"},  // a two-byte character is never split
      {"ab", 1, "a\r\nb\r\n"},
      {"ab", 0, "a\r\nb\r\n"},
      {"\\#\\$", 40, "\\#\\$"},  // markup shown as it stands
      {"", 4, ""},
  };
  // For "abcあい" at 4: "abc" takes 3 bytes, and あ starts at the fourth, so it stays whole on that
  // line, making it 5 bytes; "い" is shorter than a line and gets no break.
  for (const auto& c : cases)
    EXPECT_EQ(QuestionForm::WrapQuestion(c.text, c.lineLength), c.wrapped) << c.text;
}

}  // namespace
