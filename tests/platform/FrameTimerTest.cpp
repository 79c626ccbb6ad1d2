// Window timers on display frames, with clock values: the frame grid's
// arithmetic, and a loop that wakes where the timers ask, once per frame at
// most, firing every timer due by then in due order and never one early.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/ui/Backend.h"
#include "platform/ui/FrameGrid.h"
#include "platform/ui/TimerQueue.h"

namespace {

// Here due is a clock time, frame is the index of the frame that holds it, and wake is the first
// frame start at or after it.
struct GridCase {
  const char* name;
  double hertz;
  uint64_t due;  // microseconds
  uint64_t frame;
  uint64_t wake;
};

// 60 Hz: frames start at 0, 16,667 (16,666.7 rounded up), 33,334, 50,000.
const GridCase kGridCases[] = {
    {"on the clock's zero", 60, 0, 0, 0},
    {"just after a frame's start", 60, 1, 0, 16667},
    {"just before a frame's start", 60, 16666, 0, 16667},
    {"on a frame's start rounded up", 60, 16667, 1, 16667},
    {"a third frame ends on a whole microsecond", 60, 49999, 2, 50000},
    {"on it", 60, 50000, 3, 50000},
    {"59.94 Hz", 59.94, 16684, 1, 16684},
    {"after days of uptime", 60, 300000000000, 18000000, 300000000000},
    {"an unknown rate counts as 60 Hz", 0, 16666, 0, 16667},
};

TEST(FrameGrid, FrameAndWakeUpOfADueTime) {
  for (const GridCase& c : kGridCases) {
    const FrameGrid frames = FrameGrid::OfRefreshRate(c.hertz);
    EXPECT_EQ(frames.FrameOf(c.due), c.frame) << c.name;
    EXPECT_EQ(frames.WakeFor(c.due), c.wake) << c.name;
    // StartOf must map back into the same frame: frame 1 starts at 16667, which FrameOf places in
    // frame 1, not frame 0.
    EXPECT_EQ(frames.FrameOf(frames.StartOf(c.frame)), c.frame) << c.name;
  }
}

// A default FrameGrid has no frames, so WakeFor returns the due time unchanged.
TEST(FrameGrid, WithoutFramesEveryDueTimeWakesOnItself) { EXPECT_EQ(FrameGrid().WakeFor(12345), 12345u); }

// A loop on 100 Hz frames (10 ms) that wakes where the timers ask it, `late`
// after that, and fires what is due then.
class FrameLoop : public Backend {
 public:
  // Install returns the backend it replaces, and the destructor restores it, so each case leaves
  // Backend::Current as it found it.
  FrameLoop() : m_previous(Backend::Install(this)) {}
  ~FrameLoop() override { Backend::Install(m_previous); }

  uint64_t NowMicros() override { return now; }
  FrameGrid Frames() override { return FrameGrid::OfRefreshRate(100); }
  void WakeAt(uint64_t wakeMicros) override {
    wake = wakeMicros;
    waking = true;
  }
  void NoWakeUp() override { waking = false; }
  void RunModal(CDialog&) override {}
  void EndModal(CDialog&) override {}
  int MessageBox(CWnd*, const char*, const std::string&, UINT) override { return IDOK; }
  bool ChooseFile(FileChoice, std::string&) override { return false; }
  UINT TrackPopup(const CMenu&, CPoint, CWnd*) override { return 0; }

  // Moves the clock straight to each requested wake-up plus late and fires what is due there.
  // FireDue may request the next wake-up through WakeAt, which the loop reads on its next turn. It
  // stops once that wake-up would fall after end, then leaves the clock at end without firing.
  void RunUntil(uint64_t end, uint64_t late) {
    while (waking && wake + late <= end) {
      now = wake + late;
      ++wakeUps;
      TimerQueue::FireDue(now);
    }
    now = end;
  }

  uint64_t now = 0;
  uint64_t wake = 0;
  bool waking = false;
  int wakeUps = 0;

 private:
  Backend* m_previous;
};

// A timer id and the NowMicros at which its handler ran.
struct Tick {
  UINT_PTR id;
  uint64_t at;
  bool operator==(const Tick& o) const { return id == o.id && at == o.at; }
};
using Ticks = std::vector<Tick>;

std::ostream& operator<<(std::ostream& os, const Tick& t) {
  return os << "{" << t.id << " at " << t.at << "}";
}

struct Start {
  UINT_PTR id;
  UINT periodMs;
};

// Records its expiries; timer 0's first expiry starts `fromHandler`, if any.
class Window : public TimerTarget {
 public:
  ~Window() { TimerQueue::KillAll(this); }
  void OnTimerExpired(UINT_PTR id) override {
    ticks.push_back({id, Backend::Current().NowMicros()});
    // This runs only on timer 0's first expiry, and only when fromHandler has a period; {0, 0}
    // means no timer to start.
    if (id == 0 && ticks.size() == 1 && fromHandler.periodMs)
      TimerQueue::Set(this, fromHandler.id, fromHandler.periodMs);
  }
  Ticks ticks;
  Start fromHandler{0, 0};
};

struct FrameCase {
  const char* name;
  uint64_t startAt;  // microseconds
  std::vector<Start> timers;
  Start fromHandler;
  uint64_t late;  // how much later than asked the loop wakes
  uint64_t until;
  Ticks ticks;
  int wakeUps;
  uint64_t nextWake;
};

// At 100 Hz, frames start every 10,000 µs. A 9 ms timer set at 500 is due at 9,500 and waits for
// 10,000. One set at 1,500 is due at 10,500, so it waits for 20,000, past until 19,999, and never
// ticks. Timers of 7 ms and 3 ms both fire at 10,000, the 3 ms one first. In the last case the
// loop wakes 27,000 late at 37,000; each overdue timer fires once, and the next wake-up is 40,000.
const FrameCase kFrameCases[] = {
    {"due just before a frame's end: at the end", 500, {{0, 9}}, {}, 0, 10000, {{0, 10000}}, 1, 20000},
    {"due on a frame's start: then", 0, {{0, 10}}, {}, 0, 10000, {{0, 10000}}, 1, 20000},
    {"due just after a frame's start: at its end", 1500, {{0, 9}}, {}, 0, 19999, {}, 0, 20000},
    {"two timers in one frame: one wake-up, in due order",
     0,
     {{0, 7}, {1, 3}},
     {},
     0,
     10000,
     {{1, 10000}, {0, 10000}},
     1,
     20000},
    {"1 ms timers: once a frame",
     0,
     {{0, 1}, {1, 1}},
     {},
     0,
     30000,
     {{0, 10000}, {1, 10000}, {0, 20000}, {1, 20000}, {0, 30000}, {1, 30000}},
     3,
     40000},
    {"a timer set from a handler waits for the next frame",
     0,
     {{0, 5}},
     {1, 1},
     0,
     20000,
     {{0, 10000}, {1, 20000}, {0, 20000}},
     2,
     30000},
    {"a late loop fires each due timer once",
     0,
     {{0, 1}, {1, 25}},
     {},
     27000,
     37000,
     {{0, 37000}, {1, 37000}},
     1,
     40000},
};

TEST(FrameTimers, EveryTimerDueByAFramesStartFiresInItsOneWakeUp) {
  for (const FrameCase& c : kFrameCases) {
    FrameLoop loop;
    Window window;
    window.fromHandler = c.fromHandler;
    // Setting the clock before the timers makes their due times count from startAt: 1,500 plus 9
    // ms falls after a frame start, while 9 ms from zero would not.
    loop.now = c.startAt;
    for (const Start& start : c.timers) TimerQueue::Set(&window, start.id, start.periodMs);
    loop.RunUntil(c.until, c.late);
    EXPECT_EQ(window.ticks, c.ticks) << c.name;
    EXPECT_EQ(loop.wakeUps, c.wakeUps) << c.name;
    EXPECT_TRUE(loop.waking) << c.name;
    EXPECT_EQ(loop.wake, c.nextWake) << c.name;
  }
}

}  // namespace
