// Dialogs built from their templates: every control of the main window at its
// pixel rectangle (1.5 px per dialog unit), with its kind, text, visibility
// and font; the other templates' shapes, menus and fonts.
#include "platform/ui/CDialog.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CStatic.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/WinApi.h"
#include "res/ResourceIds.h"
#include "tests/support/WindowTest.h"

namespace {

// The main window as the program sets it up: the question font on the
// question text, answer-input and correct-answer labels.
class MainWindow : public CDialog {
 public:
  MainWindow() : CDialog(IDD_TAVREL_DIALOG) {}

  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    m_font.CreateFontA(16, 0, 0, 0, FW_NORMAL, FALSE, FALSE, 0, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH, "ＭＳ ゴシック");
    for (int id : {IDC_QUESTION_LABEL, IDC_INPUT_LABEL, IDC_CORRECT_LABEL}) GetDlgItem(id)->SetFont(&m_font);
    return TRUE;
  }

 private:
  CFont m_font;
};

struct ControlCase {
  const char* name;
  int id;
  const char* kind;
  CRect rect;  // pixels in the client area
  bool visible;
  const char* text;
  bool questionFont;  // IPAGothic 16 px, else the dialog font IPAPGothic 11 px
};

void PrintTo(const ControlCase& c, std::ostream* os) { *os << c.name; }

constexpr bool kShown = true;
constexpr bool kHiddenAtStart = false;
constexpr bool kQuestionFont = true;
constexpr bool kDialogFont = false;

const ControlCase kMainWindowControls[] = {
    {"answer_1002", 1002, "button", {9, 216, 342, 234}, kHiddenAtStart, "", kDialogFont},
    {"answer_1003", 1003, "button", {9, 243, 342, 261}, kHiddenAtStart, "", kDialogFont},
    {"answer_1004_rounds_half_units_up", 1004, "button", {9, 272, 342, 290}, kHiddenAtStart, "", kDialogFont},
    {"answer_1005", 1005, "button", {9, 299, 342, 317}, kHiddenAtStart, "", kDialogFont},
    {"next_question", 1006, "button", {9, 333, 342, 351}, kShown, "次の問題へ", kDialogFont},
    {"genre_label", 1007, "static", {9, 9, 117, 27}, kShown, "", kDialogFont},
    {"clock_label", 1008, "static", {243, 9, 351, 27}, kShown, "", kDialogFont},
    {"question_label_342_wide", 1009, "static", {9, 36, 351, 135}, kShown, "", kQuestionFont},
    {"small_1010", 1010, "button", {9, 216, 54, 261}, kHiddenAtStart, "", kDialogFont},
    {"small_1011", 1011, "button", {81, 216, 126, 261}, kHiddenAtStart, "", kDialogFont},
    {"small_1012", 1012, "button", {153, 216, 198, 261}, kHiddenAtStart, "", kDialogFont},
    {"small_1013", 1013, "button", {225, 216, 270, 261}, kHiddenAtStart, "", kDialogFont},
    {"small_1014", 1014, "button", {297, 216, 342, 261}, kHiddenAtStart, "", kDialogFont},
    {"small_1015", 1015, "button", {9, 270, 54, 315}, kHiddenAtStart, "", kDialogFont},
    {"small_1016", 1016, "button", {81, 270, 126, 315}, kHiddenAtStart, "", kDialogFont},
    {"small_1017", 1017, "button", {153, 270, 198, 315}, kHiddenAtStart, "", kDialogFont},
    {"small_1018", 1018, "button", {225, 270, 270, 315}, kHiddenAtStart, "", kDialogFont},
    {"small_1019", 1019, "button", {297, 270, 342, 315}, kHiddenAtStart, "", kDialogFont},
    {"input_label", 1020, "static", {9, 144, 342, 171}, kShown, "", kQuestionFont},
    {"correct_label", 1021, "static", {9, 180, 342, 207}, kShown, "", kQuestionFont},
};

class MainWindowControl : public WindowTest, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(MainWindowControl, StandsWhereTheTemplatePutsIt) {
  const ControlCase& c = GetParam();
  MainWindow window;
  ASSERT_TRUE(driver.Open(window));
  const ControlLook look = driver.Look(window, c.id);
  ASSERT_TRUE(look.exists);
  EXPECT_EQ(look.kind, c.kind);
  EXPECT_EQ(look.rect, c.rect) << look.rect.left << "," << look.rect.top << "," << look.rect.right << ","
                               << look.rect.bottom;
  EXPECT_EQ(look.visible, c.visible);
  EXPECT_TRUE(look.enabled);
  EXPECT_EQ(look.text, c.text);
  if (c.questionFont) {
    EXPECT_EQ(look.fontFamily, "IPAGothic");
    EXPECT_EQ(look.fontPixelSize, 16);
    EXPECT_EQ(look.halfWidthAdvance, 8);  // the read-out's line width rests on these
    EXPECT_EQ(look.fullWidthAdvance, 16);
  } else {
    EXPECT_EQ(look.fontFamily, "IPAPGothic");
    EXPECT_EQ(look.fontPixelSize, 11);
  }
}

INSTANTIATE_TEST_SUITE_P(Template102, MainWindowControl, ::testing::ValuesIn(kMainWindowControls),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, MainWindowHasItsCaptionSizeMenuAndSystemMenu) {
  MainWindow window;
  ASSERT_TRUE(driver.Open(window));
  EXPECT_EQ(driver.Caption(window), "TAVREL");
  EXPECT_EQ(driver.ClientRect(window), (CRect{0, 0, 357, 363}));
  const std::vector<MenuItemSeen> menu = driver.MenuBarItems(window);
  ASSERT_EQ(menu.size(), 4u);
  EXPECT_EQ(menu[0].text, "ファイル/終了");
  EXPECT_EQ(menu[0].command, 132u);
  EXPECT_EQ(menu[1].text, "設定/問題の編集");
  EXPECT_EQ(menu[1].command, 133u);
  EXPECT_EQ(menu[2].text, "設定/設定");
  EXPECT_EQ(menu[2].command, 138u);
  EXPECT_EQ(menu[3].text, "設定/統計...");
  EXPECT_EQ(menu[3].command, 146u);
  const std::vector<MenuItemSeen> system = driver.SystemMenuItems(window);
  ASSERT_EQ(system.size(), 1u);
  EXPECT_EQ(system[0].text, "閉じる");
  EXPECT_EQ(system[0].command, SC_CLOSE);
}

TEST_F(WindowTest, LineWidthOfTheQuestionLabelIsFortyOneBytes) {
  MainWindow window;
  ASSERT_TRUE(driver.Open(window));
  CRect rect;
  window.GetDlgItem(IDC_QUESTION_LABEL)->GetWindowRect(&rect);
  EXPECT_EQ((rect.Width() - 10) / 8, 41);
}

// The rows that hold ink, as [top, bottom] runs, from the top.
std::vector<std::pair<int, int>> InkBands(const ControlPicture& picture) {
  std::vector<std::pair<int, int>> bands;
  for (int y = 0; y < picture.height; ++y) {
    bool inked = false;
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

std::string Repeat(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

// Label 1009 is 99 px high and the question font 16: lines drawn at the
// font's height show six whole lines.
TEST_F(WindowTest, QuestionLabelShowsSixWholeLines) {
  MainWindow window;
  ASSERT_TRUE(driver.Open(window));
  window.SetDlgItemText(IDC_QUESTION_LABEL, (Repeat("■■■\r\n", 5) + "■■■").c_str());
  const ControlPicture picture = driver.Picture(window, IDC_QUESTION_LABEL);
  ASSERT_EQ(picture.height, 99);
  const std::vector<std::pair<int, int>> bands = InkBands(picture);
  ASSERT_EQ(bands.size(), 6u);
  for (const auto& band : bands) {
    EXPECT_EQ(band.second - band.first, bands[0].second - bands[0].first) << band.first;  // none cut
    EXPECT_EQ(InkRuns(picture, (band.first + band.second) / 2), 3) << band.first;
  }
  EXPECT_LT(bands.back().second, picture.height - 1);
}

// The question field breaks a question's lines at 37 bytes, but nineteen
// full-width characters are wider than the field: the field wraps what does
// not fit, and no scroll bar takes room from it, so every character shows.
TEST_F(WindowTest, QuestionFieldShowsEveryCharacterOfAFullLine) {
  CDialog editor(IDD_QUESTION_MANAGER);
  ASSERT_TRUE(driver.Open(editor));
  editor.SetDlgItemText(IDC_QUESTION_FIELD, (Repeat("■", 19) + "\r\n").c_str());
  const ControlPicture picture = driver.Picture(editor, IDC_QUESTION_FIELD);
  int squares = 0;
  for (const auto& band : InkBands(picture)) squares += InkRuns(picture, (band.first + band.second) / 2);
  EXPECT_EQ(squares, 19);
}

struct TemplateCase {
  const char* name;
  int templateId;
  const char* caption;
  CRect client;
  int controls;  // ids that the template addresses, counted by Look
  std::vector<int> ids;
  const char* fontFamily;
};

void PrintTo(const TemplateCase& c, std::ostream* os) { *os << c.name; }

const TemplateCase kTemplates[] = {
    {"about_box", IDD_ABOUTBOX, "バージョン情報 TAVREL", {0, 0, 353, 83}, 1, {IDOK}, "IPAPGothic"},
    {"editor",
     IDD_QUESTION_MANAGER,
     "問題の編集",
     {0, 0, 405, 396},
     22,
     {1,    2,    1021, 1024, 1025, 1028, 1029, 1030, 1031, 1032, 1033,
      1034, 1035, 1036, 1037, 1010, 1011, 1038, 1039, 1040, 1041, 1042},
     "IPAPGothic"},
    {"settings", IDD_CONFIG, "設定", {0, 0, 249, 134}, 7, {1, 2, 1033, 1034, 1035, 1036, 1037}, nullptr},
};

class OtherTemplate : public WindowTest, public ::testing::WithParamInterface<TemplateCase> {};

TEST_P(OtherTemplate, BuildsWithCaptionSizeAndControls) {
  const TemplateCase& c = GetParam();
  CDialog dialog(c.templateId);
  ASSERT_TRUE(driver.Open(dialog));
  EXPECT_EQ(driver.Caption(dialog), c.caption);
  EXPECT_EQ(driver.ClientRect(dialog), c.client);
  ASSERT_EQ(static_cast<int>(c.ids.size()), c.controls);
  for (int id : c.ids) EXPECT_TRUE(driver.Look(dialog, id).exists) << id;
  if (c.fontFamily) {
    EXPECT_EQ(driver.Look(dialog, c.ids.front()).fontFamily, c.fontFamily);
  }
}

INSTANTIATE_TEST_SUITE_P(Templates, OtherTemplate, ::testing::ValuesIn(kTemplates),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, EditorControlsHaveTheirKindsAndStyles) {
  CDialog editor(IDD_QUESTION_MANAGER);
  ASSERT_TRUE(driver.Open(editor));
  EXPECT_EQ(driver.Look(editor, 1).kind, "default button");
  EXPECT_FALSE(driver.Look(editor, 1).visible);
  EXPECT_FALSE(driver.Look(editor, 2).visible);
  EXPECT_EQ(driver.Look(editor, 1021).kind, "tab control");
  EXPECT_EQ(driver.Look(editor, 1021).rect, (CRect{0, 0, 405, 396}));
  EXPECT_EQ(driver.Look(editor, 1024).kind, "list view");
  EXPECT_EQ(driver.Look(editor, 1025).kind, "multi-line edit");
  EXPECT_EQ(driver.Look(editor, 1028).kind, "combo box");
  EXPECT_EQ(driver.Look(editor, 1029).kind, "radio button");
  EXPECT_EQ(driver.Look(editor, 1033).text, "出題する");
  EXPECT_EQ(driver.Look(editor, 1042).kind, "edit");
  EXPECT_EQ(driver.Look(editor, 1042).rect, (CRect{9, 369, 207, 387}));
  const std::vector<MenuItemSeen> menu = driver.MenuBarItems(editor);
  ASSERT_EQ(menu.size(), 2u);
  EXPECT_EQ(menu[0].text, "ファイル/読み込み");
  EXPECT_EQ(menu[1].text, "ファイル/書き込み");
}

TEST_F(WindowTest, SettingsDialogTexts) {
  CDialog settings(IDD_CONFIG);
  ASSERT_TRUE(driver.Open(settings));
  EXPECT_EQ(driver.Look(settings, 1).text, "変更");
  EXPECT_EQ(driver.Look(settings, 1).kind, "default button");
  EXPECT_EQ(driver.Look(settings, 2).text, "キャンセル");
  EXPECT_EQ(driver.Look(settings, 1035).kind, "track bar");
  EXPECT_EQ(driver.Look(settings, 1033).text, "正解した問題は出題フラグを取り消す");
  EXPECT_EQ(driver.Look(settings, 1034).text, "音を鳴らす");
  EXPECT_FALSE(driver.Look(settings, 1037).visible);
  EXPECT_EQ(driver.Look(settings, 1037).text, "問題編集後自動的にpc.kvzを更新する");
}

TEST_F(WindowTest, AboutBoxShowsIcon128AndItsText) {
  CDialog about(IDD_ABOUTBOX);
  ASSERT_TRUE(driver.Open(about));
  const ControlLook icon = driver.Look(about, -1);  // the first unnamed control
  EXPECT_EQ(icon.kind, "icon");
  EXPECT_EQ(icon.rect, (CRect{17, 26, 49, 58}));  // sized to the 32 x 32 picture
  EXPECT_EQ(driver.Look(about, IDOK).rect, (CRect{267, 11, 342, 35}));
}

TEST_F(WindowTest, UnknownTemplateDoesNotOpen) {
  CDialog missing(4242);
  EXPECT_FALSE(driver.Open(missing));
  EXPECT_EQ(missing.DoModal(), -1);
}

TEST_F(WindowTest, IconAndStringResources) {
  CWinApp app;
  const HICON icon = app.LoadIcon(IDR_MAINFRAME);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(app.LoadIcon(999), nullptr);
  MainWindow window;
  ASSERT_TRUE(driver.Open(window));
  EXPECT_FALSE(driver.HasIcon(window));
  window.SetIcon(icon, TRUE);
  window.SetIcon(icon, FALSE);
  EXPECT_TRUE(driver.HasIcon(window));
  std::string text;
  EXPECT_TRUE(LoadString(IDS_ABOUTBOX, text));
  EXPECT_EQ(text, "バージョン情報 TAVREL(&A)...");
  EXPECT_FALSE(LoadString(4242, text));
  EXPECT_EQ(text, "");
}

}  // namespace
