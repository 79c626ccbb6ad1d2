// The read-out of a long question in the real event loop, as the main window
// runs it: timer 0 steps the read-out, sets the question label and is set
// again for a millisecond before the next step's due time; timer 1 refreshes
// the clock label and is set again for the next hundredth. For each step that reveals text, its
// lateness is the time it was shown minus the time it was due (the elapsed
// time at which ReadOut takes it, found by stepping a copy millisecond by
// millisecond). Prints lateness p50, p99 and max and the CPU share of one core
// while revealing. Goals: p99 <= 2 ms, CPU <= 3 %. Runs on the offscreen
// platform unless QT_QPA_PLATFORM names another.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "bench/ProcessCpu.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CStatic.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/WinApi.h"
#include "quiz/AnswerClock.h"
#include "quiz/ReadOut.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kCharSpeed = 20;  // 10 ms a two-byte character

// About 1,000 bytes: lines of Japanese and ASCII, with breaks and pauses.
std::string LongText() {
  std::string text;
  for (int i = 0; i < 12; ++i) text += "日本で一番高い山は富士山ですが、二番目に高い山はどれ？ABCdef123\\#";
  return text + "\\$最後に一息置いてから答えなさい。";
}

// The elapsed milliseconds at which the shown text reaches each length.
std::map<size_t, uint32_t> DueTimes(const std::string& text, int lineWidth) {
  std::map<size_t, uint32_t> due;
  ReadOut readOut;
  readOut.Start(text.c_str());
  for (uint32_t elapsed = 0; !readOut.Finished(); ++elapsed)
    if (readOut.Advance(elapsed, kCharSpeed, lineWidth)) due[readOut.Shown().size()] = elapsed;
  return due;
}

class ReadOutWindow : public CDialog {
 public:
  ReadOutWindow() : CDialog(IDD_TAVREL_DIALOG), m_text(LongText()) { MapTimer(&ReadOutWindow::OnTimer); }

  void DoDataExchange(CDataExchange* dx) override {
    DDX_Control(dx, IDC_QUESTION_LABEL, m_textLabel);
    DDX_Control(dx, IDC_CLOCK_LABEL, m_clockLabel);
  }

  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    m_font.CreateFontA(16, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH, "ＭＳ ゴシック");
    m_textLabel.SetFont(&m_font);
    CRect rect;
    m_textLabel.GetWindowRect(&rect);
    m_lineWidth = (rect.Width() - 10) / 8;
    m_due = DueTimes(m_text, m_lineWidth);
    m_readOut.Start(m_text.c_str());
    m_clock.Start();
    m_startCpu = ProcessCpuSeconds();
    // Start on a fresh tick of the millisecond clock, so that due times in its
    // milliseconds line up with the steady clock that times the steps.
    const uint32_t previous = timeGetTime();
    while ((m_startMs = timeGetTime()) == previous) {
    }
    m_start = Clock::now();
    SetTimer(0, 1);
    SetTimer(1, 1);
    return TRUE;
  }

  void OnTimer(UINT_PTR id) {
    const uint32_t elapsed = timeGetTime() - m_startMs;
    if (id == 1) {
      const std::string time = m_clock.Refresh(elapsed);
      if (!time.empty()) m_clockLabel.SetWindowText(time.c_str());
      SetTimer(1, AnswerClock::UntilNextChange(elapsed));
      return;
    }
    const size_t before = m_readOut.Shown().size();
    if (m_readOut.Advance(elapsed, kCharSpeed, m_lineWidth)) {
      m_textLabel.SetWindowText(m_readOut.Shown().c_str());
      const double shownMs = std::chrono::duration<double, std::milli>(Clock::now() - m_start).count();
      for (auto it = m_due.upper_bound(before); it != m_due.end() && it->first <= m_readOut.Shown().size();
           ++it)
        m_lateness.push_back(shownMs - it->second);
    }
    if (!m_readOut.Finished()) {
      SetTimer(0, std::max<uint32_t>(1, m_readOut.NextDue(kCharSpeed) - elapsed - 1));
      return;
    }
    m_wall = std::chrono::duration<double>(Clock::now() - m_start).count();
    m_cpu = ProcessCpuSeconds() - m_startCpu;
    EndDialog(IDOK);
  }

  void Report() {
    std::sort(m_lateness.begin(), m_lateness.end());
    auto at = [&](double q) { return m_lateness[static_cast<size_t>(q * (m_lateness.size() - 1))]; };
    std::printf("read-out of %zu bytes at CharSpeed %d in the real event loop: %.2f s, %zu steps shown\n",
                m_text.size(), kCharSpeed, m_wall, m_lateness.size());
    std::printf("  lateness ms: p50 %.3f  p99 %.3f  max %.3f   (goal p99 <= 2) %s\n", at(0.5), at(0.99),
                m_lateness.back(), at(0.99) <= 2 ? "met" : "MISSED");
    std::printf("  CPU share of one core while revealing: %.2f %%   (goal <= 3) %s\n", m_cpu / m_wall * 100,
                m_cpu / m_wall * 100 <= 3 ? "met" : "MISSED");
  }

 private:
  std::string m_text;
  CStatic m_textLabel;
  CStatic m_clockLabel;
  CFont m_font;
  ReadOut m_readOut;
  AnswerClock m_clock;
  int m_lineWidth = 41;
  std::map<size_t, uint32_t> m_due;
  std::vector<double> m_lateness;
  uint32_t m_startMs = 0;
  Clock::time_point m_start;
  double m_startCpu = 0, m_cpu = 0, m_wall = 0;
};

class BenchApp : public CWinApp {
 public:
  BOOL InitInstance() override {
    ReadOutWindow window;
    m_pMainWnd = &window;
    window.DoModal();
    m_pMainWnd = nullptr;
    window.Report();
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
