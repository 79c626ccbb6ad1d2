#pragma once
// Shows a message box over a window through the backend and returns the button
// that closed it: IDOK for MB_OK; IDRETRY or IDCANCEL for MB_RETRYCANCEL, where
// closing the box otherwise counts as Cancel. A null caption gives the
// application's title.
#include "platform/base/WinTypes.h"

class CWnd;

class MessageBoxRunner {
 public:
  static int Run(CWnd* owner, const char* text, const char* caption, UINT type);
};
