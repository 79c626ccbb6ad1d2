// The statistics window as the user waits for it: from the main window's menu
// command 統計 to the window painted on the screen, through the real main
// window, its real modal loop and the real toolkit. Run it under a display:
//
//   QT_QPA_PLATFORM=xcb xvfb-run -a build/bench/statistics_bench
//
// Each case is a working folder of its own with a question file and an
// answer history of 1,000,000 answers over a year, written as an earlier
// TAVREL wrote it and brought up to date by the answer history, as a user's
// file is. A fresh process runs the program's main window on it and chooses
// 統計 from its menu bar several times; an open is timed from the choice to the
// end of the event loop's turn in which every chart of the window was first
// painted, and the window is then closed as its close box does. Figures are
// medians of the opens after the first (which pays the toolkit's one-time
// costs and is printed apart), with the processor time of an open in all
// threads. Goals: 1,000,000 answers over 100,000 questions in 300 ms, over
// 500,000 questions in 500 ms. A history of 1,000 answers shows what the
// window costs on its own.
//
// Then, on the first case's history without a window: the read alone, each
// period's figures alone, the question texts; and, on the offscreen toolkit
// with a test clock, a switch to each tab and the first switch to the learning
// tab, whose answers are read on a worker thread: the time from the click to
// 「読み込んでいます…」 painted (goal 50 ms), to the figures painted, and the
// longest the window's thread was busy in between.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTimer>

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "app/MainWindow.h"
#include "bench/ProcessCpu.h"
#include "history/AnswerHistory.h"
#include "platform/base/ProgramPath.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/WinApi.h"
#include "platform/ui/qt/MenuBuilder.h"
#include "platform/ui/qt/NativeWidget.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"
#include "statistics/HistoryReader.h"
#include "statistics/QuestionTexts.h"
#include "statistics/StatisticsWindow.h"
#include "store/QuestionFile.h"
#include "testing/TestDriver.h"
#include "tests/support/HistoryFile.h"
#include "tests/support/MadeUpHistory.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int64_t kNow = 1718452800000;  // 2024-06-15 12:00 UTC
constexpr int kOpens = 7;                // timed, after the first
constexpr int kSettleMs = 300;           // between two opens, as a user's next click
constexpr int kRuns = 9;                 // of each figure without a window

struct Case {
  int questions;
  size_t answers;
  double goalMs;  // 0: no goal
};
const Case kCases[] = {{100000, 1000000, 300}, {500000, 1000000, 500}, {100000, 1000, 0}};

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

const char* Verdict(double ms, double goalMs) { return ms <= goalMs ? "met" : "MISSED"; }

// `count` distinct questions of the five kinds in turn, about 100 bytes a line.
std::string QuestionFileBytes(int count) {
  std::string file;
  for (int n = 0; n < count; ++n) {
    const std::string number = std::to_string(n);
    switch (n % 5) {
      case 0:
        file += "雑学,○×," + number + "番の山の高さは3776メートルである。正しいかどうか答えなさい。,○,1\r\n";
        break;
      case 1:
        file += "学問,四択," + number +
                "番目に長い川はどれでしょう？次の中から選びなさい。,信濃川,利根川,石狩川,北上川,0,1\r\n";
        break;
      case 2:
        file += "雑学,連想,赤い" + number +
                "\\$\\$\\#丸い\\$\\$\\#甘い\\$\\$\\#木になる\\$\\$\\#,りんご,みかん,ぶどう,もも,0,1\r\n";
        break;
      case 3:
        file += "学問,四文字言葉,一度に二つの利益を得ることを何という？" + number +
                ",一石二鳥三日坊主百万,一石二鳥,1\r\n";
        break;
      default:
        file += "学問,順番当て," + number +
                "：古い時代から順に並べなさい。,江戸時代,奈良時代,平安時代,鎌倉時代,bcda,1\r\n";
        break;
    }
  }
  return file;
}

// The case's working folder, as the program finds it: the question file, and
// the history brought up to date as the recording does at its first open.
// Returns the distinct questions answered.
size_t MakeFolder(const fs::path& folder, const Case& c, QuestionStore& store) {
  fs::create_directories(folder / "kvz");
  std::ofstream(folder / "kvz" / "pc.kvz", std::ios::binary) << QuestionFileBytes(c.questions);
  fs::current_path(folder);
  QuestionFile().Load(store);
  std::mt19937_64 random(2024);
  std::vector<Answer> answers = MadeUpAnswers(c.answers, 365, MadeUpQuestions(store, random), kNow, random);
  // The recording adds each answer as it is given: a user's file holds them
  // in time order, where the made-up sittings of a day may overlap.
  std::stable_sort(answers.begin(), answers.end(),
                   [](const Answer& a, const Answer& b) { return a.answeredAt < b.answeredAt; });
  HistoryFile(ProgramPath::ToNative(kHistoryFile)).Add(answers);
  AnswerHistory history;
  if (!history.Open(kHistoryFile, store).Ok()) std::abort();
  std::unordered_set<int64_t> distinct;
  for (const Answer& answer : answers) distinct.insert(answer.question);
  return distinct.size();
}

struct Opens {
  std::vector<double> ms;   // the first open first
  std::vector<double> cpu;  // processor time of each, ms
};

// Chooses 統計 in the main window's menu bar, times each open to the paint of
// the statistics window's charts and closes the window; after the last open
// ends the main window with Esc, which saves nothing.
class OpenProbe : public QObject {
 public:
  OpenProbe(QWidget* mainWindow, Opens& opens) : m_mainWindow(mainWindow), m_opens(opens) {
    qApp->installEventFilter(this);
    QTimer::singleShot(kSettleMs, this, [this] { OpenNext(); });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || m_painted) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    QWidget* chart = widget ? widget->parentWidget() : nullptr;  // a chart paints its viewport
    if (!chart || !chart->inherits("QChartView") || chart->window() == m_mainWindow) return false;
    m_chartsPainted.insert(chart);
    if (m_chartsPainted.size() < VisibleCharts(chart->window())) return false;
    m_painted = true;  // the rest of this turn finishes the paint and hands it to the display
    QMetaObject::invokeMethod(
        this, [this, window = chart->window()] { Painted(window); }, Qt::QueuedConnection);
    return false;
  }

 private:
  static size_t VisibleCharts(QWidget* window) {
    size_t count = 0;
    for (QWidget* child : window->findChildren<QWidget*>())
      if (child->inherits("QChartView") && child->isVisible()) ++count;
    return count;
  }

  QAction* StatisticsCommand() const {
    for (QAction* action : MenuBuilder::CommandActions(m_mainWindow->findChild<QMenuBar*>()))
      if (MenuBuilder::CommandOf(action) == ID_STATISTICS) return action;
    std::abort();
  }

  void OpenNext() {
    m_chartsPainted.clear();
    m_painted = false;
    m_start = Clock::now();
    m_cpuStart = ProcessCpuSeconds();
    StatisticsCommand()->trigger();  // runs the window's modal loop until it is closed
    if (m_opens.ms.size() <= static_cast<size_t>(kOpens))
      QTimer::singleShot(kSettleMs, this, [this] { OpenNext(); });
    else
      QApplication::postEvent(m_mainWindow, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
  }

  void Painted(QWidget* window) {
    m_opens.ms.push_back(MsSince(m_start));
    m_opens.cpu.push_back((ProcessCpuSeconds() - m_cpuStart) * 1000);
    window->close();
  }

  QWidget* m_mainWindow;
  Opens& m_opens;
  std::set<QWidget*> m_chartsPainted;
  bool m_painted = true;
  Clock::time_point m_start;
  double m_cpuStart = 0;
};

// The program's start with the working folder at hand: the main window for
// the run, as the application object runs it, and the probe over it.
class BenchApp : public CWinApp {
 public:
  explicit BenchApp(Opens& opens) : m_opens(opens) {}
  BOOL InitInstance() override {
    InitCommonControls();
    CWinApp::InitInstance();
    MainWindow window(SettingsFile(ProgramPath::FromNative((fs::current_path() / "TAVREL.ini").string())));
    m_pMainWnd = &window;
    std::unique_ptr<OpenProbe> probe;
    QTimer::singleShot(0, [&] { probe = std::make_unique<OpenProbe>(Widget(window)->window(), m_opens); });
    window.DoModal();
    m_pMainWnd = nullptr;
    return FALSE;
  }

 private:
  Opens& m_opens;
};

// Runs the program in `folder` in a fresh process and gives its opens.
Opens OpensInChild(const fs::path& folder) {
  int fds[2];
  if (::pipe(fds) != 0) std::abort();
  const pid_t child = ::fork();
  if (child == 0) {
    fs::current_path(folder);
    Opens opens;
    BenchApp app(opens);
    char name[] = "statistics_bench";
    char* argv[] = {name, nullptr};
    CWinApp::Run(1, argv);
    for (const std::vector<double>* figures : {&opens.ms, &opens.cpu})
      for (double ms : *figures)
        if (::write(fds[1], &ms, sizeof ms) != sizeof ms) std::abort();
    ::_exit(0);
  }
  ::close(fds[1]);
  std::vector<double> figures;
  double ms = 0;
  while (::read(fds[0], &ms, sizeof ms) == sizeof ms) figures.push_back(ms);
  ::close(fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || figures.size() != 2 * (kOpens + 1)) {
    std::printf("  (the program's run ended before every open was timed)\n");
    std::exit(1);
  }
  const auto half = figures.begin() + kOpens + 1;
  return {std::vector<double>(figures.begin(), half), std::vector<double>(half, figures.end())};
}

void PrintOpens(const Case& c, size_t distinct, const Opens& opens) {
  const double open = Median(std::vector<double>(opens.ms.begin() + 1, opens.ms.end()));
  const double cpu = Median(std::vector<double>(opens.cpu.begin() + 1, opens.cpu.end()));
  std::printf("%zu answers over %zu questions answered (%d in the question file)\n", c.answers, distinct,
              c.questions);
  if (c.goalMs > 0)
    std::printf(
        "  menu command to the window painted (median of %d): %7.1f ms   goal <= %.0f ms, ratio %.2f %s\n",
        kOpens, open, c.goalMs, open / c.goalMs, Verdict(open, c.goalMs));
  else
    std::printf("  menu command to the window painted (median of %d): %7.1f ms\n", kOpens, open);
  std::printf("  processor time of an open:                        %7.1f ms   (all threads)\n", cpu);
  std::printf("  the first open in the process:                    %7.1f ms\n", opens.ms.front());
}

// The read, each period's figures and the question texts, each alone.
void PrintParts(const QuestionStore& store) {
  AnswerLog log;
  std::vector<double> reads;
  std::vector<double> texts;
  for (int run = 0; run < kRuns; ++run) {
    Clock::time_point start = Clock::now();
    HistoryReader::Read(ProgramPath::ToNative(kHistoryFile), log);
    reads.push_back(MsSince(start));
    start = Clock::now();
    const QuestionTexts built(store);
    built.Find(0);  // the texts are looked up at the first
    texts.push_back(MsSince(start));
  }
  std::printf("  read the history alone:            %8.1f ms\n", Median(reads));
  std::printf("  the question texts alone:          %8.1f ms\n", Median(texts));
  std::printf("  figures of today / 7 / 30 / all:  ");
  for (Period period : {Period::Today, Period::Last7Days, Period::Last30Days, Period::All}) {
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
      const Clock::time_point start = Clock::now();
      Statistics::Compute(log, period, kNow);
      times.push_back(MsSince(start));
    }
    std::printf(" %8.1f", Median(times));
  }
  std::printf(" ms\n");
}

constexpr UINT_PTR kStudyReadTimer = 2;  // the window's poll for the learning tab's read
constexpr double kReadingGoalMs = 50;

// A switch to each tab, then the first choice of the learning tab, the test
// clock moved with the real one so that the window's poll comes as often as
// in the program; on the offscreen toolkit, in a fresh process.
void PrintTabs(const QuestionStore& store) {
  const pid_t child = ::fork();
  if (child != 0) {
    ::waitpid(child, nullptr, 0);
    return;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (!std::freopen("/dev/null", "w", stderr)) std::abort();  // the toolkit's notes on the offscreen platform
  TestDriver driver;
  const QuestionTexts texts(store);
  StatisticsWindow window(
      kHistoryFile, store, [&](int64_t identity) { return texts.Find(identity); }, kNow, 0.9);
  driver.Open(window);
  std::printf("  first switch to each tab:         ");
  for (int tab = 0; tab < 4; ++tab) {
    const Clock::time_point start = Clock::now();
    driver.SelectTab(window, IDC_STAT_PERIODS, tab);
    QApplication::processEvents();
    std::printf(" %8.1f", MsSince(start));
  }
  std::printf(" ms\n");
  const Clock::time_point start = Clock::now();
  driver.SelectTab(window, IDC_STAT_PERIODS, 4);
  QApplication::processEvents();
  const double reading = MsSince(start);
  if (driver.Text(window, IDC_STAT_EMPTY) != "読み込んでいます…")
    std::printf("  (the tab did not say that it reads)\n");
  double longestStep = 0;
  while (driver.TimerRunning(window, kStudyReadTimer)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const Clock::time_point step = Clock::now();
    driver.Advance(1);
    QApplication::processEvents();
    longestStep = std::max(longestStep, MsSince(step));
  }
  std::printf(
      "  learning tab, click to the reading line painted: %8.1f ms   goal <= %.0f ms, ratio %.2f %s\n",
      reading, kReadingGoalMs, reading / kReadingGoalMs, Verdict(reading, kReadingGoalMs));
  std::printf("  learning tab, click to its figures painted:      %8.1f ms\n", MsSince(start));
  std::printf("  the window's longest turn meanwhile:             %8.1f ms\n", longestStep);
  std::fflush(stdout);
  ::_exit(0);
}

}  // namespace

int main() {
  if (!std::getenv("DISPLAY")) {
    std::printf("statistics_bench needs a display: QT_QPA_PLATFORM=xcb xvfb-run -a %s\n", "statistics_bench");
    return 1;
  }
  Resources::Install(ProgramResources::Table());
  char pattern[] = "/tmp/tavrel-statistics-bench-XXXXXX";
  const fs::path base = ::mkdtemp(pattern);
  for (const Case& c : kCases) {
    const fs::path folder = base / (std::to_string(c.questions) + "-" + std::to_string(c.answers));
    QuestionStore store;
    const size_t distinct = MakeFolder(folder, c, store);
    std::fflush(stdout);
    PrintOpens(c, distinct, OpensInChild(folder));
    if (&c == &kCases[0]) {
      PrintParts(store);
      std::fflush(stdout);
      PrintTabs(store);
    }
    std::fflush(stdout);
  }
  fs::current_path(base.parent_path());
  fs::remove_all(base);
  return 0;
}
