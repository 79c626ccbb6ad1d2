// Keys of a dialog's map: each reaches its handler once per press, whatever
// control has the focus, except an edit field, which types it; Space on a
// focused button is the mapped key, not also a press of the button.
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
