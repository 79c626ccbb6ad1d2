// 1 ms window timers in the real event loop for 5 s: how many expiries arrive
// per second, how late each comes after the one before (beyond the 1 ms
// period), and how much of one core the loop takes meanwhile. Goals: p99
// lateness <= 2 ms, CPU <= 3 % of a core. Run once with one timer, once with
// the quiz's two (timers 0 and 1, which share their wake-ups), and next to a
// bare 1 ms sleep loop without any toolkit: the floor that this machine's
// kernel sets for 1000 wake-ups a second. Runs on the offscreen platform
// unless QT_QPA_PLATFORM says otherwise.
#include <time.h>

#include <algorithm>
#include <chrono>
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

// Percent of one core that sleeping 1 ms at a time costs for `ms` milliseconds.
double BareSleepLoopCpu(UINT ms) {
  const double cpu = ProcessCpuSeconds();
  const Clock::time_point start = Clock::now();
  const timespec period{0, 1000000};
  while (Clock::now() - start < std::chrono::milliseconds(ms))
    clock_nanosleep(CLOCK_MONOTONIC, 0, &period, nullptr);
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
    std::vector<double> lateness;  // ms beyond the period after the expiry before
    Clock::time_point previous = start;
    for (Clock::time_point tick : ticks) {
      const double gap = std::chrono::duration<double, std::milli>(tick - previous).count();
      lateness.push_back(std::max(0.0, gap - kPeriodMs));
      previous = tick;
    }
    std::sort(lateness.begin(), lateness.end());
    auto at = [&](double q) {
      return lateness.empty() ? 0.0 : lateness[static_cast<size_t>(q * (lateness.size() - 1))];
    };
    const double wall = std::chrono::duration<double>(end - start).count();
    std::printf("%d x 1 ms window timer, real event loop, %.2f s\n", m_timers, wall);
    std::printf("  deliveries per second of timer 0: %.0f", ticks.size() / wall);
    if (m_timers > 1) std::printf(", of timer 1: %.0f", otherTicks / wall);
    std::printf("\n  lateness ms: p50 %.3f  p99 %.3f  max %.3f   (goal p99 <= 2)\n", at(0.5), at(0.99),
                lateness.empty() ? 0.0 : lateness.back());
    std::printf("  CPU share of one core: %.2f %%   (goal <= 3)\n", (endCpu - startCpu) / wall * 100.0);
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
    std::printf("floor: a bare 1 ms sleep loop without the toolkit takes %.2f %% of a core\n",
                BareSleepLoopCpu(kRunMs));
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
