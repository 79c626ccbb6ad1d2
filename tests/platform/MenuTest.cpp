// Menus as data: the pop-up menu 142 tracked at the message position returns
// the chosen command or 0; without TPM_RETURNCMD the command goes to the owner.
#include "platform/ui/CDialog.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/WinApi.h"
#include "res/ResourceIds.h"
#include "tests/support/WindowTest.h"

namespace {

// A dialog whose question list opens a pop-up menu on a right click and keeps the command that the
// tracking returned, while routedDeletes counts the delete commands that arrive through the
// message map instead.
class Editor : public CDialog {
 public:
  Editor() : CDialog(IDD_QUESTION_MANAGER) {
    MapNotify(IDC_QUESTION_LIST, NM_RCLICK, &Editor::OnListRightClick);
    // This counter lets a test tell a returned choice, which leaves it at 0, from a choice that
    // was sent to the owner, which raises it.
    MapCommand(ID_DELETE_QUESTION, [this] { ++routedDeletes; });
  }
  void OnListRightClick(Notification*, LRESULT* result) {
    CMenu menu;
    menu.LoadMenu(IDR_EDITOR_POPUP);
    // The pop-up is placed at the position of the message being handled, so a right click given at
    // (-300, 120) shows up as the pop-up's position unchanged, negative x included.
    const CPoint at = GetMessagePoint();
    // TPM_RETURNCMD makes the chosen id the return value, and 0 when nothing valid is chosen; the
    // command is then not routed to the map.
    chosen =
        menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, at.x, at.y, this);
    menu.DestroyMenu();
    *result = 0;
  }
  // The field starts at 99 so that a stored 0 from a dismissed pop-up differs from a handler that
  // never ran.
  UINT chosen = 99;
  int routedDeletes = 0;
};

TEST_F(WindowTest, PopupMenuAtTheMessagePositionReturnsTheChoice) {
  Editor editor;
  ASSERT_TRUE(driver.Open(editor));
  // The choice is scripted before the click because the pop-up is tracked and answered within
  // RightClickRow.
  driver.ChoosePopupCommand(ID_DELETE_QUESTION);
  ASSERT_TRUE(driver.RightClickRow(editor, IDC_QUESTION_LIST, -1, CPoint{-300, 120}));
  EXPECT_EQ(editor.chosen, static_cast<UINT>(ID_DELETE_QUESTION));
  EXPECT_EQ(editor.routedDeletes, 0);  // returned, not sent
  ASSERT_EQ(driver.Popups().size(), 1u);
  EXPECT_EQ(driver.Popups()[0].position.x, -300);
  EXPECT_EQ(driver.Popups()[0].position.y, 120);
  ASSERT_EQ(driver.Popups()[0].items.size(), 1u);
  EXPECT_EQ(driver.Popups()[0].items[0].text, "削除");
}

TEST_F(WindowTest, DismissedPopupReturnsZero) {
  Editor editor;
  ASSERT_TRUE(driver.Open(editor));
  // No choice is scripted, so the pop-up is dismissed and tracking returns 0.
  driver.RightClickRow(editor, IDC_QUESTION_LIST, -1, CPoint{});
  EXPECT_EQ(editor.chosen, 0u);
}

TEST_F(WindowTest, PopupChoiceNotInTheMenuIsAProblem) {
  Editor editor;
  ASSERT_TRUE(driver.Open(editor));
  // This command is not an item of the pop-up, so tracking returns 0 and the driver records
  // exactly one problem.
  driver.ChoosePopupCommand(ID_FILE_EXIT);
  driver.RightClickRow(editor, IDC_QUESTION_LIST, -1, CPoint{});
  EXPECT_EQ(editor.chosen, 0u);
  EXPECT_EQ(driver.TakeProblems().size(), 1u);
}

TEST_F(WindowTest, PopupWithoutReturnCommandSendsItToTheOwner) {
  Editor editor;
  ASSERT_TRUE(driver.Open(editor));
  CMenu menu;
  ASSERT_TRUE(menu.LoadMenu(IDR_EDITOR_POPUP));
  driver.ChoosePopupCommand(ID_DELETE_QUESTION);
  // Without TPM_RETURNCMD the call returns 1 on a choice and sends the command to the editor,
  // where its map counts it.
  EXPECT_EQ(menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN, 0, 0, &editor), 1u);
  EXPECT_EQ(editor.routedDeletes, 1);
}

TEST(Menu, LoadsTheResourceMenusAndAppends) {
  CMenu menu;
  EXPECT_FALSE(menu.LoadMenu(4242));
  ASSERT_TRUE(menu.LoadMenu(IDR_MAIN_MENU));
  ASSERT_EQ(menu.GetMenuItemCount(), 2);
  EXPECT_EQ(menu.GetMenuString(1), "設定");
  // A top-level item that opens a submenu has no command id, so it reads as -1 cast to UINT.
  EXPECT_EQ(menu.GetMenuItemID(1), static_cast<UINT>(-1));
  CMenu* settings = menu.GetSubMenu(1);
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->GetMenuItemID(0), 133u);
  EXPECT_TRUE(menu.HasCommand(138));
  // An index past the menu's two items gives nullptr rather than a submenu.
  EXPECT_EQ(menu.GetSubMenu(5), nullptr);
  settings->AppendMenu(MF_SEPARATOR);
  settings->AppendMenu(MF_STRING, 16, "追加");
  // The separator lands at index 3, so the submenu had three items before the appends; it reads as
  // id 0, and the string item follows at index 4.
  EXPECT_EQ(settings->GetMenuItemID(3), 0u);
  EXPECT_EQ(settings->GetMenuString(4), "追加");
}

}  // namespace
