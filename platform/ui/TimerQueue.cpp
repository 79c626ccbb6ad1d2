/*
 * Keeps every window's timers in one function-local list, each tagged with a sequence number that
 * rises on every start. Each change asks the backend to wake at the frame start after the earliest
 * due time. FireDue collects every timer due by then, moves each past now, reschedules, and only
 * then delivers. Delivery rechecks the sequence, so a timer that an earlier handler killed or
 * restarted is skipped.
 */
#include "platform/ui/TimerQueue.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/ui/Backend.h"

namespace {

constexpr uint64_t kMicrosPerMs = 1000;

uint64_t g_sequence = 0;

}  // namespace

std::list<TimerQueue::Entry>& TimerQueue::Entries() {
  static std::list<Entry> entries;
  return entries;
}

uint64_t TimerQueue::NowMicros() { return Backend::Current().NowMicros(); }

TimerQueue::Entry* TimerQueue::Find(const TimerTarget* window, UINT_PTR id) {
  for (Entry& entry : Entries())
    if (entry.window == window && entry.id == id) return &entry;
  return nullptr;
}

void TimerQueue::Set(TimerTarget* window, UINT_PTR id, UINT period) {
  // A period of 0 counts as 1 ms; 250 ms becomes 250000 microseconds.
  const uint64_t micros = (period == 0 ? 1 : period) * kMicrosPerMs;
  Entry* entry = Find(window, id);
  if (!entry) {
    // std::list keeps this entry's address valid while other entries are added or removed.
    Entries().push_back({window, id, 0, 0, 0});
    entry = &Entries().back();
  }
  entry->period = micros;
  entry->due = NowMicros() + micros;
  // A fresh sequence on every Set makes a restart void any delivery already collected for the old
  // start. It also orders ties by start.
  entry->sequence = ++g_sequence;
  Reschedule();
}

bool TimerQueue::Kill(TimerTarget* window, UINT_PTR id) {
  auto& entries = Entries();
  for (auto it = entries.begin(); it != entries.end(); ++it) {
    if (it->window != window || it->id != id) continue;
    entries.erase(it);
    Reschedule();
    return true;
  }
  return false;
}

void TimerQueue::KillAll(TimerTarget* window) {
  Entries().remove_if([window](const Entry& entry) { return entry.window == window; });
  Reschedule();
}

bool TimerQueue::IsRunning(const TimerTarget* window, UINT_PTR id) { return Find(window, id) != nullptr; }

TimerQueue::Entry* TimerQueue::EarliestDue(uint64_t limit) {
  Entry* earliest = nullptr;
  for (Entry& entry : Entries()) {
    if (entry.due > limit) continue;
    // The earlier due time wins; on equal due times, the lower sequence (the earlier start) wins.
    if (!earliest || entry.due < earliest->due ||
        (entry.due == earliest->due && entry.sequence < earliest->sequence))
      earliest = &entry;
  }
  return earliest;
}

void TimerQueue::Deliver(TimerTarget* window, UINT_PTR id, uint64_t sequence) {
  const Entry* entry = Find(window, id);
  if (entry && entry->sequence == sequence) window->OnTimerExpired(id);  // not killed or restarted meanwhile
}

void TimerQueue::FireDue(uint64_t now) {
  struct Due {
    TimerTarget* window;
    UINT_PTR id;
    uint64_t sequence;
  };
  std::vector<Due> due;
  for (Entry* entry; (entry = EarliestDue(now)) != nullptr;) {
    due.push_back({entry->window, entry->id, entry->sequence});
    // Moving the due time past now ends the loop, since every period is at least 1000. Due 5000
    // with period 2000, fired at now 9000, next comes at 11000.
    entry->due = now + entry->period;  // missed expiries are not made up
  }
  Reschedule();  // before the handlers, which may run a nested loop
  for (const Due& d : due) Deliver(d.window, d.id, d.sequence);
}

void TimerQueue::Reschedule() {
  Backend& backend = Backend::Current();
  const Entry* earliest = EarliestDue(UINT64_MAX);
  if (earliest)
    backend.WakeAt(backend.Frames().WakeFor(earliest->due));
  else
    backend.NoWakeUp();
}

bool TimerQueue::NextDue(uint64_t& due) {
  const Entry* earliest = EarliestDue(UINT64_MAX);
  if (earliest) due = earliest->due;
  return earliest != nullptr;
}

void TimerQueue::FireEarliest() {
  Entry* entry = EarliestDue(UINT64_MAX);
  if (!entry) return;
  // Advances from the old due time rather than from a clock, so a clock driven step by step meets
  // each expiry in turn.
  entry->due += entry->period;
  Deliver(entry->window, entry->id, entry->sequence);
}

void TimerQueue::MoveDueTimes(int64_t deltaMicros) {
  for (Entry& entry : Entries())
    entry.due = static_cast<uint64_t>(static_cast<int64_t>(entry.due) + deltaMicros);
}
