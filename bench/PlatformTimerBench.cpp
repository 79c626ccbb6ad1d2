// 1 ms window timers in the real event loop for 5 s. Window timers wake on
// the display's frames (1 / QScreen::refreshRate, 60 Hz when the screen does
// not say, laid at whole periods of the steady clock from its zero): a 1 ms
// timer fires once a frame, at the start of the frame after it came due.
// Prints how many expiries arrive per second (goal: no more than the frames),
// how late each comes after the start of the first frame at or after its due
// time (one period after the expiry before; goal p99 <= 2 ms), and how much of
// one core the loop takes meanwhile (goal <= 3 %). Run once with one timer,
// once with the quiz's two (timers 0 and 1, which share their wake-ups), and
// next to a bare loop that sleeps to each frame's start without any toolkit:
// the floor that this machine's kernel sets for that many wake-ups. Runs on
// the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <QGuiApplication>
#include <QScreen>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/ProcessCpu.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CWinApp.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr UINT kPeriodMs = 1;
constexpr UINT kRunMs = 5000;
constexpr UINT_PTR kEndTimer = 2;

// The display's frames on the steady clock, from its zero.
double FrameHertz() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen && screen->refreshRate() > 0 ? screen->refreshRate() : 60;
}

// The first frame start at or after `t`.
Clock::time_point FrameStartFrom(Clock::time_point t, double hertz) {
  const double seconds = std::chrono::duration<double>(t.time_since_epoch()).count();
  const double frame = std::ceil(seconds * hertz);
  return Clock::time_point(
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frame / hertz)));
}

// Percent of one core that sleeping to each frame's start costs for `ms` milliseconds.
double BareFrameLoopCpu(UINT ms, double hertz) {
  const double cpu = ProcessCpuSeconds();
  const Clock::time_point start = Clock::now();
  while (Clock::now() - start < std::chrono::milliseconds(ms)) {
    const auto wake = std::chrono::duration_cast<std::chrono::nanoseconds>(
        FrameStartFrom(Clock::now() + std::chrono::microseconds(1), hertz).time_since_epoch());
    const timespec until{static_cast<time_t>(wake.count() / 1000000000),
                         static_cast<long>(wake.count() % 1000000000)};
    clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr);
  }
  return (ProcessCpuSeconds() - cpu) / std::chrono::duration<double>(Clock::now() - start).count() * 100.0;
}

class TimedWindow : public CDialog {
 public:
  explicit TimedWindow(int timers) : CDialog(IDD_ABOUTBOX), m_timers(timers) {
    MapTimer(&TimedWindow::OnTimer);
  }

  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    ticks.reserve(kRunMs * 2);
    startCpu = ProcessCpuSeconds();
    start = Clock::now();
    for (int id = 0; id < m_timers; ++id) SetTimer(static_cast<UINT_PTR>(id), kPeriodMs);
    SetTimer(kEndTimer, kRunMs);
    return TRUE;
  }

  void OnTimer(UINT_PTR id) {
    if (id == 0) return ticks.push_back(Clock::now());
    if (id != kEndTimer) return void(++otherTicks);
    end = Clock::now();
    endCpu = ProcessCpuSeconds();
    EndDialog(IDOK);
  }

  void Report() const {
    const double hertz = FrameHertz();
    std::vector<double> lateness;  // ms after the frame start at or after the due time
    Clock::time_point previous = start;
    for (Clock::time_point tick : ticks) {
      const Clock::time_point frame = FrameStartFrom(previous + std::chrono::milliseconds(kPeriodMs), hertz);
      lateness.push_back(std::max(0.0, std::chrono::duration<double, std::milli>(tick - frame).count()));
      previous = tick;
    }
    std::sort(lateness.begin(), lateness.end());
    auto at = [&](double q) {
      return lateness.empty() ? 0.0 : lateness[static_cast<size_t>(q * (lateness.size() - 1))];
    };
    const double wall = std::chrono::duration<double>(end - start).count();
    const double perSecond = ticks.size() / wall, cpu = (endCpu - startCpu) / wall * 100.0;
    std::printf("%d x 1 ms window timer, real event loop, %.2f s, frames of %.2f Hz\n", m_timers, wall,
                hertz);
    std::printf("  deliveries per second of timer 0: %.0f", perSecond);
    if (m_timers > 1) std::printf(", of timer 1: %.0f", otherTicks / wall);
    std::printf("   (goal <= %.0f) %s\n", hertz, perSecond <= hertz + 1 ? "met" : "MISSED");
    std::printf("  lateness past the frame ms: p50 %.3f  p99 %.3f  max %.3f   (goal p99 <= 2) %s\n", at(0.5),
                at(0.99), lateness.empty() ? 0.0 : lateness.back(), at(0.99) <= 2 ? "met" : "MISSED");
    std::printf("  CPU share of one core: %.2f %%   (goal <= 3) %s\n", cpu, cpu <= 3 ? "met" : "MISSED");
  }

 private:
  int m_timers;
  std::vector<Clock::time_point> ticks;
  int otherTicks = 0;
  Clock::time_point start, end;
  double startCpu = 0, endCpu = 0;
};

class BenchApp : public CWinApp {
 public:
  BOOL InitInstance() override {
    for (int timers : {1, 2}) {
      TimedWindow window(timers);
      window.DoModal();
      window.Report();
    }
    std::printf(
        "floor: a bare loop sleeping to each frame's start without the toolkit takes %.2f %% of a core\n",
        BareFrameLoopCpu(kRunMs, FrameHertz()));
    return FALSE;
  }
};

BenchApp theApp;

}  // namespace

int main(int argc, char** argv) {
  Resources::Install(ProgramResources::Table());
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  return CWinApp::Run(argc, argv);
}
