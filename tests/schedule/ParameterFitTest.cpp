// The fit: its gradient against finite differences, the history it needs,
// the fit on a simulated player whose parameters are known, and the fit on
// its worker thread with progress and cancellation.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

#include "schedule/ParameterFit.h"
#include "tests/support/SimulatedPlayer.h"

namespace {

// A player unlike the defaults: faster forgetting (w20), other first
// stabilities, a stronger Hard penalty and Easy bonus.
constexpr Parameters kPlayer = {0.5, 1.8, 4.0,  12.0, 5.5, 0.6, 2.0, 0.01, 1.5, 0.25, 1.0,
                                2.0, 0.1, 0.35, 1.2,  0.4, 2.5, 0.4, 0.3,  0.1, 0.35};

// 1,500 questions over 200 days: about 10,000 answers.
const ReviewHistory& Simulated() {
  // Built once per test process and shared by every test below; the fixed seed 42 makes the
  // simulated history the same on each run.
  static const ReviewHistory history = SimulatePlayer(kPlayer, 1500, 200, 42);
  return history;
}

// The fit of Simulated() on the calling thread, once for every test that needs it.
const FitResult& SimulatedFit() {
  static const FitResult result = [] {
    // The flag is never set, so this fit always runs to its end.
    std::atomic<bool> cancel{false};
    return FitParameters(Simulated(), cancel, nullptr);
  }();
  return result;
}

std::vector<uint32_t> HeldOutQuestions(const ReviewHistory& history) {
  // Indices into history.questions, in ascending order, of the questions whose identity IsHeldOut
  // selects.
  std::vector<uint32_t> held;
  for (size_t q = 0; q < history.QuestionCount(); ++q)
    if (IsHeldOut(history.questions[q])) held.push_back(static_cast<uint32_t>(q));
  return held;
}

TEST(ParameterFit, GradientEqualsFiniteDifferences) {
  const ReviewHistory& history = Simulated();
  const std::vector<uint32_t> held = HeldOutQuestions(history);
  const auto mean = [&](const Parameters& w) { return MeanLoss(history, w, held.data(), held.size(), 2); };
  // The mean loss over the held-out questions must match LogLoss with its flag set to true, so
  // both look at the same answers.
  const LossGradient at = mean(kPlayer);
  EXPECT_NEAR(at.loss, LogLoss(history, kPlayer, true), 1e-12);
  for (int i = 0; i < kParameterCount; ++i) {
    // A central difference with a step scaled to the parameter: w3 = 12 gives h = 1.2e-5, while w0
    // = 0.5 keeps h = 1e-6. The tolerance is 1e-6 absolute plus 1e-4 relative.
    const double h = 1e-6 * std::max(1.0, kPlayer[i]);
    Parameters up = kPlayer, down = kPlayer;
    up[i] += h;
    down[i] -= h;
    const double difference = (mean(up).loss - mean(down).loss) / (2 * h);
    EXPECT_NEAR(at.gradient[i], difference, 1e-6 + 1e-4 * std::abs(difference)) << "w" << i;
  }
}

TEST(ParameterFit, NeedsAThousandAnswersOnAHundredQuestions) {
  const auto fit = [](int questions, int answersEach) {
    std::vector<uint64_t> ids;
    std::vector<Review> reviews;
    for (int q = 0; q < questions; ++q)
      for (int n = 0; n < answersEach; ++n) {
        ids.push_back(q + 1);
        // Answers three days apart, with answers 0, 4, 8 and so on graded Again and the rest Good;
        // identities start at 1.
        reviews.push_back({kSimulationStart + 3.0 * n, 19000 + 3 * n, n % 4 ? Grade::Good : Grade::Again});
      }
    std::atomic<bool> cancel{false};
    return FitParameters(GroupReviews(ids, reviews), cancel, nullptr).outcome;
  };
  // Both limits apply: 99 questions fail on the question count despite 1,980 answers, and 900
  // answers fail on the answer count despite 100 questions.
  EXPECT_EQ(fit(99, 20), FitResult::TooFewAnswers);  // 1,980 answers on 99 questions
  EXPECT_EQ(fit(100, 9), FitResult::TooFewAnswers);  // 900 answers on 100 questions
  EXPECT_EQ(fit(100, 10), FitResult::Fitted);        // 1,000 on 100
}

TEST(ParameterFit, HoldsOutAFifthOfTheQuestionsByIdentity) {
  int held = 0;
  for (uint64_t id = 1; id <= 10000; ++id) held += IsHeldOut(id);
  // With a fifth held out, the expectation is 2,000 of 10,000. The standard deviation is
  // sqrt(10000 · 0.2 · 0.8) = 40, so 120 allows three of them.
  EXPECT_NEAR(held, 2000, 120);
  EXPECT_EQ(IsHeldOut(12345), IsHeldOut(12345));
}

TEST(ParameterFit, FindsTheSimulatedPlayersParameters) {
  const ReviewHistory& history = Simulated();
  const FitResult& result = SimulatedFit();
  ASSERT_EQ(result.outcome, FitResult::Fitted);
  const double trueLoss = LogLoss(history, kPlayer, true);
  // The fitted loss may exceed the loss at the true parameters by at most 2 %.
  EXPECT_LE(result.fittedLoss, trueLoss * 1.02);
  EXPECT_LT(result.fittedLoss, result.defaultLoss);
  EXPECT_TRUE(result.FittedWins());
  EXPECT_EQ(result.defaultLoss, LogLoss(history, kDefaultParameters, true));
  // One answer per question falls in neither count.
  EXPECT_EQ(result.trainingReviews + result.heldOutReviews, history.reviews.size() - history.QuestionCount());
}

TEST(ParameterFit, OnItsThreadWithProgressAndTheSameResult) {
  const ReviewHistory& history = Simulated();
  std::vector<double> shares;
  ParameterFit fit;
  fit.Start(history, [&](double share) { shares.push_back(share); });
  const FitResult result = fit.Wait();
  EXPECT_TRUE(fit.Finished());
  // The fit on its thread reaches exactly the parameters of the fit on the calling thread.
  EXPECT_EQ(result.parameters, SimulatedFit().parameters);
  ASSERT_FALSE(shares.empty());
  EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
  EXPECT_DOUBLE_EQ(shares.back(), 1.0);
}

TEST(ParameterFit, CancelledFitStopsAndSaysSo) {
  ParameterFit fit;
  std::atomic<int> calls{0};
  fit.Start(Simulated(), [&](double) {
    // Cancelling from inside the tenth progress call must leave exactly ten calls, so no progress
    // is reported after Cancel.
    if (++calls == 10) fit.Cancel();
  });
  const FitResult result = fit.Wait();
  EXPECT_EQ(result.outcome, FitResult::Cancelled);
  EXPECT_EQ(calls, 10);
  EXPECT_FALSE(result.FittedWins());
}

}  // namespace
