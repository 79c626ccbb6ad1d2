// Messages reach the handlers of the map: clicks and menu commands by id, Enter
// and Esc through the dialog's keys, the close request through the close
// handler, system commands; what has no entry takes the default.
#include <string>
#include <vector>

#include "platform/ui/CDialog.h"
#include "platform/ui/WinApi.h"
#include "tests/platform/TestResources.h"
#include "tests/support/WindowTest.h"

namespace {

// The layout dialog with a map that writes down what reached it.
class RoutedWindow : public CDialog {
 public:
  explicit RoutedWindow(int templateId = IDD_LAYOUT, bool mapClose = true) : CDialog(templateId) {
    MapCommand(IDC_SHOWN_BUTTON, &RoutedWindow::OnNext);
    MapCommand(IDC_WIDE_BUTTON0 + 1, [this] { calls.push_back("answer 1"); });
    MapCommand(ID_EXIT, &RoutedWindow::OnExit);
    MapCommand(ID_OPTIONS, [this] { calls.push_back("settings"); });
    MapSysCommand(&RoutedWindow::OnSysCommand);
    if (mapClose) MapClose(&RoutedWindow::OnClose);
  }

  void OnNext() { calls.push_back("next"); }
  void OnExit() {
    calls.push_back("exit");
    EndDialog(0);
  }
  void OnClose() {
    calls.push_back("close");
    CDialog::OnClose();
  }
  void OnSysCommand(UINT id, LPARAM param) {
    if ((id & 0xFFF0) == IDM_ABOUT) return calls.push_back("about");
    CDialog::OnSysCommand(id, param);
  }
  void OnOK() override {
    calls.push_back("ok");
    CDialog::OnOK();
  }
  void OnCancel() override {
    calls.push_back("cancel");
    CDialog::OnCancel();
  }

  std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

TEST_F(WindowTest, ClickReachesTheHandlerOfItsId) {
  RoutedWindow window;
  ASSERT_TRUE(driver.Open(window));
  EXPECT_TRUE(driver.Click(window, IDC_SHOWN_BUTTON));
  window.GetDlgItem(IDC_WIDE_BUTTON0 + 1)->ShowWindow(SW_SHOW);
  EXPECT_TRUE(driver.Click(window, IDC_WIDE_BUTTON0 + 1));
  EXPECT_EQ(window.calls, (Calls{"next", "answer 1"}));
}

TEST_F(WindowTest, HiddenOrDisabledButtonsCannotBeClicked) {
  RoutedWindow window;
  ASSERT_TRUE(driver.Open(window));
  EXPECT_FALSE(driver.Click(window, IDC_WIDE_BUTTON0 + 1));  // hidden by the template
  window.GetDlgItem(IDC_SHOWN_BUTTON)->EnableWindow(FALSE);
  EXPECT_FALSE(driver.Click(window, IDC_SHOWN_BUTTON));
  EXPECT_FALSE(driver.Click(window, 4242));
  EXPECT_TRUE(window.calls.empty());
}

TEST_F(WindowTest, MenuCommandsReachTheirHandlers) {
  RoutedWindow window;
  ASSERT_TRUE(driver.Open(window));
  EXPECT_TRUE(driver.MenuCommand(window, ID_OPTIONS));
  EXPECT_FALSE(driver.MenuCommand(window, ID_DELETE));  // not in this window's menu
  EXPECT_TRUE(driver.MenuCommand(window, ID_EXIT));
  EXPECT_EQ(window.calls, (Calls{"settings", "exit"}));
  EXPECT_TRUE(driver.Ended(window));
  EXPECT_EQ(driver.EndCode(window), 0);
}

struct KeyCase {
  const char* name;
  int templateId;
  int focusId;  // 0: leave the focus where the dialog put it
  bool enter;   // else Esc
  Calls calls;
  bool ended;
  int endCode;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

const KeyCase kKeys[] = {
    // The layout dialog puts the focus on its first visible tab stop.
    {"enter_goes_to_the_focused_button", IDD_LAYOUT, 0, true, {"next"}, false, 0},
    {"enter_with_no_button_focused_is_ok", IDD_LAYOUT, -1, true, {"ok"}, true, IDOK},
    {"esc_is_cancel", IDD_LAYOUT, 0, false, {"cancel"}, true, IDCANCEL},
    // The options dialog's default button is OK ("変更").
    {"enter_goes_to_the_default_button", IDD_OPTIONS, IDC_TRACK_BAR, true, {"ok"}, true, IDOK},
    {"enter_on_cancel_button_is_cancel", IDD_OPTIONS, IDCANCEL, true, {"cancel"}, true, IDCANCEL},
    // The form's OK and Cancel buttons are hidden, and still take the keys.
    {"hidden_default_button_takes_enter", IDD_FORM, IDC_MULTI_LINE_EDIT, true, {"ok"}, true, IDOK},
    {"hidden_cancel_button_takes_esc", IDD_FORM, IDC_MULTI_LINE_EDIT, false, {"cancel"}, true, IDCANCEL},
};

class DialogKeys : public WindowTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(DialogKeys, ReachTheirCommand) {
  const KeyCase& c = GetParam();
  RoutedWindow window(c.templateId);
  ASSERT_TRUE(driver.Open(window));
  if (c.focusId > 0) {
    ASSERT_TRUE(driver.Focus(window, c.focusId));
  }
  if (c.focusId < 0) window.GetDlgItem(IDC_SHOWN_BUTTON)->EnableWindow(FALSE);  // focus leaves it
  EXPECT_TRUE(c.enter ? driver.PressEnter(window) : driver.PressEscape(window));
  EXPECT_EQ(window.calls, c.calls);
  EXPECT_EQ(driver.Ended(window), c.ended);
  if (c.ended) {
    EXPECT_EQ(driver.EndCode(window), c.endCode);
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, DialogKeys, ::testing::ValuesIn(kKeys),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, CtrlEnterInTheQuestionFieldIsALineBreakNotOk) {
  RoutedWindow editor(IDD_FORM);
  ASSERT_TRUE(driver.Open(editor));
  ASSERT_EQ(driver.Type(editor, IDC_MULTI_LINE_EDIT, "ab"), 2);
  EXPECT_TRUE(driver.PressCtrlEnter(editor));
  EXPECT_EQ(driver.Type(editor, IDC_MULTI_LINE_EDIT, "c"), 1);
  EXPECT_TRUE(editor.calls.empty());
  EXPECT_EQ(driver.Text(editor, IDC_MULTI_LINE_EDIT), "ab\r\nc");
}

TEST_F(WindowTest, CloseRequestGoesToTheCloseHandlerWhichEndsWithCancel) {
  RoutedWindow window;
  ASSERT_TRUE(driver.Open(window));
  EXPECT_TRUE(driver.RequestClose(window));
  EXPECT_EQ(window.calls, (Calls{"close", "cancel"}));
  EXPECT_EQ(driver.EndCode(window), IDCANCEL);
}

TEST_F(WindowTest, CloseRequestWithoutAHandlerIsCancel) {
  RoutedWindow window(IDD_LAYOUT, false);
  ASSERT_TRUE(driver.Open(window));
  EXPECT_TRUE(driver.RequestClose(window));
  EXPECT_EQ(window.calls, (Calls{"cancel"}));
  EXPECT_EQ(driver.EndCode(window), IDCANCEL);
}

TEST_F(WindowTest, SystemMenuItemsReachTheSystemCommandHandler) {
  RoutedWindow window;
  ASSERT_TRUE(driver.Open(window));
  CMenu* menu = window.GetSystemMenu(FALSE);
  ASSERT_NE(menu, nullptr);
  menu->AppendMenu(MF_SEPARATOR);
  menu->AppendMenu(MF_STRING, IDM_ABOUT, "バージョン情報(&A)...");
  const std::vector<MenuItemSeen> items = driver.SystemMenuItems(window);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[1].text, "");
  EXPECT_EQ(items[2].command, static_cast<UINT>(IDM_ABOUT));
  EXPECT_TRUE(driver.SystemCommand(window, IDM_ABOUT));
  EXPECT_FALSE(driver.SystemCommand(window, 4242));
  EXPECT_TRUE(driver.SystemCommand(window, SC_CLOSE));  // the close item is a close request
  EXPECT_EQ(window.calls, (Calls{"about", "close", "cancel"}));
}

TEST_F(WindowTest, AltSpaceShowsTheSystemMenu) {
  RoutedWindow window;
  ASSERT_TRUE(driver.Open(window));
  window.GetSystemMenu(FALSE)->AppendMenu(MF_STRING, IDM_ABOUT, "about");
  driver.ChoosePopupCommand(IDM_ABOUT);
  EXPECT_TRUE(driver.PressAltSpace(window));
  ASSERT_EQ(driver.Popups().size(), 1u);
  EXPECT_EQ(driver.Popups()[0].items.size(), 2u);
  EXPECT_EQ(window.calls, (Calls{"about"}));
}

TEST_F(WindowTest, RightClickOnFreeAreaShowsTheSystemMenu) {
  RoutedWindow window;
  ASSERT_TRUE(driver.Open(window));
  EXPECT_TRUE(driver.RightClickClient(window, CPoint{100, 340}));  // on the shown button: no menu
  EXPECT_TRUE(driver.Popups().empty());
  driver.ChoosePopupCommand(SC_CLOSE);
  EXPECT_TRUE(
      driver.RightClickClient(window, CPoint{150, 140}));  // between the text label and the first line label
  ASSERT_EQ(driver.Popups().size(), 1u);
  EXPECT_EQ(driver.Popups()[0].items.at(0).text, "閉じる");
  EXPECT_EQ(window.calls, (Calls{"close", "cancel"}));
}

// Desktops keep Alt+Space for their own window menu, so the system menu also
// comes on Shift+F10 and the Menu key, wherever the focus is.
TEST_F(WindowTest, ShiftF10AndTheMenuKeyShowTheSystemMenu) {
  for (int templateId : {IDD_LAYOUT, IDD_FORM}) {
    RoutedWindow window(templateId);
    ASSERT_TRUE(driver.Open(window));
    const int focus = templateId == IDD_LAYOUT ? IDC_SHOWN_BUTTON : IDC_MULTI_LINE_EDIT;
    for (const char* keys : {"Shift+F10", "Menu"}) {
      ASSERT_TRUE(driver.Focus(window, focus));
      driver.ChoosePopupCommand(IDM_ABOUT);
      window.GetSystemMenu(FALSE)->AppendMenu(MF_STRING, IDM_ABOUT, "about");
      const size_t shown = driver.Popups().size();
      EXPECT_TRUE(driver.Press(window, keys));
      ASSERT_EQ(driver.Popups().size(), shown + 1) << templateId << " " << keys;
      EXPECT_EQ(driver.Popups().back().items.at(0).text, "閉じる");
    }
    EXPECT_EQ(window.calls, (Calls{"about", "about"})) << templateId;
  }
}

// Static texts take no clicks: a right click on one is on free area.
TEST_F(WindowTest, RightClickOnAStaticTextShowsTheSystemMenu) {
  RoutedWindow window;
  ASSERT_TRUE(driver.Open(window));
  EXPECT_TRUE(driver.RightClickClient(window, CPoint{150, 60}));  // the text label
  EXPECT_TRUE(driver.RightClickClient(window, CPoint{40, 18}));   // the left label
  ASSERT_EQ(driver.Popups().size(), 2u);
  EXPECT_EQ(driver.Popups()[1].items.at(0).text, "閉じる");
}

TEST_F(WindowTest, MessageBoxesShowTextAndCaption) {
  RoutedWindow window;
  ASSERT_TRUE(driver.Open(window));
  EXPECT_EQ(window.MessageBox("読み込みに失敗しました", ""), IDOK);
  EXPECT_EQ(window.MessageBox("問題が長すぎます"),
            IDOK);  // no caption: the application's title, not the file's name
  EXPECT_EQ(AfxMessageBox("答えが長すぎます"), IDOK);
  ASSERT_EQ(driver.MessageBoxes().size(), 3u);
  EXPECT_EQ(driver.MessageBoxes()[0].text, "読み込みに失敗しました");
  EXPECT_EQ(driver.MessageBoxes()[0].caption, "");
  EXPECT_EQ(driver.MessageBoxes()[1].caption, "試験");
  EXPECT_EQ(driver.MessageBoxes()[2].text, "答えが長すぎます");
  EXPECT_EQ(driver.MessageBoxes()[2].caption, "試験");
}

TEST_F(WindowTest, DisabledWindowTakesNoInput) {
  RoutedWindow window;
  ASSERT_TRUE(driver.Open(window));
  window.EnableWindow(FALSE);
  EXPECT_FALSE(driver.Click(window, IDC_SHOWN_BUTTON));
  EXPECT_FALSE(driver.PressEnter(window));
  EXPECT_TRUE(driver.RequestClose(window));  // its close box is there, but ignored
  EXPECT_TRUE(window.calls.empty());
  EXPECT_FALSE(driver.Ended(window));
}

}  // namespace
