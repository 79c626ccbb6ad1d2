#pragma once
// Shows a message box over a window and returns the button that closed it:
// IDOK for MB_OK; IDRETRY or IDCANCEL for MB_RETRYCANCEL, where closing the box
// otherwise counts as Cancel. In a test, records it and takes the scripted
// answer instead. A null caption gives the application's title.
#include <QWidget>

#include "platform/WinTypes.h"

class MessageBoxRunner {
 public:
  static int Run(QWidget* owner, const char* text, const char* caption, UINT type);
};
