// The answer history at the size of years of play: 100,000 distinct
// questions in kvz/pc.kvz and a history of 1,000,000 answers to them over two
// years, 30 % wrong, written as a version-1 file.
//   0. The upgrade of that file to the current version at the first open for
//      writing (every row copied with its genre's name, the indexes made, one
//      transaction). Goal: <= 5 s.
//   1. Recording one answer (AnswerHistory::Record, WAL, synchronous=NORMAL)
//      on the upgraded file with both its indexes, 5,000 times in a row: p50,
//      p99, max. Goal: p99 <= 1 ms.
//   2. The same inside the quiz: the main window on the test backend draws a
//      question, its read-out and clock timers run for 300 ms of the test
//      clock, and the judging press is timed whole (judging, marking the
//      buttons, the advance, and the row), 2,000 times. Goal: p99 <= 1 ms.
//   3. Review: the missed questions read from the history and set in the
//      store, for each period, median of 9 runs. Goal: <= 200 ms.
// Runs on the offscreen platform unless QT_QPA_PLATFORM names another.
#include <sqlite3.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "app/MainWindow.h"
#include "history/AnswerHistory.h"
#include "history/HistorySchema.h"
#include "history/Period.h"
#include "history/Review.h"
#include "platform/base/ProgramPath.h"
#include "platform/ui/WinApi.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"
#include "store/QuestionIdentity.h"
#include "testing/TestDriver.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kQuestions = 100000;
constexpr int kAnswers = 1000000;
constexpr int64_t kDay = 24 * 3600 * 1000LL;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The CPU time of this thread in ms: what a step costs, without the time the
// system gave to other processes meanwhile.
double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Times steps on the wall clock and in CPU time.
struct Timings {
  std::vector<double> wall, cpu;
  void Time(const std::function<void()>& step) {
    const double cpuStart = ThreadCpuMs();
    const Clock::time_point start = Clock::now();
    step();
    wall.push_back(MsSince(start));
    cpu.push_back(ThreadCpuMs() - cpuStart);
  }
};

struct Figures {
  double p50, p99, max;
};

Figures Percentiles(std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  return {ms[ms.size() / 2], ms[ms.size() * 99 / 100], ms.back()};
}

void PrintFigures(const char* what, const Timings& timings, double goal) {
  const Figures wall = Percentiles(timings.wall), cpu = Percentiles(timings.cpu);
  std::printf("%s\n", what);
  std::printf("  wall ms: p50 %.3f  p99 %.3f  max %.3f   p99 / goal %.2f (goal p99 <= %.0f ms) %s\n",
              wall.p50, wall.p99, wall.max, wall.p99 / goal, goal, wall.p99 <= goal ? "met" : "MISSED");
  std::printf("  CPU ms:  p50 %.3f  p99 %.3f  max %.3f\n", cpu.p50, cpu.p99, cpu.max);
}

// Numbered questions of the five kinds, each line a different question.
std::string QuestionFileBytes() {
  const char* const genres[] = {"アニメ＆ゲーム", "スポーツ", "芸能", "雑学", "学問"};
  std::string file;
  for (int i = 0; i < kQuestions; ++i) {
    const std::string genre = genres[i % 5];
    const std::string text = "第" + std::to_string(i) + "問：日本で一番高い山についての問いに答えなさい。";
    switch (i % 5) {
      case 0:
        file += genre + ",○×," + text + "," + (i % 2 ? "○" : "×") + ",1\r\n";
        break;
      case 1:
        file += genre + ",四択," + text + ",富士山,北岳,奥穂高岳,間ノ岳,0,1\r\n";
        break;
      case 2:
        file += genre + ",連想,赤い\\$\\$\\#丸い\\$\\$\\#" + std::to_string(i) +
                "\\$\\$\\#甘い\\$\\$\\#,りんご,みかん,ぶどう,もも,0,1\r\n";
        break;
      case 3:
        file += genre + ",四文字言葉," + text + ",一石二鳥三日坊主百万,一石二鳥,1\r\n";
        break;
      case 4:
        file += genre + ",順番当て," + text + ",江戸時代,奈良時代,平安時代,鎌倉時代,bcda,1\r\n";
        break;
    }
  }
  return file;
}

struct Question {
  uint64_t identity;
  uint8_t kind, genre;
  std::string genreName;
};

std::vector<Question> QuestionsOf(const QuestionStore& store) {
  std::vector<Question> questions;
  for (QuestionKind kind : kKinds)
    for (const QuestionRecord* r = store.Head(kind); r; r = r->next)
      questions.push_back({QuestionIdentity(*r, store.GenreName(r->genre)),
                           static_cast<uint8_t>(KindNumber(r->kind)), r->genre, store.GenreName(r->genre)});
  return questions;
}

// The history of two years of play up to `now` as a version-1 file: WAL, the
// table and the index of that version, the rows in one transaction.
void FillHistory(const std::string& native, const std::vector<Question>& questions, int64_t now) {
  sqlite3* db = nullptr;
  sqlite3_open(native.c_str(), &db);
  sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA user_version=1;", nullptr, nullptr, nullptr);
  sqlite3_exec(db, HistorySchema::kCreateVersionOneAnswers, nullptr, nullptr, nullptr);
  sqlite3_exec(db, HistorySchema::kCreateMissedIndex, nullptr, nullptr, nullptr);
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db,
                     "INSERT INTO answers(answered_at, question, kind, genre, correct, answer_ms) "
                     "VALUES(?1, ?2, ?3, ?4, ?5, ?6)",
                     -1, &insert, nullptr);
  std::mt19937_64 random(2024);
  std::vector<int64_t> times(kAnswers);
  for (int64_t& t : times) t = now - static_cast<int64_t>(random() % (730 * kDay));
  std::sort(times.begin(), times.end());  // rows come in time order, as play adds them
  for (int i = 0; i < kAnswers; ++i) {
    const Question& q = questions[random() % questions.size()];
    sqlite3_bind_int64(insert, 1, times[static_cast<size_t>(i)]);
    sqlite3_bind_int64(insert, 2, static_cast<sqlite3_int64>(q.identity));
    sqlite3_bind_int(insert, 3, q.kind);
    sqlite3_bind_int(insert, 4, q.genre);
    sqlite3_bind_int(insert, 5, random() % 10 >= 3);
    sqlite3_bind_int(insert, 6, 1000 + static_cast<int>(random() % 19000));
    sqlite3_step(insert);
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

int64_t CountOf(const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_open("kvz/history.sqlite3", &db);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  const int64_t count = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return count;
}

// The open that upgrades, timed whole: the store's identities taken, the rows
// copied, the indexes made and the transaction committed.
void BenchUpgrade(const QuestionStore& store) {
  constexpr double kGoalMs = 5000;
  AnswerHistory history;
  const double cpuStart = ThreadCpuMs();
  const Clock::time_point start = Clock::now();
  if (!history.Open(HistorySchema::kFile, store).Ok()) std::abort();
  const double wall = MsSince(start), cpu = ThreadCpuMs() - cpuStart;
  history.Close();
  const int64_t rows = CountOf("SELECT count(*) FROM answers");
  const int64_t named = CountOf("SELECT count(genre_name) FROM answers");
  if (rows != kAnswers || CountOf("PRAGMA user_version") != HistorySchema::kVersion) std::abort();
  std::printf("0. upgrade of a version-1 file of 1,000,000 answers at the first open for writing\n");
  std::printf(
      "  wall %.0f ms (CPU %.0f ms)   ratio to goal %.2f (goal <= %.0f ms) %s; %lld rows, %lld named\n", wall,
      cpu, wall / kGoalMs, kGoalMs, wall <= kGoalMs ? "met" : "MISSED", static_cast<long long>(rows),
      static_cast<long long>(named));
}

void BenchRecord(const QuestionStore& store, const std::vector<Question>& questions, int64_t now) {
  AnswerHistory history;
  if (!history.Open(HistorySchema::kFile, store).Ok()) std::abort();
  Timings timings;
  for (int i = 0; i < 5000; ++i) {
    const Question& q = questions[static_cast<size_t>(i * 7919) % questions.size()];
    timings.Time([&] {
      if (!history
               .Record({now + i, q.identity, q.kind, q.genreName, i % 3 == 0, 4321, i % 40, 40, i % 50 == 0})
               .Ok())
        std::abort();
    });
  }
  PrintFigures("1. AnswerHistory::Record on the upgraded history of 1,000,000 answers, 5,000 records",
               timings, 1);
}

// Presses that lead to the judgement of the question on show; the last judges.
std::vector<int> Presses(const Quiz& quiz) {
  switch (quiz.Current().kind) {
    case QuestionKind::FourCharWord:
      return {IDC_SMALL0, IDC_SMALL0 + 1, IDC_SMALL0 + 2, IDC_SMALL0 + 3};
    case QuestionKind::Ordering:
      return {IDC_ANSWER0, IDC_ANSWER0 + 1, IDC_ANSWER0 + 2, IDC_ANSWER0 + 3};
    case QuestionKind::TrueFalse:
    case QuestionKind::FourChoice:
    case QuestionKind::Association:
      return {IDC_ANSWER0 + quiz.FindAnswerButton()};
  }
  return {};
}

// The wall clock goes on from the history's last answer, as in play: rows
// then go to the end of the table and of its index.
void BenchJudgingPress(const fs::path& folder, int64_t now) {
  TestDriver driver;
  driver.SetWallClock(now + kDay);
  MainWindow window(SettingsFile(ProgramPath::FromNative((folder / "TAVREL.ini").string())));
  if (!driver.Open(window)) std::abort();
  Timings timings;
  for (int i = 0; i < 2000; ++i) {
    driver.Click(window, IDC_NEXT_QUESTION);
    driver.Advance(300);  // the read-out and the clock run meanwhile
    const std::vector<int> presses = Presses(window.CurrentQuiz());
    for (size_t k = 0; k + 1 < presses.size(); ++k) driver.Click(window, presses[k]);
    timings.Time([&] { driver.Click(window, presses.back()); });
  }
  if (!driver.MessageBoxes().empty()) std::abort();  // the history was not kept
  PrintFigures("2. the judging press in the main window (quiz timers running), with its row, 2,000 questions",
               timings, 1);
}

void BenchReview(QuestionStore& store, int64_t now) {
  AnswerHistory history;
  if (!history.Open(HistorySchema::kFile, store).Ok()) std::abort();
  const struct {
    const char* name;
    Period period;
  } periods[] = {{"today", Period::Today},
                 {"last 7 days", Period::Last7Days},
                 {"last 30 days", Period::Last30Days},
                 {"all", Period::All}};
  std::printf("3. review of 100,000 questions on 1,000,000 answers (median of 9; read + set)\n");
  for (const auto& p : periods) {
    std::vector<double> ms, readMs;
    ReviewCount count;
    for (int run = 0; run < 9; ++run) {
      for (QuestionKind kind : kKinds)
        for (QuestionRecord* r = store.Head(kind); r; r = r->next) r->askFlag = 0;
      store.RecountAskable();
      const Clock::time_point start = Clock::now();
      std::vector<uint64_t> missed;
      if (!history.MissedSince(PeriodStart(p.period, now), missed).Ok()) std::abort();
      readMs.push_back(MsSince(start));
      count = MarkForReview(store, missed);
      ms.push_back(MsSince(start));
    }
    const double median = Percentiles(ms).p50;
    std::printf("  %-12s %6d set: %7.1f ms (read %6.1f ms)   ratio to goal %.2f (goal <= 200 ms) %s\n",
                p.name, count.set, median, Percentiles(readMs).p50, median / 200,
                median <= 200 ? "met" : "MISSED");
  }
}

}  // namespace

int main() {
  Resources::Install(ProgramResources::Table());
  setenv("QT_QPA_PLATFORM", "offscreen", 0);  // unless the caller names another
  const fs::path folder = fs::temp_directory_path() / ("tavrel-history-" + std::to_string(::getpid()));
  fs::create_directories(folder / "kvz");
  std::ofstream(folder / "kvz" / "pc.kvz", std::ios::binary) << QuestionFileBytes();
  std::ofstream(folder / "TAVREL.ini", std::ios::binary)
      << "[TAVREL]\r\nCharSpeed=100\r\nNextDelay=1000\r\nSound=0\r\nCorrect=0\r\n";
  fs::current_path(folder);
  double load = 0;
  std::ifstream("/proc/loadavg") >> load;
  std::printf("load average of the machine at the start: %.2f\n", load);

  QuestionStore store;
  QuestionFile file;
  file.Load(store);
  const std::vector<Question> questions = QuestionsOf(store);
  const int64_t now = WallClockMillis();
  const Clock::time_point filling = Clock::now();
  FillHistory("kvz/history.sqlite3", questions, now);
  std::printf("%zu questions, %d answers written in %.1f s; kvz/history.sqlite3 %.1f MB\n", questions.size(),
              kAnswers, MsSince(filling) / 1000, fs::file_size(folder / "kvz" / "history.sqlite3") / 1e6);

  BenchUpgrade(store);
  BenchRecord(store, questions, now);
  BenchJudgingPress(folder, now);
  BenchReview(store, now);
  fs::current_path(fs::temp_directory_path());
  fs::remove_all(folder);
  return 0;
}
