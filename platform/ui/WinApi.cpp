/*
 * Forwards the platform's free functions to the current backend, the resources, the message-box
 * runner and the last message position.
 */
#include "platform/ui/WinApi.h"

#include "platform/ui/Backend.h"
#include "platform/ui/MessageBoxRunner.h"
#include "platform/ui/MessagePosition.h"
#include "platform/ui/Resources.h"

// Microseconds divided by 1000 truncate to whole milliseconds. The cast keeps the low 32 bits, so
// the value wraps about every 49.7 days.
uint32_t timeGetTime() { return static_cast<uint32_t>(Backend::Current().NowMicros() / 1000); }

int64_t WallClockMillis() { return Backend::Current().WallClockMillis(); }

bool LoadString(int id, std::string& text) {
  const char* found = Resources::String(id);
  // A missing resource still clears the caller's text.
  text = found ? found : "";
  return found != nullptr;
}

int AfxMessageBox(const char* text, UINT type) { return MessageBoxRunner::Run(nullptr, text, nullptr, type); }

CPoint GetMessagePoint() { return MessagePosition::Last(); }

void InitCommonControls() {}
