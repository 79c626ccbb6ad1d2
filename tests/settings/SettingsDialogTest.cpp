// The settings dialog: the positions it shows for stored values, what "変更"
// stores and writes, what Cancel leaves alone, the hidden AutoSave box, and a
// new read-out speed taking hold on the question on show in the main window.
#include <filesystem>
#include <string>

#include "app/MainWindow.h"
#include "platform/base/ProgramPath.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CSliderCtrl.h"
#include "res/ResourceIds.h"
#include "settings/SettingsDialog.h"
#include "settings/SettingsFile.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowTest.h"

// Found by the checks through Settings' own namespace.
std::ostream& operator<<(std::ostream& os, const Settings& s) {
  return os << "{CharSpeed " << s.CharSpeed << ", NextDelay " << s.NextDelay << ", Correct " << s.Correct
            << ", Sound " << s.Sound << ", AutoSave " << s.AutoSave << ", AskBeforeForgetting "
            << s.AskBeforeForgetting << ", TargetRetention " << s.TargetRetention << "}";
}

bool operator==(const Settings& a, const Settings& b) {
  return a.CharSpeed == b.CharSpeed && a.NextDelay == b.NextDelay && a.Correct == b.Correct &&
         a.Sound == b.Sound && a.AutoSave == b.AutoSave && a.AskBeforeForgetting == b.AskBeforeForgetting &&
         a.TargetRetention == b.TargetRetention;
}

namespace {

// What the dialog's controls show.
struct Shown {  // track bar positions, then the check boxes ticked
  int charSpeed, nextDelay, correct, sound, autoSave;
};

bool operator==(const Shown& a, const Shown& b) {
  return a.charSpeed == b.charSpeed && a.nextDelay == b.nextDelay && a.correct == b.correct &&
         a.sound == b.sound && a.autoSave == b.autoSave;
}

std::ostream& operator<<(std::ostream& os, const Shown& s) {
  return os << "{" << s.charSpeed << ", " << s.nextDelay << ", " << s.correct << ", " << s.sound << ", "
            << s.autoSave << "}";
}

std::string FileOf(const Settings& s) {
  return "[TAVREL]\r\nCharSpeed=" + std::to_string(s.CharSpeed) +
         "\r\nNextDelay=" + std::to_string(s.NextDelay) + "\r\nCorrect=" + std::to_string(s.Correct) +
         "\r\nSound=" + std::to_string(s.Sound) + "\r\nAutoSave=" + std::to_string(s.AutoSave) +
         "\r\nAskBeforeForgetting=" + std::to_string(s.AskBeforeForgetting) +
         "\r\nTargetRetention=" + std::to_string(s.TargetRetention) + "\r\n";
}

class SettingsDialogTest : public WindowTest {
 protected:
  SettingsDialogTest() : file(folder.ProgramPathOf("TAVREL.ini")) {}

  // Opens the dialog on `settings`; every save is counted and written to the file.
  void Open() {
    ASSERT_TRUE(driver.Open(dialog));
    CDataExchange dx(&dialog);
    DDX_Control(&dx, IDC_CHAR_SPEED, charSpeed);
    DDX_Control(&dx, IDC_NEXT_DELAY, nextDelay);
    DDX_Control(&dx, IDC_CORRECT_FLAG, correct);
    DDX_Control(&dx, IDC_SOUND_FLAG, sound);
    DDX_Control(&dx, IDC_AUTO_SAVE, autoSave);
    DDX_Control(&dx, IDC_DUE_FLAGS, dueFlags);
    DDX_Control(&dx, IDC_TARGET_RETENTION, target);
  }
  Shown Controls() const {
    return {charSpeed.GetPos(), nextDelay.GetPos(), correct.GetCheck(), sound.GetCheck(),
            autoSave.GetCheck()};
  }

  TempFolder folder;
  SettingsFile file;
  Settings settings;
  int saves = 0;
  SettingsDialog dialog{settings, file.Path(), [this] {
                          ++saves;
                          return file.Save(settings);
                        }};
  CSliderCtrl charSpeed, nextDelay;
  CButton correct, sound, autoSave, dueFlags;
  CComboBox target;
};

struct StoredCase {
  const char* name;
  Settings stored;  // {CharSpeed, NextDelay, Sound, AutoSave, Correct}
  Shown shown;
  Settings confirmed;  // after "変更" with nothing moved
};

void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.name; }

const StoredCase kStored[] = {
    {"defaults", {}, {100, 30, 0, 1, 1}, {}},
    {"delay_3050_shows_30", {100, 3050, 1, 1, 1}, {100, 30, 1, 1, 1}, {100, 3000, 1, 1, 1}},
    {"delay_50_clamps_to_1", {100, 50, 1, 1, 1}, {100, 1, 1, 1, 1}, {100, 100, 1, 1, 1}},
    {"delay_20000_clamps_to_100", {100, 20000, 1, 1, 1}, {100, 100, 1, 1, 1}, {100, 10000, 1, 1, 1}},
    {"speed_250_clamps_to_200", {250, 3000, 1, 1, 1}, {200, 30, 1, 1, 1}, {200, 3000, 1, 1, 1}},
    {"speed_negative_clamps_to_0", {-5, 3000, 1, 1, 1}, {0, 30, 1, 1, 1}, {0, 3000, 1, 1, 1}},
    {"flags_off", {100, 3000, 0, 0, 0}, {100, 30, 0, 0, 0}, {100, 3000, 0, 0, 0}},
    // A flag counts as on only when it is 1: the box shows what the program does.
    {"flags_2_show_off", {100, 3000, 2, 2, 2}, {100, 30, 0, 0, 0}, {100, 3000, 0, 0, 0}},
    {"flags_minus_1_show_off", {100, 3000, -1, -1, -1}, {100, 30, 0, 0, 0}, {100, 3000, 0, 0, 0}},
};

class StoredValues : public SettingsDialogTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredValues, ShowClampedAndAreStoredAndWrittenOnChange) {
  const StoredCase& c = GetParam();
  settings = c.stored;
  Open();
  EXPECT_EQ(Controls(), c.shown);
  ASSERT_TRUE(driver.Click(dialog, IDOK));
  EXPECT_TRUE(driver.Ended(dialog));
  EXPECT_EQ(settings, c.confirmed);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(folder.Read("TAVREL.ini"), FileOf(c.confirmed));  // all five keys, changed or not
}

INSTANTIATE_TEST_SUITE_P(SettingsDialog, StoredValues, ::testing::ValuesIn(kStored),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsDialogTest, ChangeStoresWhatTheControlsShow) {
  Open();
  EXPECT_EQ(driver.Caption(dialog), "設定");
  ASSERT_TRUE(driver.MoveTrackBar(dialog, IDC_CHAR_SPEED, 0));  // the fast end
  ASSERT_TRUE(driver.MoveTrackBar(dialog, IDC_NEXT_DELAY, 100));
  ASSERT_TRUE(driver.Click(dialog, IDC_CORRECT_FLAG));
  ASSERT_TRUE(driver.Click(dialog, IDC_SOUND_FLAG));
  ASSERT_TRUE(driver.PressEnter(dialog));  // the focus starts on "変更"
  const Settings expected{0, 10000, 0, 1, 1};
  EXPECT_EQ(settings, expected);
  EXPECT_EQ(folder.Read("TAVREL.ini"), FileOf(expected));
}

// A screen reader names each control by its label, the drop-down too, which
// the toolkit would otherwise name by the entry it shows.
TEST_F(SettingsDialogTest, ScreenReadersHearEachControlsLabel) {
  Open();
  const std::pair<int, const char*> named[] = {{IDC_CHAR_SPEED, u8"文字速度"},
                                               {IDC_NEXT_DELAY, u8"出題待ち時間"},
                                               {IDC_DUE_FLAGS, u8"忘れる前にもう一度出題する"},
                                               {IDC_TARGET_RETENTION, u8"目標の記憶率"}};
  for (const auto& [id, name] : named) EXPECT_EQ(driver.Look(dialog, id).spokenName, name) << id;
}

// The new values hold for the run; that they could not be kept is said.
TEST_F(SettingsDialogTest, AChangeThatCannotBeSavedIsSaid) {
  std::filesystem::create_directory(folder.Native() + "/TAVREL.ini");
  Open();
  ASSERT_TRUE(driver.MoveTrackBar(dialog, IDC_CHAR_SPEED, 7));
  ASSERT_TRUE(driver.Click(dialog, IDOK));
  ASSERT_EQ(driver.MessageBoxes().size(), 1u);
  EXPECT_EQ(driver.MessageBoxes()[0].text,
            "書き込みに失敗しました\n" + ProgramPath::ForDisplay(file.Path()) + ": フォルダです");
  EXPECT_TRUE(driver.Ended(dialog));
  EXPECT_EQ(settings.CharSpeed, 7);
}

TEST_F(SettingsDialogTest, ChangeKeepsOtherSectionsOfTheFile) {
  folder.Write("TAVREL.ini", "[Other]\r\nKey=1\r\n[TAVREL]\r\nNextDelay=500\r\nExtra=x\r\n");
  file.Load(settings);
  Open();
  ASSERT_TRUE(driver.Click(dialog, IDOK));
  EXPECT_EQ(folder.Read("TAVREL.ini"),
            "[Other]\r\nKey=1\r\n[TAVREL]\r\nNextDelay=500\r\nExtra=x\r\nCharSpeed=100\r\nCorrect=0\r\n"
            "Sound=1\r\nAutoSave=1\r\nAskBeforeForgetting=0\r\nTargetRetention=90\r\n");
}

struct CancelCase {
  const char* name;
  bool (*cancel)(TestDriver&, CDialog&);
};

void PrintTo(const CancelCase& c, std::ostream* os) { *os << c.name; }

const CancelCase kCancels[] = {
    {"cancel_button", [](TestDriver& d, CDialog& w) { return d.Click(w, IDCANCEL); }},
    {"escape", [](TestDriver& d, CDialog& w) { return d.PressEscape(w); }},
    {"close_box", [](TestDriver& d, CDialog& w) { return d.RequestClose(w); }},
};

class Cancelled : public SettingsDialogTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(Cancelled, ChangesNeitherTheSettingsNorTheFile) {
  const std::string before = "[TAVREL]\r\nCharSpeed=40\r\n";
  folder.Write("TAVREL.ini", before);
  file.Load(settings);
  const Settings loaded = settings;
  Open();
  driver.MoveTrackBar(dialog, IDC_CHAR_SPEED, 180);
  driver.MoveTrackBar(dialog, IDC_NEXT_DELAY, 7);
  driver.Click(dialog, IDC_CORRECT_FLAG);
  driver.Click(dialog, IDC_SOUND_FLAG);
  driver.Click(dialog, IDC_DUE_FLAGS);
  driver.SelectComboEntry(dialog, IDC_TARGET_RETENTION, 0);
  ASSERT_TRUE(GetParam().cancel(driver, dialog));
  EXPECT_TRUE(driver.Ended(dialog));
  EXPECT_EQ(driver.EndCode(dialog), IDCANCEL);
  EXPECT_EQ(settings, loaded);
  EXPECT_EQ(saves, 0);
  EXPECT_EQ(folder.Read("TAVREL.ini"), before);
}

INSTANTIATE_TEST_SUITE_P(SettingsDialog, Cancelled, ::testing::ValuesIn(kCancels),
                         [](const auto& info) { return std::string(info.param.name); });

// The hidden box cannot be reached, so AutoSave keeps its stored value through
// any number of confirmed dialogs.
TEST_F(SettingsDialogTest, AutoSavePassesThroughTheHiddenBox) {
  for (int stored : {0, 1}) {
    settings.AutoSave = stored;
    for (int round = 0; round < 3; ++round) {
      SettingsDialog again(settings, file.Path(), [this] { return file.Save(settings); });
      ASSERT_TRUE(driver.Open(again));
      EXPECT_FALSE(driver.Look(again, IDC_AUTO_SAVE).visible);
      EXPECT_FALSE(driver.Click(again, IDC_AUTO_SAVE));
      ASSERT_TRUE(driver.Click(again, IDOK));
      EXPECT_EQ(settings.AutoSave, stored);
    }
    EXPECT_NE(folder.Read("TAVREL.ini").find("AutoSave=" + std::to_string(stored) + "\r\n"),
              std::string::npos);
  }
}

// Due flags: the box shows the setting, the list the target (a value that
// only a caller could set is shown at the nearer end), usable only while
// the box is ticked; "変更" stores and writes both.
TEST_F(SettingsDialogTest, DueFlagsShowTheirSettingAndStoreTheChoice) {
  const struct {
    const char* name;
    int32_t stored, storedTarget;
    bool ticked;
    const char* shownTarget;
    int clicks;       // on the box
    int chosenEntry;  // -1: none chosen
    int32_t confirmed, confirmedTarget;
  } cases[] = {
      {"defaults_kept", 0, 90, false, "90 %", 0, -1, 0, 90},
      {"turned_on_at_85", 0, 90, false, "90 %", 1, 15, 1, 85},
      {"on_shows_its_target", 1, 75, true, "75 %", 0, -1, 1, 75},
      {"turned_off_keeps_the_target", 1, 97, true, "97 %", 1, -1, 0, 97},
      {"the_lowest_entry", 1, 80, true, "80 %", 0, 0, 1, 70},
      {"the_highest_entry", 1, 80, true, "80 %", 0, 27, 1, 97},
      {"below_the_range_shows_70", 1, 10, true, "70 %", 0, -1, 1, 70},
      {"above_the_range_shows_97", 1, 100, true, "97 %", 0, -1, 1, 97},
      {"a_2_shows_off", 2, 90, false, "90 %", 0, -1, 0, 90},
  };
  for (const auto& c : cases) {
    settings = Settings();
    settings.AskBeforeForgetting = c.stored;
    settings.TargetRetention = c.storedTarget;
    SettingsDialog again(settings, file.Path(), [this] { return file.Save(settings); });
    ASSERT_TRUE(driver.Open(again)) << c.name;
    CDataExchange dx(&again);
    DDX_Control(&dx, IDC_DUE_FLAGS, dueFlags);
    DDX_Control(&dx, IDC_TARGET_RETENTION, target);
    EXPECT_EQ(dueFlags.GetCheck() == BST_CHECKED, c.ticked) << c.name;
    EXPECT_EQ(target.GetCount(), 28) << c.name;
    EXPECT_EQ(target.GetEntryText(target.GetCurSel()), c.shownTarget) << c.name;
    EXPECT_EQ(driver.Look(again, IDC_TARGET_RETENTION).enabled, c.ticked) << c.name;
    for (int k = 0; k < c.clicks; ++k) ASSERT_TRUE(driver.Click(again, IDC_DUE_FLAGS)) << c.name;
    EXPECT_EQ(driver.Look(again, IDC_TARGET_RETENTION).enabled, c.ticked != (c.clicks % 2 == 1)) << c.name;
    if (c.chosenEntry >= 0) {
      ASSERT_TRUE(driver.SelectComboEntry(again, IDC_TARGET_RETENTION, c.chosenEntry)) << c.name;
    }
    ASSERT_TRUE(driver.Click(again, IDOK)) << c.name;
    EXPECT_EQ(settings.AskBeforeForgetting, c.confirmed) << c.name;
    EXPECT_EQ(settings.TargetRetention, c.confirmedTarget) << c.name;
    EXPECT_NE(folder.Read("TAVREL.ini")
                  .find("AskBeforeForgetting=" + std::to_string(c.confirmed) +
                        "\r\nTargetRetention=" + std::to_string(c.confirmedTarget) + "\r\n"),
              std::string::npos)
        << c.name;
  }
}

// A question on show in the main window, read out at the running speed, while
// the settings dialog changes it (or not).
struct ReadOutCase {
  const char* name;
  bool (*end)(TestDriver&, CDialog&);
  size_t shownAt600;  // bytes of the question shown 600 ms after the start
  int storedSpeed;    // CharSpeed in the file afterwards; 0: no file
};

void PrintTo(const ReadOutCase& c, std::ostream* os) { *os << c.name; }

const ReadOutCase kReadOuts[] = {
    {"change_speeds_up_the_question_on_show", [](TestDriver& d, CDialog& w) { return d.Click(w, IDOK); }, 60,
     20},
    {"cancel_keeps_the_pace", [](TestDriver& d, CDialog& w) { return d.Click(w, IDCANCEL); }, 12, 0},
    {"escape_keeps_the_pace", [](TestDriver& d, CDialog& w) { return d.PressEscape(w); }, 12, 0},
};

class ReadOutPace : public WindowTest, public ::testing::WithParamInterface<ReadOutCase> {};

std::string WithoutLineBreaks(std::string text) {
  std::string out;
  for (char c : text)
    if (c != '\r' && c != '\n') out += c;
  return out;
}

TEST_P(ReadOutPace, FollowsTheConfirmedSpeedFromTheNextTick) {
  const ReadOutCase& c = GetParam();
  TempFolder folder;
  folder.Enter();
  folder.Write("kvz/pc.kvz", "雑学,○×," + std::string(100, 'a') + ",○,1\r\n");
  MainWindow main(SettingsFile(folder.ProgramPathOf("TAVREL.ini")));
  ASSERT_TRUE(driver.Open(main));
  driver.SetMainWindow(&main);
  ASSERT_TRUE(driver.Click(main, IDC_NEXT_QUESTION));
  driver.Advance(500);  // CharSpeed 100: a byte every 50 ms
  ASSERT_EQ(WithoutLineBreaks(driver.Text(main, IDC_QUESTION_LABEL)), std::string(10, 'a'));
  driver.ScriptModal([&](CDialog& settings) {
    EXPECT_EQ(settings.TemplateId(), IDD_CONFIG);
    EXPECT_TRUE(driver.MoveTrackBar(settings, IDC_CHAR_SPEED, 20));  // a byte every 10 ms
    EXPECT_TRUE(c.end(driver, settings));
  });
  ASSERT_TRUE(driver.MenuCommand(main, ID_SETTINGS));
  EXPECT_TRUE(driver.TimerRunning(main, 0));  // the settings dialog stops nothing
  driver.Advance(100);
  EXPECT_EQ(WithoutLineBreaks(driver.Text(main, IDC_QUESTION_LABEL)), std::string(c.shownAt600, 'a'));
  EXPECT_EQ(main.GetSettings().CharSpeed, c.storedSpeed ? c.storedSpeed : 100);
  if (c.storedSpeed)
    EXPECT_NE(folder.Read("TAVREL.ini").find("CharSpeed=20\r\n"), std::string::npos);
  else
    EXPECT_FALSE(folder.Exists("TAVREL.ini"));
}

INSTANTIATE_TEST_SUITE_P(SettingsDialog, ReadOutPace, ::testing::ValuesIn(kReadOuts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
