// The command line as parsed, and the line said when there is no display.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

using Action = CommandLine::Action;

// One row of the parse table: the arguments given, and the action, folder and user-folder flag
// that Parse must yield for them.
struct ParseCase {
  const char* name;
  std::vector<std::string> arguments;
  Action action;
  std::string folder;
  bool userFolder;
};
// Lets gtest print a failing case by its name alone instead of dumping the struct's bytes.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

// Every row here parses without a problem; the help rows check that --help or -h wins over a
// folder, an unknown option or --version in either order, and the last rows that "--" ends the
// options while a lone "-" counts as a folder.
const ParseCase kParseCases[] = {
    {"nothing_works_here", {}, Action::Run, "", false},
    {"a_folder", {"quiz"}, Action::Run, "quiz", false},
    {"the_user_folder", {"--user-folder"}, Action::Run, "", true},
    {"help", {"--help"}, Action::Help, "", false},
    {"short_help", {"-h"}, Action::Help, "", false},
    {"version", {"--version"}, Action::Version, "", false},
    {"help_wins_over_a_folder", {"quiz", "--help"}, Action::Help, "", false},
    {"help_wins_over_an_unknown_option", {"--bogus", "-h"}, Action::Help, "", false},
    {"help_wins_over_version", {"--version", "--help"}, Action::Help, "", false},
    {"options_end_at_a_double_dash", {"--", "--help"}, Action::Run, "--help", false},
    {"a_folder_named_like_an_option", {"--", "-quiz"}, Action::Run, "-quiz", false},
    {"a_lone_dash_is_a_folder", {"-"}, Action::Run, "-", false},
};

class ParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, GivesTheActionAndTheFolder) {
  const ParseCase& c = GetParam();
  const CommandLine line = CommandLine::Parse(c.arguments);
  EXPECT_EQ(line.action, c.action);
  EXPECT_EQ(line.folder, c.folder);
  EXPECT_EQ(line.userFolder, c.userFolder);
}

// The lambda makes each case's name the test's suffix, so the names must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ParseTest, ::testing::ValuesIn(kParseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A row that Parse must reject with Action::Wrong and exactly this problem text.
struct WrongCase {
  const char* name;
  std::vector<std::string> arguments;
  std::string problem;  // UTF-8
};
void PrintTo(const WrongCase& c, std::ostream* os) { *os << c.name; }

// In the escaped rows each control byte, and each byte that does not form valid UTF-8, is expected
// as a backslash, x and two lowercase hex digits, while valid UTF-8 such as the last row's passes
// unchanged.
const WrongCase kWrongCases[] = {
    {"unknown_option", {"--bogus"}, u8"知らないオプションです: --bogus"},
    {"two_folders", {"a", "b"}, u8"フォルダは一つだけ指定できます: b"},
    {"empty_folder_name", {""}, u8"フォルダの名前が空です"},
    {"user_folder_and_a_folder",
     {"quiz", "--user-folder"},
     u8"--user-folder とフォルダは一緒に指定できません: quiz"},
    // The problem is one line of UTF-8 that cannot drive the terminal.
    {"control_bytes_escaped",
     {"a", "b\n\x1b[2J\x7f"},
     u8"フォルダは一つだけ指定できます: b\\x0a\\x1b[2J\\x7f"},
    {"bytes_of_no_utf8_escaped",
     {"--x\x96\xe2\xc2\x9b"},
     u8"知らないオプションです: --x\\x96\\xe2\\xc2\\x9b"},
    {"utf8_kept", {u8"問題", u8"答え"}, u8"フォルダは一つだけ指定できます: 答え"},
};

class WrongTest : public ::testing::TestWithParam<WrongCase> {};

TEST_P(WrongTest, SaysWhatIsWrong) {
  const CommandLine line = CommandLine::Parse(GetParam().arguments);
  EXPECT_EQ(line.action, Action::Wrong);
  EXPECT_EQ(line.problem, GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(Cases, WrongTest, ::testing::ValuesIn(kWrongCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With a null display and an empty Wayland display the line says that neither is set; with both
// set it names both, joined by 、.
TEST(NoDisplayLineTest, NamesTheDisplayThatFailedOnOneLine) {
  const std::string none = NoDisplayLine(nullptr, "");
  EXPECT_NE(none.find(u8"DISPLAY も WAYLAND_DISPLAY もありません"), std::string::npos) << none;
  const std::string both = NoDisplayLine(":5", "wayland-0");
  EXPECT_NE(both.find(u8"画面 :5、wayland-0 に接続できません"), std::string::npos) << both;
  // Whatever the case, each line must start with the program's prefix, tell how to start the
  // program from the menu, and hold no newline.
  for (const std::string& line : {none, both}) {
    EXPECT_EQ(line.rfind("tavrel: ", 0), 0u) << line;
    EXPECT_NE(line.find(u8"メニュー"), std::string::npos) << line;  // how to start it
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
  }
}

}  // namespace
