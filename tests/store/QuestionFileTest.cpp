// What a load could not take, and how the saves of the working folder's
// question file keep it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/Utf8.h"
#include "store/QuestionFile.h"
#include "tests/support/OtherProcess.h"
#include "tests/support/Recoded.h"
#include "tests/support/StoreDump.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// One well-formed question line of five comma-separated fields ending in CR LF; the cases below
// repeat, recode or break it.
const std::string kQuestion = "雑学,○×,地球は丸い,○,1\r\n";
// Built with the count-and-character constructor, because a "\0" literal would make an empty
// std::string.
const std::string kNul(1, '\0');

// Zero or a negative count gives an empty string.
std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// Each line gets its own genre name, so count lines bring count distinct genres; with 252,
// one_genre_too_many expects only the last line refused.
std::string ManyGenres(int count) {
  std::string lines;
  for (int i = 0; i < count; ++i) lines += "分野" + std::to_string(i) + ",○×,q,○,1\r\n";
  return lines;
}

// Expected outcome of loading bytes: how many lines gave no question, the 1-based number of the
// first such line (0 when none), and how many questions the store then holds.
struct ReportCase {
  const char* name;
  std::string bytes;
  long skipped;
  long first;
  int questions;
};

// gtest prints a failing case by its name instead of dumping its bytes.
void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }

const ReportCase kReports[] = {
    {"whole", Repeat(kQuestion, 3), 0, 0, 3},
    {"blank_lines_hold_nothing_to_lose", "\r\n" + kQuestion + "   \r\n\t\n\n" + kQuestion, 0, 0, 2},
    {"one_bad_line_in_the_middle", kQuestion + "雑学,謎,q,○,1\r\n" + kQuestion + "no comma\r\n", 2, 2, 2},
    {"euc_jp_file", Recoded(Repeat(kQuestion, 44), "EUC-JP"), 44, 1, 0},
    {"utf8_file", Utf8Of(Repeat(kQuestion, 44)), 0, 0, 44},
    {"cr_only_line_ends", Repeat("雑学,○×,地球は丸い,○,1\r", 44), 1, 1, 0},
    {"binary_garbage", std::string("\x00\x01\xFF\xFE,\x89\n\x00\x00\x7F,,\n\xFF", 15), 3, 1, 0},
    {"one_genre_too_many", ManyGenres(252), 1, 252, 251},
    {"last_line_without_line_end", kQuestion + "雑学,○×,q", 1, 2, 1},
    // A record's text ends at a NUL: such a line would lose the rest.
    {"nul_in_the_text", kQuestion + "雑学,○×,前半" + kNul + "後半の文,○,1\r\n" + kQuestion, 1, 2, 2},
    {"nul_among_the_offered_characters", "芸能,四文字言葉,問,一二三四五六七八九" + kNul + "x,四字熟語,1\r\n",
     1, 1, 0},
    {"nul_after_the_ask_flag", kQuestion + "雑学,○×,q,○,1" + kNul + "\r\n", 1, 2, 1},
    {"nul_in_a_utf8_line", Utf8Of("雑学,○×,前半") + kNul + Utf8Of("後半の文,○,1\r\n") + Utf8Of(kQuestion), 1,
     1, 1},
};

class ReportTest : public ::testing::TestWithParam<ReportCase> {};

// Skipped lines do not set an error; questions are counted by walking every kind's list.
TEST_P(ReportTest, CountsTheLinesThatGaveNoQuestion) {
  TempFolder folder;
  folder.Enter();
  folder.Write("kvz/pc.kvz", GetParam().bytes);
  QuestionStore store;
  QuestionFile file;
  const QuestionFileReader::Report& report = file.Load(store);
  EXPECT_EQ(report.error, 0);
  EXPECT_EQ(report.skippedLines, GetParam().skipped);
  EXPECT_EQ(report.firstSkipped, GetParam().first);
  int questions = 0;
  for (QuestionKind kind : kKinds)
    for (const QuestionRecord* r = store.Head(kind); r; r = r->next) ++questions;
  EXPECT_EQ(questions, GetParam().questions);
}

// The name generator titles each instance by its case name, so names may hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Loads, ReportTest, ::testing::ValuesIn(kReports),
                         [](const auto& info) { return std::string(info.param.name); });

class QuestionFileTest : public ::testing::Test {
 protected:
  QuestionFileTest() { folder.Enter(); }

  // Writes the bytes, loads them into the fixture's store and saves; the load report is not
  // checked.
  QuestionFile::SaveResult LoadAndSave(const std::string& bytes) {
    folder.Write("kvz/pc.kvz", bytes);
    file.Load(store);
    return file.Save(store);
  }

  TempFolder folder;
  QuestionStore store;
  QuestionFile file;
};

TEST_F(QuestionFileTest, AWholeFileIsSavedWithoutACopy) {
  const QuestionFile::SaveResult result = LoadAndSave(kQuestion);
  EXPECT_EQ(result.outcome, QuestionFile::SaveResult::Saved);
  EXPECT_EQ(result.keptAs, "");
  EXPECT_EQ(folder.Files(), std::vector<std::string>{"kvz/pc.kvz"});
}

// The folder exists but the file does not: the load reports no error, and the save writes an empty
// store as an empty file.
TEST_F(QuestionFileTest, AMissingFileIsCreatedByTheFirstSave) {
  fs::create_directories("kvz");
  EXPECT_EQ(file.Load(store).error, 0);
  EXPECT_FALSE(file.Unreadable());
  EXPECT_EQ(file.Save(store).outcome, QuestionFile::SaveResult::Saved);
  EXPECT_EQ(folder.Read("kvz/pc.kvz"), "");
}

// The first save keeps the file as loaded, under a name no earlier copy has;
// later saves of the run write over the file alone.
TEST_F(QuestionFileTest, AFileThatLostLinesIsKeptBeforeTheFirstSave) {
  // One unparseable line makes the load lose a line; backup-1 is taken, so the copy becomes
  // backup-2 and the earlier copy is left alone.
  const std::string loaded = kQuestion + "not a question\r\n";
  folder.Write("kvz/pc-backup-1.kvz", "an earlier copy");
  const QuestionFile::SaveResult first = LoadAndSave(loaded);
  EXPECT_EQ(first.outcome, QuestionFile::SaveResult::Saved);
  EXPECT_EQ(first.keptAs, "kvz\\pc-backup-2.kvz");
  EXPECT_EQ(folder.Read("kvz/pc-backup-2.kvz"), loaded);
  EXPECT_EQ(folder.Read("kvz/pc-backup-1.kvz"), "an earlier copy");
  EXPECT_EQ(folder.Read("kvz/pc.kvz"), kQuestion);

  const QuestionFile::SaveResult second = file.Save(store);
  EXPECT_EQ(second.keptAs, "");
  EXPECT_EQ(folder.Files(),
            (std::vector<std::string>{"kvz/pc-backup-1.kvz", "kvz/pc-backup-2.kvz", "kvz/pc.kvz"}));
}

// A file read as UTF-8 is written as CP932: the first save keeps it as it
// was, and what it writes reads back, as CP932, to the same questions.
struct Utf8SaveCase {
  // The bytes put in the file before loading.
  const char* name;
  std::string loaded;
  // Lines refused by the load.
  long skipped;
  std::string saved;  // CP932, each kind's list from its newest line
};

void PrintTo(const Utf8SaveCase& c, std::ostream* os) { *os << c.name; }

// A multiset compares lines regardless of order but keeps duplicates; getline splits at LF, so
// each CR stays on its line.
std::multiset<std::string> SortedLines(const std::string& text) {
  std::multiset<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.insert(line);
  return lines;
}

// kFirst and kThird are true/false questions and kSecond a four-choice one, so a save writes
// kThird, then kFirst, then kSecond; with a refused line it writes kFirst then kSecond.
const std::string kFirst = "雑学,○×,波～と－,○,1\r\n";
const std::string kSecond = "学問,四択,問,甲,乙,丙,丁,1,0\r\n";
const std::string kThird = "ｹﾞｰﾑ,○×,半角,×,1\r\n";

const Utf8SaveCase kUtf8Saves[] = {
    {"without_bom", Utf8Of(kFirst + kSecond + kThird), 0, kThird + kFirst + kSecond},
    {"with_bom", std::string(Utf8::kByteOrderMark) + Utf8Of(kFirst + kSecond + kThird), 0,
     kThird + kFirst + kSecond},
    {"with_a_refused_line", Utf8Of(kFirst) + u8"雑学,○×,笑顔😀,○,1\r\n" + Utf8Of(kSecond), 1,
     kFirst + kSecond},
    {"mixed_with_cp932_lines", kFirst + Utf8Of(kSecond) + kThird, 0, kThird + kFirst + kSecond},
};

class Utf8SaveTest : public QuestionFileTest, public ::testing::WithParamInterface<Utf8SaveCase> {};

// Load, save once, reload the saved file in a fresh store, then save again.
TEST_P(Utf8SaveTest, KeepsTheOriginalAndWritesCp932) {
  const Utf8SaveCase& c = GetParam();
  folder.Write("kvz/pc.kvz", c.loaded);
  const QuestionFileReader::Report report = file.Load(store);
  EXPECT_TRUE(report.readAsUtf8);
  EXPECT_EQ(report.skippedLines, c.skipped);

  const QuestionFile::SaveResult first = file.Save(store);
  EXPECT_EQ(first.outcome, QuestionFile::SaveResult::Saved);
  // No copy exists yet, so the first one is numbered 1; keptUtf8 reports that the copy holds
  // UTF-8.
  EXPECT_EQ(first.keptAs, "kvz\\pc-backup-1.kvz");
  EXPECT_TRUE(first.keptUtf8);
  EXPECT_EQ(folder.Read("kvz/pc-backup-1.kvz"), c.loaded);
  EXPECT_EQ(folder.Read("kvz/pc.kvz"), c.saved);

  // A second QuestionFile reading what was saved must take it as CP932 and refuse nothing.
  QuestionStore reread;
  QuestionFile again;
  const QuestionFileReader::Report rereport = again.Load(reread);
  EXPECT_FALSE(rereport.readAsUtf8);
  EXPECT_EQ(rereport.skippedLines, 0);
  EXPECT_EQ(SortedLines(StoreDump::Of(reread)),
            SortedLines(StoreDump::Of(store)));  // a read turns lists round

  EXPECT_EQ(file.Save(store).keptAs, "");  // kept once
  EXPECT_EQ(folder.Files(), (std::vector<std::string>{"kvz/pc-backup-1.kvz", "kvz/pc.kvz"}));
}

INSTANTIATE_TEST_SUITE_P(Saves, Utf8SaveTest, ::testing::ValuesIn(kUtf8Saves),
                         [](const auto& info) { return std::string(info.param.name); });

// Text that reads the same in both encodings changes nothing: no copy is kept.
TEST_F(QuestionFileTest, AFileOfAsciiAndCp932LinesIsSavedWithoutACopy) {
  // The blank lines are dropped by the save, yet no copy is kept, because they held no question.
  const std::string loaded = "q,○×,1+1=2,○,1\r\n\r\n  \r\n";
  folder.Write("kvz/pc.kvz", loaded);
  EXPECT_FALSE(file.Load(store).readAsUtf8);
  const QuestionFile::SaveResult result = file.Save(store);
  EXPECT_EQ(result.keptAs, "");
  EXPECT_FALSE(result.keptUtf8);
  EXPECT_EQ(folder.Read("kvz/pc.kvz"), "q,○×,1+1=2,○,1\r\n");
}

// pc.kvz is a relative link; the copy is named from the link's target, so it lands beside
// data/mine.kvz, while the link stays a link and its target gets the new text.
TEST_F(QuestionFileTest, TheCopyOfALinkedFileLiesBesideTheFileItself) {
  folder.Write("data/mine.kvz", kQuestion + "not a question\r\n");
  fs::create_directories("kvz");
  fs::create_symlink("../data/mine.kvz", "kvz/pc.kvz");
  file.Load(store);
  EXPECT_EQ(file.Save(store).keptAs, "kvz\\..\\data\\mine-backup-1.kvz");
  EXPECT_TRUE(fs::is_symlink("kvz/pc.kvz"));
  EXPECT_EQ(folder.Read("data/mine.kvz"), kQuestion);
}

// A file that exists but cannot be read is never written over.
TEST_F(QuestionFileTest, AnUnreadableFileIsNotSaved) {
  // Ways the path cannot be opened as a file, with the error each load must report.
  const struct {
    const char* name;
    void (*make)(TempFolder&);
    int error;
  } cases[] = {
      {"a_folder", [](TempFolder& f) { fs::create_directories(f.Native() + "/kvz/pc.kvz"); }, EISDIR},
      {"a_file_for_the_folder", [](TempFolder& f) { f.Write("kvz", "a file"); }, ENOTDIR},
  };
  // Each case works in its own folder; the file listings before and after show that the save
  // created or changed nothing.
  for (const auto& c : cases) {
    TempFolder other;
    other.Enter();
    c.make(other);
    const std::vector<std::string> before = other.Files();
    QuestionStore empty;
    QuestionFile unreadable;
    EXPECT_EQ(unreadable.Load(empty).error, c.error) << c.name;
    EXPECT_TRUE(unreadable.Unreadable()) << c.name;
    EXPECT_EQ(unreadable.Save(empty).outcome, QuestionFile::SaveResult::NotRead) << c.name;
    EXPECT_EQ(other.Files(), before) << c.name;
  }
}

// Permission bits bind only a user other than root.
TEST_F(QuestionFileTest, AFileThisUserMayNotReadIsNotSaved) {
  // Mode 0 bars reading, and the folders are opened to all, so only the file's own bits stop the
  // other user.
  folder.Write("kvz/pc.kvz", kQuestion);
  ::chmod("kvz/pc.kvz", 0000);
  ::chmod(folder.Native().c_str(), 0777);
  ::chmod("kvz", 0777);
  int code = 0;
  // The lambda returns 0 on success, 1 if the load gave another error than EACCES, 2 if the save
  // was attempted; ran is false when no other user can be used.
  const bool ran = OtherProcess::RunAsNobody(
      [] {
        QuestionStore store;
        QuestionFile file;
        if (file.Load(store).error != EACCES) return 1;
        return file.Save(store).outcome == QuestionFile::SaveResult::NotRead ? 0 : 2;
      },
      code);
  if (!ran) GTEST_SKIP() << "needs root to act as another user";
  EXPECT_EQ(code, 0);
  ::chmod("kvz/pc.kvz", 0644);
  // Read permission is given back first so the fixture can check the file is unchanged.
  EXPECT_EQ(folder.Read("kvz/pc.kvz"), kQuestion);
}

// A read error part way leaves what was read in the store, and the file alone.
TEST_F(QuestionFileTest, AReadErrorMakesTheFileUnreadable) {
  // Every read fails with EIO, so the load stops after opening the file.
  class FailingRead : public FileSystem {
   public:
    long Read(std::FILE*, char*, size_t) override {
      errno = EIO;
      return -1;
    }
  } failingRead;
  folder.Write("kvz/pc.kvz", kQuestion);
  QuestionFile unreadable(failingRead);
  EXPECT_EQ(unreadable.Load(store).error, EIO);
  EXPECT_EQ(unreadable.Save(store).outcome, QuestionFile::SaveResult::NotRead);
  EXPECT_EQ(folder.Read("kvz/pc.kvz"), kQuestion);
}

// "-backup-N" goes before the extension of the last path part only; a dot in a folder name is not
// an extension, and a name starting with a dot takes the suffix at its end.
TEST(QuestionFileNames, KeptName) {
  EXPECT_EQ(QuestionFile::KeptName("kvz\\pc.kvz", 1), "kvz\\pc-backup-1.kvz");
  EXPECT_EQ(QuestionFile::KeptName("kvz\\pc", 12), "kvz\\pc-backup-12");
  EXPECT_EQ(QuestionFile::KeptName("a.b\\pc", 1), "a.b\\pc-backup-1");
  EXPECT_EQ(QuestionFile::KeptName("\\data\\.kvz", 1), "\\data\\.kvz-backup-1");
}

}  // namespace
