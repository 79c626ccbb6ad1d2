// The editor opened from the main window while an Ordering question is on
// show: its rearranged answer reaches neither a field nor a written file, and
// the quiz never touches a record that the editor changed or deleted (the
// ASan build sees any use of a released text).
#include "app/MainWindow.h"
#include "res/ResourceIds.h"
#include "store/QuestionKind.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowTest.h"

namespace {

const char kOrderingLine[] =
    "学問,順番当て,古い時代から順に並べなさい。,江戸時代,奈良時代,平安時代,鎌倉時代,bcda,1";
const char kQuestionLines[] =
    "学問,順番当て,古い時代から順に並べなさい。,江戸時代,奈良時代,平安時代,鎌倉時代,bcda,1\r\n"
    "雑学,○×,聞かない問題,○,0\r\n";

enum class Edit { Nothing, Update, Delete };

struct QuizCase {
  const char* name;
  bool answered;  // the question was judged and the next one is due
  Edit edit;
};

void PrintTo(const QuizCase& c, std::ostream* os) { *os << c.name; }

const QuizCase kCases[] = {
    {"reading_out_nothing_changed", false, Edit::Nothing},
    {"reading_out_question_updated", false, Edit::Update},
    {"reading_out_question_deleted", false, Edit::Delete},
    {"answered_question_updated", true, Edit::Update},
    {"answered_question_deleted", true, Edit::Delete},
};

class EditorWithQuiz : public WindowTest, public ::testing::WithParamInterface<QuizCase> {
 protected:
  EditorWithQuiz() : main(SettingsFile(folder.ProgramPathOf("TAVREL.ini"))) { folder.Enter(); }

  // Draws until the answer of the question on show is rearranged.
  void ShowRearrangedQuestion() {
    for (int draw = 0; draw < 50; ++draw) {
      ASSERT_TRUE(driver.Click(main, IDC_NEXT_QUESTION));
      if (main.CurrentQuiz().Current().answer != "bcda") return;
    }
    FAIL() << "the answer was never rearranged";
  }

  TempFolder folder;
  MainWindow main;
};

TEST_P(EditorWithQuiz, SeesTheStoredAnswerAndLeavesNoQuestionOnShow) {
  const QuizCase& c = GetParam();
  folder.Write("kvz/pc.kvz", kQuestionLines);
  ASSERT_TRUE(driver.Open(main));
  driver.SetMainWindow(&main);
  ShowRearrangedQuestion();
  driver.Advance(200);
  ASSERT_FALSE(driver.Text(main, IDC_QUESTION_LABEL).empty());
  if (c.answered) {
    for (int button = 0; button < 4; ++button) ASSERT_TRUE(driver.Click(main, IDC_ANSWER0 + button));
    ASSERT_TRUE(driver.TimerRunning(main, 2));
  }
  driver.ScriptModal([&](CDialog& editor) {
    ASSERT_EQ(editor.TemplateId(), IDD_QUESTION_MANAGER);
    for (UINT_PTR timer : {0, 1, 2}) EXPECT_FALSE(driver.TimerRunning(main, timer)) << timer;
    ASSERT_TRUE(driver.SelectTab(editor, IDC_KIND_TABS, KindNumber(QuestionKind::Ordering)));
    ASSERT_TRUE(driver.ClickRow(editor, IDC_QUESTION_LIST, 0));
    EXPECT_EQ(driver.Text(editor, IDC_ORDER_ANSWER), "bcda");
    driver.ChooseFile(folder.ProgramPathOf("out.kvz"));
    EXPECT_TRUE(driver.MenuCommand(editor, ID_FILE_WRITE));
    if (c.edit == Edit::Update) {
      editor.SetDlgItemText(IDC_QUESTION_FIELD, "新しい順に並べなさい。");
      editor.SetDlgItemText(IDC_ORDER_ANSWER, "adcb");
      EXPECT_TRUE(driver.Click(editor, IDC_UPDATE));
    } else if (c.edit == Edit::Delete) {
      driver.ChoosePopupCommand(ID_DELETE_QUESTION);
      EXPECT_TRUE(driver.RightClickRow(editor, IDC_QUESTION_LIST, 0, CPoint{1, 1}));
    }
    driver.Advance(10000);  // the main window's timers would fire behind the editor
    EXPECT_TRUE(driver.RequestClose(editor));
  });
  ASSERT_TRUE(driver.MenuCommand(main, ID_EDIT_QUESTIONS));
  ASSERT_EQ(driver.ModalsOpened(), std::vector<int>{IDD_QUESTION_MANAGER});
  EXPECT_TRUE(driver.MessageBoxes().empty());

  EXPECT_NE(folder.Read("out.kvz").find(std::string(kOrderingLine) + "\r\n"), std::string::npos);
  const std::string saved = folder.Read("kvz/pc.kvz");
  switch (c.edit) {
    case Edit::Nothing:
      EXPECT_NE(saved.find(std::string(kOrderingLine) + "\r\n"), std::string::npos) << saved;
      break;
    case Edit::Update:
      EXPECT_NE(
          saved.find("学問,順番当て,新しい順に並べなさい。,江戸時代,奈良時代,平安時代,鎌倉時代,adcb,1\r\n"),
          std::string::npos)
          << saved;
      break;
    case Edit::Delete:
      EXPECT_EQ(saved.find("順番当て"), std::string::npos) << saved;
      break;
  }

  // Nothing of the old question is left on show, and nothing runs on.
  EXPECT_FALSE(main.CurrentQuiz().HasQuestion());
  for (int id : {IDC_QUESTION_LABEL, IDC_GENRE_LABEL, IDC_CLOCK_LABEL, IDC_INPUT_LABEL})
    EXPECT_EQ(driver.Text(main, id), "") << id;
  for (int button = 0; button < 4; ++button) EXPECT_FALSE(driver.Look(main, IDC_ANSWER0 + button).visible);
  driver.Advance(10000);
  EXPECT_EQ(driver.Text(main, IDC_QUESTION_LABEL), "");

  // The next draw sees the edited store with counts in step.
  ASSERT_TRUE(driver.Click(main, IDC_NEXT_QUESTION));
  driver.Advance(60000);
  if (c.edit == Edit::Delete) {
    EXPECT_EQ(driver.Text(main, IDC_QUESTION_LABEL), "出題できる問題がありません");
  } else {
    EXPECT_EQ(driver.Text(main, IDC_QUESTION_LABEL),
              c.edit == Edit::Update ? "新しい順に並べなさい。" : "古い時代から順に並べなさい。");
  }
}

INSTANTIATE_TEST_SUITE_P(Editor, EditorWithQuiz, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
