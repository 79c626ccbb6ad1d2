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
  ReadOutWindow() : CDialog(IDD_TAVREL_DIALOG), text_(LongText()) { MapTimer(&ReadOutWindow::OnTimer); }

  void DoDataExchange(CDataExchange* dx) override {
    DDX_Control(dx, IDC_QUESTION_LABEL, textLabel_);
    DDX_Control(dx, IDC_CLOCK_LABEL, clockLabel_);
  }

  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    font_.CreateFontA(16, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH, "ＭＳ ゴシック");
    textLabel_.SetFont(&font_);
    CRect rect;
    textLabel_.GetWindowRect(&rect);
    lineWidth_ = (rect.Width() - 10) / 8;
    due_ = DueTimes(text_, lineWidth_);
    readOut_.Start(text_.c_str());
    clock_.Start();
    startCpu_ = ProcessCpuSeconds();
    // Start on a fresh tick of the millisecond clock, so that due times in its
    // milliseconds line up with the steady clock that times the steps.
    const uint32_t previous = timeGetTime();
    while ((startMs_ = timeGetTime()) == previous) {
    }
    start_ = Clock::now();
    SetTimer(0, 1);
    SetTimer(1, 1);
    return TRUE;
  }

  void OnTimer(UINT_PTR id) {
    const uint32_t elapsed = timeGetTime() - startMs_;
    if (id == 1) {
      const std::string time = clock_.Refresh(elapsed);
      if (!time.empty()) clockLabel_.SetWindowText(time.c_str());
      SetTimer(1, AnswerClock::UntilNextChange(elapsed));
      return;
    }
    const size_t before = readOut_.Shown().size();
    if (readOut_.Advance(elapsed, kCharSpeed, lineWidth_)) {
      textLabel_.SetWindowText(readOut_.Shown().c_str());
      const double shownMs = std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
      for (auto it = due_.upper_bound(before); it != due_.end() && it->first <= readOut_.Shown().size(); ++it)
        lateness_.push_back(shownMs - it->second);
    }
    if (!readOut_.Finished()) {
      SetTimer(0, std::max<uint32_t>(1, readOut_.NextDue(kCharSpeed) - elapsed - 1));
      return;
    }
    wall_ = std::chrono::duration<double>(Clock::now() - start_).count();
    cpu_ = ProcessCpuSeconds() - startCpu_;
    EndDialog(IDOK);
  }

  void Report() {
    std::sort(lateness_.begin(), lateness_.end());
    auto at = [&](double q) { return lateness_[static_cast<size_t>(q * (lateness_.size() - 1))]; };
    std::printf("read-out of %zu bytes at CharSpeed %d in the real event loop: %.2f s, %zu steps shown\n",
                text_.size(), kCharSpeed, wall_, lateness_.size());
    std::printf("  lateness ms: p50 %.3f  p99 %.3f  max %.3f   (goal p99 <= 2) %s\n", at(0.5), at(0.99),
                lateness_.back(), at(0.99) <= 2 ? "met" : "MISSED");
    std::printf("  CPU share of one core while revealing: %.2f %%   (goal <= 3) %s\n", cpu_ / wall_ * 100,
                cpu_ / wall_ * 100 <= 3 ? "met" : "MISSED");
  }

 private:
  std::string text_;
  CStatic textLabel_;
  CStatic clockLabel_;
  CFont font_;
  ReadOut readOut_;
  AnswerClock clock_;
  int lineWidth_ = 41;
  std::map<size_t, uint32_t> due_;
  std::vector<double> lateness_;
  uint32_t startMs_ = 0;
  Clock::time_point start_;
  double startCpu_ = 0, cpu_ = 0, wall_ = 0;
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
