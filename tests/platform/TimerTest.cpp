// Window timers on the test clock: expiries in due order at their own times,
// restart by SetTimer, KillTimer (also from inside the handler), a late loop
// that fires once, and the 32-bit clock wrapping under running timers.
#include <vector>

#include "platform/ui/CDialog.h"
#include "platform/ui/WinApi.h"
#include "tests/platform/TestResources.h"
#include "tests/support/WindowTest.h"

namespace {

struct Tick {
  UINT_PTR id;
  uint32_t at;
  bool operator==(const Tick& o) const { return id == o.id && at == o.at; }
};
using Ticks = std::vector<Tick>;

std::ostream& operator<<(std::ostream& os, const Tick& t) {
  return os << "{" << t.id << " at " << t.at << "}";
}

class TimedWindow : public CDialog {
 public:
  TimedWindow() : CDialog(IDD_ABOUT_BOX) { MapTimer(&TimedWindow::OnTimer); }
  void OnTimer(UINT_PTR id) {
    ticks.push_back({id, timeGetTime()});
    if (id == killOnExpiry) KillTimer(id);
  }
  Ticks ticks;
  UINT_PTR killOnExpiry = 99;
};

class TimerTest : public WindowTest {
 protected:
  void SetUp() override { ASSERT_TRUE(driver.Open(window)); }
  TimedWindow window;
};

TEST_F(TimerTest, ExpiriesComeInDueOrderAtTheirOwnTimes) {
  window.SetTimer(0, 30);
  window.SetTimer(1, 20);
  driver.Advance(65);
  EXPECT_EQ(window.ticks, (Ticks{{1, 20}, {0, 30}, {1, 40}, {0, 60}, {1, 60}}));
  EXPECT_EQ(driver.Clock(), 65u);
}

TEST_F(TimerTest, SettingARunningIdRestartsIt) {
  window.SetTimer(2, 100);
  driver.Advance(80);
  window.SetTimer(2, 100);  // due at 180 now, not 100
  driver.Advance(150);
  EXPECT_EQ(window.ticks, (Ticks{{2, 180}}));
  window.SetTimer(2, 10);  // a new period takes effect at once
  driver.Advance(25);
  EXPECT_EQ(window.ticks, (Ticks{{2, 180}, {2, 240}, {2, 250}}));
}

TEST_F(TimerTest, KillTimerStopsItAlsoFromItsOwnHandler) {
  window.SetTimer(0, 1);
  window.SetTimer(1, 1);
  window.killOnExpiry = 0;
  driver.Advance(3);
  EXPECT_EQ(window.ticks, (Ticks{{0, 1}, {1, 1}, {1, 2}, {1, 3}}));
  EXPECT_FALSE(driver.TimerRunning(window, 0));
  EXPECT_TRUE(window.KillTimer(1));
  EXPECT_FALSE(window.KillTimer(1));
  driver.Advance(10);
  EXPECT_EQ(window.ticks.size(), 4u);
}

TEST_F(TimerTest, OneMillisecondTimerFiresEveryMillisecond) {
  window.SetTimer(0, 1);
  driver.Advance(1000);
  ASSERT_EQ(window.ticks.size(), 1000u);
  EXPECT_EQ(window.ticks.back(), (Tick{0, 1000}));
}

TEST_F(TimerTest, LateLoopFiresEachDueTimerOnce) {
  window.SetTimer(0, 1);
  window.SetTimer(2, 500);
  driver.Jump(700);
  EXPECT_EQ(window.ticks, (Ticks{{0, 700}, {2, 700}}));
  driver.Advance(2);
  EXPECT_EQ(window.ticks.back(), (Tick{0, 702}));
}

TEST_F(TimerTest, ClockWrapsAtThirtyTwoBitsUnderRunningTimers) {
  driver.SetClock(0xFFFFFFF0u);
  const uint32_t start = timeGetTime();
  window.SetTimer(1, 10);
  driver.Advance(40);
  EXPECT_EQ(window.ticks, (Ticks{{1, 0xFFFFFFFAu}, {1, 4}, {1, 14}, {1, 24}}));
  EXPECT_EQ(timeGetTime(), 0x18u);
  EXPECT_EQ(timeGetTime() - start, 40u);  // differences taken unsigned stay right
}

TEST_F(TimerTest, TimersEndWithTheirWindow) {
  {
    TimedWindow other;
    ASSERT_TRUE(driver.Open(other));
    other.SetTimer(5, 10);
    EXPECT_TRUE(driver.TimerRunning(other, 5));
  }
  driver.Advance(100);  // nothing left to fire into a window that is gone
  EXPECT_TRUE(window.ticks.empty());
}

TEST_F(TimerTest, SettingTheClockKeepsRemainingTime) {
  window.SetTimer(3, 50);
  driver.Advance(20);
  driver.SetClock(1000);
  driver.Advance(30);
  EXPECT_EQ(window.ticks, (Ticks{{3, 1030}}));
}

}  // namespace
