#pragma once
// The window timers of all windows, by window and id, on one schedule. Starting
// a running id restarts it; each expiry reaches the window's timer handler.
// The program wakes for the earliest due time on one precise toolkit timer, so
// timers that come due together (the quiz's two 1 ms timers) share a wake-up
// and fire in due order. In a test the same schedule waits for the test clock.
// A loop that comes late fires each due timer once, as window timers do.
#include <cstdint>
#include <list>

#include "platform/WinTypes.h"

class CDialog;

class TimerQueue {
 public:
  static void Set(CDialog* window, UINT_PTR id, UINT period);
  static bool Kill(CDialog* window, UINT_PTR id);
  static void KillAll(CDialog* window);
  static bool IsRunning(const CDialog* window, UINT_PTR id);

  // Test clock: moves it to `target` (ms), firing every expiry on the way at
  // its own time, earliest first (ties in the order the timers were started).
  static void AdvanceTo(uint64_t target);
  // Test clock: moves it to `target` at once, then fires what has come due once.
  static void JumpTo(uint64_t target);
  // Test clock: it was set to another value; due times move with it.
  static void Shift(int64_t deltaMs);

 private:
  struct Entry {
    CDialog* window;
    UINT_PTR id;
    uint64_t period;  // microseconds
    uint64_t due;     // microseconds on the schedule's clock
    uint64_t sequence;
  };
  static std::list<Entry>& Entries();
  static uint64_t NowMicros();
  static Entry* Find(const CDialog* window, UINT_PTR id);
  static Entry* EarliestDue(uint64_t limit);
  // Fires each timer due by `now` once, earliest first.
  static void FireDue(uint64_t now);
  static void Deliver(CDialog* window, UINT_PTR id, uint64_t sequence);
  // Program only: sets the wake-up for the earliest due time.
  static void Reschedule();
};
