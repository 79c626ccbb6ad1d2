// Opening the statistics window on 1,000 and on 1,000,000 answers recorded
// over a year: reading the history, computing all time (the tab shown first)
// and building the window offscreen, with the layout and paint that the
// toolkit does then. Every open is fresh: a new window reads the file again.
// Figures are medians of several opens after a first one, which also pays the
// toolkit's one-time costs and is printed apart; beside the time, the
// processor time that an open takes in all threads. Goals: 1,000,000 answers in
// 300 ms, 1,000 in 50 ms. Also printed: the read alone, each period's figures
// alone, a switch to each tab, and the first switch to the learning tab, whose
// answers are read as measured, graded and scheduled on a worker thread: the
// time from the click to 「読み込んでいます…」 painted (goal 50 ms), to the
// figures painted, and the longest the window's thread was busy in between.
#include <QApplication>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "bench/ProcessCpu.h"
#include "platform/base/ProgramPath.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"
#include "statistics/HistoryReader.h"
#include "statistics/QuestionTexts.h"
#include "statistics/StatisticsWindow.h"
#include "testing/TestDriver.h"
#include "tests/support/HistoryFile.h"
#include "tests/support/MadeUpHistory.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kQuestions = 5000;
constexpr int64_t kNow = 1718452800000;  // 2024-06-15 12:00 UTC
constexpr int kRuns = 9;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

void FillStore(QuestionStore& store) {
  for (int n = 0; n < kQuestions; ++n) {
    auto record = std::make_unique<QuestionRecord>();
    record->kind = kKinds[n % kKindCount];
    record->genre = static_cast<uint8_t>(n % QuestionStore::kBuiltInGenres);
    record->text = CopyText("日本で" + std::to_string(n) + "番目に高い山はどれでしょう？");
    record->answer = CopyText("富士山");
    store.InsertAtHead(std::move(record));
  }
}

struct Measured {
  double firstOpen;
  double open;
  double openCpu;  // all threads' processor time of an open
  double read;
  double periods[4];
  double tabs[4];
  double studyReading;      // click to 「読み込んでいます…」 painted
  double studyFigures;      // click to the figures painted
  double studyLongestStep;  // the window thread's longest turn meanwhile
};

constexpr UINT_PTR kStudyReadTimer = 2;  // the window's poll for the learning tab's read
constexpr double kReadingGoalMs = 50;

// The first choice of the learning tab, the test clock moved with the real
// one so that the window's poll comes as often as in the program.
void MeasureStudyTab(StatisticsWindow& window, TestDriver& driver, Measured& figures) {
  const Clock::time_point start = Clock::now();
  driver.SelectTab(window, IDC_STAT_PERIODS, 4);
  QApplication::processEvents();
  figures.studyReading = MsSince(start);
  if (driver.Text(window, IDC_STAT_EMPTY) != "読み込んでいます…")
    std::printf("  (the tab did not say that it reads)\n");
  while (driver.TimerRunning(window, kStudyReadTimer)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const Clock::time_point step = Clock::now();
    driver.Advance(1);
    QApplication::processEvents();
    figures.studyLongestStep = std::max(figures.studyLongestStep, MsSince(step));
  }
  figures.studyFigures = MsSince(start);
}

Measured Measure(const std::string& programPath, TestDriver& driver, const QuestionStore& store) {
  Measured figures{};
  std::vector<double> opens;
  std::vector<double> cpus;
  std::unique_ptr<StatisticsWindow> window;
  std::unique_ptr<QuestionTexts> texts;
  for (int run = 0; run <= kRuns; ++run) {
    window.reset();
    QApplication::processEvents();
    const Clock::time_point start = Clock::now();
    const double cpuStart = ProcessCpuSeconds();
    texts = std::make_unique<QuestionTexts>(store);  // as the main window does
    window = std::make_unique<StatisticsWindow>(
        programPath, store, [&](int64_t identity) { return texts->Find(identity); }, kNow, 0.9);
    driver.Open(*window);
    QApplication::processEvents();
    const double ms = MsSince(start);
    if (run == 0) {
      figures.firstOpen = ms;
    } else {
      opens.push_back(ms);
      cpus.push_back((ProcessCpuSeconds() - cpuStart) * 1000);
    }
  }
  figures.open = Median(opens);
  figures.openCpu = Median(cpus);
  for (int tab = 0; tab < 4; ++tab) {  // the tab's figures once, then a switch back to it
    const Clock::time_point start = Clock::now();
    driver.SelectTab(*window, IDC_STAT_PERIODS, tab);
    QApplication::processEvents();
    figures.tabs[tab] = MsSince(start);
  }
  MeasureStudyTab(*window, driver, figures);
  AnswerLog log;
  std::vector<double> reads;
  for (int run = 0; run < kRuns; ++run) {
    const Clock::time_point start = Clock::now();
    HistoryReader::Read(ProgramPath::ToNative(programPath), log);
    reads.push_back(MsSince(start));
  }
  figures.read = Median(reads);
  const Period periods[] = {Period::Today, Period::Last7Days, Period::Last30Days, Period::All};
  for (int p = 0; p < 4; ++p) {
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
      const Clock::time_point start = Clock::now();
      Statistics::Compute(log, periods[p], kNow);
      times.push_back(MsSince(start));
    }
    figures.periods[p] = Median(times);
  }
  return figures;
}

void Print(size_t answers, const Measured& f, double goalMs) {
  std::printf("%zu answers over a year\n", answers);
  std::printf("  open the window (median of %d):  %8.1f ms   goal %.0f ms, ratio %.2f\n", kRuns, f.open,
              goalMs, f.open / goalMs);
  std::printf("  processor time of an open:       %8.1f ms   (all threads; the machine's load aside)\n",
              f.openCpu);
  std::printf("  the first open in the process:   %8.1f ms\n", f.firstOpen);
  std::printf("  read the history alone:          %8.1f ms\n", f.read);
  std::printf("  figures of today / 7 / 30 / all: %8.1f %8.1f %8.1f %8.1f ms\n", f.periods[0], f.periods[1],
              f.periods[2], f.periods[3]);
  std::printf("  first switch to each tab:        %8.1f %8.1f %8.1f %8.1f ms\n", f.tabs[0], f.tabs[1],
              f.tabs[2], f.tabs[3]);
  std::printf("  learning tab, click to the reading line painted: %8.1f ms   goal %.0f ms, ratio %.2f\n",
              f.studyReading, kReadingGoalMs, f.studyReading / kReadingGoalMs);
  std::printf("  learning tab, click to its figures painted:      %8.1f ms\n", f.studyFigures);
  std::printf("  the window's longest turn meanwhile:             %8.1f ms\n", f.studyLongestStep);
}

}  // namespace

int main() {
  Resources::Install(ProgramResources::Table());
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  TestDriver driver;
  QuestionStore store;
  FillStore(store);
  std::mt19937_64 random(2024);
  const std::vector<MadeUpQuestion> questions = MadeUpQuestions(store, random);
  char pattern[] = "/tmp/tavrel-statistics-bench-XXXXXX";
  const fs::path folder = ::mkdtemp(pattern);
  for (size_t answers : {size_t{1000}, size_t{1000000}}) {
    const fs::path file = folder / ("history-" + std::to_string(answers) + ".sqlite3");
    const Clock::time_point start = Clock::now();
    HistoryFile(file.string()).Add(MadeUpAnswers(answers, 365, questions, kNow, random));
    std::printf("(history of %zu answers written in %.0f ms, %.1f MB)\n", answers, MsSince(start),
                static_cast<double>(fs::file_size(file)) / 1e6);
    Print(answers, Measure(ProgramPath::FromNative(file.string()), driver, store),
          answers > 1000 ? 300.0 : 50.0);
  }
  fs::remove_all(folder);
  return 0;
}
