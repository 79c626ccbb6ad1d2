// What a window asks of the window manager: every window keeps its
// template's size (its least and greatest sizes are that size) and offers no
// maximise box; only the main window, which has no owner, a minimise box.
#include <QWidget>

#include "platform/ui/CDialog.h"
#include "platform/ui/qt/Automation.h"
#include "platform/ui/qt/DialogWindow.h"
#include "tests/platform/TestResources.h"
#include "tests/support/WindowTest.h"

namespace {

TEST_F(WindowTest, WindowsKeepTheirSizeAndOnlyTheMainWindowMinimises) {
  CDialog main(IDD_LAYOUT);
  ASSERT_TRUE(driver.Open(main));
  driver.SetMainWindow(&main);
  CDialog options(IDD_OPTIONS);
  CDialog about(IDD_ABOUT_BOX);
  ASSERT_TRUE(driver.Open(options));
  ASSERT_TRUE(driver.Open(about));
  struct Case {
    const char* what;
    CDialog& dialog;
    bool minimises;
  };
  for (const Case& c :
       {Case{"main window", main, true}, Case{"dialog", options, false}, Case{"about box", about, false}}) {
    const QWidget* window = Automation::Window(c.dialog);
    EXPECT_EQ(window->minimumSize(), window->size()) << c.what;
    EXPECT_EQ(window->maximumSize(), window->size()) << c.what;
    EXPECT_EQ(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint), c.minimises) << c.what;
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint)) << c.what;
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint)) << c.what;
    EXPECT_EQ(window->windowType(), c.minimises ? Qt::Window : Qt::Dialog) << c.what;
  }
}

}  // namespace
