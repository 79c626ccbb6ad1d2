#pragma once
// The window timers of all windows, by window and id, on one schedule. Starting
// a running id restarts it; each expiry reaches the window's timer handler.
// The program wakes once for the earliest due time, at the start of the
// display frame after it when the backend has frames: every timer due by
// then fires in that one wake-up, in due order, and a timer due within a frame
// is never seen sooner than that frame's end anyway. Timers are never early. A
// timer set from a handler for later in the same frame waits for the next
// wake-up. The clock, the frames and the wake-up are the backend's; a backend
// whose clock only moves when told fires the timers itself, through FireDue or
// FireEarliest. A loop that comes late fires each due timer once, as window
// timers do.
#include <cstdint>
#include <list>

#include "platform/base/WinTypes.h"

// What a timer's expiry reaches: a window's timer handler.
class TimerTarget {
 public:
  virtual void OnTimerExpired(UINT_PTR id) = 0;

 protected:
  ~TimerTarget() = default;
};

class TimerQueue {
 public:
  static void Set(TimerTarget* window, UINT_PTR id, UINT period);
  static bool Kill(TimerTarget* window, UINT_PTR id);
  static void KillAll(TimerTarget* window);
  static bool IsRunning(const TimerTarget* window, UINT_PTR id);

  // Fires each timer due by `now` (microseconds) once, earliest first.
  static void FireDue(uint64_t now);
  // The due time of the timer that fires next (ties in the order the timers
  // were started); false when none runs.
  static bool NextDue(uint64_t& due);
  // Fires that timer once; its next expiry is one period after this one.
  static void FireEarliest();
  // The clock was set to another value: due times move with it, so running
  // timers keep their remaining time.
  static void MoveDueTimes(int64_t deltaMicros);

 private:
  struct Entry {
    TimerTarget* window;
    UINT_PTR id;
    uint64_t period;  // microseconds
    uint64_t due;     // microseconds on the schedule's clock
    uint64_t sequence;
  };
  static std::list<Entry>& Entries();
  static uint64_t NowMicros();
  static Entry* Find(const TimerTarget* window, UINT_PTR id);
  static Entry* EarliestDue(uint64_t limit);
  static void Deliver(TimerTarget* window, UINT_PTR id, uint64_t sequence);
  // Asks the backend to wake the timers for the earliest due time.
  static void Reschedule();
};
