#pragma once
// The free functions of the platform that windows call: the millisecond
// clock, the string resources, message boxes without an owner window, the
// position of the last mouse message, and the common controls' start-up.
#include <cstdint>
#include <string>

#include "platform/base/WinTypes.h"

// Milliseconds since an arbitrary start, wrapping at 32 bits; take
// differences unsigned. The backend's clock.
uint32_t timeGetTime();

// Milliseconds since the Unix epoch, UTC: the backend's wall clock, which a
// test may set. Unlike timeGetTime it means a time of day.
int64_t WallClockMillis();

// String resource `id` (CP932); false and an empty text when there is none.
bool LoadString(int id, std::string& text);

// A message box with the application's title as caption and an OK button.
int AfxMessageBox(const char* text, UINT type = MB_OK);

// The screen position of the last mouse message taken, for pop-up menus.
CPoint GetMessagePoint();

// The toolkit needs no start-up for its controls; kept for the start-up order.
void InitCommonControls();
