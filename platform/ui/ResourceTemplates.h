#pragma once
// The shapes of a program's resources as plain data: dialog templates with
// their controls (places in dialog units), menus, strings and icons. The
// program brings the tables (see Resources); the dialog and menu classes build
// windows from them.
#include <vector>

enum class ControlKind {
  PushButton,
  DefPushButton,
  CheckBox,     // auto check box
  RadioButton,  // auto radio button
  Static,
  Icon,  // static picture; the text field holds nothing, `iconId` names it
  Edit,
  ComboBox,  // drop-down list, no edit part
  ListView,
  TabControl,
  TrackBar,
  Chart,        // values by category, as bars and lines (CChartCtrl); takes no input
  ProgressBar,  // a share done (CProgressCtrl); takes no input
};

// Control styles, combined with |.
enum ControlStyle : unsigned {
  kHidden = 1u << 0,
  kDisabled = 1u << 1,
  kTabStop = 1u << 2,
  kGroup = 1u << 3,  // starts a group of radio buttons
  kFlat = 1u << 4,
  kCenter = 1u << 5,   // text centred horizontally
  kVCenter = 1u << 6,  // text centred vertically
  kMultiLine = 1u << 7,
  kLowerCase = 1u << 8,   // edit: typed letters become lower case
  kWantReturn = 1u << 9,  // multi-line edit: Enter makes a line break
  kAutoHScroll = 1u << 10,
  kAutoVScroll = 1u << 11,
  kReport = 1u << 12,         // list view: report view
  kShowSelAlways = 1u << 13,  // list view: selection visible without focus
  kSingleSel = 1u << 14,      // list view: one row at a time
  kNoSortHeader = 1u << 15,
  kNoTicks = 1u << 16,  // track bar
  kBorder = 1u << 17,
  kVScroll = 1u << 18,
};

// Window styles of a dialog template, combined with |.
enum DialogStyle : unsigned {
  kPopup = 1u << 0,
  kVisible = 1u << 1,
  kCaption = 1u << 2,
  kSysMenu = 1u << 3,
  kModalFrame = 1u << 4,
  kAppWindow = 1u << 5,  // shown in the task bar
  kMinimizeBox = 1u << 6,
  kMaximizeBox = 1u << 7,
};

struct ControlTemplate {
  int id;  // -1 for static texts that nobody addresses
  ControlKind kind;
  const char* text;  // CP932
  int x, y, cx, cy;  // dialog units
  unsigned style;
  int iconId = 0;
};

struct DialogTemplate {
  int id;
  const char* caption;   // CP932
  int cx, cy;            // dialog units
  const char* fontFace;  // CP932, as the windows name it ("MS UI Gothic")
  int fontPoints;
  int menuId;  // 0 for none
  unsigned style;
  std::vector<ControlTemplate> controls;
};

// A menu item; a separator has no text and command 0.
struct MenuItemTemplate {
  const char* text;
  int command;
};

struct MenuPopupTemplate {
  const char* text;
  std::vector<MenuItemTemplate> items;
};

// A menu bar, or the holder of pop-ups loaded for TrackPopupMenu.
struct MenuTemplate {
  int id;
  std::vector<MenuPopupTemplate> popups;
};

struct StringTemplate {
  int id;
  const char* text;  // CP932
};

// A 32 x 32 picture in XPM form.
struct IconTemplate {
  int id;
  const char* const* xpm;
};
