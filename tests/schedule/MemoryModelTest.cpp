// The model's values on a table of answer sequences with the default
// parameters. The expected numbers were computed once, apart from this code,
// by a short Python script written from the published FSRS-6 formulas (plain
// floats), and copied here to ten significant digits.
#include <gtest/gtest.h>

#include <vector>

#include "schedule/MemoryModel.h"

namespace {

constexpr double kDay0 = 20000;  // days since the epoch; answers carry their local day by hand
constexpr double kTolerance = 1e-8;

struct SequenceCase {
  const char* name;
  std::vector<Review> reviews;
  double difficulty;
  double stability;
  int reps;
  int lapses;
  double recallWeekLater;  // R at 7.25 days after the last answer
  double dueAt80;          // days from the last answer until R falls to 0.8
};

void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.name; }

Review At(double day, int32_t localDay, Grade grade) { return {kDay0 + day, 20000 + localDay, grade}; }

const Grade kAgain = Grade::Again, kHard = Grade::Hard, kGood = Grade::Good, kEasy = Grade::Easy;

const SequenceCase kSequences[] = {
    {"first_good", {At(0.4, 0, kGood)}, 2.11810397, 2.3065, 1, 0, 0.8050286871, 7.648261247},
    // D0(Easy) is below 1 with the defaults: clamped.
    {"first_easy", {At(0.4, 0, kEasy)}, 1, 8.2956, 1, 0, 0.9089858114, 27.507876},
    {"first_again", {At(0.4, 0, kAgain)}, 6.4133, 0.212, 1, 0, 0.5791857191, 0.7029834747},
    {"good_then_good",
     {At(0.4, 0, kGood), At(3.4, 3, kGood)},
     2.111214236,
     13.82690369,
     2,
     0,
     0.9380436396,
     45.84945662},
    {"good_then_hard",
     {At(0.4, 0, kGood), At(3.4, 3, kHard)},
     4.752858489,
     9.234870782,
     2,
     0,
     0.9157484688,
     30.62246014},
    {"good_then_easy",
     {At(0.4, 0, kGood), At(3.4, 3, kEasy)},
     1,
     23.88306408,
     2,
     0,
     0.960624973,
     79.19528006},
    {"again_after_a_month",
     {At(0.4, 0, kGood), At(2.4, 2, kGood), At(30.4, 30, kAgain)},
     7.392238132,
     1.74239704,
     3,
     1,
     0.7783356484,
     5.777718516},
    // Same day: short-term stability; a wrong retry is no new lapse.
    {"same_day_again_then_good",
     {At(0.4, 0, kGood), At(0.45, 0, kAgain), At(0.5, 0, kGood)},
     7.382336608,
     0.8281648,
     3,
     0,
     0.7057611635,
     2.746161173},
    // A same-day Good never lowers stability, though the formula alone would.
    {"same_day_good_keeps_stability",
     {At(0.4, 0, kEasy), At(0.45, 0, kGood)},
     1,
     8.2956,
     2,
     0,
     0.9089858114,
     27.507876},
    // Twenty minutes apart across midnight: two days, so a review with t = 0.02.
    {"across_local_midnight",
     {At(0.99, 0, kGood), At(1.01, 1, kGood)},
     2.111214236,
     2.426901939,
     2,
     0,
     0.809781625,
     8.047509236},
    {"three_months",
     {At(0.4, 0, kAgain), At(0.42, 0, kGood), At(1.5, 1, kGood), At(5.3, 5, kHard), At(20.7, 20, kGood),
      At(80.1, 80, kAgain), At(81.2, 81, kEasy)},
     8.902972111,
     4.304747098,
     7,
     1,
     0.8604150962,
     14.27436827},
};

class Sequences : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(Sequences, MatchThePublishedFormulas) {
  const SequenceCase& c = GetParam();
  const MemoryModel model;
  const MemoryState state = model.Replay(c.reviews.data(), c.reviews.data() + c.reviews.size());
  EXPECT_NEAR(state.difficulty, c.difficulty, kTolerance);
  EXPECT_NEAR(state.stability, c.stability, kTolerance);
  EXPECT_EQ(state.reps, c.reps);
  EXPECT_EQ(state.lapses, c.lapses);
  EXPECT_EQ(state.lastReview, c.reviews.back().at);
  EXPECT_NEAR(model.Retrievability(state, state.lastReview + 7.25), c.recallWeekLater, kTolerance);
  // Recall falls to 90 % after exactly S days, by the definition of stability.
  EXPECT_NEAR(model.DueAt(state, 0.9) - state.lastReview, c.stability, kTolerance);
  EXPECT_NEAR(model.DueAt(state, 0.8) - state.lastReview, c.dueAt80, kTolerance);
}

INSTANTIATE_TEST_SUITE_P(MemoryModel, Sequences, ::testing::ValuesIn(kSequences),
                         [](const auto& info) { return info.param.name; });

TEST(MemoryModel, NewQuestionHasNoRecall) {
  const MemoryState fresh;
  EXPECT_TRUE(fresh.IsNew());
  EXPECT_EQ(MemoryModel().Retrievability(fresh, kDay0), 0);
}

}  // namespace
