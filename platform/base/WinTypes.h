#pragma once
// The small types and constants that the window classes pass around: Boolean
// results, command ids, show and check states, style and menu flags. Numbers
// that the windows' own code relies on (the OK and Cancel ids 1 and 2) are
// fixed; the others only need to agree within this layer.
#include <cstdint>

using BOOL = int;
using UINT = unsigned int;
using DWORD = uint32_t;
using UINT_PTR = uintptr_t;
using DWORD_PTR = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

// End codes and the commands of the default buttons.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

// The string resource that names the application, when the program has one.
constexpr int AFX_IDS_APP_TITLE = 0xE000;

// ShowWindow
constexpr int SW_HIDE = 0;
constexpr int SW_SHOW = 5;

// Key codes: digits and letters are their characters ('0', 'A'); others by name.
constexpr UINT VK_SPACE = 0x20;

// Check states of buttons.
constexpr int BST_UNCHECKED = 0;
constexpr int BST_CHECKED = 1;

// Message box types: one OK button, or Retry and Cancel; what the user chose.
constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_RETRYCANCEL = 0x0005;
constexpr int IDRETRY = 4;

// Menus: AppendMenu flags, TrackPopupMenu flags, system commands.
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_SEPARATOR = 0x0800;
constexpr UINT TPM_LEFTALIGN = 0x0000;
constexpr UINT TPM_RIGHTBUTTON = 0x0002;
constexpr UINT TPM_RETURNCMD = 0x0100;
constexpr UINT SC_CLOSE = 0xF060;

// List view: extended style, column format, column widths, next-item flag.
constexpr DWORD LVS_EX_FULLROWSELECT = 0x0020;
constexpr int LVCFMT_LEFT = 0;
constexpr int LVSCW_AUTOSIZE_USEHEADER = -2;
constexpr int LVSCW_FILL = -3;  // ours: the width the other columns leave
constexpr UINT LVNI_SELECTED = 0x0002;

// Notification codes that a dialog can map by control id.
constexpr int NM_CLICK = -2;
constexpr int NM_RCLICK = -5;
constexpr int LVN_ITEMCHANGED = -101;
constexpr int TCN_SELCHANGE = -551;

// File dialog flags.
constexpr DWORD OFN_HIDEREADONLY = 0x0004;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x0002;

// CreateFontA arguments.
constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;
constexpr UINT DEFAULT_CHARSET = 1;
constexpr UINT SHIFTJIS_CHARSET = 128;
constexpr UINT OUT_DEFAULT_PRECIS = 0;
constexpr UINT CLIP_DEFAULT_PRECIS = 0;
constexpr UINT DEFAULT_QUALITY = 0;
constexpr UINT DEFAULT_PITCH = 0;
constexpr UINT FIXED_PITCH = 1;
constexpr UINT VARIABLE_PITCH = 2;

struct CPoint {
  int x = 0;
  int y = 0;
};

// A rectangle in pixels; right and bottom lie just outside it.
struct CRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const CRect& o) const {
    return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
  }
};

// What a control tells its dialog: the control id, the notification code and,
// for list views, the row concerned (-1 when none).
struct Notification {
  int id = 0;
  int code = 0;
  int item = -1;
};

// An icon loaded from the resources; null when there is none.
struct IconTemplate;
using HICON = const IconTemplate*;
