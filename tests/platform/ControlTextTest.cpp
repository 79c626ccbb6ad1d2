// Texts are bytes: whatever the program sets comes back unchanged, valid CP932
// or not; what a user types comes back as CP932 and never as another
// character; GetWindowText copies at most n - 1 bytes.
#include <cstring>
#include <string>

#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CTabCtrl.h"
#include "tests/platform/TestResources.h"
#include "tests/support/WindowTest.h"

namespace {

// The bytes are passed on through c_str, so a case must hold no NUL byte or the text would stop
// there.
struct BytesCase {
  const char* name;
  std::string bytes;
};

// Lets gtest print a failing case by its name rather than by its raw bytes.
void PrintTo(const BytesCase& c, std::ostream* os) { *os << c.name; }

// Valid Japanese text and byte sequences that are not valid CP932; every control must hand each of
// them back byte for byte.
const BytesCase kBytes[] = {
    {"valid_japanese", "問題\\#ソ表"},
    {"unassigned_lead_byte", std::string("\x85\x40", 2)},
    {"byte_0x80", std::string("a\x80z", 3)},
    {"bytes_a0_fd_fe_ff", std::string("\xA0\xFD\xFE\xFF", 4)},
    {"lone_lead_byte_at_the_end", std::string("ab\x82", 3)},
    {"invalid_trail_byte", std::string("\x81\x7F", 2)},
    {"half_width_katakana", std::string("\xB1\xB2", 2)},
    {"line_breaks", "一行目\r\n二行目\r\n"},
};

class BytesRoundTrip : public WindowTest, public ::testing::WithParamInterface<BytesCase> {};

TEST_P(BytesRoundTrip, ComeBackUnchangedFromEveryKindOfControl) {
  const std::string& bytes = GetParam().bytes;
  CDialog main(IDD_LAYOUT);
  CDialog editor(IDD_FORM);
  ASSERT_TRUE(driver.Open(main));
  ASSERT_TRUE(driver.Open(editor));
  struct Target {
    CDialog& dialog;
    int id;
  };
  // Labels, a button, both edits and the check box each get the bytes through SetDlgItemText and
  // return them through GetWindowText.
  for (Target target :
       {Target{main, IDC_TEXT_LABEL}, Target{main, IDC_WIDE_BUTTON0}, Target{editor, IDC_EDIT},
        Target{editor, IDC_MULTI_LINE_EDIT}, Target{editor, IDC_CHECK_BOX}}) {
    target.dialog.SetDlgItemText(target.id, bytes.c_str());
    std::string back;
    target.dialog.GetDlgItem(target.id)->GetWindowText(back);
    EXPECT_EQ(back, bytes) << target.id;
  }
  // The caption takes the same bytes and is read back through the driver rather than through the
  // wrapper.
  main.SetWindowText(bytes.c_str());
  EXPECT_EQ(driver.Caption(main), bytes);

  CListCtrl list;
  CComboBox genres;
  CTabCtrl tabs;
  CDataExchange dx(&editor);
  DDX_Control(&dx, IDC_LIST, list);
  DDX_Control(&dx, IDC_DROP_DOWN, genres);
  DDX_Control(&dx, IDC_TABS, tabs);
  // The column is inserted first so that item 0 has a column 0 whose text GetItemText can read.
  list.InsertColumn(0, "c", LVCFMT_LEFT, 50);
  list.InsertItem(0, bytes.c_str());
  EXPECT_EQ(list.GetItemText(0, 0), bytes);
  genres.AddString(bytes.c_str());
  EXPECT_EQ(genres.GetEntryText(0), bytes);
  tabs.InsertItem(0, bytes.c_str());
  EXPECT_EQ(tabs.GetItemText(0), bytes);
}

// The lambda names each instance after its case, so the names must be unique and hold only
// letters, digits and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Texts, BytesRoundTrip, ::testing::ValuesIn(kBytes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, GetWindowTextCopiesAtMostSizeMinusOneBytes) {
  CDialog main(IDD_LAYOUT);
  ASSERT_TRUE(driver.Open(main));
  CWnd* label = main.GetDlgItem(IDC_TEXT_LABEL);
  label->SetWindowText("問題abc");  // 7 bytes
  char buffer[16];
  // Filling the buffer with 'x' shows that the copy writes its own terminator; without one,
  // EXPECT_STREQ would run on into the x's.
  std::memset(buffer, 'x', sizeof buffer);
  // A 16-byte buffer holds all 7 bytes plus the terminator, so the full count comes back.
  EXPECT_EQ(label->GetWindowText(buffer, 16), 7);
  EXPECT_STREQ(buffer, "問題abc");
  EXPECT_EQ(label->GetWindowText(buffer, 4), 3);  // bytes, not characters: half of 題
  EXPECT_EQ(std::string(buffer), std::string("問\x91", 3));
  // A size of 1 leaves room only for the terminator: 0 bytes are copied and the string is empty.
  EXPECT_EQ(label->GetWindowText(buffer, 1), 0);
  EXPECT_STREQ(buffer, "");
  buffer[0] = 'k';
  // A size of 0 writes nothing, not even a terminator, so the 'k' stays.
  EXPECT_EQ(label->GetWindowText(buffer, 0), 0);
  EXPECT_EQ(buffer[0], 'k');
  // The length is still the whole 7 bytes, whatever the short buffers held.
  EXPECT_EQ(label->GetWindowTextLength(), 7);
}

// The field taken counts the key presses the field accepted, so each refused character lowers it
// by one.
struct TypingCase {
  const char* name;
  int id;
  const char* typed;  // UTF-8, one key press per character
  int taken;
  std::string bytes;  // CP932, what the field hands back
};

void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }

// For example, "森鷗外" is three presses; the middle character has no CP932 form, so 2 are taken and
// the field holds the other two.
const TypingCase kTyping[] = {
    {"ascii", IDC_EDIT, "abc", 3, "abc"},
    {"japanese", IDC_EDIT, u8"問題です", 4, "問題です"},
    {"no_cp932_form_refused", IDC_EDIT, u8"森鷗外", 2, "森外"},
    {"hangul_refused", IDC_EDIT, u8"한a", 1, "a"},
    {"outside_the_basic_plane_refused", IDC_EDIT, u8"x\U0001F600", 1, "x"},
    {"wave_dash_shown_as_cp932_holds_it", IDC_EDIT, u8"\u301C", 1, "\x81\x60"},
    {"lower_case_field", IDC_LOWER_CASE_EDIT, "ABcD", 4, "abcd"},
    {"multi_line_refuses_too", IDC_MULTI_LINE_EDIT, u8"森鷗外", 2, "森外"},
    {"multi_line_japanese", IDC_MULTI_LINE_EDIT, u8"○×", 2, "○×"},
    {"multi_line_outside_the_basic_plane_refused", IDC_MULTI_LINE_EDIT, u8"x\U0001F600\U00020BB7y", 2, "xy"},
    {"multi_line_joiner_and_private_use_refused", IDC_MULTI_LINE_EDIT, u8"a\u200D\uE800b", 2, "ab"},
    {"multi_line_private_use_with_a_cp932_form", IDC_MULTI_LINE_EDIT, u8"\uE000", 1, "\xF0\x40"},
};

class Typing : public WindowTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(Typing, NeverHandsBackAChangedCharacter) {
  const TypingCase& c = GetParam();
  CDialog editor(IDD_FORM);
  ASSERT_TRUE(driver.Open(editor));
  // Type returns the accepted count, and Text returns the field's bytes.
  EXPECT_EQ(driver.Type(editor, c.id, c.typed), c.taken);
  EXPECT_EQ(driver.Text(editor, c.id), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(Edits, Typing, ::testing::ValuesIn(kTyping),
                         [](const auto& info) { return std::string(info.param.name); });

// Pasted text, and text that the input method commits, pass the same check
// as typed text: all of it is taken, or none.
TEST_F(WindowTest, PastedOrComposedTextWithoutACp932FormIsRefused) {
  CDialog editor(IDD_FORM);
  ASSERT_TRUE(driver.Open(editor));
  // The single-line and the multi-line edit must behave alike.
  for (int id : {IDC_EDIT, IDC_MULTI_LINE_EDIT}) {
    // The whole paste is refused, its 'a' included, because one of its characters has no CP932
    // form.
    EXPECT_FALSE(driver.Paste(editor, id, u8"a\U0001F600")) << id;
    EXPECT_FALSE(driver.CommitInput(editor, id, u8"\u200D")) << id;
    EXPECT_TRUE(driver.Paste(editor, id, u8"問")) << id;
    EXPECT_TRUE(driver.CommitInput(editor, id, u8"題")) << id;
    // Only the accepted paste and the accepted commit reach the field, in that order.
    EXPECT_EQ(driver.Text(editor, id), "問題") << id;
  }
}

TEST_F(WindowTest, TypingIntoAMultiLineFieldKeepsItsCrLf) {
  CDialog editor(IDD_FORM);
  ASSERT_TRUE(driver.Open(editor));
  editor.SetDlgItemText(IDC_MULTI_LINE_EDIT, "ab\r\ncd");
  EXPECT_EQ(driver.Type(editor, IDC_MULTI_LINE_EDIT, "x"), 1);  // the caret starts at the front
  // The typed x lands before the text, and the CR LF pair between the lines is kept as it was.
  EXPECT_EQ(driver.Text(editor, IDC_MULTI_LINE_EDIT), "xab\r\ncd");
}

// Once the user types, the field hands back what it shows: each program byte
// sequence is shown as its characters, and what starts no character as a
// mark that has no CP932 form and so is dropped.
struct ShownCase {
  const char* name;
  std::string set;
  std::string afterTyping;  // "x" typed at the end, where the caret starts
};

void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }

// For example, "a\x82" ends in a lead byte with no trail, which starts no character, so it is
// dropped and the typed x follows the a, giving "ax"; in "\x82 z" the lead byte is followed by a
// space, so it is dropped and " z" is kept.
const ShownCase kShown[] = {
    {"two_byte_characters", "\x82\xA0\x88\x9F\x81\x40", "\x82\xA0\x88\x9F\x81\x40x"},
    {"trail_byte_5c", "\x94\x5C\\", "\x94\x5C\\x"},
    {"half_width_katakana", "\xA1\xDF", "\xA1\xDFx"},
    {"lone_lead_byte_at_the_end", "a\x82", "ax"},
    {"lead_byte_before_a_non_trail", "\x82 z", " zx"},
    {"bytes_that_start_nothing", "a\x80\xA0\xFD", "ax"},
};

class ShownText : public WindowTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(ShownText, IsWhatTheFieldHandsBackOnceTyped) {
  CDialog editor(IDD_FORM);
  ASSERT_TRUE(driver.Open(editor));
  // Text set by the program comes back as set, as BytesRoundTrip shows; only typing makes the
  // field hand back what it shows.
  editor.SetDlgItemText(IDC_EDIT, GetParam().set.c_str());
  // In this single-line field the typed x goes at the end, where afterTyping expects it.
  ASSERT_EQ(driver.Type(editor, IDC_EDIT, "x"), 1);
  EXPECT_EQ(driver.Text(editor, IDC_EDIT), GetParam().afterTyping);
}

INSTANTIATE_TEST_SUITE_P(Edits, ShownText, ::testing::ValuesIn(kShown),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
