// Keys of a dialog's map: each reaches its handler once per press, whatever
// control has the focus, except an edit field, which types it; Space on a
// focused button is the mapped key, not also a press of the button. A key
// held down presses once, however the keyboard repeats it, until it is
// released, the window loses the keyboard or the dialog forgets it.
#include <string>
#include <vector>

#include "platform/ui/CDialog.h"
#include "tests/platform/TestResources.h"
#include "tests/support/WindowTest.h"

namespace {

using Calls = std::vector<std::string>;

// A template's window with keys 1, O and Space mapped, and its shown
// button's command.
class KeyedWindow : public CDialog {
 public:
  explicit KeyedWindow(int templateId = IDD_LAYOUT, bool mapSpace = true) : CDialog(templateId) {
    MapCommand(IDC_SHOWN_BUTTON, [this] { calls.push_back("next"); });
    MapKey('1', [this] { calls.push_back("key 1"); });
    MapKey('O', [this] { calls.push_back("key O"); });
    if (mapSpace) MapKey(VK_SPACE, [this] { calls.push_back("space"); });
  }

  Calls calls;
};

struct KeyCase {
  const char* name;
  const char* keys;
  Calls calls;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

const KeyCase kKeys[] = {
    {"digit", "1", {"key 1"}},
    {"keypad_digit", "Num+1", {"key 1"}},
    {"letter", "O", {"key O"}},
    {"capital_letter", "Shift+O", {"key O"}},
    {"space_on_the_focused_button", "Space", {"space"}},
    {"unmapped_digit", "2", {}},
    {"with_ctrl", "Ctrl+1", {}},
    {"with_alt", "Alt+O", {}},
};

class MappedKeys : public WindowTest, public ::testing::WithParamInterface<KeyCase> {};

// The layout template puts the focus on its shown button.
TEST_P(MappedKeys, ReachTheirHandlerAlone) {
  const KeyCase& c = GetParam();
  KeyedWindow window;
  ASSERT_TRUE(driver.Open(window));
  EXPECT_TRUE(driver.Press(window, c.keys));
  EXPECT_EQ(window.calls, c.calls);
  EXPECT_FALSE(driver.Ended(window));
}

INSTANTIATE_TEST_SUITE_P(Keys, MappedKeys, ::testing::ValuesIn(kKeys),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, AMappedKeyWorksWhereverTheFocusIs) {
  KeyedWindow window;
  ASSERT_TRUE(driver.Open(window));
  window.GetDlgItem(IDC_SHOWN_BUTTON)->EnableWindow(FALSE);  // no control has the focus
  EXPECT_TRUE(driver.Press(window, "1"));
  window.GetDlgItem(IDC_SHOWN_BUTTON)->EnableWindow(TRUE);
  ASSERT_TRUE(driver.Focus(window, IDC_SHOWN_BUTTON));
  EXPECT_TRUE(driver.Press(window, "1"));
  EXPECT_EQ(window.calls, (Calls{"key 1", "key 1"}));
}

TEST_F(WindowTest, AHeldKeyRunsItsHandlerOnce) {
  KeyedWindow window;
  ASSERT_TRUE(driver.Open(window));
  EXPECT_TRUE(driver.Hold(window, "1", 3));
  EXPECT_TRUE(driver.Hold(window, "Space", 3));
  EXPECT_EQ(window.calls, (Calls{"key 1", "space"}));
}

// Key 1 of the window, step by step; each case says how often it pressed.
enum class Step { Down, Up, Flagged, Unflagged, ReleaseAndPress, Deactivate, Forget };

struct HoldCase {
  const char* name;
  std::vector<Step> steps;
  size_t presses;
};

void PrintTo(const HoldCase& c, std::ostream* os) { *os << c.name; }

using S = Step;
const HoldCase kHolds[] = {
    {"repeated_as_presses_without_release", {S::Down, S::Unflagged, S::Unflagged, S::Up}, 1},
    {"repeated_as_release_and_press_at_one_time",
     {S::Down, S::ReleaseAndPress, S::ReleaseAndPress, S::Up},
     1},
    {"pressed_again_after_its_release", {S::Down, S::Up, S::Down, S::Up}, 2},
    {"flagged_repeat_after_its_release", {S::Down, S::Up, S::Flagged, S::Up}, 1},
    // Its release may have gone elsewhere: the next press counts; repeats do not.
    {"forgotten_while_held", {S::Down, S::Forget, S::Unflagged, S::Up}, 2},
    {"window_deactivated_while_held", {S::Down, S::Deactivate, S::Unflagged, S::Up}, 2},
    {"repeats_after_forgetting", {S::Down, S::Forget, S::ReleaseAndPress, S::Forget, S::Flagged, S::Up}, 1},
};

class HeldKey : public WindowTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(HeldKey, PressesOnceUntilReleased) {
  using Form = TestDriver::KeyRepeat;
  KeyedWindow window;
  ASSERT_TRUE(driver.Open(window));
  for (const Step step : GetParam().steps) {
    switch (step) {
      case Step::Down:
        ASSERT_TRUE(driver.KeyDown(window, "1"));
        break;
      case Step::Up:
        ASSERT_TRUE(driver.KeyUp(window, "1"));
        break;
      case Step::Flagged:
        ASSERT_TRUE(driver.Repeat(window, "1", Form::Flagged));
        break;
      case Step::Unflagged:
        ASSERT_TRUE(driver.Repeat(window, "1", Form::Unflagged));
        break;
      case Step::ReleaseAndPress:
        ASSERT_TRUE(driver.Repeat(window, "1", Form::ReleaseAndPress));
        break;
      case Step::Deactivate:
        ASSERT_TRUE(driver.Deactivate(window));
        break;
      case Step::Forget:
        window.ForgetHeldKeys();
        break;
    }
  }
  EXPECT_EQ(window.calls, Calls(GetParam().presses, "key 1"));
}

INSTANTIATE_TEST_SUITE_P(Keys, HeldKey, ::testing::ValuesIn(kHolds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, UnmappedSpacePressesTheFocusedButton) {
  KeyedWindow window(IDD_LAYOUT, false);
  ASSERT_TRUE(driver.Open(window));
  EXPECT_TRUE(driver.Press(window, "Space"));
  EXPECT_EQ(window.calls, Calls{"next"});
}

TEST_F(WindowTest, AnEditFieldTypesTheMappedKeys) {
  KeyedWindow editor(IDD_FORM);
  ASSERT_TRUE(driver.Open(editor));
  ASSERT_TRUE(driver.Focus(editor, IDC_MULTI_LINE_EDIT));
  for (const char* keys : {"1", "Shift+O", "Space"}) EXPECT_TRUE(driver.Press(editor, keys));
  EXPECT_EQ(driver.Text(editor, IDC_MULTI_LINE_EDIT), "1O ");
  EXPECT_TRUE(editor.calls.empty());
}

}  // namespace
