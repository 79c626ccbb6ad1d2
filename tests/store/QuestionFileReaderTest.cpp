// The question-file grammar line by line, then whole files through the
// readers, in CP932, in UTF-8 and in both.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/base/Utf8.h"
#include "store/QuestionFileReader.h"
#include "tests/support/Recoded.h"
#include "tests/support/StoreDump.h"
#include "tests/support/TempFolder.h"

namespace {

// The work record as one comparable line: "kind genre flag [text] [answer] options".
std::string Fields(const QuestionFileReader& reader) {
  // Prints the kind number, genre, ask flag, text and answer, then every entry of options in
  // brackets; the expected strings show four option slots for every kind, with unused ones printed
  // as [].
  const auto& w = reader.Work();
  std::string out = std::to_string(KindNumber(w.kind)) + " g" + std::to_string(w.genre) + " f" +
                    std::to_string(w.askFlag) + " [" + std::string(w.text) + "] [" + std::string(w.answer) +
                    "]";
  for (auto option : w.options) out += " [" + std::string(option) + "]";
  return out;
}

// One grammar case: the line fed to ParseQuestionLine and the Fields string it must give, or
// nullptr when the line must be skipped.
struct LineCase {
  const char* name;
  std::string line;
  const char* fields;  // nullptr: the line is skipped
};

// Lets gtest print a failing parameter by its case name.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

// FourCharWord fields are fixed widths in bytes, not characters: one byte more or fewer than these
// skips the line, and a comma inside the 20 bytes is taken as text.
const std::string kOffered = "一二三四五六七八九十";  // 20 bytes
const std::string kWord = "四字熟語";                 // 8 bytes
// Association hints are kept byte for byte, backslashes and all, as the assoc case shows.
const std::string kHints = "赤\\$\\$\\#丸\\$\\$\\#国旗\\$\\$\\#太陽\\$\\$\\#";

// The cases show these rules. Only a flag byte of '0' gives f0; any other byte, an empty flag or a
// missing one gives f1, and bytes after it are ignored. A FourChoice index must be a digit 0 to 3,
// the answer being that option, and the flag is taken two bytes after the digit whatever the byte
// between. Kind keywords must match exactly. Genres match by leading bytes ("芸能人" is 芸能), while a
// shorter or empty genre gets a new entry.
const LineCase kLines[] = {
    // TrueFalse and the ask flag
    {"tf_flag1", "雑学,○×,地球は丸い,○,1", "0 g3 f1 [地球は丸い] [○] [] [] [] []"},
    {"tf_flag0", "雑学,○×,地球は平ら,×,0", "0 g3 f0 [地球は平ら] [×] [] [] [] []"},
    {"tf_flag_other_byte", "雑学,○×,q,○,x", "0 g3 f1 [q] [○] [] [] [] []"},
    {"tf_flag_2", "雑学,○×,q,○,2", "0 g3 f1 [q] [○] [] [] [] []"},
    {"tf_flag_empty", "雑学,○×,q,○,", "0 g3 f1 [q] [○] [] [] [] []"},
    {"tf_flag_missing", "雑学,○×,q,○", "0 g3 f1 [q] [○] [] [] [] []"},
    {"tf_rest_after_flag_ignored", "雑学,○×,q,○,0junk,more", "0 g3 f0 [q] [○] [] [] [] []"},
    {"empty_text", "雑学,○×,,○,1", "0 g3 f1 [] [○] [] [] [] []"},
    // FourChoice and Association
    {"fc_index0", "学問,四択,問,甲,乙,丙,丁,0,1", "1 g4 f1 [問] [甲] [甲] [乙] [丙] [丁]"},
    {"fc_index3", "学問,四択,問,甲,乙,丙,丁,3,1", "1 g4 f1 [問] [丁] [甲] [乙] [丙] [丁]"},
    {"fc_flag0", "学問,四択,問,甲,乙,丙,丁,1,0", "1 g4 f0 [問] [乙] [甲] [乙] [丙] [丁]"},
    {"fc_separator_not_examined", "学問,四択,問,甲,乙,丙,丁,1;0", "1 g4 f0 [問] [乙] [甲] [乙] [丙] [丁]"},
    {"fc_ends_after_digit", "学問,四択,問,甲,乙,丙,丁,2", "1 g4 f1 [問] [丙] [甲] [乙] [丙] [丁]"},
    {"fc_index4", "学問,四択,問,甲,乙,丙,丁,4,1", nullptr},
    {"fc_index_letter", "学問,四択,問,甲,乙,丙,丁,a,1", nullptr},
    {"fc_no_index", "学問,四択,問,甲,乙,丙,丁,", nullptr},
    {"fc_choice_without_comma", "学問,四択,問,甲,乙,丙,丁", nullptr},
    {"assoc", "スポーツ,連想," + kHints + ",日本,韓国,中国,台湾,0,0",
     "2 g1 f0 [赤\\$\\$\\#丸\\$\\$\\#国旗\\$\\$\\#太陽\\$\\$\\#] [日本] [日本] [韓国] [中国] [台湾]"},
    // FourCharWord: fixed widths
    {"fcw", "芸能,四文字言葉,問," + kOffered + "," + kWord + ",1",
     "3 g2 f1 [問] [四字熟語] [一二三四五六七八九十] [] [] []"},
    {"fcw_comma_among_20", "芸能,四文字言葉,問,一二三四五六七八九,x," + kWord + ",0",
     "3 g2 f0 [問] [四字熟語] [一二三四五六七八九,x] [] [] []"},
    {"fcw_no_flag", "芸能,四文字言葉,問," + kOffered + "," + kWord + ",",
     "3 g2 f1 [問] [四字熟語] [一二三四五六七八九十] [] [] []"},
    {"fcw_offered_19", "芸能,四文字言葉,問,一二三四五六七八九x," + kWord + ",1", nullptr},
    {"fcw_offered_21", "芸能,四文字言葉,問," + kOffered + "x," + kWord + ",1", nullptr},
    {"fcw_word_7", "芸能,四文字言葉,問," + kOffered + ",四字熟x,1", nullptr},
    {"fcw_word_without_comma", "芸能,四文字言葉,問," + kOffered + "," + kWord, nullptr},
    {"fcw_too_short", "芸能,四文字言葉,問,一二三", nullptr},
    // Ordering
    {"ord", "アニメ＆ゲーム,順番当て,古い順は？,い,ろ,は,に,cadb,1",
     "4 g0 f1 [古い順は？] [cadb] [い] [ろ] [は] [に]"},
    {"ord_answer_unchecked", "アニメ＆ゲーム,順番当て,q,い,ろ,は,に,zz,z,0",
     "4 g0 f0 [q] [zz,z] [い] [ろ] [は] [に]"},
    {"ord_no_flag", "アニメ＆ゲーム,順番当て,q,い,ろ,は,に,abcd", "4 g0 f1 [q] [abcd] [い] [ろ] [は] [に]"},
    {"ord_answer_short", "アニメ＆ゲーム,順番当て,q,い,ろ,は,に,abc", nullptr},
    {"ord_item_without_comma", "アニメ＆ゲーム,順番当て,q,い,ろ,は,に", nullptr},
    // Genres
    {"genre_with_more_bytes", "芸能人,○×,q,○,1", "0 g2 f1 [q] [○] [] [] [] []"},
    {"genre_first_character_only", "芸,○×,q,○,1", "0 g5 f1 [q] [○] [] [] [] []"},
    {"genre_empty", ",○×,q,○,1", "0 g5 f1 [q] [○] [] [] [] []"},
    // Lines that are no question
    {"empty_line", "", nullptr},
    {"spaces", "     ", nullptr},
    {"no_comma", "雑学", nullptr},
    {"keyword_with_more_bytes", "雑学,○×x,q,○,1", nullptr},
    {"type_is_genre", "雑学,雑学,q,○,1", nullptr},
    {"type_empty", "雑学,,q,○,1", nullptr},
    {"type_at_line_end", "雑学,○×", nullptr},
    {"text_at_line_end", "雑学,○×,q", nullptr},
};

class LineTest : public ::testing::TestWithParam<LineCase> {};

// Each case gets a fresh store, so genre entries from one case cannot leak into the next.
TEST_P(LineTest, AcceptsOrSkips) {
  QuestionStore store;
  QuestionFileReader reader(store);
  const LineCase& c = GetParam();
  if (c.fields) {
    ASSERT_EQ(reader.ParseQuestionLine(c.line), 1);
    EXPECT_EQ(Fields(reader), c.fields);
  } else {
    EXPECT_EQ(reader.ParseQuestionLine(c.line), 0);
    // A skipped line must add no genre entry, so the table stays at its built-in size.
    EXPECT_EQ(store.GenreNameCount(), QuestionStore::kBuiltInGenres);
  }
}

INSTANTIATE_TEST_SUITE_P(Grammar, LineTest, ::testing::ValuesIn(kLines),
                         [](const auto& info) { return std::string(info.param.name); });

// A new genre text takes the next free index after the built-in ones, a repeated text reuses its
// index, and an empty genre is a genre of its own: 芸 is 5, "" is 6, so seven names in all.
TEST(LineTest, UnknownGenresGetEntriesOfTheirOwn) {
  QuestionStore store;
  QuestionFileReader reader(store);
  ASSERT_EQ(reader.ParseQuestionLine("芸,○×,q,○,1"), 1);
  ASSERT_EQ(reader.ParseQuestionLine(",○×,q,○,1"), 1);
  ASSERT_EQ(reader.ParseQuestionLine("芸,○×,q,○,1"), 1);
  EXPECT_EQ(reader.Work().genre, 5);
  ASSERT_EQ(store.GenreNameCount(), 7);
  EXPECT_EQ(store.GenreName(5), "芸");
  EXPECT_EQ(store.GenreName(6), "");
  // A skipped line adds no genre.
  EXPECT_EQ(reader.ParseQuestionLine("謎,○×,q"), 0);
  EXPECT_EQ(store.GenreNameCount(), 7);
}

// Fills the table from the first free index up to kMaxGenres; one more unknown genre skips its
// line, but a genre already in the table still parses.
TEST(LineTest, FullGenreTableSkipsLinesOfOneMoreGenre) {
  QuestionStore store;
  QuestionFileReader reader(store);
  for (int i = QuestionStore::kBuiltInGenres; i < QuestionStore::kMaxGenres; ++i)
    ASSERT_EQ(reader.ParseQuestionLine("g" + std::to_string(i) + ",○×,q,○,1"), 1);
  EXPECT_EQ(reader.ParseQuestionLine("one more,○×,q,○,1"), 0);
  EXPECT_EQ(reader.ParseQuestionLine("g5,○×,q,○,1"), 1);  // a known one still fits
  EXPECT_EQ(reader.Work().genre, 5);
}

// Whole files, read into a store from a temporary working folder.
class ReaderFileTest : public ::testing::Test {
 protected:
  // Entering the temporary folder makes relative paths such as kvz/pc.kvz resolve inside it.
  void SetUp() override { folder.Enter(); }
  // Writes the bytes as the main question file, loads it with LoadQuestionFile and returns the
  // store as its dump text.
  std::string LoadDump(const std::string& bytes) {
    folder.Write("kvz/pc.kvz", bytes);
    QuestionStore store;
    EXPECT_EQ(QuestionFileReader(store).LoadQuestionFile(), 0);
    return StoreDump::Of(store);
  }
  TempFolder folder;
};

// Each kind's list is dumped newest first, so 二 comes before 一; the counts line counts questions
// with the ask flag set, per kind: two TrueFalse, while the FourChoice question has flag 0.
TEST_F(ReaderFileTest, ListsRunNewestFirstAndCountAskable) {
  EXPECT_EQ(LoadDump("雑学,○×,一,○,1\n学問,四択,問,甲,乙,丙,丁,1,0\n雑学,○×,二,×,1\n"),
            "0 g3(雑学) f1 [二] a[×] o----\n"
            "0 g3(雑学) f1 [一] a[○] o----\n"
            "1 g4(学問) f0 [問] a[乙] o[甲][乙][丙][丁]\n"
            "counts 2 0 0 0 0");
}

// The last line has no flag, so its answer ends the line; with CRLF the answer must still be ○
// alone for the dumps to be equal.
TEST_F(ReaderFileTest, CrLfAndLfGiveTheSameStore) {
  const std::string lines[] = {"雑学,○×,一,○,1", "芸能,四文字言葉,問," + kOffered + "," + kWord + ",0",
                               "雑学,○×,末尾,○"};
  std::string lf, crlf;
  for (const auto& line : lines) {
    lf += line + "\n";
    crlf += line + "\r\n";
  }
  const std::string dump = LoadDump(lf);
  EXPECT_NE(dump.find("[末尾] a[○]"), std::string::npos) << dump;
  EXPECT_EQ(LoadDump(crlf), dump);
  EXPECT_EQ(LoadDump(crlf.substr(0, crlf.size() - 2)), dump);  // last line without line end
}

// Forty lines of about 5000 bytes; the last line must come through whole, and all forty must be
// counted.
TEST_F(ReaderFileTest, LongLinesAreReadWhole) {
  const std::string text(5000, 'x');
  std::string file;
  for (int i = 0; i < 40; ++i) file += "雑学,○×," + text + std::to_string(i) + ",○,1\r\n";
  const std::string dump = LoadDump(file);  // 200 KB: lines run across read chunks
  EXPECT_NE(dump.find("[" + text + "39]"), std::string::npos);
  EXPECT_NE(dump.find("counts 40 0 0 0 0"), std::string::npos);
}

// After the file is removed, neither reloading nor merging a missing file may change the loaded
// store; the merge reports 0.
TEST_F(ReaderFileTest, MissingFileLeavesTheStoreAsItWas) {
  folder.Write("kvz/pc.kvz", "雑学,○×,一,○,1\n");
  QuestionStore store;
  QuestionFileReader reader(store);
  reader.LoadQuestionFile();
  const std::string before = StoreDump::Of(store);
  std::filesystem::remove(folder.Native() + "/kvz/pc.kvz");
  EXPECT_EQ(reader.LoadQuestionFile(), 0);
  EXPECT_EQ(reader.MergeQuestionFile("kvz\\missing.kvz"), 0);
  EXPECT_EQ(StoreDump::Of(store), before);
}

// A merge adds to what the store holds, so the same file merged twice gives every question twice,
// and the counts double too.
TEST_F(ReaderFileTest, MergingTwiceDoublesQuestionsAndCounts) {
  folder.Write("more.kvz", "雑学,○×,一,○,1\n学問,四択,問,甲,乙,丙,丁,1,0\n");
  QuestionStore store;
  QuestionFileReader reader(store);
  EXPECT_EQ(reader.MergeQuestionFile("more.kvz"), 1);
  EXPECT_EQ(reader.MergeQuestionFile("more.kvz"), 1);
  EXPECT_EQ(StoreDump::Of(store),
            "0 g3(雑学) f1 [一] a[○] o----\n"
            "0 g3(雑学) f1 [一] a[○] o----\n"
            "1 g4(学問) f0 [問] a[乙] o[甲][乙][丙][丁]\n"
            "1 g4(学問) f0 [問] a[乙] o[甲][乙][丙][丁]\n"
            "counts 2 0 0 0 0");
}

// A merge reports 1 for a file it could read, even when no line in it was a question.
TEST_F(ReaderFileTest, MergeOfAFileWithNoQuestionStillSucceeds) {
  folder.Write("empty.kvz", "no question here\n");
  QuestionStore store;
  EXPECT_EQ(QuestionFileReader(store).MergeQuestionFile("empty.kvz"), 1);
  EXPECT_EQ(StoreDump::Of(store), "counts 0 0 0 0 0");
}

// Genre indices continue across a merge: 謎 keeps 6 from the first file and 新 gets the next free
// index, 7.
TEST_F(ReaderFileTest, UnknownGenresKeepTheirTextsAcrossAMerge) {
  folder.Write("kvz/pc.kvz", "クイズ,○×,一,○,1\n謎,○×,二,○,1\nクイズ,○×,三,○,1\n");
  folder.Write("other.kvz", "謎,○×,四,○,1\n新,○×,五,○,1\n");
  QuestionStore store;
  QuestionFileReader reader(store);
  reader.LoadQuestionFile();
  ASSERT_EQ(reader.MergeQuestionFile("other.kvz"), 1);
  EXPECT_EQ(StoreDump::Of(store),
            "0 g7(新) f1 [五] a[○] o----\n"
            "0 g6(謎) f1 [四] a[○] o----\n"
            "0 g5(クイズ) f1 [三] a[○] o----\n"
            "0 g6(謎) f1 [二] a[○] o----\n"
            "0 g5(クイズ) f1 [一] a[○] o----\n"
            "counts 5 0 0 0 0");
}

// --- UTF-8 lines

// Each line is read in its own encoding, which relies on this: no CP932
// question line is valid UTF-8, since its kind keyword stands between commas.
TEST(Utf8Lines, NoKindKeywordBetweenCommasIsValidUtf8) {
  QuestionStore store;
  // Wraps each kind keyword in commas, as it stands in a line, and checks that these bytes fail
  // the multi-byte UTF-8 test.
  for (QuestionKind kind : kKinds)
    EXPECT_FALSE(Utf8::IsMultiByteText("," + std::string(KindName(kind)) + ",")) << KindNumber(kind);
}

// skipped counts refused or unparsed lines, but not empty ones (pure_ascii has three lines, two
// skipped); first is the 1-based number of the first such line; readAsUtf8 is the report's flag.
struct Utf8FileCase {
  const char* name;
  std::string bytes;
  std::string sameAs;  // CP932 lines that give the same questions
  int questions;
  long skipped;
  long first;
  bool readAsUtf8;
};

void PrintTo(const Utf8FileCase& c, std::ostream* os) { *os << c.name; }

// One line of each kind plus a half-width kana genre, with CRLF line ends; the cases turn it into
// UTF-8 with Utf8Of.
const std::string kAllKinds =
    "雑学,○×,地球は丸い,○,1\r\n"
    "学問,四択,日本一高い山は？,富士山,北岳,奥穂高岳,間ノ岳,0,1\r\n"
    "スポーツ,連想," +
    kHints +
    ",日本,韓国,中国,台湾,0,0\r\n"
    "芸能,四文字言葉,問," +
    kOffered + "," + kWord +
    ",1\r\n"
    "アニメ＆ゲーム,順番当て,古い順は？,い,ろ,は,に,cadb,1\r\n"
    "ｹﾞｰﾑ,○×,半角カナの分野,×,0\r\n";
const std::string kOne = "雑学,○×,一,○,1\r\n";
const std::string kTwo = "雑学,○×,二,×,0\r\n";
const std::string kBom(Utf8::kByteOrderMark);

// A UTF-8 line whose characters have no CP932 counterpart is refused and counted as skipped. The
// other lines are still read. The case names tell which of two similar characters is taken. In
// these cases readAsUtf8 is true when the file starts with a byte order mark or some UTF-8 line
// gave a question, and false otherwise.
const Utf8FileCase kUtf8Files[] = {
    {"without_bom", Utf8Of(kAllKinds), kAllKinds, 6, 0, 0, true},
    {"with_bom", kBom + Utf8Of(kAllKinds), kAllKinds, 6, 0, 0, true},
    {"lf_line_ends", kBom + u8"雑学,○×,一,○,1\n雑学,○×,二,×,0", kOne + kTwo, 2, 0, 0, true},
    {"emoji_line_refused", Utf8Of(kOne) + u8"雑学,○×,笑顔😀,○,1\r\n" + Utf8Of(kTwo), kOne + kTwo, 2, 1, 2,
     true},
    {"fullwidth_tilde_taken_wave_dash_refused", u8"雑学,○×,波〜,○,1\r\n雑学,○×,波～,○,1\r\n",
     "雑学,○×,波\x81\x60,○,1\r\n", 1, 1, 1, true},
    {"fullwidth_hyphen_taken_minus_refused", u8"雑学,○×,1－1,○,1\r\n雑学,○×,1−1,○,1\r\n",
     "雑学,○×,1\x81\x7C"
     "1,○,1\r\n",
     1, 1, 2, true},
    {"yen_sign_refused", u8"雑学,○×,¥100,○,1\r\n雑学,○×,\\100,○,1\r\n", "雑学,○×,\\100,○,1\r\n", 1, 1, 1,
     true},
    {"bom_later_refused", Utf8Of(kOne) + kBom + Utf8Of(kTwo), kOne, 1, 1, 2, true},
    {"mixed_lines", kOne + Utf8Of(kTwo) + kAllKinds, kOne + kTwo + kAllKinds, 8, 0, 0, true},
    {"bom_then_cp932_lines", kBom + kOne + kTwo, kOne + kTwo, 2, 0, 0, true},
    // Files that read as they always did, and a file whose one UTF-8 line
    // gave no question.
    {"cp932_with_ascii_fields", "q,○×,1+1=2,○,1\r\n", "q,○×,1+1=2,○,1\r\n", 1, 0, 0, false},
    {"pure_ascii", "no question\r\n\r\nnone here\r\n", "", 0, 2, 1, false},
    {"cp932_halfwidth_kana", "ﾃｽ,○×,ﾃｽﾄ,○,1\r\nﾃｽ\r\n", "ﾃｽ,○×,ﾃｽﾄ,○,1\r\n", 1, 1, 2, false},
    {"utf8_lines_all_refused", u8"雑学,○×,😀,○,1\r\n" + kOne, kOne, 1, 1, 1, false},
};

class Utf8FileTest : public ReaderFileTest, public ::testing::WithParamInterface<Utf8FileCase> {};

// Builds the expected store by merging the CP932 lines, then reads the case's bytes into a second
// store and compares the two dumps.
TEST_P(Utf8FileTest, GivesTheQuestionsOfTheCp932Lines) {
  const Utf8FileCase& c = GetParam();
  folder.Write("expected.kvz", c.sameAs);
  QuestionStore expected;
  QuestionFileReader(expected).MergeQuestionFile("expected.kvz");
  folder.Write("read.kvz", c.bytes);
  QuestionStore store;
  QuestionFileReader reader(store);
  ASSERT_EQ(reader.MergeQuestionFile("read.kvz"), 1);
  EXPECT_EQ(StoreDump::Of(store), StoreDump::Of(expected));
  int questions = 0;
  // Counts the questions by walking each kind's linked list from its head.
  for (QuestionKind kind : kKinds)
    for (const QuestionRecord* r = store.Head(kind); r; r = r->next) ++questions;
  EXPECT_EQ(questions, c.questions);
  EXPECT_EQ(reader.LastReport().skippedLines, c.skipped);
  EXPECT_EQ(reader.LastReport().firstSkipped, c.first);
  EXPECT_EQ(reader.LastReport().readAsUtf8, c.readAsUtf8);
}

INSTANTIATE_TEST_SUITE_P(Files, Utf8FileTest, ::testing::ValuesIn(kUtf8Files),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
