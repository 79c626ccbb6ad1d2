// Menus as data: a pop-up menu tracked at the message position returns
// the chosen command or 0; without TPM_RETURNCMD the command goes to the owner.
#include "platform/ui/CDialog.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/WinApi.h"
#include "tests/platform/TestResources.h"
#include "tests/support/WindowTest.h"

namespace {

class Editor : public CDialog {
 public:
  Editor() : CDialog(IDD_FORM) {
    MapNotify(IDC_LIST, NM_RCLICK, &Editor::OnListRightClick);
    MapCommand(ID_DELETE, [this] { ++routedDeletes; });
  }
  void OnListRightClick(Notification*, LRESULT* result) {
    CMenu menu;
    menu.LoadMenu(IDR_POPUP_MENU);
    const CPoint at = GetMessagePoint();
    chosen =
        menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, at.x, at.y, this);
    menu.DestroyMenu();
    *result = 0;
  }
  UINT chosen = 99;
  int routedDeletes = 0;
};

TEST_F(WindowTest, PopupMenuAtTheMessagePositionReturnsTheChoice) {
  Editor editor;
  ASSERT_TRUE(driver.Open(editor));
  driver.ChoosePopupCommand(ID_DELETE);
  ASSERT_TRUE(driver.RightClickRow(editor, IDC_LIST, -1, CPoint{-300, 120}));
  EXPECT_EQ(editor.chosen, static_cast<UINT>(ID_DELETE));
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
  driver.RightClickRow(editor, IDC_LIST, -1, CPoint{});
  EXPECT_EQ(editor.chosen, 0u);
}

TEST_F(WindowTest, PopupChoiceNotInTheMenuIsAProblem) {
  Editor editor;
  ASSERT_TRUE(driver.Open(editor));
  driver.ChoosePopupCommand(ID_EXIT);
  driver.RightClickRow(editor, IDC_LIST, -1, CPoint{});
  EXPECT_EQ(editor.chosen, 0u);
  EXPECT_EQ(driver.TakeProblems().size(), 1u);
}

TEST_F(WindowTest, PopupWithoutReturnCommandSendsItToTheOwner) {
  Editor editor;
  ASSERT_TRUE(driver.Open(editor));
  CMenu menu;
  ASSERT_TRUE(menu.LoadMenu(IDR_POPUP_MENU));
  driver.ChoosePopupCommand(ID_DELETE);
  EXPECT_EQ(menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN, 0, 0, &editor), 1u);
  EXPECT_EQ(editor.routedDeletes, 1);
}

TEST(Menu, LoadsTheResourceMenusAndAppends) {
  CMenu menu;
  EXPECT_FALSE(menu.LoadMenu(4242));
  ASSERT_TRUE(menu.LoadMenu(IDR_LAYOUT_MENU));
  ASSERT_EQ(menu.GetMenuItemCount(), 2);
  EXPECT_EQ(menu.GetMenuString(1), "ツール");
  EXPECT_EQ(menu.GetMenuItemID(1), static_cast<UINT>(-1));
  CMenu* settings = menu.GetSubMenu(1);
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->GetMenuItemID(0), static_cast<UINT>(ID_EDIT));
  EXPECT_TRUE(menu.HasCommand(ID_OPTIONS));
  EXPECT_EQ(menu.GetSubMenu(5), nullptr);
  settings->AppendMenu(MF_SEPARATOR);
  settings->AppendMenu(MF_STRING, 16, "追加");
  EXPECT_EQ(settings->GetMenuItemID(2), 0u);
  EXPECT_EQ(settings->GetMenuString(3), "追加");
}

// An item added to the menu bar after the window is built shows once the bar
// is drawn again, and its command reaches the window; the old items still do.
TEST_F(WindowTest, MenuBarChangedAtRunTimeIsDrawnAgain) {
  Editor editor;
  EXPECT_EQ(editor.GetMenu(), nullptr);  // no window yet
  ASSERT_TRUE(driver.Open(editor));
  ASSERT_NE(editor.GetMenu(), nullptr);
  editor.GetMenu()->GetSubMenu(0)->AppendMenu(MF_STRING, ID_DELETE, "削除");
  EXPECT_FALSE(driver.MenuCommand(editor, ID_DELETE));  // not drawn yet
  editor.DrawMenuBar();
  const std::vector<MenuItemSeen> items = driver.MenuBarItems(editor);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[2].text, "ファイル/削除");
  ASSERT_TRUE(driver.MenuCommand(editor, ID_DELETE));
  EXPECT_EQ(editor.routedDeletes, 1);
  editor.DrawMenuBar();  // drawn twice: each command still once
  ASSERT_EQ(driver.MenuBarItems(editor).size(), 3u);
  ASSERT_TRUE(driver.MenuCommand(editor, ID_DELETE));
  EXPECT_EQ(editor.routedDeletes, 2);
}

}  // namespace
