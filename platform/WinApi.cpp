/*
 * Gives the window code its Windows-style calls on this platform: the millisecond clock, string
 * resources, message boxes and the last message position. Each call passes to the platform piece
 * that keeps that state.
 */
#include "platform/WinApi.h"

#include <chrono>

#include "platform/MessageBoxRunner.h"
#include "platform/MessagePosition.h"
#include "platform/TestHarness.h"
#include "res/Resources.h"

uint32_t timeGetTime() {
  // While a test harness is active, the clock is the harness's own time, so timers and expiries
  // follow the test clock.
  if (TestHarness* harness = TestHarness::Active()) return static_cast<uint32_t>(harness->now);
  const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
  // Steady-clock milliseconds truncated to 32 bits, so the count wraps about every 49.7 days.
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count());
}

bool LoadString(int id, std::string& text) {
  const char* found = Resources::String(id);
  // An unknown id leaves `text` empty and returns false.
  text = found ? found : "";
  return found != nullptr;
}

int AfxMessageBox(const char* text, UINT type) { return MessageBoxRunner::Run(nullptr, text, nullptr, type); }

CPoint GetMessagePoint() { return MessagePosition::Last(); }

void InitCommonControls() {}
