// The working folder that a start enters, fills and holds, and the settings
// file it chooses, on real folders: a scratch install tree (usr/bin beside
// usr/share/tavrel) and a scratch home.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "app/WorkFolder.h"
#include "platform/base/ProgramPath.h"
#include "platform/base/SystemError.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// One question line, ended by CRLF, serves as the shared sample question file; copies made by a
// start are compared with it byte for byte.
const char kSample[] = "雑学,○×,見本,○,1\r\n";

class WorkFolderTest : public ::testing::Test {
 protected:
  // Builds the install tree usr/bin beside usr/share/tavrel, holding the sample file and two
  // sounds, plus an empty home. installed points at usr/bin, so its shared data resolves to
  // usr/share/tavrel.
  void SetUp() override {
    // Open changes the process's current folder. Entering the test's folder first keeps relative
    // names such as "quiz" and "file" under root.
    root.Enter();  // the test's own working folder, given back at its end
    root.Write("usr/bin/tavrel", "");
    root.Write("usr/share/tavrel/kvz/pc.kvz", kSample);
    root.Write("usr/share/tavrel/sound/0.wav", "right");
    root.Write("usr/share/tavrel/sound/1.wav", "wrong");
    // Only the home itself is made; .local and .config must be created by the start.
    fs::create_directory(Home());
    installed.executableFolder = root.Native() + "/usr/bin";
    installed.environment.home = Home();
  }

  std::string Home() const { return root.Native() + "/home"; }
  // This matches Places::UserQuestionFolder for this home when no XDG value is set.
  std::string UserFolder() const { return Home() + "/.local/share/TAVREL"; }

  // Opens a start with these arguments; the problem when it is refused, else "".
  std::string Open(WorkFolder& folder, const std::vector<std::string>& arguments,
                   const WorkFolder::System& system) {
    std::string problem;
    const bool opened = folder.Open(CommandLine::Parse(arguments), system, problem);
    // Open must return true exactly when it leaves problem empty; this check catches either side
    // disagreeing.
    EXPECT_EQ(opened, problem.empty()) << problem;
    return problem;
  }

  // Files under the install prefix, which no start may add to.
  std::vector<std::string> Installed() const {
    std::vector<std::string> files;
    for (const std::string& file : root.Files())
      if (file.rfind("usr/", 0) == 0) files.push_back(file);
    return files;
  }

  TempFolder root;
  WorkFolder::System installed;
};

TEST_F(WorkFolderTest, TheUserFolderIsFilledOnceAndItsQuestionFileIsNeverTouched) {
  const std::vector<std::string> before = Installed();
  {
    WorkFolder folder;
    EXPECT_EQ(Open(folder, {"--user-folder"}, installed), "");
    EXPECT_EQ(fs::current_path(), UserFolder());
    EXPECT_EQ(root.Read("home/.local/share/TAVREL/kvz/pc.kvz"), kSample);
    EXPECT_EQ(root.Read("home/.local/share/TAVREL/sound/0.wav"), "right");
    EXPECT_EQ(root.Read("home/.local/share/TAVREL/sound/1.wav"), "wrong");
    // An installed executable puts the settings under the home's .config, and the start creates
    // that folder.
    EXPECT_EQ(folder.Settings().Path(), ProgramPath::FromNative(Home() + "/.config/TAVREL/TAVREL.ini"));
    EXPECT_TRUE(fs::is_directory(Home() + "/.config/TAVREL"));
  }
  // Changing the question file and deleting a sound makes the folder differ from the shared data,
  // so a second copy would show.
  root.Write("home/.local/share/TAVREL/kvz/pc.kvz", "my progress");
  fs::remove(UserFolder() + "/sound/1.wav");
  {
    WorkFolder folder;
    EXPECT_EQ(Open(folder, {"--user-folder"}, installed), "");
    EXPECT_EQ(root.Read("home/.local/share/TAVREL/kvz/pc.kvz"), "my progress");
    EXPECT_FALSE(root.Exists("home/.local/share/TAVREL/sound/1.wav"));  // a filled folder is the user's
  }
  // The first start copies the shared data; the second finds the folder filled and copies nothing,
  // not even the missing sound.
  EXPECT_EQ(Installed(), before);
  EXPECT_EQ(root.Files().size(), before.size() + 2);  // the question file and one sound, no leftovers
}

// A folder that holds a sound but no question file still gets the sample set, and a file already
// present is not overwritten.
TEST_F(WorkFolderTest, AFolderWithoutAQuestionFileGetsTheSampleSetAndKeepsItsOwnSounds) {
  root.Write("home/.local/share/TAVREL/sound/0.wav", "mine");
  WorkFolder folder;
  EXPECT_EQ(Open(folder, {"--user-folder"}, installed), "");
  EXPECT_EQ(root.Read("home/.local/share/TAVREL/sound/0.wav"), "mine");
  EXPECT_EQ(root.Read("home/.local/share/TAVREL/sound/1.wav"), "wrong");
  EXPECT_EQ(root.Read("home/.local/share/TAVREL/kvz/pc.kvz"), kSample);
}

TEST_F(WorkFolderTest, XdgDataHomeNamesTheUserFolder) {
  // XDG data home replaces home/.local/share; its folder does not exist beforehand and is created
  // by the start.
  installed.environment.xdgDataHome = root.Native() + "/data";
  WorkFolder folder;
  EXPECT_EQ(Open(folder, {"--user-folder"}, installed), "");
  EXPECT_EQ(root.Read("data/TAVREL/kvz/pc.kvz"), kSample);
}

// A folder named on the command line is entered relative to the current folder, and nothing is
// copied into it.
TEST_F(WorkFolderTest, AFolderGivenIsWorkedInAsItIs) {
  fs::create_directory("quiz");
  WorkFolder folder;
  EXPECT_EQ(Open(folder, {"quiz"}, installed), "");
  EXPECT_EQ(fs::current_path(), root.Native() + "/quiz");
  EXPECT_TRUE(fs::is_empty("."));
}

TEST_F(WorkFolderTest, SettingsLieBesideAnExecutableThatIsNotInstalled) {
  // An executable that is not installed and sits in a writable folder gets its settings beside it,
  // and no .config is made under home.
  WorkFolder::System build = installed;
  build.executableFolder = root.Native() + "/build/app";
  fs::create_directories(build.executableFolder);
  WorkFolder folder;
  EXPECT_EQ(Open(folder, {}, build), "");
  EXPECT_EQ(folder.Settings().Path(), ProgramPath::FromNative(build.executableFolder + "/TAVREL.ini"));
  EXPECT_FALSE(fs::exists(Home() + "/.config"));
}

// Each message is a heading, a newline, the display form of the failing path, ": " and the system
// error text.
TEST_F(WorkFolderTest, AFolderThatCannotBeUsedIsSaidWithItsPathAndCause) {
  root.Write("file", "");
  // A plain file where share should be makes creating the TAVREL folder beneath it fail with
  // ENOTDIR.
  root.Write("home/.local/share", "");  // where the user folder would be made
  WorkFolder::System notInstalled = installed;
  // build/app resolves the shared data to build/share/tavrel, which does not exist; the path
  // reported is its sound/0.wav.
  notInstalled.executableFolder = root.Native() + "/build/app";
  notInstalled.environment.xdgDataHome = root.Native() + "/empty";
  const std::string top = ProgramPath::FromNative(root.Native());
  // The root is passed through the same program-path and display conversions Open applies, so the
  // expected text matches whatever form they give.
  const std::string shownTop = ProgramPath::ForDisplay(top);
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    // A reference is enough here, because installed and notInstalled outlive the cases array.
    const WorkFolder::System& system;
    std::string problem;
  };
  const Case cases[] = {
      {"missing",
       {"missing"},
       installed,
       "作業フォルダに入れません\n" + shownTop + "/missing: " + SystemErrorText(ENOENT)},
      {"a_file",
       {"file"},
       installed,
       "作業フォルダに入れません\n" + shownTop + "/file: " + SystemErrorText(ENOTDIR)},
      {"user_folder_under_a_file",
       {"--user-folder"},
       installed,
       "問題フォルダを作れません\n" + shownTop + "/home/.local/share/TAVREL: " + SystemErrorText(ENOTDIR)},
      {"no_shared_data",
       {"--user-folder"},
       notInstalled,
       "見本の問題集と音がありません\n" + shownTop +
           "/build/share/tavrel/sound/0.wav: " + SystemErrorText(ENOENT)},
  };
  for (const Case& c : cases) {
    WorkFolder folder;
    EXPECT_EQ(Open(folder, c.arguments, c.system), c.problem) << c.name;
    // A refused start may have left the process in another folder; going back to root keeps the
    // next case's relative names resolving there.
    fs::current_path(root.Native());
  }
}

}  // namespace
