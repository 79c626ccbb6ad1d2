// What a push button shows besides its text, a key hint and a mark, as the
// toolkit draws it; and a click made by the program.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/CButton.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CDialog.h"
#include "tests/platform/TestResources.h"
#include "tests/support/WindowTest.h"

namespace {

// The layout template with its shown button and first wide button
// bound; the command of each is written down.
class ButtonWindow : public CDialog {
 public:
  ButtonWindow() : CDialog(IDD_LAYOUT) {
    MapCommand(IDC_SHOWN_BUTTON, [this] { calls.push_back("next"); });
    MapCommand(IDC_WIDE_BUTTON0, [this] { calls.push_back("answer"); });
  }
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Control(dx, IDC_SHOWN_BUTTON, next);
    DDX_Control(dx, IDC_WIDE_BUTTON0, answer);
  }

  CButton next;
  CButton answer;
  std::vector<std::string> calls;
};

class PushButtonTest : public WindowTest {
 protected:
  void SetUp() override { ASSERT_TRUE(driver.Open(window)); }
  ControlPicture Picture() { return driver.Picture(window, IDC_SHOWN_BUTTON); }

  // The columns where two pictures of one button differ, as [first, last];
  // {-1, -1} when they are the same.
  static std::pair<int, int> ChangedColumns(const ControlPicture& a, const ControlPicture& b) {
    std::pair<int, int> columns{-1, -1};
    for (int y = 0; y < a.height; ++y)
      for (int x = 0; x < a.width; ++x)
        if (a.gray[y * a.width + x] != b.gray[y * a.width + x]) {
          if (columns.first < 0 || x < columns.first) columns.first = x;
          columns.second = std::max(columns.second, x);
        }
    return columns;
  }

  ButtonWindow window;
};

TEST_F(PushButtonTest, KeyHintIsDrawnInTheRightCornerUntilTakenAway) {
  const ControlPicture plain = Picture();
  window.next.SetKeyHint("Space");
  EXPECT_EQ(driver.Look(window, IDC_SHOWN_BUTTON).keyHint, "Space");
  const ControlPicture hinted = Picture();
  const auto [first, last] = ChangedColumns(plain, hinted);
  EXPECT_GT(first, plain.width * 3 / 4) << "the hint lies in the right quarter";
  EXPECT_LT(last, plain.width);
  window.next.SetKeyHint("1");
  EXPECT_NE(Picture().gray, hinted.gray);
  window.next.SetKeyHint("");
  EXPECT_EQ(Picture().gray, plain.gray);
  EXPECT_EQ(driver.Text(window, IDC_SHOWN_BUTTON), "次へ");
}

// The mark stands left of the centred text, and the two marks differ in shape.
TEST_F(PushButtonTest, MarksShowBesideTheTextUntilCleared) {
  const ControlPicture plain = Picture();
  window.next.SetMark(ButtonMark::Right);
  EXPECT_EQ(window.next.GetMark(), ButtonMark::Right);
  const ControlPicture right = Picture();
  window.next.SetMark(ButtonMark::Wrong);
  EXPECT_EQ(driver.Look(window, IDC_SHOWN_BUTTON).mark, ButtonMark::Wrong);
  const ControlPicture wrong = Picture();
  for (const ControlPicture* marked : {&right, &wrong}) {
    const auto [first, last] = ChangedColumns(plain, *marked);
    EXPECT_GE(first, 0);
    EXPECT_LT(last, plain.width / 2);
  }
  EXPECT_NE(right.gray, wrong.gray);
  window.next.SetMark(ButtonMark::None);
  EXPECT_EQ(Picture().gray, plain.gray);
}

TEST_F(PushButtonTest, ADisabledButtonShowsItsMark) {
  window.next.EnableWindow(FALSE);
  const ControlPicture plain = Picture();
  window.next.SetMark(ButtonMark::Wrong);
  EXPECT_NE(Picture().gray, plain.gray);
}

TEST_F(PushButtonTest, ClickSendsTheCommandOfAShownEnabledButtonOnly) {
  EXPECT_FALSE(window.answer.Click());  // hidden by the template
  window.next.EnableWindow(FALSE);
  EXPECT_FALSE(window.next.Click());
  window.next.EnableWindow(TRUE);
  window.answer.ShowWindow(SW_SHOW);
  ASSERT_TRUE(driver.Focus(window, IDC_SHOWN_BUTTON));
  EXPECT_TRUE(window.answer.Click());
  EXPECT_TRUE(driver.PressEnter(window));  // the focus stayed on the shown button
  window.EnableWindow(FALSE);
  EXPECT_FALSE(window.next.Click());
  EXPECT_EQ(window.calls, (std::vector<std::string>{"answer", "next"}));
}

}  // namespace
