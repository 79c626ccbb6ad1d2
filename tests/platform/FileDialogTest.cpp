// File dialogs: the '|' filter string becomes the toolkit's entries; the
// default name and extension are offered; a save dialog asks before it
// replaces a file; the chosen path comes back in the program's form.
#include "platform/ui/CFileDialog.h"
#include "platform/ui/FileFilter.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowTest.h"

namespace {

// A filter in the '|' form: description and pattern pairs joined by '|', with the list ended by
// "||".
const char kFilter[] = "問題ファイル (*.kvz)|*.kvz|All Files (*.*)|*.*||";

// The field windows holds the '|' filter string, and entries holds the toolkit name filters
// expected from it.
struct FilterCase {
  const char* name;
  std::string windows;
  std::vector<std::string> entries;
};

void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

// Each pair becomes "description (patterns)": "*.*" turns into "*", a ';' between patterns into a
// space, and a description without its pattern in parentheses gets it appended; missing final bars
// and an empty string are still accepted.
const FilterCase kFilters[] = {
    {"question_files_and_all_files", kFilter, {"問題ファイル (*.kvz)", "All Files (*)"}},
    {"description_without_pattern", "Text|*.txt||", {"Text (*.txt)"}},
    {"several_patterns", "Pictures (*.png;*.jpg)|*.png;*.jpg||", {"Pictures (*.png *.jpg)"}},
    {"missing_final_bars", "A|*.a", {"A (*.a)"}},
    {"trail_byte_7c_is_no_separator", "ポイント|*.pt||", {"ポイント (*.pt)"}},
    {"empty", "", {}},
};

class Filters : public ::testing::TestWithParam<FilterCase> {};

TEST_P(Filters, BecomeNameFilters) {
  // A pure conversion that opens no window, so the suite derives from TestWithParam and not from
  // WindowTest.
  EXPECT_EQ(FileFilter::ToNameFilters(GetParam().windows), GetParam().entries);
}

INSTANTIATE_TEST_SUITE_P(FileFilter, Filters, ::testing::ValuesIn(kFilters),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FileFilter, DefaultSuffix) {
  EXPECT_EQ(FileFilter::DefaultSuffix("*.*", kFilter), "kvz");  // a wildcard takes the first filter's
  EXPECT_EQ(FileFilter::DefaultSuffix("txt", kFilter), "txt");
  // A leading dot is dropped.
  EXPECT_EQ(FileFilter::DefaultSuffix(".txt", kFilter), "txt");
  // An empty default extension gives an empty suffix.
  EXPECT_EQ(FileFilter::DefaultSuffix("", kFilter), "");
  // A wildcard whose first filter is itself a wildcard has no suffix to take.
  EXPECT_EQ(FileFilter::DefaultSuffix("*.*", "All|*.*||"), "");
}

class FileDialogTest : public WindowTest {
 protected:
  // Each test gets its own fixture, so files written by one case do not reach the next.
  TempFolder folder;
};

TEST_F(FileDialogTest, OpenDialogOffersTheDefaultsAndReturnsTheChosenPath) {
  CFileDialog dialog(TRUE, "*.*", "pc.kvz", OFN_HIDEREADONLY, kFilter);
  const std::string path = folder.ProgramPathOf("問題集.kvz");
  // The choice is scripted before DoModal, which then uses it.
  driver.ChooseFile(path);
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.GetPathName(), path);
  EXPECT_EQ(dialog.GetFileName(), "問題集.kvz");
  // The driver records each dialog it shows, along with the settings it was opened with.
  ASSERT_EQ(driver.FileDialogs().size(), 1u);
  const FileDialogSeen& seen = driver.FileDialogs()[0];
  EXPECT_TRUE(seen.open);
  EXPECT_EQ(seen.nameFilters, (std::vector<std::string>{"問題ファイル (*.kvz)", "All Files (*)"}));
  EXPECT_EQ(seen.selectedFilter, 0);
  EXPECT_EQ(seen.fileName, "pc.kvz");
  EXPECT_EQ(seen.defaultSuffix, "kvz");
  // An open dialog does not ask before replacing a file.
  EXPECT_FALSE(seen.asksBeforeReplacing);
}

TEST_F(FileDialogTest, CancelAndUnscriptedDialogsReturnCancel) {
  CFileDialog dialog(TRUE, "*.*", "pc.kvz", OFN_HIDEREADONLY, kFilter);
  // Only the first DoModal is scripted to cancel; the second has no script and returns IDCANCEL as
  // well.
  driver.CancelFileDialog();
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  // Both runs are recorded.
  EXPECT_EQ(driver.FileDialogs().size(), 2u);
}

TEST_F(FileDialogTest, TypedNameWithoutExtensionGetsTheDefault) {
  CFileDialog dialog(FALSE, "*.*", "pc.kvz", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kFilter);
  driver.ChooseFile(folder.ProgramPathOf("mine"));
  ASSERT_EQ(dialog.DoModal(), IDOK);
  // The typed name "mine" gets kvz, taken from the first filter because the default extension is
  // "*.*".
  EXPECT_EQ(dialog.GetFileName(), "mine.kvz");
}

struct ReplaceCase {
  const char* name;
  bool exists;
  std::vector<bool> answers;
  // The DoModal result expected; questions counts the replace questions asked.
  intptr_t result;
  size_t questions;
};

void PrintTo(const ReplaceCase& c, std::ostream* os) { *os << c.name; }

const ReplaceCase kReplace[] = {
    {"new_file_asks_nothing", false, {}, IDOK, 0},
    {"existing_file_replaced_on_yes", true, {true}, IDOK, 1},
    {"existing_file_kept_on_no", true, {false}, IDCANCEL, 1},
};

class SaveDialog : public FileDialogTest, public ::testing::WithParamInterface<ReplaceCase> {};

TEST_P(SaveDialog, AsksBeforeItReplacesAFile) {
  const ReplaceCase& c = GetParam();
  // Only an existing file leads to the replace question.
  if (c.exists) folder.Write("pc.kvz", "old");
  CFileDialog dialog(FALSE, "*.*", "pc.kvz", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kFilter);
  driver.ChooseFile(folder.ProgramPathOf("pc.kvz"));
  // Answers are queued before DoModal, one for each question expected.
  for (bool answer : c.answers) driver.AnswerReplace(answer);
  EXPECT_EQ(dialog.DoModal(), c.result);
  const FileDialogSeen& seen = driver.FileDialogs().at(0);
  EXPECT_FALSE(seen.open);
  EXPECT_TRUE(seen.asksBeforeReplacing);
  EXPECT_EQ(seen.replaceQuestions.size(), c.questions);
  if (c.result == IDOK) {
    EXPECT_EQ(dialog.GetPathName(), folder.ProgramPathOf("pc.kvz"));
  }
}

INSTANTIATE_TEST_SUITE_P(Replace, SaveDialog, ::testing::ValuesIn(kReplace),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileDialogTest, NoAnswerTakesTheUserBackToChoosing) {
  folder.Write("pc.kvz", "old");
  CFileDialog dialog(FALSE, "*.*", "pc.kvz", OFN_OVERWRITEPROMPT, kFilter);
  driver.ChooseFile(folder.ProgramPathOf("pc.kvz"));
  // Answering no returns the user to choosing, so the second scripted choice is the one taken.
  driver.AnswerReplace(false);
  driver.ChooseFile(folder.ProgramPathOf("other.kvz"));
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.GetFileName(), "other.kvz");
}

TEST_F(FileDialogTest, SaveWithoutOverwritePromptDoesNotAsk) {
  folder.Write("pc.kvz", "old");
  CFileDialog dialog(FALSE, "*.*", "pc.kvz", OFN_HIDEREADONLY, kFilter);
  driver.ChooseFile(folder.ProgramPathOf("pc.kvz"));
  EXPECT_EQ(dialog.DoModal(), IDOK);
  // Without OFN_OVERWRITEPROMPT, an existing file is chosen with no question asked.
  EXPECT_TRUE(driver.FileDialogs().at(0).replaceQuestions.empty());
}

}  // namespace
