/*
 * Simulates reviews question by question. Each question gets an identity from its index and a
 * first meeting in the first three quarters of the run. A loop answers it with the model's recall,
 * updates the state and picks the next time. Every review goes into parallel vectors of identities
 * and reviews, which GroupReviews then groups.
 */
#include "tests/support/SimulatedPlayer.h"

#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr double kMinute = 1.0 / 1440;

Grade RightGrade(std::mt19937_64& random) {
  const double u = std::uniform_real_distribution<double>(0, 1)(random);
  // The split is 15% Hard, 70% Good and 15% Easy.
  return u < 0.15 ? Grade::Hard : u < 0.85 ? Grade::Good : Grade::Easy;
}

}  // namespace

ReviewHistory SimulatePlayer(const Parameters& truth, int questions, int days, uint64_t seed) {
  const MemoryModel model(truth);
  std::mt19937_64 random(seed);
  std::uniform_real_distribution<double> unit(0, 1);
  std::vector<uint64_t> identities;
  std::vector<Review> reviews;
  const double end = kSimulationStart + days;
  for (int n = 0; n < questions; ++n) {
    // Multiplying n+1 by an odd constant modulo 2^64 gives each index a distinct, non-zero
    // identity.
    const uint64_t identity = 0x9e3779b97f4a7c15ull * (n + 1);
    // For example, with days 100 the first day offset is 0 to 74, and the time of day is 0.3 to
    // 0.9 of that day.
    double at = kSimulationStart + std::floor(unit(random) * days * 0.75) + 0.3 + 0.6 * unit(random);
    MemoryState state;
    while (at < end) {
      const bool recalled =
          state.IsNew() ? unit(random) < 0.65 : unit(random) < model.Retrievability(state, at);
      const Review review{at, static_cast<int32_t>(std::floor(at)),
                          recalled ? RightGrade(random) : Grade::Again};
      identities.push_back(identity);
      reviews.push_back(review);
      state = model.Answer(state, review);
      // A miss is retried 5 to 60 minutes later with a chance of 0.6.
      if (!recalled && unit(random) < 0.6)
        at += (5 + 55 * unit(random)) * kMinute;
      else
        at = std::max(model.DueAt(state, 0.9) - at, 0.0) * (0.6 + 1.2 * unit(random)) + at + 10 * kMinute;
    }
  }
  return GroupReviews(identities, reviews);
}
