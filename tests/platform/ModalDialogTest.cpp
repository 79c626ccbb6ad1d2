// Nested modal dialogs: DoModal disables the owner, keeps the owner's timers
// firing, returns the code given to EndDialog and gives the owner back.
#include <string>
#include <vector>

#include "platform/ui/CDialog.h"
#include "platform/ui/WinApi.h"
#include "tests/platform/TestResources.h"
#include "tests/support/WindowTest.h"

namespace {

// A layout dialog that records each timer tick and, on ID_OPTIONS, runs the options dialog modally
// and keeps what DoModal returned.
class Owner : public CDialog {
 public:
  Owner() : CDialog(IDD_LAYOUT) {
    MapTimer(&Owner::OnTimer);
    MapCommand(ID_OPTIONS, &Owner::OnSettings);
  }
  // Each tick stores its timer id and the clock reading, so a test can check both which timers
  // fired and when they fired.
  void OnTimer(UINT_PTR id) { ticks.push_back({id, timeGetTime()}); }
  void OnSettings() {
    // DoModal returns only once the dialog is ended, here by the script the test queued, and gives
    // back the code passed to EndDialog.
    CDialog settings(IDD_OPTIONS);
    result = settings.DoModal();
  }

  struct Tick {
    UINT_PTR id;
    uint32_t at;
    // Equality is needed so that EXPECT_EQ can compare whole vectors of ticks.
    bool operator==(const Tick& o) const { return id == o.id && at == o.at; }
  };
  std::vector<Tick> ticks;
  // The value starts at -2, which none of the end codes used here equal, so a test can see that
  // DoModal returned.
  intptr_t result = -2;
};

TEST_F(WindowTest, NestedModalDisablesItsOwnerKeepsItsTimersAndReturnsTheEndCode) {
  Owner owner;
  ASSERT_TRUE(driver.Open(owner));
  driver.SetMainWindow(&owner);
  // Timer 1 fires every 100 ms of the driver's clock, and it keeps firing while the modal runs.
  owner.SetTimer(1, 100);
  bool ownerEnabledInside = true;
  // The script runs inside DoModal while the settings dialog is open, which is why it can see the
  // owner in its disabled state.
  driver.ScriptModal([&](CDialog& settings) {
    ownerEnabledInside = owner.IsWindowEnabled();
    EXPECT_FALSE(driver.Click(owner, IDC_SHOWN_BUTTON));  // the owner takes no input
    // Advancing 250 ms fires the timer at 100 and 200 but not at 300.
    driver.Advance(250);
    // The 7 passed here is what DoModal returns and what ends up in owner.result.
    settings.EndDialog(7);
  });
  EXPECT_TRUE(driver.MenuCommand(owner, ID_OPTIONS));
  EXPECT_FALSE(ownerEnabledInside);
  EXPECT_EQ(owner.ticks, (std::vector<Owner::Tick>{{1, 100}, {1, 200}}));
  EXPECT_EQ(owner.result, 7);
  EXPECT_TRUE(owner.IsWindowEnabled());
  EXPECT_EQ(driver.ModalsOpened(), std::vector<int>{IDD_OPTIONS});
}

TEST_F(WindowTest, ModalEndedByItsOwnButtonsAndKeys) {
  Owner owner;
  ASSERT_TRUE(driver.Open(owner));
  driver.SetMainWindow(&owner);
  // Scripts are used in the order queued, one per modal: the Cancel button gives IDCANCEL, Enter
  // goes to the default OK and gives IDOK, and the close request gives IDCANCEL.
  driver.ScriptModal([&](CDialog& settings) { driver.Click(settings, IDCANCEL); });
  driver.ScriptModal([&](CDialog& settings) { driver.PressEnter(settings); });
  driver.ScriptModal([&](CDialog& settings) { driver.RequestClose(settings); });
  std::vector<intptr_t> results;
  for (int i = 0; i < 3; ++i) {
    driver.MenuCommand(owner, ID_OPTIONS);
    results.push_back(owner.result);
  }
  EXPECT_EQ(results, (std::vector<intptr_t>{IDCANCEL, IDOK, IDCANCEL}));
}

TEST_F(WindowTest, UnscriptedModalIsCancelledAndRecorded) {
  Owner owner;
  ASSERT_TRUE(driver.Open(owner));
  driver.SetMainWindow(&owner);
  // With no script queued, the driver cancels the modal, and it still records the template it
  // opened.
  driver.MenuCommand(owner, ID_OPTIONS);
  EXPECT_EQ(owner.result, IDCANCEL);
  EXPECT_EQ(driver.ModalsOpened(), std::vector<int>{IDD_OPTIONS});
  EXPECT_TRUE(owner.IsWindowEnabled());
}

TEST_F(WindowTest, ModalOfAModalIsOwnedByItsParent) {
  Owner owner;
  ASSERT_TRUE(driver.Open(owner));
  driver.SetMainWindow(&owner);
  CDialog editor(IDD_FORM);
  ASSERT_TRUE(driver.Open(editor));
  // The box is given the editor as its parent, so DoModal disables the editor and leaves the main
  // window enabled.
  CDialog about(IDD_ABOUT_BOX, &editor);
  driver.ScriptModal([&](CDialog& box) {
    EXPECT_FALSE(editor.IsWindowEnabled());
    EXPECT_TRUE(owner.IsWindowEnabled());
    driver.PressEscape(box);
  });
  EXPECT_EQ(about.DoModal(), IDCANCEL);
  EXPECT_TRUE(editor.IsWindowEnabled());
}

TEST_F(WindowTest, ScriptThatLeavesItsDialogOpenIsReported) {
  Owner owner;
  ASSERT_TRUE(driver.Open(owner));
  driver.SetMainWindow(&owner);
  // A script that does not end its dialog leaves the driver to cancel it and report one problem
  // whose text names the template id.
  driver.ScriptModal([](CDialog&) {});
  driver.MenuCommand(owner, ID_OPTIONS);
  EXPECT_EQ(owner.result, IDCANCEL);
  const std::vector<std::string> problems = driver.TakeProblems();
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find(std::to_string(IDD_OPTIONS)), std::string::npos);
}

}  // namespace
