/*
 * Builds the dialog templates of the program's six windows as plain data, which ProgramResources
 * gathers. Each control row gives the control's id, kind, text, left, top, width and height in the
 * template's units, then its style flags. For the about box's icon the row also names the icon
 * resource it shows. Several windows put controls on the same rectangle, and those places are
 * noted where they occur.
 */
#include "platform/base/WinTypes.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"

namespace {

using K = ControlKind;
// For controls that need no id of their own; many rows share it.
constexpr int kNoId = -1;

constexpr unsigned kButton = kTabStop;
// Answer buttons start hidden; the quiz's layout decides whether a question shows the wide ones or
// the small ones.
constexpr unsigned kAnswerButton = kTabStop | kFlat | kHidden;
constexpr unsigned kCentredLabel = kCenter | kVCenter;
constexpr unsigned kLineEdit = kTabStop | kBorder | kAutoHScroll;
constexpr unsigned kSideLabel = kVCenter;

DialogTemplate AboutBox() {
  // Its icon row passes IDR_MAINFRAME, icon 128, as the image to show.
  return {IDD_ABOUTBOX,
          "バージョン情報 TAVREL",
          235,
          55,
          "MS UI Gothic",
          9,
          0,
          kPopup | kCaption | kSysMenu | kModalFrame,
          {
              {kNoId, K::Icon, "", 11, 17, 20, 20, 0, IDR_MAINFRAME},
              {kNoId, K::Static, "TAVREL Version 1.0", 40, 10, 119, 8, 0},
              {IDOK, K::DefPushButton, "OK", 178, 7, 50, 16, kTabStop | kGroup},
          }};
}

DialogTemplate MainWindow() {
  // The wide answer buttons 1002 to 1005 stand 18 or 19 units apart from y 144, and the
  // next-question button sits below them at 222.
  std::vector<ControlTemplate> controls = {
      {IDC_ANSWER0, K::PushButton, "", 6, 144, 222, 12, kAnswerButton},
      {IDC_ANSWER0 + 1, K::PushButton, "", 6, 162, 222, 12, kAnswerButton},
      {IDC_ANSWER0 + 2, K::PushButton, "", 6, 181, 222, 12, kAnswerButton},
      {IDC_ANSWER0 + 3, K::PushButton, "", 6, 199, 222, 12, kAnswerButton},
      {IDC_NEXT_QUESTION, K::PushButton, "次の問題へ", 6, 222, 222, 12, kButton | kFlat},
      {IDC_GENRE_LABEL, K::Static, "", 6, 6, 72, 12, kCentredLabel},
      {IDC_CLOCK_LABEL, K::Static, "", 162, 6, 72, 12, kCentredLabel},
      {IDC_QUESTION_LABEL, K::Static, "", 6, 24, 228, 66, kMultiLine},
  };
  // Ten small buttons in two rows of five, ids in row order. Button 7 (row 1, column 2) is id
  // 1017, at x 6 + 96 = 102 and y 180. The last column ends at 198 + 30 = 228, the wide buttons'
  // right edge, and the two rows lie over the wide buttons' place.
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < 5; ++i)
      controls.push_back(
          {IDC_SMALL0 + row * 5 + i, K::PushButton, "", 6 + 48 * i, 144 + 36 * row, 30, 30, kAnswerButton});
  // The input and correct-answer labels fill the gap between the question label, which ends at 90,
  // and the answer buttons at 144.
  controls.push_back({IDC_INPUT_LABEL, K::Static, "", 6, 96, 222, 18, kCentredLabel});
  controls.push_back({IDC_CORRECT_LABEL, K::Static, "", 6, 120, 222, 18, kCentredLabel});
  // Two lines while due flags are on; one line keeps the middle of the first's place.
  controls.push_back({IDC_REMAINING_LABEL, K::Static, "", 80, 0, 80, 24, kCentredLabel});
  return {IDD_TAVREL_DIALOG,
          "TAVREL",
          238,
          242,
          "MS UI Gothic",
          8,
          IDR_MAIN_MENU,
          kPopup | kVisible | kCaption | kSysMenu | kModalFrame | kAppWindow,
          controls};
}

DialogTemplate Editor() {
  // The tab control spans the whole 270 by 264 dialog, and the OK and Cancel buttons start hidden.
  std::vector<ControlTemplate> controls = {
      {IDOK, K::DefPushButton, "OK", 129, 7, 50, 14, kTabStop | kHidden},
      {IDCANCEL, K::PushButton, "キャンセル", 129, 24, 50, 14, kTabStop | kHidden},
      {IDC_KIND_TABS, K::TabControl, "", 0, 0, 270, 264, 0},
      {IDC_QUESTION_LIST, K::ListView, "", 6, 18, 258, 150,
       kTabStop | kBorder | kReport | kShowSelAlways | kNoSortHeader},
      {IDC_QUESTION_FIELD, K::Edit, "", 6, 192, 132, 48,
       kTabStop | kBorder | kMultiLine | kAutoHScroll | kAutoVScroll},
      {IDC_GENRE_BOX, K::ComboBox, "", 6, 174, 132, 66, kTabStop | kVScroll},
      {IDC_MARK0, K::RadioButton, "", 144, 192, 12, 12, kTabStop | kGroup},
      {IDC_MARK0 + 1, K::RadioButton, "", 144, 204, 12, 12, 0},
      {IDC_ASK_FLAG, K::CheckBox, "出題する", 216, 174, 48, 12, kTabStop},
      {IDC_MARK0 + 2, K::RadioButton, "", 144, 216, 12, 12, 0},
      {IDC_MARK0 + 3, K::RadioButton, "", 144, 228, 12, 12, 0},
  };
  // Fields start at x 156, beside the marks, on rows 192, 204, 216 and 228, so mark i and field i
  // share a row.
  for (int i = 0; i < 4; ++i)
    controls.push_back({IDC_FIELD0 + i, K::Edit, "", 156, 192 + 12 * i, 108, 12, kLineEdit});
  controls.push_back({IDC_UPDATE, K::PushButton, "更新", 144, 246, 54, 12, kButton});
  controls.push_back({IDC_ADD, K::PushButton, "追加", 210, 246, 54, 12, kButton});
  // The hint fields take those same rows at x 6, over the question field's rectangle.
  for (int i = 0; i < 4; ++i)
    controls.push_back({IDC_HINT0 + i, K::Edit, "", 6, 192 + 12 * i, 132, 12, kLineEdit});
  // The order answer sits below them, on the row of the update and add buttons.
  controls.push_back({IDC_ORDER_ANSWER, K::Edit, "", 6, 246, 132, 12, kLineEdit | kLowerCase});
  return {IDD_QUESTION_MANAGER,
          "問題の編集",
          270,
          264,
          "MS UI Gothic",
          8,
          IDR_EDITOR_MENU,
          kPopup | kCaption | kSysMenu | kModalFrame,
          controls};
}

DialogTemplate Settings() {
  // Each track bar lies between two labels: 速い or 短い at x 60 on its left, and 遅い or 長い at x 144 on
  // its right. Row 6 holds the character speed and row 18 the delay; the check boxes stack 12
  // units apart from 30 down.
  return {IDD_CONFIG,
          "設定",
          166,
          113,
          "MS Shell Dlg",
          8,
          0,
          kPopup | kCaption | kSysMenu | kModalFrame,
          {
              {IDOK, K::DefPushButton, "変更", 60, 96, 48, 12, kTabStop},
              {IDCANCEL, K::PushButton, "キャンセル", 114, 96, 48, 12, kTabStop},
              {IDC_CHAR_SPEED, K::TrackBar, "", 78, 6, 66, 12, kTabStop | kNoTicks},
              {kNoId, K::Static, "文字速度", 6, 6, 48, 12, kSideLabel},
              {kNoId, K::Static, "遅い", 144, 6, 18, 12, kSideLabel},
              {IDC_CORRECT_FLAG, K::CheckBox, "正解した問題は出題フラグを取り消す", 6, 30, 156, 12, kTabStop},
              {IDC_NEXT_DELAY, K::TrackBar, "", 78, 18, 66, 12, kTabStop | kNoTicks},
              {kNoId, K::Static, "出題待ち時間", 6, 18, 48, 12, kSideLabel},
              {kNoId, K::Static, "長い", 144, 18, 18, 12, kSideLabel},
              {kNoId, K::Static, "速い", 60, 6, 18, 12, kSideLabel},
              {kNoId, K::Static, "短い", 60, 18, 18, 12, kSideLabel},
              {IDC_SOUND_FLAG, K::CheckBox, "音を鳴らす", 6, 42, 156, 12, kTabStop},
              {IDC_AUTO_SAVE, K::CheckBox, "問題編集後自動的にpc.kvzを更新する", 6, 54, 156, 12,
               kTabStop | kHidden},
              // Due flags, apart from the settings above by the hidden box's row.
              {IDC_DUE_FLAGS, K::CheckBox, "忘れる前にもう一度出題する", 6, 66, 156, 12, kTabStop},
              {kNoId, K::Static, "目標の記憶率", 18, 78, 60, 12, kSideLabel},
              {IDC_TARGET_RETENTION, K::ComboBox, "", 78, 78, 42, 96, kTabStop | kVScroll},
          }};
}

DialogTemplate Review() {
  // The four period radios, ids 1050 to 1053, stack 12 units apart from y 20, and only the first
  // has kGroup.
  return {IDD_REVIEW,
          "復習",
          190,
          92,
          "MS Shell Dlg",
          8,
          0,
          kPopup | kCaption | kSysMenu | kModalFrame,
          {
              {kNoId, K::Static, "この期間に間違えた問題を、もう一度出題します", 6, 6, 178, 12, kSideLabel},
              {IDC_PERIOD0, K::RadioButton, "今日", 12, 20, 100, 12, kTabStop | kGroup},
              {IDC_PERIOD0 + 1, K::RadioButton, "過去7日間", 12, 32, 100, 12, 0},
              {IDC_PERIOD0 + 2, K::RadioButton, "過去30日間", 12, 44, 100, 12, 0},
              {IDC_PERIOD0 + 3, K::RadioButton, "すべて", 12, 56, 100, 12, 0},
              {IDOK, K::DefPushButton, "OK", 82, 74, 48, 12, kTabStop},
              {IDCANCEL, K::PushButton, "キャンセル", 136, 74, 48, 12, kTabStop},
          }};
}

// The tab control comes last, so that it lies under the controls on its panel.
DialogTemplate Statistics() {
  // Gives the statistics lists a bordered report view with single selection and no sort header.
  constexpr unsigned kTable = kTabStop | kBorder | kReport | kSingleSel | kNoSortHeader;
  // The hidden rows make up the learning tab's panel. The due chart covers the summary's place
  // from y 18, the buzz lists take the rows from 136 and the fit controls those from 258. The
  // empty-data label lies over the daily chart.
  return {IDD_STATISTICS,
          "統計",
          480,
          372,
          "MS UI Gothic",
          9,
          0,
          kPopup | kCaption | kSysMenu | kModalFrame,
          {
              {IDC_STAT_SUMMARY, K::Static, "", 8, 18, 464, 12, kSideLabel},
              {IDC_STAT_KINDS, K::ListView, "", 8, 34, 214, 76, kTable},
              {IDC_STAT_GENRES, K::ListView, "", 228, 34, 244, 76, kTable},
              {IDC_STAT_DAILY, K::Chart, "", 8, 114, 464, 118, 0},
              {IDC_STAT_TIMES, K::Chart, "", 8, 236, 200, 116, 0},
              {IDC_STAT_WEAKEST, K::ListView, "", 214, 236, 258, 116, kTable},
              {IDC_STAT_EMPTY, K::Static, "", 8, 150, 464, 36, kCentredLabel | kHidden},
              {IDC_STAT_DUE_CHART, K::Chart, "", 8, 18, 300, 112, kHidden},
              {IDC_STAT_STAGES, K::ListView, "", 314, 18, 158, 72, kTable | kHidden},
              {IDC_STAT_DUE_REVIEWS, K::Static, "", 314, 94, 158, 36, kMultiLine | kHidden},
              {IDC_STAT_BUZZ_CAPTION, K::Static, "", 8, 136, 464, 12, kSideLabel | kHidden},
              {IDC_STAT_BUZZ_KINDS, K::ListView, "", 8, 150, 150, 100, kTable | kHidden},
              {IDC_STAT_BUZZ_GENRES, K::ListView, "", 164, 150, 150, 100, kTable | kHidden},
              {IDC_STAT_BUZZ_WEEKS, K::Chart, "", 320, 150, 152, 100, kHidden},
              {IDC_STAT_FIT, K::PushButton, "記憶モデルを調整", 8, 258, 90, 14, kButton | kHidden},
              {IDC_STAT_FIT_LABEL, K::Static, "進み具合", 104, 258, 40, 14, kSideLabel | kHidden},
              {IDC_STAT_FIT_PROGRESS, K::ProgressBar, "", 146, 260, 200, 10, kHidden},
              {IDC_STAT_FIT_RESULT, K::Static, "", 8, 276, 464, 40, kMultiLine | kHidden},
              {IDCANCEL, K::DefPushButton, "閉じる", 422, 356, 50, 12, kTabStop},
              {IDC_STAT_PERIODS, K::TabControl, "", 0, 0, 480, 372, 0},
          }};
}

}  // namespace

// Builds the six templates afresh on each call; Table keeps the one result.
std::vector<DialogTemplate> ProgramResources::Dialogs() {
  return {AboutBox(), MainWindow(), Editor(), Settings(), Statistics(), Review()};
}
