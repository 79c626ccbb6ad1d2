// Deleting through the list's pop-up menu, "読み込み" and "書き込み" through
// file dialogs, and the three ways the editor ends.
#include "editor/SaveOnClose.h"
#include "platform/base/ProgramPath.h"
#include "platform/ui/CWinApp.h"
#include "store/QuestionFileWriter.h"
#include "store/QuestionKind.h"
#include "tests/editor/EditorTest.h"
#include "tests/support/FailingFileSystem.h"
#include "tests/support/Recoded.h"

namespace {

// Each line carries a genre, the four-choice kind, a question, four choices and then two numbers.
// Merged lines go to the head of the store one after another, so line D ends up leading the list.
const std::string kFourChoices =
    "雑学,四択,問A,一,二,三,四,0,1\r\n"
    "雑学,四択,問B,一,二,三,四,1,0\r\n"
    "雑学,四択,問C,一,二,三,四,2,1\r\n"
    "雑学,四択,問D,一,二,三,四,3,1\r\n";

// One deletion case: the rows selected before the right-click, the row clicked, and the question
// texts expected to remain in the list and in the store.
struct DeleteCase {
  const char* name;
  std::vector<int> selected;
  // It must be one of the selected rows, because a right-click with no row selected shows no menu
  // at all.
  int clicked;                    // the row right-clicked, one of the selected
  std::vector<std::string> left;  // questions left, list order
};

// Lets gtest name a failing case by its `name` instead of dumping the struct's bytes.
void PrintTo(const DeleteCase& c, std::ostream* os) { *os << c.name; }

// The list runs D, C, B, A.
const DeleteCase kDeletes[] = {
    {"first", {0}, 0, {"問C", "問B", "問A"}},
    {"middle", {2}, 2, {"問D", "問C", "問A"}},
    {"last", {3}, 3, {"問D", "問C", "問B"}},
    {"several_anywhere", {0, 2, 3}, 2, {"問C"}},
    {"all", {0, 1, 2, 3}, 1, {}},
};

class DeleteRows : public EditorTest, public ::testing::WithParamInterface<DeleteCase> {};

// Deletes through the pop-up menu and checks that the list and the kind's chain of records lose
// the same questions and keep the same order. For example, "several_anywhere" selects rows 0, 2
// and 3 of D, C, B, A, which removes D, B and A and leaves only C.
TEST_P(DeleteRows, TakesRowsAndRecordsTogether) {
  const DeleteCase& c = GetParam();
  Load(kFourChoices);
  Open();
  ShowKind(QuestionKind::FourChoice);
  // Taken before the deletion so the test can show that deleting leaves the askable count alone.
  const int askable = store.AskableCount(QuestionKind::FourChoice);
  ASSERT_TRUE(driver.SelectRows(editor, IDC_QUESTION_LIST, c.selected));
  // Queued before the click, so the menu that the right-click opens answers with this command at
  // once.
  driver.ChoosePopupCommand(ID_DELETE_QUESTION);
  ASSERT_TRUE(driver.RightClickRow(editor, IDC_QUESTION_LIST, c.clicked, CPoint{-30, 40}));
  ASSERT_EQ(driver.Popups().size(), 1u);
  EXPECT_EQ(driver.Popups()[0].position.x, -30);  // where the click was, even left of the main screen
  EXPECT_EQ(driver.Popups()[0].position.y, 40);
  ASSERT_EQ(driver.Popups()[0].items.size(), 1u);
  EXPECT_EQ(driver.Popups()[0].items[0].text, "削除");
  // Column 1 holds the question text. The records are read by walking `next` from the head of the
  // four-choice chain.
  std::vector<std::string> rows, records;
  for (int row = 0; row < list.GetItemCount(); ++row) rows.push_back(list.GetItemText(row, 1));
  for (const QuestionRecord* r = store.Head(QuestionKind::FourChoice); r; r = r->next)
    records.push_back(TextOf(r->text));
  EXPECT_EQ(rows, c.left);
  EXPECT_EQ(records, c.left);
  // Ties each remaining row to its record, so row i and the i-th record agree after rows were
  // removed from the middle.
  for (int row = 0; row < list.GetItemCount(); ++row)
    EXPECT_STREQ(TextOf(RecordOf(row)->text), rows[row].c_str());
  EXPECT_EQ(store.AskableCount(QuestionKind::FourChoice), askable);  // counted when the editor ends
  EXPECT_TRUE(driver.MessageBoxes().empty());                        // nobody is asked
}

INSTANTIATE_TEST_SUITE_P(Editor, DeleteRows, ::testing::ValuesIn(kDeletes),
                         [](const auto& info) { return std::string(info.param.name); });

// With the default `Load()`, the Ordering tab holds one question, so deleting row 0 leaves both
// the list and the chain empty.
TEST_F(EditorTest, DeletingTheOnlyQuestionOfAKindEmptiesIt) {
  Load();
  Open();
  ShowKind(QuestionKind::Ordering);
  driver.ChoosePopupCommand(ID_DELETE_QUESTION);
  ASSERT_TRUE(driver.RightClickRow(editor, IDC_QUESTION_LIST, 0, CPoint{5, 5}));
  EXPECT_EQ(list.GetItemCount(), 0);
  EXPECT_EQ(store.Head(QuestionKind::Ordering), nullptr);
  EXPECT_EQ(Field(IDC_QUESTION_FIELD), "古い時代から順に並べなさい。");  // the fields keep what they show
}

// No popup command is queued here, so the menu closes without a choice and all three rows remain.
TEST_F(EditorTest, DismissedMenuDeletesNothing) {
  Load();
  Open();
  const std::string before = Dump();
  ASSERT_TRUE(driver.RightClickRow(editor, IDC_QUESTION_LIST, 1, CPoint{5, 5}));
  EXPECT_EQ(driver.Popups().size(), 1u);
  EXPECT_EQ(Dump(), before);
  EXPECT_EQ(list.GetItemCount(), 3);
}

// Row -1 stands for a right-click below the last row while nothing is selected.
TEST_F(EditorTest, RightClickWithNoRowSelectedShowsNoMenu) {
  Load();
  Open();
  ASSERT_EQ(list.GetNextItem(-1, LVNI_SELECTED), -1);
  ASSERT_TRUE(driver.RightClickRow(editor, IDC_QUESTION_LIST, -1, CPoint{5, 5}));
  EXPECT_TRUE(driver.Popups().empty());
  EXPECT_EQ(list.GetItemCount(), 3);
}

// --- "読み込み" and "書き込み"

const std::string kMoreLines =
    "雑学,○×,追加の一,○,1\r\n"
    "雑学,○×,追加の二,×,0\r\n";

// Merges a file chosen in an open dialog. The dialog offers "pc.kvz" and the question-file filter
// first, and the list is rebuilt only on the next tab change.
TEST_F(EditorTest, LoadMergesAFileThatShowsAfterATabChange) {
  Load();
  Open();
  folder.Write("other/more.kvz", kMoreLines);
  const int askable = store.AskableCount(QuestionKind::TrueFalse);
  driver.ChooseFile(folder.ProgramPathOf("other/more.kvz"));
  ASSERT_TRUE(driver.MenuCommand(editor, ID_FILE_LOAD));
  ASSERT_EQ(driver.FileDialogs().size(), 1u);
  const FileDialogSeen& seen = driver.FileDialogs()[0];
  EXPECT_TRUE(seen.open);
  EXPECT_EQ(seen.fileName, "pc.kvz");
  EXPECT_EQ(seen.nameFilters, (std::vector<std::string>{"問題ファイル (*.kvz)", "All Files (*)"}));
  EXPECT_EQ(seen.selectedFilter, 0);
  EXPECT_TRUE(driver.MessageBoxes().empty());
  EXPECT_EQ(list.GetItemCount(), 3);  // not rebuilt yet
  EXPECT_STREQ(TextOf(store.Head(QuestionKind::TrueFalse)->text), "追加の二");
  // Only the first of the two merged lines has its flag set to 1, so the merge adds exactly one
  // askable question.
  EXPECT_EQ(store.AskableCount(QuestionKind::TrueFalse), askable + 1);  // the merge counts what it adds
  ShowKind(QuestionKind::FourChoice);
  ShowKind(QuestionKind::TrueFalse);
  EXPECT_EQ(list.GetItemCount(), 5);
  EXPECT_EQ(list.GetItemText(0, 1), "追加の二");
}

// An unreadable file gives one box that names the file and the cause, with an empty caption,
// unlike the refusals that carry the application title. The store is left as it was.
TEST_F(EditorTest, LoadOfAFileThatCannotBeOpenedSaysWhichAndWhy) {
  Load();
  Open();
  const std::string before = Dump();
  const std::string missing = folder.ProgramPathOf("missing.kvz");
  driver.ChooseFile(missing);
  ASSERT_TRUE(driver.MenuCommand(editor, ID_FILE_LOAD));
  ASSERT_EQ(driver.MessageBoxes().size(), 1u);
  EXPECT_EQ(driver.MessageBoxes()[0].text, "読み込みに失敗しました\n" + ProgramPath::ForDisplay(missing) +
                                               ": ファイルまたはフォルダがありません");
  EXPECT_EQ(driver.MessageBoxes()[0].caption, "");
  EXPECT_EQ(Dump(), before);
}

// Lines that give no question are counted and the first is named; the
// questions of the other lines are merged.
TEST_F(EditorTest, LoadSaysHowManyLinesItSkipped) {
  Load();
  Open();
  folder.Write("more.kvz", "雑学,○×,一,○,1\r\nnot a question\r\n\r\n雑学,○×,二,○,1\r\n雑学,謎,三,○,1\r\n");
  const std::string path = folder.ProgramPathOf("more.kvz");
  driver.ChooseFile(path);
  ASSERT_TRUE(driver.MenuCommand(editor, ID_FILE_LOAD));
  ASSERT_EQ(driver.MessageBoxes().size(), 1u);
  EXPECT_EQ(driver.MessageBoxes()[0].text,
            ProgramPath::ForDisplay(path) + " の 2 行は問題として読み込めませんでした（最初は 2 行目）");
  EXPECT_STREQ(TextOf(store.Head(QuestionKind::TrueFalse)->text), "二");
}

// UTF-8 lines come in as CP932; a line with a character that Shift-JIS cannot
// hold as it is gets counted like any other. The merged file is no part of
// "kvz\pc.kvz": its close keeps no copy.
TEST_F(EditorTest, LoadTakesUtf8LinesIntoCp932AndCountsThoseItRefused) {
  // Two files are merged one after the other. The first has a single UTF-8 line that converts
  // without loss.
  Load();
  Open();
  folder.Write("whole.kvz", Utf8Of("雑学,○×,波～,○,1\r\n"));
  folder.Write("refused.kvz", Utf8Of("雑学,○×,一,○,1\r\n") + u8"雑学,○×,笑顔😀,○,1\r\n雑学,○×,¥1,○,1\r\n" +
                                  Utf8Of("雑学,○×,二,○,1\r\n"));
  driver.ChooseFile(folder.ProgramPathOf("whole.kvz"));
  ASSERT_TRUE(driver.MenuCommand(editor, ID_FILE_LOAD));
  EXPECT_TRUE(driver.MessageBoxes().empty());
  EXPECT_STREQ(TextOf(store.Head(QuestionKind::TrueFalse)->text), "波～");
  const std::string path = folder.ProgramPathOf("refused.kvz");
  driver.ChooseFile(path);
  ASSERT_TRUE(driver.MenuCommand(editor, ID_FILE_LOAD));
  ASSERT_EQ(driver.MessageBoxes().size(), 1u);
  EXPECT_EQ(
      driver.MessageBoxes()[0].text,
      ProgramPath::ForDisplay(path) +
          " の 2 行は問題として読み込めませんでした（最初は 2 行目）\n"
          "UTF-8 で書かれた行は、Shift-JIS でそのまま書けない文字（絵文字など）があると読み込めません。");
  EXPECT_STREQ(TextOf(store.Head(QuestionKind::TrueFalse)->text), "二");
  EXPECT_STREQ(TextOf(store.Head(QuestionKind::TrueFalse)->next->text), "一");
  // Closing adds no box. The only files afterwards are the program's own file and the two that
  // were merged.
  ASSERT_TRUE(driver.RequestClose(editor));
  EXPECT_EQ(driver.MessageBoxes().size(), 1u);
  EXPECT_EQ(folder.Files(), (std::vector<std::string>{"kvz/pc.kvz", "refused.kvz", "whole.kvz"}));
}

// Two cancels are queued, one for the load dialog and one for the write dialog. Both menu commands
// then end with no box, no change to the store and no new file.
TEST_F(EditorTest, CancelledFileDialogsDoNothing) {
  Load();
  Open();
  const std::string before = Dump();
  driver.CancelFileDialog();
  driver.CancelFileDialog();
  ASSERT_TRUE(driver.MenuCommand(editor, ID_FILE_LOAD));
  ASSERT_TRUE(driver.MenuCommand(editor, ID_FILE_WRITE));
  EXPECT_EQ(driver.FileDialogs().size(), 2u);
  EXPECT_TRUE(driver.MessageBoxes().empty());
  EXPECT_EQ(Dump(), before);
  EXPECT_EQ(folder.Files(), std::vector<std::string>{"kvz/pc.kvz"});
}

// The whole store goes to the chosen file, and a later close still writes
// "kvz\pc.kvz" in the working folder: the dialogs never move it.
TEST_F(EditorTest, WriteSavesTheStoreToTheChosenFile) {
  // The question is added first so that the file written shows the new record as its first line.
  Load();
  Open();
  SetField(IDC_QUESTION_FIELD, "新しい問題");
  ASSERT_TRUE(driver.Click(editor, IDC_ADD));
  // Writing a placeholder makes the "elsewhere" folder exist, so this write can succeed where the
  // one into a missing folder fails.
  folder.Write("elsewhere/.keep", "");
  driver.ChooseFile(folder.ProgramPathOf("elsewhere/out"));
  ASSERT_TRUE(driver.MenuCommand(editor, ID_FILE_WRITE));
  ASSERT_EQ(driver.FileDialogs().size(), 1u);
  EXPECT_FALSE(driver.FileDialogs()[0].open);
  EXPECT_TRUE(driver.FileDialogs()[0].asksBeforeReplacing);
  EXPECT_TRUE(driver.MessageBoxes().empty());
  // The name was chosen without an extension and the file is read back as "out.kvz", so the write
  // adds the ".kvz" extension.
  const std::string written = folder.Read("elsewhere/out.kvz");
  EXPECT_EQ(written.substr(0, written.find("\r\n")), "アニメ＆ゲーム,○×,新しい問題,×,0");
  ASSERT_TRUE(driver.RequestClose(editor));
  EXPECT_EQ(folder.Read("kvz/pc.kvz"), written);
}

// The chosen folder does not exist. The failure is reported with an empty caption, and the editor
// stays open.
TEST_F(EditorTest, WriteThatFailsSaysWhichAndWhy) {
  Load();
  Open();
  const std::string target = folder.ProgramPathOf("no-such-folder\\out.kvz");
  driver.ChooseFile(target);
  ASSERT_TRUE(driver.MenuCommand(editor, ID_FILE_WRITE));
  ASSERT_EQ(driver.MessageBoxes().size(), 1u);
  EXPECT_EQ(driver.MessageBoxes()[0].text, "書き込みに失敗しました\n" + ProgramPath::ForDisplay(target) +
                                               ": ファイルまたはフォルダがありません");
  EXPECT_EQ(driver.MessageBoxes()[0].caption, "");
  EXPECT_FALSE(driver.Ended(editor));
}

// --- The ends

struct EndCase {
  // One way to end the editor. `end` performs it, and `writes` says whether that way rewrites
  // "kvz/pc.kvz".
  const char* name;
  bool (*end)(TestDriver&, CDialog&);
  bool writes;
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

const EndCase kEnds[] = {
    {"close_box_writes_and_recounts", [](TestDriver& d, CDialog& w) { return d.RequestClose(w); }, true},
    {"close_item_of_the_system_menu", [](TestDriver& d, CDialog& w) { return d.SystemCommand(w, SC_CLOSE); },
     true},
    {"enter_recounts_only",
     [](TestDriver& d, CDialog& w) {
       return d.Focus(w, IDC_QUESTION_LIST) && d.PressEnter(w);  // a focused push button would take it
     },
     false},
    {"enter_in_the_question_field",
     [](TestDriver& d, CDialog& w) { return d.Focus(w, IDC_QUESTION_FIELD) && d.PressEnter(w); }, false},
    {"escape_recounts_only", [](TestDriver& d, CDialog& w) { return d.PressEscape(w); }, false},
};

// Runs the same edits for each way in `kEnds`.
class Ends : public EditorTest, public ::testing::WithParamInterface<EndCase> {};

// Changes that move the counts: an askable question added, one deleted, and a
// flag set by "更新".
TEST_P(Ends, BringTheCountsUpToDate) {
  Load();
  // Read before any change, so that ends which do not write can be shown to leave the file byte
  // for byte.
  const std::string file = folder.Read("kvz/pc.kvz");
  Open();
  SetField(IDC_QUESTION_FIELD, "新しい問題");
  editor.CheckDlgButton(IDC_ASK_FLAG, BST_CHECKED);
  ASSERT_TRUE(driver.Click(editor, IDC_ADD));
  ASSERT_TRUE(driver.ClickRow(editor, IDC_QUESTION_LIST, 1));  // 二つ目の問題, not asked
  editor.CheckDlgButton(IDC_ASK_FLAG, BST_CHECKED);
  ASSERT_TRUE(driver.Click(editor, IDC_UPDATE));
  ShowKind(QuestionKind::FourChoice);
  driver.ChoosePopupCommand(ID_DELETE_QUESTION);
  ASSERT_TRUE(driver.SelectRows(editor, IDC_QUESTION_LIST, {0}));
  ASSERT_TRUE(driver.RightClickRow(editor, IDC_QUESTION_LIST, 0, CPoint{1, 1}));
  ASSERT_TRUE(GetParam().end(driver, editor));
  EXPECT_TRUE(driver.Ended(editor));
  // The expected counts line holds after the add, the update and the delete, whether or not the
  // end writes the file.
  EXPECT_EQ(Dump().substr(Dump().find("counts")), "counts 4 0 1 1 0");
  if (GetParam().writes) {
    // The empty write creates the "expected" folder. `QuestionFileWriter` then writes the ended
    // store there, returning 1, as the reference for what the close must have written.
    folder.Write("expected/pc.kvz", "");
    ASSERT_EQ(QuestionFileWriter(store).WriteQuestionFile(folder.ProgramPathOf("expected/pc.kvz").c_str()),
              1);
    EXPECT_EQ(folder.Read("kvz/pc.kvz"), folder.Read("expected/pc.kvz"));
  } else {
    EXPECT_EQ(folder.Read("kvz/pc.kvz"), file);
  }
  EXPECT_TRUE(driver.MessageBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Editor, Ends, ::testing::ValuesIn(kEnds),
                         [](const auto& info) { return std::string(info.param.name); });

// A close that cannot write "kvz\pc.kvz" names the file and the cause and
// offers to try again; the editor ends when the user gives up.
TEST_F(EditorTest, FailedWriteAtTheCloseOffersToTryAgain) {
  // A plain file named "kvz" blocks the folder, so every save attempt at the close fails.
  folder.Write("kvz", "a file where the folder should be");
  Open();
  SetField(IDC_QUESTION_FIELD, "新しい問題");
  editor.CheckDlgButton(IDC_ASK_FLAG, BST_CHECKED);
  ASSERT_TRUE(driver.Click(editor, IDC_ADD));
  // Answers are queued in order: retry after the first failure, then cancel after the second. That
  // gives exactly two boxes and then the end.
  driver.AnswerMessageBox(IDRETRY);
  driver.AnswerMessageBox(IDCANCEL);
  ASSERT_TRUE(driver.RequestClose(editor));
  ASSERT_EQ(driver.MessageBoxes().size(), 2u);
  for (const MessageBoxSeen& box : driver.MessageBoxes()) {
    EXPECT_EQ(box.text,
              "書き込みに失敗しました\nkvz/pc.kvz: 途中にフォルダでないものがあります\n\n"
              "「再試行」でもう一度保存します。「キャンセル」で保存せずに閉じます。");
    EXPECT_EQ(box.type, MB_RETRYCANCEL);
    EXPECT_EQ(box.caption, CWinApp::AppTitle());
  }
  EXPECT_TRUE(driver.Ended(editor));
  // The askable count is updated at the end even though nothing was saved.
  EXPECT_EQ(store.AskableCount(QuestionKind::TrueFalse), 1);
}

// "Try again" saves once the cause is gone (here a write that failed once).
TEST_F(EditorTest, TryingAgainAfterAFailedSaveSaves) {
  // The existing empty file lets the read afterwards show that the retry wrote content.
  // `failsOnce` makes the first save report an input/output error.
  folder.Write("kvz/pc.kvz", "");
  FailingFileSystem failsOnce(1);
  QuestionFile file(failsOnce);
  Load(kMoreLines);
  Open();
  driver.AnswerMessageBox(IDRETRY);
  // Calls the close-time save directly with the failing file system, so the retry queued above is
  // the only answer needed.
  SaveOnClose(editor, file, store);
  ASSERT_EQ(driver.MessageBoxes().size(), 1u);
  EXPECT_EQ(driver.MessageBoxes()[0].type, MB_RETRYCANCEL);
  EXPECT_NE(driver.MessageBoxes()[0].text.find("入出力エラーが起きました"), std::string::npos);
  EXPECT_NE(folder.Read("kvz/pc.kvz"), "");
}

// Names that the system hands over in a file dialog reach exactly that file,
// whatever their characters.
TEST_F(EditorTest, WriteAndLoadReachTheFileTheUserChose) {
  // The names are UTF-8 byte strings. Each one is written and then loaded back through the
  // dialogs.
  const char* const names[] = {"r\xC3\xA9sum\xC3\xA9.kvz", "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4.kvz",
                               "\xE4\xB8\xAD\xE6\x96\x87\xE7\xAE\x80\xE4\xBD\x93.kvz", "\xF0\x9F\x98\x80.kvz",
                               "a\xC2\xA5"
                               "b.kvz"};
  Load(kMoreLines);
  Open();
  // The path is built from the folder's native path plus the raw name, as a dialog would hand it
  // over.
  const auto pathOf = [&](const char* name) { return ProgramPath::FromNative(folder.Native() + "/" + name); };
  for (const char* name : names) {
    driver.ChooseFile(pathOf(name));
    ASSERT_TRUE(driver.MenuCommand(editor, ID_FILE_WRITE)) << name;
    // The store is written head first, so the second line of `kMoreLines` comes before the first.
    EXPECT_EQ(folder.Read(name), "雑学,○×,追加の二,×,0\r\n雑学,○×,追加の一,○,1\r\n") << name;
  }
  for (const char* name : names) {
    driver.ChooseFile(pathOf(name));
    ASSERT_TRUE(driver.MenuCommand(editor, ID_FILE_LOAD)) << name;
  }
  EXPECT_TRUE(driver.MessageBoxes().empty());
  // One file per name, plus "kvz/pc.kvz".
  EXPECT_EQ(folder.Files().size(), 1u + std::size(names));
  EXPECT_EQ(Dump().substr(Dump().find("counts")), "counts 6 0 0 0 0");  // one askable question, 1 + 5 times
}

}  // namespace
