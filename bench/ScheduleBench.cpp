// The schedule at the size of years of play, figures printed with their goals:
//   1. Scheduling: 100,000 questions from 1,000,000 answers over two years
//      (generated here), graded and grouped (GradeHistory, local days of
//      Asia/Tokyo through localtime_r) and scheduled (MakeSchedule); median
//      of 7 runs. Goal: <= 300 ms.
//   2. The fit on about 1,000,000 answers of a simulated player (160,000
//      questions over 200 days), on 2 threads. Goal: <= 30 s.
// Beside each time, the processor time it took in all threads: on a busy
// machine the time alone says more of the machine than of the code.
//   3. The simulated player at 10,000 questions over 200 days: the held-out
//      log loss of the fitted parameters against the true ones (goal: within
//      2 %) and against the defaults (goal: below).
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "bench/ProcessCpu.h"
#include "schedule/ParameterFit.h"
#include "schedule/Schedule.h"
#include "tests/support/LocalDay.h"
#include "tests/support/SimulatedPlayer.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kNow = 19889.5;  // 2024-06-15 12:00 UTC, in days since the epoch
constexpr Parameters kPlayer = {0.5, 1.8, 4.0,  12.0, 5.5, 0.6, 2.0, 0.01, 1.5, 0.25, 1.0,
                                2.0, 0.1, 0.35, 1.2,  0.4, 2.5, 0.4, 0.3,  0.1, 0.35};

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Ten answers a question on average, in time order over two years, 30 % wrong.
std::vector<MeasuredAnswer> TwoYearsOfAnswers() {
  constexpr int kQuestions = 100000, kAnswers = 1000000;
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> unit(0, 1);
  std::vector<MeasuredAnswer> answers(kAnswers);
  for (int n = 0; n < kAnswers; ++n) {
    MeasuredAnswer& a = answers[n];
    a.at = kNow - 730 * unit(random);
    a.question = 0x9e3779b97f4a7c15ull * (1 + (n < kQuestions ? n : random() % kQuestions));
    a.kind = static_cast<uint8_t>(a.question % 5);
    a.correct = unit(random) < 0.7;
    a.interrupted = unit(random) < 0.02;
    a.answerMs = 800 + static_cast<uint32_t>(15000 * unit(random) * unit(random));
    a.textChars = 30 + static_cast<int32_t>(random() % 40);
    a.revealedChars =
        n % 10 ? static_cast<int32_t>(random() % (a.textChars + 1)) : MeasuredAnswer::kUnknownBuzz;
  }
  std::sort(answers.begin(), answers.end(), [](const auto& a, const auto& b) { return a.at < b.at; });
  return answers;
}

void Scheduling() {
  const std::vector<MeasuredAnswer> answers = TwoYearsOfAnswers();
  std::vector<double> graded, scheduled, whole, processor;
  Schedule schedule;
  for (int run = 0; run < 7; ++run) {
    const double cpu = ProcessCpuSeconds();
    const Clock::time_point start = Clock::now();
    const ReviewHistory history = GradeHistory(answers, LocalDayInZone);
    const double grading = MsSince(start);
    schedule = MakeSchedule(history, MemoryModel(), 0.9, kNow, LocalDayInZone);
    whole.push_back(MsSince(start));
    graded.push_back(grading);
    scheduled.push_back(whole.back() - grading);
    processor.push_back((ProcessCpuSeconds() - cpu) * 1000);
  }
  std::printf(
      "1. scheduling %zu questions from %zu answers: %.0f ms (goal <= 300 ms, %.2f of it), processor %.0f "
      "ms\n",
      schedule.questions.size(), answers.size(), Median(whole), Median(whole) / 300, Median(processor));
  std::printf(
      "   grading and grouping %.0f ms, replay and due counts %.0f ms; %d due now, %d more by tomorrow\n",
      Median(graded), Median(scheduled), schedule.dueNow, schedule.duePerDay[0] - schedule.dueNow);
}

void FitOnAMillion() {
  const ReviewHistory history = SimulatePlayer(kPlayer, 160000, 200, 5);
  std::atomic<bool> cancel{false};
  const double cpu = ProcessCpuSeconds();
  const Clock::time_point start = Clock::now();
  const FitResult result = FitParameters(history, cancel, nullptr, 2);
  const double seconds = MsSince(start) / 1000;
  std::printf(
      "2. fit on %zu answers (%zu questions), 2 threads: %.1f s (goal <= 30 s, %.2f of it), processor %.1f "
      "s\n",
      history.reviews.size(), history.QuestionCount(), seconds, seconds / 30, ProcessCpuSeconds() - cpu);
  std::printf("   held-out log loss: true %.5f, defaults %.5f, fitted %.5f\n",
              LogLoss(history, kPlayer, true), result.defaultLoss, result.fittedLoss);
}

void SimulatedPlayerFigures() {
  const ReviewHistory history = SimulatePlayer(kPlayer, 10000, 200, 9);
  std::atomic<bool> cancel{false};
  const FitResult result = FitParameters(history, cancel, nullptr, 2);
  const double trueLoss = LogLoss(history, kPlayer, true);
  std::printf("3. simulated player, 10,000 questions over 200 days (%zu answers), held-out log loss:\n",
              history.reviews.size());
  std::printf("   true %.5f, fitted %.5f: fitted / true = %.4f (goal <= 1.02)\n", trueLoss, result.fittedLoss,
              result.fittedLoss / trueLoss);
  std::printf("   defaults %.5f: fitted / defaults = %.4f (goal < 1), fitted %s\n", result.defaultLoss,
              result.fittedLoss / result.defaultLoss, result.FittedWins() ? "wins" : "loses");
}

}  // namespace

int main() {
  setenv("TZ", "Asia/Tokyo", 1);
  tzset();
  Scheduling();
  FitOnAMillion();
  SimulatedPlayerFigures();
}
