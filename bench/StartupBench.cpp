// Start-up to the first shown main window, with 100,000 questions in
// kvz/pc.kvz and with an empty question file, side by side; and with the
// 100,000 questions, 忘れる前にもう一度出題する on and a history of 1,000,000
// answers over them, which the window plans from at the start. Each start runs
// in a fresh process (toolkit start-up included, on the offscreen platform),
// in the program's order: the toolkit starts, then the main window is created
// and starts reading the questions while it builds. On the offscreen platform unless
// QT_QPA_PLATFORM names another (xcb under xvfb-run shows a real window).
// Goal: the start with 100,000 questions within 1.3 x the empty one.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "app/MainWindow.h"
#include "platform/base/ProgramPath.h"
#include "res/ProgramResources.h"
#include "store/QuestionFileReader.h"
#include "testing/TestDriver.h"
#include "tests/support/HistoryFile.h"
#include "tests/support/MadeUpHistory.h"

namespace {

namespace fs = std::filesystem;

constexpr int kQuestions = 100000;
constexpr int kStarts = 11;
constexpr size_t kAnswers = 1000000;
constexpr int64_t kNow = 1718452800000;  // 2024-06-15 12:00 UTC

// The sample set's five kinds, repeated: about 100 bytes a line.
std::string QuestionFileBytes() {
  const char* const lines[] = {
      "雑学,○×,富士山の高さは3776メートルである。正しいかどうか答えなさい。,○,1\r\n",
      "学問,四択,日本で一番長い川はどれでしょう？次の中から選びなさい。,信濃川,利根川,石狩川,北上川,0,1\r\n",
      "雑学,連想,赤い\\$\\$\\#丸い\\$\\$\\#甘い\\$\\$\\#木になる\\$\\$\\#,りんご,みかん,ぶどう,もも,0,1\r\n",
      "学問,四文字言葉,一度に二つの利益を得ることを何という？,一石二鳥三日坊主百万,一石二鳥,1\r\n",
      "学問,順番当て,古い時代から順に並べなさい。,江戸時代,奈良時代,平安時代,鎌倉時代,bcda,1\r\n",
  };
  std::string file;
  for (int i = 0; i < kQuestions; ++i) file += lines[i % 5];
  return file;
}

// Milliseconds in a fresh process from the toolkit's start to the main
// window shown, in `folder`.
double StartInChild(const fs::path& folder) {
  int fds[2];
  if (::pipe(fds) != 0) std::abort();
  const pid_t child = ::fork();
  if (child == 0) {
    if (!std::freopen("/dev/null", "w", stderr)) std::abort();  // the toolkit's notes about offscreen
    fs::current_path(folder);
    const auto start = std::chrono::steady_clock::now();
    TestDriver driver;  // starts the toolkit
    MainWindow window(SettingsFile(ProgramPath::FromNative((folder / "TAVREL.ini").string())));
    window.StartReading();
    driver.SetWallClock(kNow);
    if (!driver.Open(window)) std::abort();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (::write(fds[1], &ms, sizeof ms) != sizeof ms) std::abort();
    ::_exit(0);
  }
  double ms = 0;
  if (::read(fds[0], &ms, sizeof ms) != sizeof ms) std::abort();
  ::waitpid(child, nullptr, 0);
  ::close(fds[0]);
  ::close(fds[1]);
  return ms;
}

double MedianStart(const fs::path& folder) {
  std::vector<double> starts;
  for (int i = 0; i < kStarts; ++i) starts.push_back(StartInChild(folder));
  std::sort(starts.begin(), starts.end());
  return starts[starts.size() / 2];
}

// A history of kAnswers answers over the questions of `folder`'s question
// file, and the settings that plan from it at the start.
void WriteHistory(const fs::path& folder) {
  const fs::path previous = fs::current_path();
  fs::current_path(folder);
  QuestionStore store;
  QuestionFileReader(store).LoadQuestionFile();
  fs::current_path(previous);
  std::mt19937_64 random(20240615);
  HistoryFile((folder / "kvz" / "history.sqlite3").string())
      .Add(MadeUpAnswers(kAnswers, 365, MadeUpQuestions(store, random), kNow, random));
  std::ofstream(folder / "TAVREL.ini", std::ios::binary) << "[TAVREL]\r\nAskBeforeForgetting=1\r\n";
}

}  // namespace

int main() {
  Resources::Install(ProgramResources::Table());
  setenv("QT_QPA_PLATFORM", "offscreen", 0);  // unless the caller names another
  const fs::path base = fs::temp_directory_path() / ("tavrel-start-" + std::to_string(::getpid()));
  for (const char* name : {"full", "empty", "due"}) fs::create_directories(base / name / "kvz");
  const std::string questions = QuestionFileBytes();
  for (const char* name : {"full", "due"})
    std::ofstream(base / name / "kvz" / "pc.kvz", std::ios::binary) << questions;
  std::ofstream(base / "empty" / "kvz" / "pc.kvz", std::ios::binary);
  WriteHistory(base / "due");

  const double empty = MedianStart(base / "empty");
  const double full = MedianStart(base / "full");
  const double due = MedianStart(base / "due");
  std::printf("start-up to the shown main window, median of %d fresh processes:\n", kStarts);
  std::printf("  empty question file:        %8.2f ms\n", empty);
  std::printf("  100,000 questions (%4.1f MB): %8.2f ms\n",
              fs::file_size(base / "full" / "kvz" / "pc.kvz") / 1e6, full);
  std::printf("  ratio %.2f (goal <= 1.3) %s\n", full / empty, full / empty <= 1.3 ? "met" : "MISSED");
  std::printf("  the same with due flags on (AskBeforeForgetting=1), %zu answers in the history (%.0f MB):\n",
              kAnswers, fs::file_size(base / "due" / "kvz" / "history.sqlite3") / 1e6);
  std::printf("                              %8.2f ms, ratio %.2f to the empty start, %.2f to the 100,000\n",
              due, due / empty, due / full);
  fs::remove_all(base);
  return 0;
}
