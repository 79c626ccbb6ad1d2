/*
 * Emulates window timers for CDialog with one global list of entries, one per window and id. Each
 * entry holds its period, its next due time in microseconds and a sequence number. In a normal
 * run, one precise QTimer is armed for the earliest due entry, and FireDue delivers every expired
 * one. Under a TestHarness no QTimer is armed; time moves only through AdvanceTo or JumpTo, which
 * set the harness clock. Every change to the list calls Reschedule, and each delivery goes through
 * Deliver, which drops a firing whose entry was killed or restarted meanwhile.
 */
#include "platform/TimerQueue.h"

#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "platform/CDialog.h"
#include "platform/TestHarness.h"

namespace {

constexpr uint64_t kMicrosPerMs = 1000;

// Rises on every Set, so a restarted timer gets a new number and any earlier pending delivery for
// it is ignored; it also orders entries that fall due at the same time.
uint64_t g_sequence = 0;

QTimer& WakeUp() {
  static QTimer* timer = [] {
    auto* made = new QTimer();  // lives as long as the program
    made->setTimerType(Qt::PreciseTimer);  // never early, as window timers are never early
    return made;
  }();
  return *timer;
}

}  // namespace

std::list<TimerQueue::Entry>& TimerQueue::Entries() {
  // A std::list keeps Entry addresses stable while other entries are added or removed, which the
  // pointers that Find and EarliestDue return rely on.
  static std::list<Entry> entries;
  return entries;
}

uint64_t TimerQueue::NowMicros() {
  // Under a test, the harness clock in milliseconds is the only time source.
  if (TestHarness* harness = TestHarness::Active()) return harness->now * kMicrosPerMs;
  // steady_clock never goes backwards, so due times stay ordered; only differences from its
  // unspecified epoch matter.
  const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(sinceStart).count());
}

TimerQueue::Entry* TimerQueue::Find(const CDialog* window, UINT_PTR id) {
  for (Entry& entry : Entries())
    if (entry.window == window && entry.id == id) return &entry;
  return nullptr;
}

void TimerQueue::Set(CDialog* window, UINT_PTR id, UINT period) {
  // A period of 0 runs as 1 ms; a period of 250 gives 250,000 microseconds.
  const uint64_t micros = (period == 0 ? 1 : period) * kMicrosPerMs;
  Entry* entry = Find(window, id);
  // Setting an id that exists restarts it in place with the new period instead of adding a second
  // entry.
  if (!entry) {
    Entries().push_back({window, id, 0, 0, 0});
    entry = &Entries().back();
  }
  entry->period = micros;
  // The first expiry comes one full period after the call.
  entry->due = NowMicros() + micros;
  entry->sequence = ++g_sequence;
  Reschedule();
}

bool TimerQueue::Kill(CDialog* window, UINT_PTR id) {
  auto& entries = Entries();
  for (auto it = entries.begin(); it != entries.end(); ++it) {
    if (it->window != window || it->id != id) continue;
    // Erasing invalidates the iterator, so the loop returns at once; Set keeps one entry per
    // window and id, so no later match exists.
    entries.erase(it);
    Reschedule();
    return true;
  }
  return false;
}

void TimerQueue::KillAll(CDialog* window) {
  // Deliver finds no entry for these timers afterwards, so any of them already collected by
  // FireDue is dropped.
  Entries().remove_if([window](const Entry& entry) { return entry.window == window; });
  Reschedule();
}

bool TimerQueue::IsRunning(const CDialog* window, UINT_PTR id) { return Find(window, id) != nullptr; }

TimerQueue::Entry* TimerQueue::EarliestDue(uint64_t limit) {
  Entry* earliest = nullptr;
  for (Entry& entry : Entries()) {
    // Entries due after limit are skipped, and a tie on due time goes to the timer set earliest.
    if (entry.due > limit) continue;
    if (!earliest || entry.due < earliest->due ||
        (entry.due == earliest->due && entry.sequence < earliest->sequence))
      earliest = &entry;
  }
  return earliest;
}

void TimerQueue::Deliver(CDialog* window, UINT_PTR id, uint64_t sequence) {
  const Entry* entry = Find(window, id);
  if (entry && entry->sequence == sequence) window->RouteTimer(id);  // not killed or restarted meanwhile
}

void TimerQueue::FireDue(uint64_t now) {
  struct Due {
    CDialog* window;
    UINT_PTR id;
    uint64_t sequence;
  };
  std::vector<Due> due;
  // Each collected entry's due time moves past now, so every expired timer is collected once. A 10
  // ms timer due at 5 ms, with now at 32 ms, is collected once and next falls due at 42 ms.
  for (Entry* entry; (entry = EarliestDue(now)) != nullptr;) {
    due.push_back({entry->window, entry->id, entry->sequence});
    entry->due = now + entry->period;  // missed expiries are not made up
  }
  Reschedule();  // before the handlers, which may run a nested loop
  for (const Due& d : due) Deliver(d.window, d.id, d.sequence);
}

void TimerQueue::Reschedule() {
  // Under a test nothing is armed; AdvanceTo and JumpTo drive delivery.
  if (TestHarness::Active()) return;
  const Entry* earliest = EarliestDue(UINT64_MAX);
  // With no timers left, the wake-up is stopped so that it does not fire idly.
  if (!earliest) return WakeUp().stop();
  // The timeout handler is connected once, the first time a timer is armed.
  static const bool connected = [] {
    QObject::connect(&WakeUp(), &QTimer::timeout, [] { FireDue(NowMicros()); });
    return true;
  }();
  (void)connected;
  const uint64_t now = NowMicros();
  // A due time already past gives a wait of 0, so the wake-up fires on the next pass of the event
  // loop.
  const uint64_t wait = earliest->due > now ? earliest->due - now : 0;
  // A period past the toolkit's int milliseconds (NextDelay -1 is 4,294,967,295 ms)
  // waits as long as it can, as the system's own timers do.
  const int needed = static_cast<int>(std::min<uint64_t>((wait + kMicrosPerMs - 1) / kMicrosPerMs, INT32_MAX));
  // A repeating wake-up that already comes at the right time is left running:
  // re-arming the toolkit timer on every 1 ms expiry costs more than the expiry.
  QTimer& wakeUp = WakeUp();
  // The wait is rounded up to whole milliseconds so that a wake-up is never early: 1,500
  // microseconds gives 2 ms.
  const int remaining = wakeUp.remainingTime();
  if (wakeUp.isActive() && wakeUp.interval() == needed && remaining <= needed && remaining >= needed - 1) return;
  // start re-arms a running timer with the new interval.
  wakeUp.start(needed);
}

void TimerQueue::Shift(int64_t deltaMs) {
  // Moves every due time by deltaMs milliseconds, earlier for a negative delta; periods and
  // sequence numbers stay as they are.
  for (Entry& entry : Entries())
    entry.due = static_cast<uint64_t>(static_cast<int64_t>(entry.due) + deltaMs * static_cast<int64_t>(kMicrosPerMs));
}

void TimerQueue::AdvanceTo(uint64_t target) {
  TestHarness* harness = TestHarness::Active();
  // Fires timers one expiry at a time in due order, setting the test clock to each due time first.
  // A handler therefore sees the time its timer was due, and every missed expiry is delivered. A
  // 10 ms timer due at 10, advanced to 35, fires at 10, 20 and 30, and then the clock becomes 35.
  while (Entry* entry = EarliestDue(target * kMicrosPerMs)) {
    harness->now = entry->due / kMicrosPerMs;
    entry->due += entry->period;
    // due is advanced before the handler runs, so a handler that restarts or kills the timer keeps
    // its change.
    Deliver(entry->window, entry->id, entry->sequence);
  }
  harness->now = target;
}

void TimerQueue::JumpTo(uint64_t target) {
  // The clock jumps straight to target, and each expired timer fires once, with missed expiries
  // dropped by FireDue.
  TestHarness::Active()->now = target;
  FireDue(target * kMicrosPerMs);
}
