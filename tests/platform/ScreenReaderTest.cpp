// What a screen reader is told of the controls and windows: each control's
// role, its name (its own text, or its label's when it shows none) and its
// checked state; a window is a frame, or a dialog when it has an owner.
#include <QAccessible>
#include <QWidget>

#include <string>
#include <vector>

#include "platform/ui/CDialog.h"
#include "platform/ui/qt/Automation.h"
#include "platform/ui/qt/ControlFactory.h"
#include "platform/ui/qt/DialogWindow.h"
#include "tests/platform/TestResources.h"
#include "tests/support/WindowTest.h"

namespace {

QAccessibleInterface* Accessible(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget); }

TEST_F(WindowTest, ControlsTellTheirRoleAndName) {
  CDialog form(IDD_FORM);
  CDialog options(IDD_OPTIONS);
  ASSERT_TRUE(driver.Open(form));
  ASSERT_TRUE(driver.Open(options));
  struct Case {
    const char* what;
    CDialog& dialog;
    int id;
    QAccessible::Role role;
    const char* utf8Name;
  };
  const Case cases[] = {
      {"radio button, no text of its own", form, IDC_RADIO0, QAccessible::RadioButton, u8""},
      {"check box among radio buttons", form, IDC_CHECK_BOX, QAccessible::CheckBox, u8"有効にする"},
      {"track bar, named by the leftmost label of its row", options, IDC_TRACK_BAR, QAccessible::Slider,
       u8"速さ"},
      {"check box", options, IDC_OPTION0, QAccessible::CheckBox, u8"閉じる前に確かめる"},
      {"progress bar, named by its label", options, IDC_PROGRESS_BAR, QAccessible::ProgressBar, u8"進み"},
  };
  for (const Case& c : cases) {
    QAccessibleInterface* control = Accessible(Automation::Control(c.dialog, c.id));
    ASSERT_NE(control, nullptr) << c.what;
    EXPECT_EQ(control->role(), c.role) << c.what;
    EXPECT_EQ(control->text(QAccessible::Name).toStdString(), c.utf8Name) << c.what;
  }
}

TEST_F(WindowTest, RadioButtonsTellWhichIsChecked) {
  CDialog form(IDD_FORM);
  ASSERT_TRUE(driver.Open(form));
  ASSERT_TRUE(driver.Click(form, IDC_RADIO0 + 2));
  form.CheckDlgButton(IDC_RADIO0, BST_CHECKED);  // the program may check a second one
  for (int i = 0; i < 4; ++i) {
    const QAccessible::State state = Accessible(Automation::Control(form, IDC_RADIO0 + i))->state();
    EXPECT_TRUE(state.checkable) << i;
    EXPECT_EQ(state.checked, i == 0 || i == 2) << i;
  }
}

// A program raises controls over the tab control; a screen reader still meets
// them in the template's order, which is also the tab order.
TEST_F(WindowTest, ControlsComeInTheTemplatesOrderWhateverTheirStacking) {
  CDialog form(IDD_FORM);
  ASSERT_TRUE(driver.Open(form));
  Automation::Control(form, IDC_EDIT)->raise();
  Automation::Control(form, IDC_TABS)->raise();
  QAccessibleInterface* client = Accessible(Automation::Control(form, IDC_TABS)->parentWidget());
  std::vector<int> ids;
  for (int i = 0; i < client->childCount(); ++i)
    ids.push_back(ControlFactory::IdOf(static_cast<QWidget*>(client->child(i)->object())));
  EXPECT_EQ(ids, (std::vector<int>{IDOK, IDCANCEL, IDC_TABS, IDC_LIST, IDC_MULTI_LINE_EDIT, IDC_DROP_DOWN,
                                   IDC_RADIO0, IDC_RADIO0 + 1, IDC_CHECK_BOX, IDC_RADIO0 + 2, IDC_RADIO0 + 3,
                                   IDC_EDIT, IDC_LOWER_CASE_EDIT}));
}

TEST_F(WindowTest, MainWindowIsAFrameAndAnOwnedWindowADialog) {
  CDialog main(IDD_LAYOUT);
  ASSERT_TRUE(driver.Open(main));
  driver.SetMainWindow(&main);
  CDialog options(IDD_OPTIONS);
  ASSERT_TRUE(driver.Open(options));
  QAccessibleInterface* frame = Accessible(Automation::Window(main));
  QAccessibleInterface* dialog = Accessible(Automation::Window(options));
  EXPECT_EQ(frame->role(), QAccessible::Window);
  EXPECT_EQ(frame->text(QAccessible::Name).toStdString(), u8"配置");
  EXPECT_EQ(dialog->role(), QAccessible::Dialog);
  EXPECT_EQ(dialog->text(QAccessible::Name).toStdString(), u8"設定");
}

}  // namespace
