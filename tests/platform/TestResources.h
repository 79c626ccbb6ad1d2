#pragma once
// The platform tests' own resources, so that they need none of a program's:
// four small dialogs, their menus, two strings and an icon, installed by the
// test main of platform_tests. Where a test reads pixels or positions, the
// dialog units of the templates are the ones its expected rectangles come from.

enum TestResourceId : int {
  // A window of labels and buttons with a menu bar, a form with one control
  // of each input kind, a dialog of options, an about box with an icon.
  IDD_LAYOUT = 101,
  IDD_FORM = 102,
  IDD_OPTIONS = 103,
  IDD_ABOUT_BOX = 104,

  IDR_LAYOUT_MENU = 111,
  IDR_FORM_MENU = 112,
  IDR_POPUP_MENU = 113,  // one pop-up, for TrackPopupMenu
  IDS_ABOUT = 121,
  IDI_PICTURE = 131,  // 32 x 32

  // Commands. A system menu item's command keeps its low four bits clear.
  IDM_ABOUT = 0x10,
  ID_EXIT = 201,
  ID_EDIT = 202,
  ID_OPTIONS = 203,
  ID_LOAD = 204,
  ID_SAVE = 205,
  ID_DELETE = 206,  // only in the pop-up menu

  // Layout dialog.
  IDC_WIDE_BUTTON0 = 1000,  // 1000 to 1003, hidden at start
  IDC_SHOWN_BUTTON = 1004,  // the one visible tab stop
  IDC_LEFT_LABEL = 1005,
  IDC_RIGHT_LABEL = 1006,
  IDC_TEXT_LABEL = 1007,     // multi-line
  IDC_SMALL_BUTTON0 = 1010,  // 1010 to 1019, two rows of five, hidden at start
  IDC_LINE_LABEL0 = 1020,    // 1020 and 1021, one line each
  IDC_LINE_LABEL1 = 1021,

  // Form dialog; its OK and Cancel buttons are hidden.
  IDC_TABS = 1100,  // covers the whole dialog
  IDC_LIST = 1101,
  IDC_MULTI_LINE_EDIT = 1102,
  IDC_DROP_DOWN = 1103,
  IDC_RADIO0 = 1104,  // one group, 1104 to 1107, with IDC_CHECK_BOX between 1105 and 1106
  IDC_CHECK_BOX = 1108,
  IDC_EDIT = 1109,
  IDC_LOWER_CASE_EDIT = 1110,

  // Options dialog.
  IDC_TRACK_BAR = 1200,  // labelled 速さ, between 速い and 遅い
  IDC_OPTION0 = 1201,    // check boxes 1201 and 1202
  IDC_OPTION1 = 1202,
  IDC_HIDDEN_OPTION = 1203,
  IDC_PROGRESS_BAR = 1204,  // labelled 進み
};
