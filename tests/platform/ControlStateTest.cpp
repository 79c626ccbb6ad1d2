// Check boxes, radio groups, track bars, progress bars, the drop-down list and the tab
// control keep the states the program and the user give them.
#include <string>
#include <vector>

#include "platform/ui/CButton.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CProgressCtrl.h"
#include "platform/ui/CSliderCtrl.h"
#include "platform/ui/CTabCtrl.h"
#include "tests/platform/TestResources.h"
#include "tests/support/WindowTest.h"

namespace {

class Editor : public CDialog {
 public:
  // Routing the tab control's selection-change notification to the handler is what lets
  // TabsNotifyOnlyTheUsersChoice count notifications at all.
  Editor() : CDialog(IDD_FORM) { MapNotify(IDC_TABS, TCN_SELCHANGE, &Editor::OnTabSelChange); }
  // Binds each wrapper member to the control with that id, so that calls on tabs, genres,
  // firstMark and askFlag reach the live controls once the dialog is open.
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Control(dx, IDC_TABS, tabs);
    DDX_Control(dx, IDC_DROP_DOWN, genres);
    DDX_Control(dx, IDC_RADIO0, firstMark);
    DDX_Control(dx, IDC_CHECK_BOX, askFlag);
  }
  void OnTabSelChange(Notification* n, LRESULT* result) {
    // GetCurSel is read inside the handler, so the recorded index is the selection after the
    // change: a user pick of tab 4 records 4.
    selections.push_back(tabs.GetCurSel());
    EXPECT_EQ(n->id, IDC_TABS);
    *result = 0;
  }

  CTabCtrl tabs;
  CComboBox genres;
  CButton firstMark;
  CButton askFlag;
  std::vector<int> selections;
};

std::vector<UINT> Marks(Editor& editor) {
  std::vector<UINT> marks;
  // Reads four radio buttons at consecutive ids from IDC_RADIO0, giving one 0 or 1 per button in
  // id order, e.g. {0, 1, 0, 0} when only the second is marked; the ids must therefore be
  // consecutive.
  for (int id = IDC_RADIO0; id < IDC_RADIO0 + 4; ++id) marks.push_back(editor.IsDlgButtonChecked(id));
  return marks;
}

TEST_F(WindowTest, RadioClickClearsItsGroupButProgramChecksDoNot) {
  Editor editor;
  ASSERT_TRUE(driver.Open(editor));
  editor.firstMark.SetCheck(BST_CHECKED);
  // A program check leaves the other buttons alone, so the first and third radio stay marked
  // together.
  editor.CheckDlgButton(IDC_RADIO0 + 2, BST_CHECKED);  // equal choices may both be marked
  EXPECT_EQ(Marks(editor), (std::vector<UINT>{1, 0, 1, 0}));
  // Set before the click so the later check can show that the group clear passed over the check
  // box, which the form template lists between the second and third radio.
  editor.askFlag.SetCheck(BST_CHECKED);
  // A user click on the second radio clears every other button of its group, including both marks
  // the program set.
  ASSERT_TRUE(driver.Click(editor, IDC_RADIO0 + 1));
  EXPECT_EQ(Marks(editor), (std::vector<UINT>{0, 1, 0, 0}));
  ASSERT_TRUE(driver.Click(editor, IDC_RADIO0 + 1));  // a second click keeps it checked
  EXPECT_EQ(editor.IsDlgButtonChecked(IDC_RADIO0 + 1), 1u);
  EXPECT_EQ(editor.askFlag.GetCheck(), 1);  // the check box in between is no part of the group
  // A program uncheck leaves no button marked; the group does not force one back on.
  editor.CheckDlgButton(IDC_RADIO0 + 1, BST_UNCHECKED);
  EXPECT_EQ(Marks(editor), (std::vector<UINT>{0, 0, 0, 0}));
}

TEST_F(WindowTest, CheckBoxTogglesOnClick) {
  Editor editor;
  ASSERT_TRUE(driver.Open(editor));
  EXPECT_EQ(editor.askFlag.GetCheck(), 0);
  // A user click flips the box from 0 to 1.
  driver.Click(editor, IDC_CHECK_BOX);
  EXPECT_EQ(editor.askFlag.GetCheck(), 1);
  editor.askFlag.SetCheck(2);  // any state but 0 checks
  EXPECT_EQ(editor.askFlag.GetCheck(), 1);
}

TEST_F(WindowTest, TrackBarClampsItsPosition) {
  CDialog settings(IDD_OPTIONS);
  ASSERT_TRUE(driver.Open(settings));
  CSliderCtrl speed;
  CDataExchange dx(&settings);
  DDX_Control(&dx, IDC_TRACK_BAR, speed);
  // With the range 0 to 200, a position above the range is held at 200 and one below it at 0: 250
  // reads back 200 and -3 reads back 0.
  speed.SetRange(0, 200);
  struct Case {
    int set, expected;
  };
  for (Case c : {Case{100, 100}, Case{250, 200}, Case{-3, 0}, Case{0, 0}}) {
    speed.SetPos(c.set);
    EXPECT_EQ(speed.GetPos(), c.expected) << c.set;
  }
  // A user move to 42 is seen by the same wrapper's GetPos, so user and program moves share one
  // position.
  EXPECT_TRUE(driver.MoveTrackBar(settings, IDC_TRACK_BAR, 42));
  EXPECT_EQ(speed.GetPos(), 42);
}

// A bar at its start until told, its position clamped as a track bar's.
TEST_F(WindowTest, ProgressBarClampsItsPosition) {
  CDialog settings(IDD_OPTIONS);
  ASSERT_TRUE(driver.Open(settings));
  CProgressCtrl progress;
  CDataExchange dx(&settings);
  DDX_Control(&dx, IDC_PROGRESS_BAR, progress);
  // Read before SetRange: a fresh bar reports 0.
  EXPECT_EQ(progress.GetPos(), 0);
  progress.SetRange(0, 1000);
  struct Case {
    int set, expected;
  };
  for (Case c : {Case{250, 250}, Case{1001, 1000}, Case{-5, 0}, Case{1000, 1000}}) {
    progress.SetPos(c.set);
    EXPECT_EQ(progress.GetPos(), c.expected) << c.set;
  }
  EXPECT_FALSE(driver.Focus(settings, IDC_PROGRESS_BAR));  // it takes no input
}

TEST_F(WindowTest, DropDownKeepsOrderAndSelection) {
  Editor editor;
  ASSERT_TRUE(driver.Open(editor));
  // Entries keep the order they were added in, not a sorted one, so the fourth string added is
  // read back at index 3.
  for (const char* genre : {"アニメ＆ゲーム", "スポーツ", "芸能", "雑学", "学問"})
    editor.genres.AddString(genre);
  EXPECT_EQ(editor.genres.GetCount(), 5);
  // No entry is selected until the program or the user picks one.
  EXPECT_EQ(editor.genres.GetCurSel(), -1);
  EXPECT_EQ(editor.genres.GetEntryText(3), "雑学");
  // SetCurSel returns the index it selected.
  EXPECT_EQ(editor.genres.SetCurSel(2), 2);
  EXPECT_EQ(editor.genres.GetCurSel(), 2);
  editor.genres.SetCurSel(7);  // the extra genre has no entry: nothing is selected
  EXPECT_EQ(editor.genres.GetCurSel(), -1);
  // A user pick made through the driver sets the selection that the wrapper reads back.
  EXPECT_TRUE(driver.SelectComboEntry(editor, IDC_DROP_DOWN, 4));
  EXPECT_EQ(editor.genres.GetCurSel(), 4);
}

TEST_F(WindowTest, TabsNotifyOnlyTheUsersChoice) {
  Editor editor;
  ASSERT_TRUE(driver.Open(editor));
  for (int i = 0; i < 5; ++i) editor.tabs.InsertItem(i, "○×");
  EXPECT_EQ(editor.tabs.GetCurSel(), 0);  // the first tab inserted is selected
  // A program change of selection sends no notification, so selections stays empty.
  editor.tabs.SetCurSel(2);
  EXPECT_TRUE(editor.selections.empty());
  // Only the user's pick of tab 4 notifies, and it does so once.
  EXPECT_TRUE(driver.SelectTab(editor, IDC_TABS, 4));
  EXPECT_EQ(editor.selections, std::vector<int>{4});
  EXPECT_EQ(editor.tabs.GetItemCount(), 5);
}

TEST_F(WindowTest, RaisingPutsAControlAboveTheTabControl) {
  Editor editor;
  ASSERT_TRUE(driver.Open(editor));
  // The template stacks the first control on top, so the tab control covers
  // everything after it until the program raises it.
  EXPECT_FALSE(driver.IsOnTop(editor, IDC_LIST, IDC_TABS));
  // Raising the list changes only the stacking order, after which IsOnTop reports it above the tab
  // control.
  editor.GetDlgItem(IDC_LIST)->BringWindowToTop();
  EXPECT_TRUE(driver.IsOnTop(editor, IDC_LIST, IDC_TABS));
}

TEST_F(WindowTest, WrapperThatOutlivesItsDialogIsDetached) {
  // Declared outside the inner block so that it outlives the dialog it is bound to.
  CButton flag;
  {
    CDialog editor(IDD_FORM);
    ASSERT_TRUE(driver.Open(editor));
    CDataExchange dx(&editor);
    DDX_Control(&dx, IDC_CHECK_BOX, flag);
    flag.SetCheck(BST_CHECKED);
    EXPECT_EQ(flag.GetCheck(), BST_CHECKED);
  }
  // Destroying the dialog detaches the wrapper from its control.
  EXPECT_FALSE(flag.IsAttached());
  flag.SetCheck(BST_CHECKED);  // ignored
  EXPECT_EQ(flag.GetCheck(), BST_UNCHECKED);
  std::string text = "x";
  // On a detached wrapper the text comes back empty, which clears the "x" put there first.
  flag.GetWindowText(text);
  EXPECT_EQ(text, "");
}

TEST_F(WindowTest, ShowHideEnableDisable) {
  CDialog main(IDD_LAYOUT);
  ASSERT_TRUE(driver.Open(main));
  CWnd* button = main.GetDlgItem(IDC_WIDE_BUTTON0);
  EXPECT_FALSE(button->IsWindowVisible());
  // ShowWindow returns whether the button was visible before the call, so it gives FALSE here
  // because the button starts hidden.
  EXPECT_FALSE(button->ShowWindow(SW_SHOW));
  EXPECT_TRUE(button->IsWindowVisible());
  // EnableWindow returns nonzero only if the window was disabled before the call: FALSE on this
  // first call and TRUE on the second.
  EXPECT_FALSE(button->EnableWindow(FALSE));
  EXPECT_FALSE(button->IsWindowEnabled());
  EXPECT_TRUE(button->EnableWindow(TRUE));
  // An id that the template lacks gives a null pointer.
  EXPECT_EQ(main.GetDlgItem(4242), nullptr);
}

}  // namespace
