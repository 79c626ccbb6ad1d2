// "追加" and "更新" in the window: what is typed becomes a record at the head of
// the kind's list and a row at the end of the list view, or a message box with
// the application's title refuses it and nothing changes.
#include "platform/ui/CWinApp.h"
#include "store/QuestionKind.h"
#include "tests/editor/EditorTest.h"

namespace {

// What the user puts into the fields before pressing the button.
struct Typed {
  Typed(std::string question, std::vector<std::string> choices = {}, std::vector<std::string> hints = {},
        std::string orderingAnswer = "", int mark = -1, int genre = -1, bool ask = false)
      : question(std::move(question)),
        choices(std::move(choices)),
        hints(std::move(hints)),
        orderingAnswer(std::move(orderingAnswer)),
        mark(mark),
        genre(genre),
        ask(ask) {}

  std::string question;
  std::vector<std::string> choices;  // fields 1034 on; those not given stay empty
  std::vector<std::string> hints;
  std::string orderingAnswer;
  int mark;   // the radio button clicked, -1 for none
  int genre;  // the genre entry picked, -1 for none
  bool ask;
};

struct AddCase {
  const char* name;
  QuestionKind kind;
  Typed typed;
  std::string record;   // StoreDump line of the new record; "" when refused
  std::string row;      // the new row's cells
  std::string message;  // the refusal
};

void PrintTo(const AddCase& c, std::ostream* os) { *os << c.name; }

const std::vector<std::string> kChoices = {"甲", "乙", "丙", "丁"};
const std::string k1024(1024, 'x');
const std::string k250(250, 'x');

const AddCase kAdds[] = {
    {"true_false_unmarked_stores_false_and_genre_0",
     QuestionKind::TrueFalse,
     {"新しい問題"},
     "0 g0(アニメ＆ゲーム) f0 [新しい問題] a[×] o----",
     "アニメ＆ゲーム|新しい問題|×|しない",
     ""},
    {"true_false_marked_with_genre_and_flag",
     QuestionKind::TrueFalse,
     {"新しい問題", {}, {}, "", 0, 2, true},
     "0 g2(芸能) f1 [新しい問題] a[○] o----",
     "芸能|新しい問題|○|する",
     ""},
    {"line_breaks_removed",
     QuestionKind::TrueFalse,
     {"一行目\r\n二行目\r\n", {}, {}, "", 1, 3, false},
     "0 g3(雑学) f0 [一行目二行目] a[×] o----",
     "雑学|一行目二行目|×|しない",
     ""},
    {"choice",
     QuestionKind::FourChoice,
     {"問", kChoices, {}, "", 2, 4, true},
     "1 g4(学問) f1 [問] a[丙] o[甲][乙][丙][丁]",
     "学問|問|丙|する",
     ""},
    {"association",
     QuestionKind::Association,
     {"", kChoices, {"一", "二", "三", "四"}, "", 3, 1, true},
     "2 g1(スポーツ) f1 [一\\$\\$\\#二\\$\\$\\#三\\$\\$\\#四\\$\\$\\#] a[丁] o[甲][乙][丙][丁]",
     "スポーツ|一\\$\\$\\#二\\$\\$\\#三\\$\\$\\#四\\$\\$\\#|丁|する",
     ""},
    {"four_char_word_takes_commas_in_its_fixed_fields",
     QuestionKind::FourCharWord,
     {"熟語", {"一二三四五六七八九,,", "一二,,三", "", ""}, {}, "", -1, 0, true},
     "3 g0(アニメ＆ゲーム) f1 [熟語] a[一二,,三] o[一二三四五六七八九,,]---",
     "アニメ＆ゲーム|熟語|一二,,三|する",
     ""},
    {"ordering",
     QuestionKind::Ordering,
     {"並べよ", kChoices, {}, "dcba", -1, 2, false},
     "4 g2(芸能) f0 [並べよ] a[dcba] o[甲][乙][丙][丁]",
     "芸能|並べよ|dcba|しない",
     ""},
    {"question_too_long", QuestionKind::TrueFalse, {k1024}, "", "", "問題が長すぎます"},
    {"choice_too_long",
     QuestionKind::FourChoice,
     {"問", {"甲", "乙", k1024, "丁"}, {}, "", 0},
     "",
     "",
     "答えが長すぎます"},
    {"hint_too_long",
     QuestionKind::Association,
     {"", kChoices, {"一", k250, "三", "四"}, "", 0},
     "",
     "",
     "問題が長すぎます"},
    {"item_too_long",
     QuestionKind::Ordering,
     {"問", {"甲", "乙", "丙", k1024}, {}, "abcd"},
     "",
     "",
     "選択肢が長すぎます"},
    {"offered_characters_wrong",
     QuestionKind::FourCharWord,
     {"問", {"abcdefghij", "一二三四", "", ""}},
     "",
     "",
     "選択できる文字がおかしいです"},
    {"word_wrong",
     QuestionKind::FourCharWord,
     {"問", {"一二三四五六七八九十", "一二三", "", ""}},
     "",
     "",
     "選択できる文字がおかしいです"},
    {"ordering_answer_length",
     QuestionKind::Ordering,
     {"問", kChoices, {}, "abc"},
     "",
     "",
     "答えの文字数がおかしいです"},
    {"ordering_answer_letter",
     QuestionKind::Ordering,
     {"問", kChoices, {}, "abce"},
     "",
     "",
     "答えの文字がおかしいです"},
    {"ordering_answer_repeated",
     QuestionKind::Ordering,
     {"問", kChoices, {}, "abca"},
     "",
     "",
     "答えに同じ選択肢が２回以上あります"},
    {"comma_in_question", QuestionKind::TrueFalse, {"一,二"}, "", "", "半角カンマ（,）は使えません"},
    {"comma_in_choice",
     QuestionKind::FourChoice,
     {"問", {"甲", "乙,", "丙", "丁"}, {}, "", 0},
     "",
     "",
     "半角カンマ（,）は使えません"},
    {"comma_in_hint",
     QuestionKind::Association,
     {"", kChoices, {"一", "二", ",", "四"}, "", 0},
     "",
     "",
     "半角カンマ（,）は使えません"},
    {"comma_in_item",
     QuestionKind::Ordering,
     {"問", {",", "乙", "丙", "丁"}, {}, "abcd"},
     "",
     "",
     "半角カンマ（,）は使えません"},
    {"choice_without_answer", QuestionKind::FourChoice, {"問", kChoices}, "", "", "正解が選ばれていません"},
    {"association_without_answer",
     QuestionKind::Association,
     {"", kChoices, {"一", "二", "三", "四"}},
     "",
     "",
     "正解が選ばれていません"},
};

class AddQuestion : public EditorTest, public ::testing::WithParamInterface<AddCase> {
 protected:
  void Type(const Typed& typed) {
    SetField(IDC_QUESTION_FIELD, typed.question);
    for (size_t i = 0; i < typed.choices.size() && GetParam().kind != QuestionKind::TrueFalse; ++i)
      SetField(IDC_FIELD0 + static_cast<int>(i), typed.choices[i]);
    for (size_t i = 0; i < typed.hints.size(); ++i) SetField(IDC_HINT0 + static_cast<int>(i), typed.hints[i]);
    SetField(IDC_ORDER_ANSWER, typed.orderingAnswer);
    if (typed.mark >= 0) {
      ASSERT_TRUE(driver.Click(editor, IDC_MARK0 + typed.mark));
    }
    if (typed.genre >= 0) {
      ASSERT_TRUE(driver.SelectComboEntry(editor, IDC_GENRE_BOX, typed.genre));
    }
    if (typed.ask) {
      ASSERT_TRUE(driver.Click(editor, IDC_ASK_FLAG));
    }
  }
};

TEST_P(AddQuestion, AddsAtTheListsEndAndTheStoresHeadOrRefuses) {
  const AddCase& c = GetParam();
  Load();
  Open();
  ShowKind(c.kind);
  Type(c.typed);
  const std::string before = Dump();
  const std::vector<std::string> rowsBefore = Rows();
  ASSERT_TRUE(driver.Click(editor, IDC_ADD));
  if (c.message.empty()) {
    EXPECT_TRUE(driver.MessageBoxes().empty());
    ASSERT_EQ(list.GetItemCount(), static_cast<int>(rowsBefore.size()) + 1);
    EXPECT_EQ(Row(list.GetItemCount() - 1), c.row);
    EXPECT_EQ(RecordOf(list.GetItemCount() - 1), store.Head(c.kind));
    // The new record, and nothing else: the counts wait for the editor's end.
    std::string after = Dump();
    const size_t at = after.find(c.record + "\n");
    ASSERT_NE(at, std::string::npos) << after;
    EXPECT_EQ(after.erase(at, c.record.size() + 1), before);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), -1);
  } else {
    ASSERT_EQ(driver.MessageBoxes().size(), 1u);
    EXPECT_EQ(driver.MessageBoxes()[0].text, c.message);
    EXPECT_EQ(driver.MessageBoxes()[0].caption, CWinApp::AppTitle());
    EXPECT_FALSE(CWinApp::AppTitle().empty());
    EXPECT_EQ(Dump(), before);
    EXPECT_EQ(Rows(), rowsBefore);
  }
  // The fields keep what was typed either way.
  if (c.kind != QuestionKind::Association) {
    EXPECT_EQ(Field(IDC_QUESTION_FIELD), c.typed.question);
  }
  if (c.kind != QuestionKind::TrueFalse && !c.typed.choices.empty()) {
    EXPECT_EQ(Field(IDC_FIELD0), c.typed.choices[0]);
  }
}

INSTANTIATE_TEST_SUITE_P(Editor, AddQuestion, ::testing::ValuesIn(kAdds),
                         [](const auto& info) { return std::string(info.param.name); });

// After the next tab change, the added question is the first row.
TEST_F(EditorTest, AddedQuestionLeadsTheListAfterATabChange) {
  Load();
  Open();
  SetField(IDC_QUESTION_FIELD, "新しい問題");
  ASSERT_TRUE(driver.Click(editor, IDC_ADD));
  EXPECT_EQ(Row(3), "アニメ＆ゲーム|新しい問題|×|しない");
  ShowKind(QuestionKind::FourChoice);
  ShowKind(QuestionKind::TrueFalse);
  EXPECT_EQ(Row(0), "アニメ＆ゲーム|新しい問題|×|しない");
  EXPECT_EQ(list.GetItemCount(), 4);
}

// Capitals typed into the Ordering answer field arrive in lower case.
TEST_F(EditorTest, OrderingAnswerTypedInCapitalsPasses) {
  Open();
  ShowKind(QuestionKind::Ordering);
  ASSERT_EQ(driver.Type(editor, IDC_ORDER_ANSWER, "ABCD"), 4);
  ASSERT_TRUE(driver.Click(editor, IDC_ADD));
  EXPECT_TRUE(driver.MessageBoxes().empty());
  ASSERT_NE(store.Head(QuestionKind::Ordering), nullptr);
  EXPECT_STREQ(TextOf(store.Head(QuestionKind::Ordering)->answer), "abcd");
}

// "更新" rewrites the record of the first selected row in place.
TEST_F(EditorTest, UpdateChangesTheFirstSelectedRowOnly) {
  Load();
  Open();
  ASSERT_TRUE(driver.SelectRows(editor, IDC_QUESTION_LIST, {1, 2}));
  const QuestionRecord* first = RecordOf(1);
  const std::string lastBefore = Row(2);
  SetField(IDC_QUESTION_FIELD, "書き換えた問題");
  ASSERT_TRUE(driver.Click(editor, IDC_MARK0));
  ASSERT_TRUE(driver.SelectComboEntry(editor, IDC_GENRE_BOX, 1));
  const int askable = store.AskableCount(QuestionKind::TrueFalse);
  editor.CheckDlgButton(IDC_ASK_FLAG, BST_CHECKED);
  ASSERT_TRUE(driver.Click(editor, IDC_UPDATE));
  EXPECT_EQ(Row(1), "スポーツ|書き換えた問題|○|する");
  EXPECT_EQ(Row(2), lastBefore);
  EXPECT_EQ(RecordOf(1), first);  // the same record, in its place
  EXPECT_EQ(store.Head(QuestionKind::TrueFalse)->next, first);
  EXPECT_EQ(first->kind, QuestionKind::TrueFalse);
  EXPECT_EQ(store.AskableCount(QuestionKind::TrueFalse), askable);  // counted when the editor ends
}

TEST_F(EditorTest, UpdateWithNoRowSelectedDoesNothing) {
  Load();
  Open();
  const std::string before = Dump();
  SetField(IDC_QUESTION_FIELD, "書き換えた問題");
  ASSERT_TRUE(driver.Click(editor, IDC_UPDATE));
  EXPECT_EQ(Dump(), before);
  EXPECT_TRUE(driver.MessageBoxes().empty());
}

// The genre box offers the extra genres that the store knows after the five,
// so that an unchanged "更新" keeps a question's extra genre; also one that a
// merged file brought in while the editor was open.
TEST_F(EditorTest, UnchangedUpdateKeepsAnExtraGenre) {
  Load();
  folder.Write("more.kvz", "新しい分野,○×,四つ目の問題,×,1\r\n");
  Open();
  driver.ChooseFile(folder.ProgramPathOf("more.kvz"));
  ASSERT_TRUE(driver.MenuCommand(editor, ID_FILE_LOAD));
  ShowKind(QuestionKind::FourChoice);
  ShowKind(QuestionKind::TrueFalse);  // the merged question leads the list now
  const std::string before = Dump();
  for (int row : {1, 0}) {
    const std::string cells = Row(row);
    ASSERT_TRUE(driver.ClickRow(editor, IDC_QUESTION_LIST, row));
    ASSERT_EQ(genres.GetCurSel(), RecordOf(row)->genre);
    EXPECT_EQ(genres.GetEntryText(genres.GetCurSel()), store.GenreName(RecordOf(row)->genre));
    ASSERT_TRUE(driver.Click(editor, IDC_UPDATE));
    EXPECT_EQ(Row(row), cells);
  }
  EXPECT_EQ(Row(0).substr(0, Row(0).find('|')), "新しい分野");
  EXPECT_EQ(Row(1).substr(0, Row(1).find('|')), "謎の分野");
  EXPECT_EQ(Dump(), before);
  EXPECT_TRUE(driver.MessageBoxes().empty());
}

// A refused update leaves the record and rewrites its row with the same values.
TEST_F(EditorTest, RefusedUpdateLeavesTheRecord) {
  Load();
  Open();
  ShowKind(QuestionKind::Ordering);
  ASSERT_TRUE(driver.ClickRow(editor, IDC_QUESTION_LIST, 0));
  const std::string before = Dump();
  const std::string row = Row(0);
  SetField(IDC_ORDER_ANSWER, "aabb");
  SetField(IDC_QUESTION_FIELD, "変えた問題");
  ASSERT_TRUE(driver.Click(editor, IDC_UPDATE));
  ASSERT_EQ(driver.MessageBoxes().size(), 1u);
  EXPECT_EQ(driver.MessageBoxes()[0].text, "答えに同じ選択肢が２回以上あります");
  EXPECT_EQ(driver.MessageBoxes()[0].caption, CWinApp::AppTitle());
  EXPECT_EQ(Dump(), before);
  EXPECT_EQ(Row(0), row);
  EXPECT_EQ(Field(IDC_QUESTION_FIELD), "変えた問題");
}

// A question shown wrapped carries its CR LF pairs, which count toward the
// question field's 1023 bytes: "更新" of a long question can be refused.
TEST_F(EditorTest, WrappedLongQuestionCanBeRefusedOnUpdate) {
  Load("雑学,○×," + std::string(1000, 'x') + ",○,1\r\n");
  Open();
  ASSERT_TRUE(driver.ClickRow(editor, IDC_QUESTION_LIST, 0));
  ASSERT_GT(Field(IDC_QUESTION_FIELD).size(), 1023u);
  ASSERT_TRUE(driver.Click(editor, IDC_UPDATE));
  ASSERT_EQ(driver.MessageBoxes().size(), 1u);
  EXPECT_EQ(driver.MessageBoxes()[0].text, "問題が長すぎます");
}

}  // namespace
