// The read-out of a question in the real main window, through the real event
// loop and the labels' real paints, as a player sees it. Five rounds on a
// question file of one ○× question: 「次の問題へ」 is clicked on a fresh
// millisecond, the text reveals at CharSpeed 10 (a step every 5 or 10 ms,
// faster than frames) with a pause of 1.5 s, and once it is whole the answer
// is given through the X server (XTest): key presses and clicks in turn.
//
// Display frames are the screen's refresh period (1 / QScreen::refreshRate,
// 60 Hz when the screen does not say). X gives a window no vertical sync (and
// Xvfb has none), so the grid is laid at whole periods of the steady clock
// from its zero: frame k runs from k / rate s to (k+1) / rate s. A step or a
// clock value is due when the millisecond clock reaches its elapsed time; it
// is on time when the label's first paint showing it (or a later value) falls
// in the frame it came due in or the next. Printed, each with its goal:
//   - how many read-out steps and clock values were painted in the frame they
//     came due in, in the next, and later (goal: none later);
//   - wake-ups of the event loop per second while the question reveals, as
//     the kernel counts them: the main thread's voluntary context switches
//     (getrusage RUSAGE_THREAD) inside the poll in which the event loop waits
//     for its next event (goal <= 65); beside them, all the thread's sleeps,
//     with its short waits inside a wake-up (for the X server's reply before
//     the toolkit paints into the image it shares with the server again); and
//     the process's CPU share of one core meanwhile (goal <= 1.5 %);
//   - from each key press or click to the paint of the judgement's mark on the
//     button, in ms and in frames (goal: the next frame at the latest);
//   - beside the CPU share, the toolkit's own: a bare label in a window of its
//     own, given a new text at every frame for as long as the questions
//     revealed, as the clock is. No read-out repaints less; where that share
//     is above the goal, the goal is beyond this machine and toolkit.
// Needs a display: xvfb-run -a build/bench/readout_bench (the xcb platform).
#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/MainWindow.h"
#include "bench/LoopSleeps.h"
#include "bench/ProcessCpu.h"
#include "bench/XInput.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/qt/Automation.h"
#include "platform/ui/qt/PushButton.h"
#include "platform/ui/qt/TextCodec.h"
#include "quiz/ReadOut.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr int kCharSpeed = 10;
constexpr int kRounds = 5;        // the first answer creates the answer history: apart
constexpr int kSettleMs = 400;    // for the window to show and the last judgement's paints
constexpr int kGiveUpMs = 60000;  // a round that never ends: no input reached the window

uint64_t NowMicros() {
  using namespace std::chrono;
  return static_cast<uint64_t>(duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count());
}

// About 190 bytes that fill five of the label's six lines: Japanese and ASCII,
// a line break and a pause. A character past the label's last line shows
// nothing, and the label does not repaint for it.
std::string QuestionText() {
  std::string text;
  for (int i = 0; i < 2; ++i) text += "日本で一番高い山は富士山ですが、二番目に高い山は北岳？ABC123";
  text += "\\#\\$";
  for (int i = 0; i < 2; ++i) text += "最後に一息置いてから答えなさい。";
  return text;
}

// The display's frames on the steady clock, from its zero.
class Frames {
 public:
  Frames() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    m_hertz = screen && screen->refreshRate() > 0 ? screen->refreshRate() : 60;
  }
  long long Of(uint64_t micros) const { return static_cast<long long>(std::floor(micros * m_hertz / 1e6L)); }
  double Hertz() const { return static_cast<double>(m_hertz); }

 private:
  long double m_hertz;
};

struct Paint {
  uint64_t at;
  QString shown;
};

// Every paint of a widget, with what it showed.
class PaintLog : public QObject {
 public:
  PaintLog(QWidget* widget, std::function<QString()> shown) : m_shown(std::move(shown)) {
    widget->installEventFilter(this);
  }
  std::vector<Paint> paints;
  std::function<void()> onPaint;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    paints.push_back({NowMicros(), m_shown()});
    if (onPaint) onPaint();
    return false;
  }

 private:
  std::function<QString()> m_shown;
};

// How many values were first painted in the frame they came due in, the next, or later.
struct FrameTally {
  long sameFrame = 0, nextFrame = 0, later = 0;
  std::vector<double> delayMs;  // due to painted

  void Add(const Frames& frames, uint64_t due, uint64_t painted) {
    const long long late = frames.Of(painted) - frames.Of(due);
    (late <= 0 ? sameFrame : late == 1 ? nextFrame : later) += 1;
    delayMs.push_back((static_cast<double>(painted) - static_cast<double>(due)) / 1000);
  }
  void Print(const char* what) {
    std::sort(delayMs.begin(), delayMs.end());
    auto at = [&](double q) {
      return delayMs.empty() ? 0 : delayMs[static_cast<size_t>(q * (delayMs.size() - 1))];
    };
    std::printf("  %s: %ld painted in the frame due, %ld in the next, %ld later   (goal: none later) %s\n",
                what, sameFrame, nextFrame, later, later == 0 && !delayMs.empty() ? "met" : "MISSED");
    std::printf("    due to painted ms: p50 %.2f  p99 %.2f  max %.2f\n", at(0.5), at(0.99),
                delayMs.empty() ? 0 : delayMs.back());
  }
};

// The first paint at or after `from` showing a value of `rank` or more.
template <typename Rank>
const Paint* FirstShowing(const std::vector<Paint>& paints, size_t from, long rank, Rank rankOf) {
  for (size_t i = from; i < paints.size(); ++i)
    if (rankOf(paints[i]) >= rank) return &paints[i];
  return nullptr;
}

// A plain label, in a window of its own, given a new text at each display
// frame: what the toolkit takes for the least that a read-out repaints.
class ToolkitFloor {
 public:
  ToolkitFloor(const Frames& frames, const QLabel& like) {
    m_label = new QLabel(&m_window);
    m_label->setFont(like.font());
    m_label->setAlignment(like.alignment());
    m_label->setGeometry(QRect(QPoint(0, 0), like.size()));
    m_window.resize(like.size());
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(static_cast<int>(1000 / frames.Hertz()));
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Tick(); });
  }

  // Calls `done` with the CPU share of one core, in %, after `seconds`.
  void Run(double seconds, std::function<void(double)> done) {
    m_seconds = seconds;
    m_done = std::move(done);
    m_window.show();
    QTimer::singleShot(kSettleMs, [this] {
      m_startCpu = ProcessCpuSeconds();
      m_start = NowMicros();
      m_timer.start();
    });
  }

 private:
  void Tick() {
    const double elapsed = (NowMicros() - m_start) / 1e6;
    m_label->setText(QString::number(elapsed, 'f', 2));
    if (elapsed < m_seconds) return;
    m_timer.stop();
    m_window.hide();
    m_done((ProcessCpuSeconds() - m_startCpu) / elapsed * 100);
  }

  QWidget m_window;
  QLabel* m_label;
  QTimer m_timer;
  double m_seconds = 0, m_startCpu = 0;
  uint64_t m_start = 0;
  std::function<void(double)> m_done;
};

class Bench {
 public:
  Bench(MainWindow& window, const std::string& text) : m_window(window), m_text(text) {}

  void Begin() {
    m_label = qobject_cast<QLabel*>(Automation::Control(m_window, IDC_QUESTION_LABEL));
    m_clockLabel = qobject_cast<QLabel*>(Automation::Control(m_window, IDC_CLOCK_LABEL));
    m_trueButton = static_cast<PushButton*>(Automation::Control(m_window, IDC_ANSWER0));
    m_textLog = new PaintLog(m_label, [this] { return m_label->text(); });
    m_clockLog = new PaintLog(m_clockLabel, [this] { return m_clockLabel->text(); });
    m_markLog = new PaintLog(m_trueButton, [this] {
      return m_trueButton->Mark() == ButtonMark::None ? QString() : QStringLiteral("marked");
    });
    CRect label;  // as the window measures its lines: 8 px a byte, 10 px to spare
    m_window.GetDlgItem(IDC_QUESTION_LABEL)->GetWindowRect(&label);
    m_lineWidth = (label.Width() - 10) / 8;
    TakeSteps();
    m_textLog->onPaint = [this] { OnTextPainted(); };
    m_markLog->onPaint = [this] { OnMarkPainted(); };
    if (!m_input.Ready()) return Finish("no X display with XTest to send input through");
    LoopSleeps::Watch();
    m_giveUp.setSingleShot(true);
    QObject::connect(&m_giveUp, &QTimer::timeout,
                     [this] { Finish("a round did not end: no input reached the window?"); });
    m_giveUp.start(kGiveUpMs * kRounds);
    StartRound();
  }

 private:
  struct Step {
    uint32_t elapsed;
    QString shown;
  };

  // The elapsed time and the text of each step, from a read-out of our own.
  void TakeSteps() {
    ReadOut readOut;
    readOut.Start(m_text.c_str());
    for (uint32_t elapsed = 0; !readOut.Finished(); ++elapsed)
      if (readOut.Advance(elapsed, kCharSpeed, m_lineWidth)) {
        QString shown = TextCodec::ToDisplay(readOut.Shown());
        shown.remove(QLatin1Char('\r'));  // a label breaks its lines at LF alone
        m_rankOfText[shown] = static_cast<long>(m_steps.size());
        m_steps.push_back({elapsed, shown});
      }
  }

  // Clicked on a fresh millisecond, so that the window's start time is that millisecond.
  void StartRound() {
    auto* next = qobject_cast<QAbstractButton*>(Automation::Control(m_window, IDC_NEXT_QUESTION));
    m_textFrom = m_textLog->paints.size();
    m_clockFrom = m_clockLog->paints.size();
    m_revealing = true;
    m_sleeps = LoopSleeps::OfThread();
    m_loopSleeps = LoopSleeps::InLoop();
    m_cpu = ProcessCpuSeconds();
    uint64_t before = NowMicros();
    for (const uint64_t ms = before / 1000; before / 1000 == ms;) before = NowMicros();
    next->click();
    m_startMs = before / 1000;
    if (NowMicros() / 1000 != m_startMs)
      std::printf("  (the click of round %d took over a millisecond)\n", m_round + 1);
  }

  void OnTextPainted() {
    if (!m_revealing || m_textLog->paints.back().shown != m_steps.back().shown) return;
    m_revealing = false;
    m_revealEnd = NowMicros();
    m_revealSeconds += (m_revealEnd - m_startMs * 1000) / 1e6;
    m_revealSleeps += LoopSleeps::OfThread() - m_sleeps;
    m_revealLoopSleeps += LoopSleeps::InLoop() - m_loopSleeps;
    m_revealCpu += ProcessCpuSeconds() - m_cpu;
    // At a time of no particular phase within a frame, once the last paints are in.
    QTimer::singleShot(kSettleMs + m_round * 7, [this] { Answer(); });
  }

  // The values due while the question revealed, against the paints that showed them.
  void TallyRound() {
    auto textRank = [this](const Paint& paint) {
      const auto found = m_rankOfText.find(paint.shown);
      return found == m_rankOfText.end() ? -1L : found->second;
    };
    for (size_t i = 0; i < m_steps.size(); ++i)
      if (const Paint* paint = FirstShowing(m_textLog->paints, m_textFrom, static_cast<long>(i), textRank))
        m_stepTally.Add(m_frames, (m_startMs + m_steps[i].elapsed) * 1000, paint->at);
      else
        ++m_stepTally.later;
    // The clock shows the last question's time until its first hundredth: a
    // value later than the paint's own time is that one.
    auto centiseconds = [this](const Paint& paint) {
      bool ok = false;
      const long value = std::lround(paint.shown.toDouble(&ok) * 100);
      return ok && (m_startMs + value * 10) * 1000 <= paint.at ? value : -1L;
    };
    for (long value = 1; (m_startMs + value * 10) * 1000 <= m_revealEnd; ++value)
      if (const Paint* paint = FirstShowing(m_clockLog->paints, m_clockFrom, value, centiseconds))
        m_clockTally.Add(m_frames, (m_startMs + value * 10) * 1000, paint->at);
  }

  // A key press, then a click, in turn; the judgement happens as the key
  // goes down or the button comes up, both sent at once.
  void Answer() {
    TallyRound();
    const QPoint centre = m_trueButton->mapToGlobal(m_trueButton->rect().center());
    m_input.FocusAt(m_trueButton->window()->winId(), centre.x(), centre.y());
    m_pressedAt = NowMicros();
    if (m_round % 2 == 0)
      m_input.Key('1');
    else
      m_input.Click(centre.x(), centre.y());
  }

  void OnMarkPainted() {
    if (m_pressedAt == 0 || m_markLog->paints.back().shown.isEmpty()) return;
    const uint64_t painted = m_markLog->paints.back().at;
    m_judgementMs.push_back((painted - m_pressedAt) / 1000.0);
    m_judgementFrames.push_back(m_frames.Of(painted) - m_frames.Of(m_pressedAt));
    m_pressedAt = 0;
    if (++m_round < kRounds)
      QTimer::singleShot(kSettleMs, [this] { StartRound(); });
    else
      QTimer::singleShot(kSettleMs, [this] { MeasureFloor(); });
  }

  void MeasureFloor() {
    m_floor = std::make_unique<ToolkitFloor>(m_frames, *m_clockLabel);
    m_floor->Run(m_revealSeconds, [this](double cpu) {
      m_floorCpu = cpu;
      QTimer::singleShot(0, [this] { Finish(nullptr); });
    });
  }

  void Finish(const char* problem) {
    m_giveUp.stop();
    if (problem) std::printf("%s\n", problem);
    Report();
    m_window.EndDialog(0);
  }

  void Report() {
    std::printf("read-out of %zu bytes at CharSpeed %d, %d rounds, frames of %.2f Hz on the steady clock:\n",
                m_text.size(), kCharSpeed, m_round, m_frames.Hertz());
    m_stepTally.Print("read-out steps");
    m_clockTally.Print("clock values  ");
    const double wakeUps = m_revealLoopSleeps / m_revealSeconds, cpu = m_revealCpu / m_revealSeconds * 100;
    std::printf("  while revealing (%.2f s): event loop wake-ups %.1f /s   (goal <= 65) %s\n",
                m_revealSeconds, wakeUps, wakeUps <= 65 && LoopSleeps::Seen() ? "met" : "MISSED");
    if (!LoopSleeps::Seen())
      std::printf("    (the event loop does not poll through GLib here: its sleeps went unseen)\n");
    std::printf("    all sleeps of the main thread %.1f /s, %.1f /s of them waits inside a wake-up\n",
                m_revealSleeps / m_revealSeconds, (m_revealSleeps - m_revealLoopSleeps) / m_revealSeconds);
    std::printf("    CPU share of one core %.2f %%   (goal <= 1.5) %s\n", cpu, cpu <= 1.5 ? "met" : "MISSED");
    if (m_floorCpu > 0)
      std::printf("    the toolkit's own: a bare label given a new text every frame, %.2f %% (%.2f x)\n",
                  m_floorCpu, cpu / m_floorCpu);
    std::printf("  press to judgement painted:");
    long worst = 0;
    for (size_t i = 1; i < m_judgementMs.size(); ++i) {
      PrintJudgement(i);
      worst = std::max(worst, m_judgementFrames[i]);
    }
    std::printf("   (goal <= 1 frame) %s\n",
                worst <= 1 && m_judgementMs.size() == kRounds ? "met" : "MISSED");
    if (m_judgementMs.empty()) return;
    std::printf("    the first answer, which creates kvz/history.sqlite3 before the paint, not in the goal:");
    PrintJudgement(0);
    std::printf("\n");
  }

  void PrintJudgement(size_t round) const {
    std::printf(" %s %.2f ms (%ld frame%s)", round % 2 ? "click" : "key", m_judgementMs[round],
                m_judgementFrames[round], m_judgementFrames[round] == 1 ? "" : "s");
  }

  MainWindow& m_window;
  std::string m_text;
  XInput m_input;
  Frames m_frames;
  QLabel* m_label = nullptr;
  QLabel* m_clockLabel = nullptr;
  PushButton* m_trueButton = nullptr;
  PaintLog* m_textLog = nullptr;
  PaintLog* m_clockLog = nullptr;
  PaintLog* m_markLog = nullptr;
  int m_lineWidth = 41;
  std::vector<Step> m_steps;
  std::map<QString, long> m_rankOfText;
  int m_round = 0;
  bool m_revealing = false;
  uint64_t m_startMs = 0;
  size_t m_textFrom = 0, m_clockFrom = 0;
  uint64_t m_revealEnd = 0;
  QTimer m_giveUp;
  long m_sleeps = 0, m_loopSleeps = 0;
  double m_cpu = 0;
  double m_revealSeconds = 0, m_revealCpu = 0;
  long m_revealSleeps = 0, m_revealLoopSleeps = 0;
  FrameTally m_stepTally, m_clockTally;
  uint64_t m_pressedAt = 0;
  std::vector<double> m_judgementMs;
  std::vector<long> m_judgementFrames;
  std::unique_ptr<ToolkitFloor> m_floor;
  double m_floorCpu = 0;
};

class BenchApp : public CWinApp {
 public:
  BOOL InitInstance() override {
    TempFolder folder;
    folder.Write("kvz/pc.kvz", "雑学,○×," + QuestionText() + ",○,1\r\n");
    folder.Write("TAVREL.ini", "[TAVREL]\r\nCharSpeed=" + std::to_string(kCharSpeed) +
                                   "\r\nNextDelay=600000\r\nCorrect=0\r\nSound=0\r\n");
    folder.Enter();
    MainWindow window(SettingsFile(folder.ProgramPathOf("TAVREL.ini")));
    m_pMainWnd = &window;
    Bench bench(window, QuestionText());
    QTimer::singleShot(kSettleMs, [&bench] { bench.Begin(); });
    window.DoModal();
    m_pMainWnd = nullptr;
    return FALSE;
  }
};

BenchApp theApp;

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("DISPLAY")) {
    std::printf("readout_bench needs a display: run it as xvfb-run -a %s\n", argv[0]);
    return 1;
  }
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  Resources::Install(ProgramResources::Table());
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  return CWinApp::Run(argc, argv);
}
