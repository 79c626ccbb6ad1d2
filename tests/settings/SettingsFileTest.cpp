// The settings in their file: defaults, stored values, the written lines, and
// the file's place beside the executable.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/base/ProgramPath.h"
#include "settings/SettingsFile.h"
#include "tests/support/OtherProcess.h"
#include "tests/support/TempFolder.h"

namespace {

// Puts all seven fields on one line in a fixed order, so one EXPECT_EQ checks every field and a
// failure shows which field differs.
std::string Fields(const Settings& s) {
  std::ostringstream out;
  out << "CharSpeed " << s.CharSpeed << " NextDelay " << s.NextDelay << " Sound " << s.Sound << " AutoSave "
      << s.AutoSave << " Correct " << s.Correct << " AskBeforeForgetting " << s.AskBeforeForgetting
      << " TargetRetention " << s.TargetRetention;
  return out.str();
}

// Every field away from its default, so that a field left unassigned shows.
Settings Unlikely() {
  Settings s;
  // The chained assignment sets all seven fields to -7, which no default or expected value equals,
  // so a Load that skips a field leaves -7 where it shows.
  s.CharSpeed = s.NextDelay = s.Sound = s.AutoSave = s.Correct = s.AskBeforeForgetting = s.TargetRetention =
      -7;
  return s;
}

// SetUp enters a new temporary folder before each test body, so relative names such as
// "TAVREL.ini" and the symlink's paths are in that folder.
class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override { folder.Enter(); }
  TempFolder folder;
  SettingsFile file{"TAVREL.ini"};
};

TEST_F(SettingsFileTest, NoFileGivesTheDefaults) {
  Settings loaded = Unlikely();
  // No file exists here, so every -7 must be replaced by its default; the empty folder afterwards
  // shows that Load creates no file.
  file.Load(loaded);
  EXPECT_EQ(
      Fields(loaded),
      "CharSpeed 100 NextDelay 3000 Sound 1 AutoSave 1 Correct 0 AskBeforeForgetting 0 TargetRetention 90");
  EXPECT_TRUE(folder.Files().empty());
}

TEST_F(SettingsFileTest, StoredKeysGiveTheirValuesOthersTheirDefaults) {
  // Only the [TAVREL] section counts: CharSpeed=5 under [Other] leaves CharSpeed at 100. "sound =
  // 2" still sets Sound, so the key matches without regard to case or the spaces around '='.
  folder.Write("TAVREL.ini",
               "[Other]\r\nCharSpeed=5\r\n"
               "[TAVREL]\r\nNextDelay=500\r\nsound = 2\r\nCorrect=2\r\n");
  Settings loaded = Unlikely();
  file.Load(loaded);
  // 2 is kept as it is: only 1 turns Sound or Correct on.
  EXPECT_EQ(
      Fields(loaded),
      "CharSpeed 100 NextDelay 500 Sound 2 AutoSave 1 Correct 2 AskBeforeForgetting 0 TargetRetention 90");
}

// The due flags' keys take only the values that the dialog gives; anything
// else, hand-edited or damaged, gives the default (off, 90 %), so that
// nothing is turned on or aimed at by chance.
TEST_F(SettingsFileTest, DueFlagKeysOutsideTheirRangeGiveTheDefault) {
  // Each case gives the lines added after Correct=1, and the two values Load must give.
  // AskBeforeForgetting takes 0 or 1 and TargetRetention 70 to 97. A fraction reads as its whole
  // part: 85.9 gives 85, in range, and 0.9 gives 0, out of range, so 90.
  const struct {
    const char* name;
    const char* lines;
    int32_t askBeforeForgetting, targetRetention;
  } cases[] = {
      {"missing", "", 0, 90},
      {"on_at_the_range_ends", "AskBeforeForgetting=1\r\nTargetRetention=70\r\n", 1, 70},
      {"off_at_the_top", "AskBeforeForgetting=0\r\nTargetRetention=97\r\n", 0, 97},
      {"just_outside", "AskBeforeForgetting=2\r\nTargetRetention=69\r\n", 0, 90},
      {"above", "AskBeforeForgetting=-1\r\nTargetRetention=98\r\n", 0, 90},
      {"a_fraction_reads_its_whole_part", "TargetRetention=85.9\r\n", 0, 85},
      {"words", "AskBeforeForgetting=yes\r\nTargetRetention=high\r\n", 0, 90},
      {"empty", "AskBeforeForgetting=\r\nTargetRetention=\r\n", 0, 90},
      {"a_share_not_a_percentage", "AskBeforeForgetting=1\r\nTargetRetention=0.9\r\n", 1, 90},
  };
  for (const auto& c : cases) {
    // Each pass overwrites the same file, and a fresh Unlikely() keeps a value from one case out
    // of the next.
    folder.Write("TAVREL.ini", std::string("[TAVREL]\r\nCorrect=1\r\n") + c.lines);
    Settings loaded = Unlikely();
    file.Load(loaded);
    EXPECT_EQ(loaded.AskBeforeForgetting, c.askBeforeForgetting) << c.name;
    EXPECT_EQ(loaded.TargetRetention, c.targetRetention) << c.name;
    EXPECT_EQ(loaded.Correct, 1) << c.name;  // the other keys read as they always do
  }
}

TEST_F(SettingsFileTest, SaveWritesEveryKeyInOrderIntoANewFile) {
  Settings saved;
  saved.CharSpeed = 0;
  saved.NextDelay = 10000;
  saved.Sound = 0;
  saved.AutoSave = 1;
  saved.Correct = 1;
  saved.AskBeforeForgetting = 1;
  saved.TargetRetention = 85;
  // Saving with no file creates one: a [TAVREL] header, then keys in the order CharSpeed,
  // NextDelay, Correct, Sound, AutoSave, AskBeforeForgetting, TargetRetention, with CRLF endings.
  // The file list then shows nothing else left in the folder.
  file.Save(saved);
  EXPECT_EQ(folder.Read("TAVREL.ini"),
            "[TAVREL]\r\nCharSpeed=0\r\nNextDelay=10000\r\nCorrect=1\r\nSound=0\r\nAutoSave=1\r\n"
            "AskBeforeForgetting=1\r\nTargetRetention=85\r\n");
  EXPECT_EQ(folder.Files(), std::vector<std::string>{"TAVREL.ini"});
}

TEST_F(SettingsFileTest, AnyIntegerComesBackAsSaved) {
  Settings saved;
  // The extreme values must come back unchanged. The two fields left unset keep their defaults in
  // saved, and Fields compares those too.
  saved.CharSpeed = INT32_MIN;
  saved.NextDelay = INT32_MAX;
  saved.Sound = -1;
  saved.AutoSave = 0;
  saved.Correct = 2;
  file.Save(saved);
  Settings loaded = Unlikely();
  file.Load(loaded);
  EXPECT_EQ(Fields(loaded), Fields(saved));
  EXPECT_NE(folder.Read("TAVREL.ini").find("CharSpeed=-2147483648\r\n"), std::string::npos);
}

TEST_F(SettingsFileTest, SaveKeepsOtherSectionsAndKeys) {
  folder.Write("TAVREL.ini",
               "; mine\r\n[Window]\r\nX=10\r\n[TAVREL]\r\nSound=0\r\nColour=red\r\n\r\n[Last]\nY=1\n");
  // Save changes Sound=0 to 1 in place. It keeps the comment, the [Window] section and the unknown
  // Colour key. It adds the missing keys after the section's last key, before its blank line, and
  // leaves [Last] and its LF-only lines as they were.
  file.Save(Settings());
  EXPECT_EQ(folder.Read("TAVREL.ini"),
            "; mine\r\n[Window]\r\nX=10\r\n[TAVREL]\r\nSound=1\r\nColour=red\r\n"
            "CharSpeed=100\r\nNextDelay=3000\r\nCorrect=0\r\nAutoSave=1\r\nAskBeforeForgetting=0\r\n"
            "TargetRetention=90\r\n\r\n[Last]\nY=1\n");
}

// The default file is beside the test binary, not in the working folder.
TEST_F(SettingsFileTest, DefaultFileIsBesideTheExecutable) {
  // Joining the macro's literal to u8"" makes the whole literal UTF-8, so path reads any non-ASCII
  // bytes of the binary's location as UTF-8.
  const std::filesystem::path binary(u8"" TAVREL_TEST_BINARY);
  const std::string beside = (binary.parent_path() / "TAVREL.ini").string();
  // The test writes and then removes this file, so it stops rather than destroy a file that is
  // already there.
  ASSERT_FALSE(std::filesystem::exists(beside)) << beside << " is in the way";
  const SettingsFile besideExecutable;
  // Path() is in the program's own form: the folder through ProgramPath::FromNative, then a
  // backslash and the name.
  EXPECT_EQ(besideExecutable.Path(), ProgramPath::FromNative(binary.parent_path().string()) + "\\TAVREL.ini");

  std::ofstream(beside, std::ios::binary) << "[TAVREL]\r\nNextDelay=1234\r\n";
  Settings loaded;
  besideExecutable.Load(loaded);
  Settings saved;
  saved.CharSpeed = 42;
  besideExecutable.Save(saved);
  std::ifstream in(beside, std::ios::binary);
  std::ostringstream written;
  written << in.rdbuf();
  // The file is removed before any check, so the folder beside the binary is left as it was found.
  std::filesystem::remove(beside);

  EXPECT_EQ(loaded.NextDelay, 1234);
  // Save rewrites the existing NextDelay line in place with the default 3000 and appends the other
  // keys after it.
  EXPECT_EQ(written.str(),
            "[TAVREL]\r\nNextDelay=3000\r\nCharSpeed=42\r\nCorrect=0\r\nSound=1\r\nAutoSave=1\r\n"
            "AskBeforeForgetting=0\r\nTargetRetention=90\r\n");
  EXPECT_TRUE(folder.Files().empty());
}

// A save that fails says why and leaves the file as it was.
TEST_F(SettingsFileTest, AFailedSaveSaysWhy) {
  const struct {
    const char* name;
    void (*make)(TempFolder&);
    int error;
  } cases[] = {
      {"a_folder", [](TempFolder&) { std::filesystem::create_directory("TAVREL.ini"); }, EISDIR},
      {"read_only",
       [](TempFolder& f) {
         f.Write("TAVREL.ini", "[TAVREL]\r\n");
         ::chmod("TAVREL.ini", 0444);
       },
       EROFS},
  };
  for (const auto& c : cases) {
    TempFolder other;
    other.Enter();
    c.make(other);
    // Each case runs in its own entered TempFolder, so one case's folder or read-only file does
    // not affect the next. The expected value is the errno that Save returns.
    EXPECT_EQ(SettingsFile("TAVREL.ini").Save(Settings()), c.error) << c.name;
  }
  // The backslash-separated folders do not exist, so Save gives ENOENT.
  EXPECT_EQ(SettingsFile("no\\such\\TAVREL.ini").Save(Settings()), ENOENT);
}

TEST_F(SettingsFileTest, AFolderThisUserMayNotWriteIsSaid) {
  ::chmod(folder.Native().c_str(), 0555);
  int code = 0;
  // Root ignores permission bits, so the save runs in another process as another user, and code
  // receives Save's result. The folder's bits are restored before the skip so that TempFolder can
  // still clean up.
  const bool ran =
      OtherProcess::RunAsNobody([] { return SettingsFile("TAVREL.ini").Save(Settings()); }, code);
  ::chmod(folder.Native().c_str(), 0700);
  if (!ran) GTEST_SKIP() << "needs root to act as another user";
  EXPECT_EQ(code, EACCES);
  // A refused save leaves no file and no temporary file behind.
  EXPECT_TRUE(folder.Files().empty());
}

// The settings file keeps its link and its bits as the question file does.
TEST_F(SettingsFileTest, SaveWritesThroughALinkAndKeepsTheBits) {
  folder.Write("dotfiles/TAVREL.ini", "[TAVREL]\r\n");
  ::chmod("dotfiles/TAVREL.ini", 0600);
  std::filesystem::create_symlink("dotfiles/TAVREL.ini", "TAVREL.ini");
  Settings saved;
  saved.CharSpeed = 42;
  ASSERT_EQ(file.Save(saved), 0);
  EXPECT_TRUE(std::filesystem::is_symlink("TAVREL.ini"));
  EXPECT_NE(folder.Read("dotfiles/TAVREL.ini").find("CharSpeed=42"), std::string::npos);
  struct stat info;
  ASSERT_EQ(::stat("dotfiles/TAVREL.ini", &info), 0);
  // The mask 07777 drops the file-type bits of st_mode and keeps the permission bits, which must
  // still be 0600 on the link's target.
  EXPECT_EQ(info.st_mode & 07777, 0600u);
}

}  // namespace
