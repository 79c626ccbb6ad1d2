// Dialogs built from their templates: every control of the layout dialog at
// its pixel rectangle (1.5 px per dialog unit), with its kind, text,
// visibility and font; the other templates' shapes, menus and fonts.
#include "platform/ui/CDialog.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CStatic.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/WinApi.h"
#include "tests/platform/TestResources.h"
#include "tests/support/WindowTest.h"

namespace {

// The layout dialog as a program sets it up: a fixed-pitch font on the text
// label and the two line labels.
class LayoutWindow : public CDialog {
 public:
  LayoutWindow() : CDialog(IDD_LAYOUT) {}

  // Gives the text label and both line labels a 16 px fixed-pitch font with the Shift-JIS
  // character set; the other controls keep the dialog font that ControlCase calls kDialogFont.
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    m_font.CreateFontA(16, 0, 0, 0, FW_NORMAL, FALSE, FALSE, 0, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH, "ＭＳ ゴシック");
    for (int id : {IDC_TEXT_LABEL, IDC_LINE_LABEL0, IDC_LINE_LABEL1}) GetDlgItem(id)->SetFont(&m_font);
    return TRUE;
  }

 private:
  // Held as a member so that the font lives as long as the window: the labels only refer to it and
  // would lose it if it were destroyed when OnInitDialog returns.
  CFont m_font;
};

// One control of the layout template, with what the driver should report for it.
struct ControlCase {
  const char* name;
  int id;
  const char* kind;
  CRect rect;  // pixels in the client area
  bool visible;
  const char* text;
  bool fixedFont;  // IPAGothic 16 px, else the dialog font IPAPGothic 11 px
};

void PrintTo(const ControlCase& c, std::ostream* os) { *os << c.name; }

// Named flags let the table rows read as words instead of bare true and false.
constexpr bool kShown = true;
constexpr bool kHiddenAtStart = false;
constexpr bool kFixedFont = true;
constexpr bool kDialogFont = false;

// The first id of each button series; later buttons are offsets from it, so each series' ids must
// be consecutive.
constexpr int kWide = IDC_WIDE_BUTTON0;
constexpr int kSmall = IDC_SMALL_BUTTON0;

// Rectangles are the template's dialog units at 1.5 px each, rounded half up: a top of 181 units
// is 271.5 px and is expected as 272, the rounding that wide_2 is named for.
const ControlCase kLayoutControls[] = {
    {"wide_0", kWide, "button", {9, 216, 342, 234}, kHiddenAtStart, "", kDialogFont},
    {"wide_1", kWide + 1, "button", {9, 243, 342, 261}, kHiddenAtStart, "", kDialogFont},
    {"wide_2_rounds_half_units_up", kWide + 2, "button", {9, 272, 342, 290}, kHiddenAtStart, "", kDialogFont},
    {"wide_3", kWide + 3, "button", {9, 299, 342, 317}, kHiddenAtStart, "", kDialogFont},
    {"shown_button", IDC_SHOWN_BUTTON, "button", {9, 333, 342, 351}, kShown, "次へ", kDialogFont},
    {"left_label", IDC_LEFT_LABEL, "static", {9, 9, 117, 27}, kShown, "", kDialogFont},
    {"right_label", IDC_RIGHT_LABEL, "static", {243, 9, 351, 27}, kShown, "", kDialogFont},
    {"text_label_342_wide", IDC_TEXT_LABEL, "static", {9, 36, 351, 135}, kShown, "", kFixedFont},
    {"small_0", kSmall, "button", {9, 216, 54, 261}, kHiddenAtStart, "", kDialogFont},
    {"small_1", kSmall + 1, "button", {81, 216, 126, 261}, kHiddenAtStart, "", kDialogFont},
    {"small_2", kSmall + 2, "button", {153, 216, 198, 261}, kHiddenAtStart, "", kDialogFont},
    {"small_3", kSmall + 3, "button", {225, 216, 270, 261}, kHiddenAtStart, "", kDialogFont},
    {"small_4", kSmall + 4, "button", {297, 216, 342, 261}, kHiddenAtStart, "", kDialogFont},
    {"small_5", kSmall + 5, "button", {9, 270, 54, 315}, kHiddenAtStart, "", kDialogFont},
    {"small_6", kSmall + 6, "button", {81, 270, 126, 315}, kHiddenAtStart, "", kDialogFont},
    {"small_7", kSmall + 7, "button", {153, 270, 198, 315}, kHiddenAtStart, "", kDialogFont},
    {"small_8", kSmall + 8, "button", {225, 270, 270, 315}, kHiddenAtStart, "", kDialogFont},
    {"small_9", kSmall + 9, "button", {297, 270, 342, 315}, kHiddenAtStart, "", kDialogFont},
    {"line_label_0", IDC_LINE_LABEL0, "static", {9, 144, 342, 171}, kShown, "", kFixedFont},
    {"line_label_1", IDC_LINE_LABEL1, "static", {9, 180, 342, 207}, kShown, "", kFixedFont},
};

class LayoutControl : public WindowTest, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(LayoutControl, StandsWhereTheTemplatePutsIt) {
  const ControlCase& c = GetParam();
  LayoutWindow window;
  ASSERT_TRUE(driver.Open(window));
  // Look gathers the kind, rectangle, visibility, enabled state, text and font of one control in a
  // single call.
  const ControlLook look = driver.Look(window, c.id);
  ASSERT_TRUE(look.exists);
  EXPECT_EQ(look.kind, c.kind);
  // Prints the actual rectangle as four numbers so that a mismatch can be read directly.
  EXPECT_EQ(look.rect, c.rect) << look.rect.left << "," << look.rect.top << "," << look.rect.right << ","
                               << look.rect.bottom;
  EXPECT_EQ(look.visible, c.visible);
  // Every control of the layout starts enabled, whether it is hidden or shown.
  EXPECT_TRUE(look.enabled);
  EXPECT_EQ(look.text, c.text);
  if (c.fixedFont) {
    EXPECT_EQ(look.fontFamily, "IPAGothic");
    EXPECT_EQ(look.fontPixelSize, 16);
    EXPECT_EQ(look.halfWidthAdvance, 8);  // line widths counted in bytes rest on these
    // A full-width character advances 16 px, twice a half-width one, so it counts as two bytes of
    // line width.
    EXPECT_EQ(look.fullWidthAdvance, 16);
  } else {
    EXPECT_EQ(look.fontFamily, "IPAPGothic");
    EXPECT_EQ(look.fontPixelSize, 11);
  }
}

INSTANTIATE_TEST_SUITE_P(LayoutTemplate, LayoutControl, ::testing::ValuesIn(kLayoutControls),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, LayoutWindowHasItsCaptionSizeMenuAndSystemMenu) {
  LayoutWindow window;
  ASSERT_TRUE(driver.Open(window));
  EXPECT_EQ(driver.Caption(window), "配置");
  // 357 x 363 px is the client area only, without the caption or the menu bar.
  EXPECT_EQ(driver.ClientRect(window), (CRect{0, 0, 357, 363}));
  // Items come back as "menu/item" text paired with their command ids, three in all.
  const std::vector<MenuItemSeen> menu = driver.MenuBarItems(window);
  ASSERT_EQ(menu.size(), 3u);
  EXPECT_EQ(menu[0].text, "ファイル/終了");
  EXPECT_EQ(menu[0].command, static_cast<UINT>(ID_EXIT));
  EXPECT_EQ(menu[1].text, "ツール/編集");
  EXPECT_EQ(menu[1].command, static_cast<UINT>(ID_EDIT));
  EXPECT_EQ(menu[2].text, "ツール/設定");
  EXPECT_EQ(menu[2].command, static_cast<UINT>(ID_OPTIONS));
  const std::vector<MenuItemSeen> system = driver.SystemMenuItems(window);
  // The system menu holds only the close command.
  ASSERT_EQ(system.size(), 1u);
  EXPECT_EQ(system[0].text, "閉じる");
  EXPECT_EQ(system[0].command, SC_CLOSE);
}

TEST_F(WindowTest, LineWidthOfTheTextLabelIsFortyOneBytes) {
  LayoutWindow window;
  ASSERT_TRUE(driver.Open(window));
  CRect rect;
  window.GetDlgItem(IDC_TEXT_LABEL)->GetWindowRect(&rect);
  // GetWindowRect gives screen coordinates but the same width: 351 - 9 = 342 px, less 10 is 332,
  // and 332 / 8 px per byte is 41, since integer division drops the .5.
  EXPECT_EQ((rect.Width() - 10) / 8, 41);
}

// The rows that hold ink, as [top, bottom] runs, from the top.
std::vector<std::pair<int, int>> InkBands(const ControlPicture& picture) {
  // For example, inked rows 2, 3, 4 and 6 give the bands {2, 4} and {6, 6}; a row joins the last
  // band only when the row just before it was inked.
  std::vector<std::pair<int, int>> bands;
  for (int y = 0; y < picture.height; ++y) {
    bool inked = false;
    // The scan stops at the first dark pixel, since one is enough to mark the row.
    for (int x = 0; x < picture.width && !inked; ++x) inked = picture.Dark(x, y);
    if (!inked) continue;
    if (!bands.empty() && bands.back().second == y - 1)
      bands.back().second = y;
    else
      bands.push_back({y, y});
  }
  return bands;
}

// The runs of ink along row y: one for each ■ on a line of them.
int InkRuns(const ControlPicture& picture, int y) {
  int runs = 0;
  for (int x = 0; x < picture.width; ++x)
    if (picture.Dark(x, y) && (x == 0 || !picture.Dark(x - 1, y))) ++runs;
  return runs;
}

// A count of zero or less gives an empty string.
std::string Repeat(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

// The text label is 99 px high and the fixed-pitch font 16: lines drawn at
// the font's height show six whole lines.
TEST_F(WindowTest, TextLabelShowsSixWholeLines) {
  LayoutWindow window;
  ASSERT_TRUE(driver.Open(window));
  // Five "■■■" lines each ended by CR LF and a sixth without one make six lines of three squares.
  window.SetDlgItemText(IDC_TEXT_LABEL, (Repeat("■■■\r\n", 5) + "■■■").c_str());
  const ControlPicture picture = driver.Picture(window, IDC_TEXT_LABEL);
  // Six lines of 16 px take 96 of the 99 px, which leaves no room for a seventh whole line.
  ASSERT_EQ(picture.height, 99);
  const std::vector<std::pair<int, int>> bands = InkBands(picture);
  ASSERT_EQ(bands.size(), 6u);
  for (const auto& band : bands) {
    // Each band being as tall as the first shows that no line is clipped.
    EXPECT_EQ(band.second - band.first, bands[0].second - bands[0].first) << band.first;  // none cut
    // At the middle row of its band, each of the three squares counts as one run.
    EXPECT_EQ(InkRuns(picture, (band.first + band.second) / 2), 3) << band.first;
  }
  // The last band ends above the final pixel row, so the sixth line is not cut off by the label's
  // edge.
  EXPECT_LT(bands.back().second, picture.height - 1);
}

// A program may break a multi-line field's lines at 37 bytes, but nineteen
// full-width characters are wider than the field: the field wraps what does
// not fit, and no scroll bar takes room from it, so every character shows.
TEST_F(WindowTest, MultiLineEditShowsEveryCharacterOfAFullLine) {
  CDialog editor(IDD_FORM);
  ASSERT_TRUE(driver.Open(editor));
  // Nineteen full-width squares make 38 bytes, one more than the 37 a program line may hold, and
  // more than the field is wide.
  editor.SetDlgItemText(IDC_MULTI_LINE_EDIT, (Repeat("■", 19) + "\r\n").c_str());
  const ControlPicture picture = driver.Picture(editor, IDC_MULTI_LINE_EDIT);
  int squares = 0;
  // Sums the squares over every band, so a line that wraps still counts all its squares: 19 on one
  // line or split over two gives the same total.
  for (const auto& band : InkBands(picture)) squares += InkRuns(picture, (band.first + band.second) / 2);
  EXPECT_EQ(squares, 19);
}

// One template other than the layout one, with the caption, client size and control ids expected
// of it, plus the font family when one is given.
struct TemplateCase {
  const char* name;
  int templateId;
  const char* caption;
  CRect client;
  int controls;  // ids that the template addresses, counted by Look
  std::vector<int> ids;
  // A null pointer skips the font check, as the options case does.
  const char* fontFamily;
};

void PrintTo(const TemplateCase& c, std::ostream* os) { *os << c.name; }

const TemplateCase kTemplates[] = {
    {"about_box", IDD_ABOUT_BOX, "バージョン情報", {0, 0, 353, 83}, 1, {IDOK}, "IPAPGothic"},
    {"form",
     IDD_FORM,
     "入力",
     {0, 0, 405, 396},
     13,
     {IDOK, IDCANCEL, IDC_TABS, IDC_LIST, IDC_MULTI_LINE_EDIT, IDC_DROP_DOWN, IDC_RADIO0, IDC_RADIO0 + 1,
      IDC_CHECK_BOX, IDC_RADIO0 + 2, IDC_RADIO0 + 3, IDC_EDIT, IDC_LOWER_CASE_EDIT},
     "IPAPGothic"},
    {"options",
     IDD_OPTIONS,
     "設定",
     {0, 0, 249, 134},
     7,
     {IDOK, IDCANCEL, IDC_TRACK_BAR, IDC_OPTION0, IDC_OPTION1, IDC_HIDDEN_OPTION, IDC_PROGRESS_BAR},
     nullptr},
};

class OtherTemplate : public WindowTest, public ::testing::WithParamInterface<TemplateCase> {};

TEST_P(OtherTemplate, BuildsWithCaptionSizeAndControls) {
  const TemplateCase& c = GetParam();
  CDialog dialog(c.templateId);
  ASSERT_TRUE(driver.Open(dialog));
  EXPECT_EQ(driver.Caption(dialog), c.caption);
  EXPECT_EQ(driver.ClientRect(dialog), c.client);
  // Checks the table itself: the count must match the ids listed, so an id dropped from the list
  // fails here instead of going untested.
  ASSERT_EQ(static_cast<int>(c.ids.size()), c.controls);
  for (int id : c.ids) EXPECT_TRUE(driver.Look(dialog, id).exists) << id;
  if (c.fontFamily) {
    // Only the first listed control's font is checked, as a sample of the template's font.
    EXPECT_EQ(driver.Look(dialog, c.ids.front()).fontFamily, c.fontFamily);
  }
}

INSTANTIATE_TEST_SUITE_P(Templates, OtherTemplate, ::testing::ValuesIn(kTemplates),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, FormControlsHaveTheirKindsAndStyles) {
  CDialog editor(IDD_FORM);
  ASSERT_TRUE(driver.Open(editor));
  // IDOK is the default push button, yet it is hidden at start, as IDCANCEL is.
  EXPECT_EQ(driver.Look(editor, IDOK).kind, "default button");
  EXPECT_FALSE(driver.Look(editor, IDOK).visible);
  EXPECT_FALSE(driver.Look(editor, IDCANCEL).visible);
  EXPECT_EQ(driver.Look(editor, IDC_TABS).kind, "tab control");
  // The tab control fills the form's whole 405 x 396 client area, the size that OtherTemplate
  // expects.
  EXPECT_EQ(driver.Look(editor, IDC_TABS).rect, (CRect{0, 0, 405, 396}));
  EXPECT_EQ(driver.Look(editor, IDC_LIST).kind, "list view");
  EXPECT_EQ(driver.Look(editor, IDC_MULTI_LINE_EDIT).kind, "multi-line edit");
  EXPECT_EQ(driver.Look(editor, IDC_DROP_DOWN).kind, "combo box");
  EXPECT_EQ(driver.Look(editor, IDC_RADIO0).kind, "radio button");
  EXPECT_EQ(driver.Look(editor, IDC_CHECK_BOX).text, "有効にする");
  EXPECT_EQ(driver.Look(editor, IDC_LOWER_CASE_EDIT).kind, "edit");
  EXPECT_EQ(driver.Look(editor, IDC_LOWER_CASE_EDIT).rect, (CRect{9, 369, 207, 387}));
  const std::vector<MenuItemSeen> menu = driver.MenuBarItems(editor);
  ASSERT_EQ(menu.size(), 2u);
  EXPECT_EQ(menu[0].text, "ファイル/読み込み");
  EXPECT_EQ(menu[1].text, "ファイル/書き込み");
}

TEST_F(WindowTest, OptionsDialogTexts) {
  CDialog settings(IDD_OPTIONS);
  ASSERT_TRUE(driver.Open(settings));
  EXPECT_EQ(driver.Look(settings, IDOK).text, "変更");
  EXPECT_EQ(driver.Look(settings, IDOK).kind, "default button");
  EXPECT_EQ(driver.Look(settings, IDCANCEL).text, "キャンセル");
  EXPECT_EQ(driver.Look(settings, IDC_TRACK_BAR).kind, "track bar");
  EXPECT_EQ(driver.Look(settings, IDC_PROGRESS_BAR).kind, "progress bar");
  EXPECT_EQ(driver.Look(settings, IDC_OPTION0).text, "閉じる前に確かめる");
  EXPECT_EQ(driver.Look(settings, IDC_OPTION1).text, "音を鳴らす");
  // The option is hidden at start but is still created with its text.
  EXPECT_FALSE(driver.Look(settings, IDC_HIDDEN_OPTION).visible);
  EXPECT_EQ(driver.Look(settings, IDC_HIDDEN_OPTION).text, "隠れた設定");
}

TEST_F(WindowTest, AboutBoxShowsItsIconAndItsText) {
  CDialog about(IDD_ABOUT_BOX);
  ASSERT_TRUE(driver.Open(about));
  const ControlLook icon = driver.Look(about, -1);  // the first unnamed control
  EXPECT_EQ(icon.kind, "icon");
  EXPECT_EQ(icon.rect, (CRect{17, 26, 49, 58}));  // sized to the 32 x 32 picture
  // The OK button's rectangle in client pixels.
  EXPECT_EQ(driver.Look(about, IDOK).rect, (CRect{267, 11, 342, 35}));
}

TEST_F(WindowTest, UnknownTemplateDoesNotOpen) {
  // No template in the resources has the id 4242.
  CDialog missing(4242);
  EXPECT_FALSE(driver.Open(missing));
  // DoModal reports the failure as -1, which is neither IDOK nor IDCANCEL.
  EXPECT_EQ(missing.DoModal(), -1);
}

TEST_F(WindowTest, IconAndStringResources) {
  CWinApp app;
  const HICON icon = app.LoadIcon(IDI_PICTURE);
  ASSERT_NE(icon, nullptr);
  // An id that has no icon gives a null handle.
  EXPECT_EQ(app.LoadIcon(999), nullptr);
  LayoutWindow window;
  ASSERT_TRUE(driver.Open(window));
  EXPECT_FALSE(driver.HasIcon(window));
  // Both the big and the small icon are set before HasIcon is checked.
  window.SetIcon(icon, TRUE);
  window.SetIcon(icon, FALSE);
  EXPECT_TRUE(driver.HasIcon(window));
  std::string text;
  EXPECT_TRUE(LoadString(IDS_ABOUT, text));
  EXPECT_EQ(text, "バージョン情報(&A)...");
  // A missing string returns false and leaves text empty, clearing what the earlier load put
  // there.
  EXPECT_FALSE(LoadString(4242, text));
  EXPECT_EQ(text, "");
}

}  // namespace
