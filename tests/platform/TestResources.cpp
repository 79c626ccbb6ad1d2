/*
 * Builds the one table of resources the window tests load: four dialog templates, three menus, two
 * strings and an icon picture. Each template gives id, caption, size in dialog units, font and
 * point size, menu id or 0, and window style, then its controls as id, kind, text, x, y, width,
 * height, style and, for the icon, a picture id. Tests find controls by these ids, and the list
 * order sets stacking and tab order, so moving, reordering or restyling an entry changes what the
 * tests see.
 */
#include "tests/platform/TestResources.h"

#include "platform/base/WinTypes.h"
#include "tests/support/WindowTestResources.h"

namespace {

using K = ControlKind;
// Given to labels and the icon, which need no id; since several entries share it, none of them can
// be found by id.
constexpr int kNoId = -1;

// Wide and small buttons start hidden, and Click on one fails until the program shows it with
// ShowWindow.
constexpr unsigned kHiddenButton = kTabStop | kFlat | kHidden;
// Centres a label's text both across and down.
constexpr unsigned kCentred = kCenter | kVCenter;
// Single-line edit style shared by the form's two edits; the lower-case one adds kLowerCase.
constexpr unsigned kLineEdit = kTabStop | kBorder | kAutoHScroll;

// 238 x 242 units make a client area of 357 x 363 pixels. Half units round
// up: y = 181 starts at pixel 272.
DialogTemplate Layout() {
  // At the 1.5 scale, x 6 with width 222 covers pixels 9 to 342. The wide buttons at y 144, 162,
  // 181 and 199 overlap the two rows of five small buttons at y 144 and 180, spaced 48 units
  // apart. Only the 次へ button starts visible, and only this template carries kVisible and
  // kAppWindow.
  return {IDD_LAYOUT,
          "配置",
          238,
          242,
          "MS UI Gothic",
          8,
          IDR_LAYOUT_MENU,
          kPopup | kVisible | kCaption | kSysMenu | kModalFrame | kAppWindow,
          {
              {IDC_WIDE_BUTTON0, K::PushButton, "", 6, 144, 222, 12, kHiddenButton},
              {IDC_WIDE_BUTTON0 + 1, K::PushButton, "", 6, 162, 222, 12, kHiddenButton},
              {IDC_WIDE_BUTTON0 + 2, K::PushButton, "", 6, 181, 222, 12, kHiddenButton},
              {IDC_WIDE_BUTTON0 + 3, K::PushButton, "", 6, 199, 222, 12, kHiddenButton},
              {IDC_SHOWN_BUTTON, K::PushButton, "次へ", 6, 222, 222, 12, kTabStop | kFlat},
              {IDC_LEFT_LABEL, K::Static, "", 6, 6, 72, 12, kCentred},
              {IDC_RIGHT_LABEL, K::Static, "", 162, 6, 72, 12, kCentred},
              {IDC_TEXT_LABEL, K::Static, "", 6, 24, 228, 66, kMultiLine},
              {IDC_SMALL_BUTTON0, K::PushButton, "", 6, 144, 30, 30, kHiddenButton},
              {IDC_SMALL_BUTTON0 + 1, K::PushButton, "", 54, 144, 30, 30, kHiddenButton},
              {IDC_SMALL_BUTTON0 + 2, K::PushButton, "", 102, 144, 30, 30, kHiddenButton},
              {IDC_SMALL_BUTTON0 + 3, K::PushButton, "", 150, 144, 30, 30, kHiddenButton},
              {IDC_SMALL_BUTTON0 + 4, K::PushButton, "", 198, 144, 30, 30, kHiddenButton},
              {IDC_SMALL_BUTTON0 + 5, K::PushButton, "", 6, 180, 30, 30, kHiddenButton},
              {IDC_SMALL_BUTTON0 + 6, K::PushButton, "", 54, 180, 30, 30, kHiddenButton},
              {IDC_SMALL_BUTTON0 + 7, K::PushButton, "", 102, 180, 30, 30, kHiddenButton},
              {IDC_SMALL_BUTTON0 + 8, K::PushButton, "", 150, 180, 30, 30, kHiddenButton},
              {IDC_SMALL_BUTTON0 + 9, K::PushButton, "", 198, 180, 30, 30, kHiddenButton},
              {IDC_LINE_LABEL0, K::Static, "", 6, 96, 222, 18, kCentred},
              {IDC_LINE_LABEL1, K::Static, "", 6, 120, 222, 18, kCentred},
          }};
}

// The first control lies on top, so the tab control, third, covers the
// controls after it.
DialogTemplate Form() {
  // OK and Cancel come first and hidden, so they lie above the tab control, which fills the whole
  // 270 x 264 client area from 0, 0. The check box sits between the second and third radio buttons
  // in the list but away from their column, and only the first radio carries kGroup.
  return {IDD_FORM,
          "入力",
          270,
          264,
          "MS UI Gothic",
          8,
          IDR_FORM_MENU,
          kPopup | kCaption | kSysMenu | kModalFrame,
          {
              {IDOK, K::DefPushButton, "OK", 129, 7, 50, 14, kTabStop | kHidden},
              {IDCANCEL, K::PushButton, "キャンセル", 129, 24, 50, 14, kTabStop | kHidden},
              {IDC_TABS, K::TabControl, "", 0, 0, 270, 264, 0},
              {IDC_LIST, K::ListView, "", 6, 18, 258, 150,
               kTabStop | kBorder | kReport | kShowSelAlways | kNoSortHeader},
              {IDC_MULTI_LINE_EDIT, K::Edit, "", 6, 192, 132, 48,
               kTabStop | kBorder | kMultiLine | kAutoHScroll | kAutoVScroll},
              {IDC_DROP_DOWN, K::ComboBox, "", 6, 174, 132, 66, kTabStop | kVScroll},
              {IDC_RADIO0, K::RadioButton, "", 144, 192, 12, 12, kTabStop | kGroup},
              {IDC_RADIO0 + 1, K::RadioButton, "", 144, 204, 12, 12, 0},
              {IDC_CHECK_BOX, K::CheckBox, "有効にする", 216, 174, 48, 12, kTabStop},
              {IDC_RADIO0 + 2, K::RadioButton, "", 144, 216, 12, 12, 0},
              {IDC_RADIO0 + 3, K::RadioButton, "", 144, 228, 12, 12, 0},
              {IDC_EDIT, K::Edit, "", 156, 192, 108, 12, kLineEdit},
              {IDC_LOWER_CASE_EDIT, K::Edit, "", 6, 246, 132, 12, kLineEdit | kLowerCase},
          }};
}

// Has no menu and uses another font. The track bar and progress bar have no text, so a screen
// reader names them after the kNoId labels of their rows: the track bar takes 速さ at x 6, not 速い
// next to it at x 60.
DialogTemplate Options() {
  return {IDD_OPTIONS,
          "設定",
          166,
          89,
          "MS Shell Dlg",
          8,
          0,
          kPopup | kCaption | kSysMenu | kModalFrame,
          {
              {IDOK, K::DefPushButton, "変更", 60, 72, 48, 12, kTabStop},
              {IDCANCEL, K::PushButton, "キャンセル", 114, 72, 48, 12, kTabStop},
              {IDC_TRACK_BAR, K::TrackBar, "", 78, 6, 66, 12, kTabStop | kNoTicks},
              {kNoId, K::Static, "速さ", 6, 6, 48, 12, kVCenter},
              {kNoId, K::Static, "速い", 60, 6, 18, 12, kVCenter},
              {kNoId, K::Static, "遅い", 144, 6, 18, 12, kVCenter},
              {kNoId, K::Static, "進み", 6, 18, 48, 12, kVCenter},
              {IDC_PROGRESS_BAR, K::ProgressBar, "", 78, 20, 66, 8, 0},
              {IDC_OPTION0, K::CheckBox, "閉じる前に確かめる", 6, 30, 156, 12, kTabStop},
              {IDC_OPTION1, K::CheckBox, "音を鳴らす", 6, 42, 156, 12, kTabStop},
              {IDC_HIDDEN_OPTION, K::CheckBox, "隠れた設定", 6, 54, 156, 12, kTabStop | kHidden},
          }};
}

// Uses a 9-point font. The icon entry carries IDI_PICTURE as an extra field, which the table maps
// to the XPM rows.
DialogTemplate AboutBox() {
  return {IDD_ABOUT_BOX,
          "バージョン情報",
          235,
          55,
          "MS UI Gothic",
          9,
          0,
          kPopup | kCaption | kSysMenu | kModalFrame,
          {
              {kNoId, K::Icon, "", 11, 17, 20, 20, 0, IDI_PICTURE},
              {kNoId, K::Static, "Version 1.0", 40, 10, 119, 8, 0},
              {IDOK, K::DefPushButton, "OK", 178, 7, 50, 16, kTabStop | kGroup},
          }};
}

// Each menu is an id with top-level titles, each holding items of text and command id; no template
// here names the popup menu.
std::vector<MenuTemplate> Menus() {
  return {
      {IDR_LAYOUT_MENU,
       {{"ファイル", {{"終了", ID_EXIT}}}, {"ツール", {{"編集", ID_EDIT}, {"設定", ID_OPTIONS}}}}},
      {IDR_FORM_MENU, {{"ファイル", {{"読み込み", ID_LOAD}, {"書き込み", ID_SAVE}}}}},
      {IDR_POPUP_MENU, {{"Popup", {{"削除", ID_DELETE}}}}},
  };
}

// A dark frame around a red cross.
const char* const kPictureXpm[] = {"32 32 3 1",
                                   "d c #17306A",
                                   "w c #FFFFFF",
                                   "r c #E0403A",
                                   "dddddddddddddddddddddddddddddddd",
                                   "drrwwwwwwwwwwwwwwwwwwwwwwwwwwrrd",
                                   "drrrwwwwwwwwwwwwwwwwwwwwwwwwrrrd",
                                   "dwrrrwwwwwwwwwwwwwwwwwwwwwwrrrwd",
                                   "dwwrrrwwwwwwwwwwwwwwwwwwwwrrrwwd",
                                   "dwwwrrrwwwwwwwwwwwwwwwwwwrrrwwwd",
                                   "dwwwwrrrwwwwwwwwwwwwwwwwrrrwwwwd",
                                   "dwwwwwrrrwwwwwwwwwwwwwwrrrwwwwwd",
                                   "dwwwwwwrrrwwwwwwwwwwwwrrrwwwwwwd",
                                   "dwwwwwwwrrrwwwwwwwwwwrrrwwwwwwwd",
                                   "dwwwwwwwwrrrwwwwwwwwrrrwwwwwwwwd",
                                   "dwwwwwwwwwrrrwwwwwwrrrwwwwwwwwwd",
                                   "dwwwwwwwwwwrrrwwwwrrrwwwwwwwwwwd",
                                   "dwwwwwwwwwwwrrrwwrrrwwwwwwwwwwwd",
                                   "dwwwwwwwwwwwwrrrrrrwwwwwwwwwwwwd",
                                   "dwwwwwwwwwwwwwrrrrwwwwwwwwwwwwwd",
                                   "dwwwwwwwwwwwwwrrrrwwwwwwwwwwwwwd",
                                   "dwwwwwwwwwwwwrrrrrrwwwwwwwwwwwwd",
                                   "dwwwwwwwwwwwrrrwwrrrwwwwwwwwwwwd",
                                   "dwwwwwwwwwwrrrwwwwrrrwwwwwwwwwwd",
                                   "dwwwwwwwwwrrrwwwwwwrrrwwwwwwwwwd",
                                   "dwwwwwwwwrrrwwwwwwwwrrrwwwwwwwwd",
                                   "dwwwwwwwrrrwwwwwwwwwwrrrwwwwwwwd",
                                   "dwwwwwwrrrwwwwwwwwwwwwrrrwwwwwwd",
                                   "dwwwwwrrrwwwwwwwwwwwwwwrrrwwwwwd",
                                   "dwwwwrrrwwwwwwwwwwwwwwwwrrrwwwwd",
                                   "dwwwrrrwwwwwwwwwwwwwwwwwwrrrwwwd",
                                   "dwwrrrwwwwwwwwwwwwwwwwwwwwrrrwwd",
                                   "dwrrrwwwwwwwwwwwwwwwwwwwwwwrrrwd",
                                   "drrrwwwwwwwwwwwwwwwwwwwwwwwwrrrd",
                                   "drrwwwwwwwwwwwwwwwwwwwwwwwwwwrrd",
                                   "dddddddddddddddddddddddddddddddd"};

}  // namespace

// Built on the first call as a function-local static, which C++ initializes once even across
// threads, and kept until exit, so callers may hold the reference.
const ResourceTable& WindowTestResources() {
  static const ResourceTable table{
      {Layout(), Form(), Options(), AboutBox()},
      Menus(),
      {{IDS_ABOUT, "バージョン情報(&A)..."}, {AFX_IDS_APP_TITLE, "試験"}},
      {{IDI_PICTURE, kPictureXpm}},
  };
  // Each call returns this same table object.
  return table;
}
