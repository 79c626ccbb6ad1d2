// The grade table on named cases, then the slow threshold: which answers it
// counts, its percentile, and the one-pass thresholds of a whole history
// against the threshold computed for each answer alone.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "schedule/Grading.h"

namespace {

constexpr uint32_t kSlowAbove = 8000;
constexpr int32_t kUnknown = MeasuredAnswer::kUnknownBuzz;

struct GradeCase {
  const char* name;
  bool correct;
  bool interrupted;
  uint32_t answerMs;
  int32_t revealed;
  int32_t length;
  uint32_t slowAbove;
  Grade grade;
};

void PrintTo(const GradeCase& c, std::ostream* os) { *os << c.name; }

const GradeCase kGradeCases[] = {
    {"wrong", false, false, 3000, 30, 40, kSlowAbove, Grade::Again},
    {"wrong_early_and_fast", false, false, 500, 2, 40, kSlowAbove, Grade::Again},
    {"wrong_interrupted", false, true, 49300, 40, 40, kSlowAbove, Grade::Again},
    {"right", true, false, 3000, 30, 40, kSlowAbove, Grade::Good},
    {"right_slow", true, false, 9000, 30, 40, kSlowAbove, Grade::Hard},
    {"right_at_the_threshold_is_not_slow", true, false, 8000, 30, 40, kSlowAbove, Grade::Good},
    {"right_early", true, false, 3000, 19, 40, kSlowAbove, Grade::Easy},
    {"right_at_half_is_not_early", true, false, 3000, 20, 40, kSlowAbove, Grade::Good},
    {"right_twenty_of_forty_one_is_under_half", true, false, 3000, 20, 41, kSlowAbove, Grade::Easy},
    {"right_early_and_slow_cancel", true, false, 9000, 10, 40, kSlowAbove, Grade::Good},
    {"right_interrupted_slow", true, true, 49300, 40, 40, kSlowAbove, Grade::Good},
    {"right_interrupted_early", true, true, 3000, 5, 40, kSlowAbove, Grade::Good},
    {"right_buzz_unknown", true, false, 3000, kUnknown, 40, kSlowAbove, Grade::Good},
    {"right_buzz_unknown_slow", true, false, 9000, kUnknown, 40, kSlowAbove, Grade::Hard},
    {"right_empty_text", true, false, 3000, 0, 0, kSlowAbove, Grade::Good},
    {"right_no_threshold_yet", true, false, 60000, 30, 40, kNoSlowThreshold, Grade::Good},
    {"right_no_threshold_yet_early", true, false, 60000, 3, 40, kNoSlowThreshold, Grade::Easy},
};

class GradeTable : public ::testing::TestWithParam<GradeCase> {};

TEST_P(GradeTable, GradeFromWhatWasMeasured) {
  const GradeCase& c = GetParam();
  MeasuredAnswer answer;
  answer.correct = c.correct;
  answer.interrupted = c.interrupted;
  answer.answerMs = c.answerMs;
  answer.revealedChars = c.revealed;
  answer.textChars = c.length;
  EXPECT_EQ(GradeOf(answer, c.slowAbove), c.grade);
}

INSTANTIATE_TEST_SUITE_P(Grading, GradeTable, ::testing::ValuesIn(kGradeCases),
                         [](const auto& info) { return info.param.name; });

MeasuredAnswer Timed(double at, uint8_t kind, uint32_t ms, bool correct = true, bool interrupted = false) {
  MeasuredAnswer a;
  a.at = at;
  a.kind = kind;
  a.answerMs = ms;
  a.correct = correct;
  a.interrupted = interrupted;
  return a;
}

// Twenty right answers of kind 1, 1 s to 20 s, one an hour from day 100 on.
std::vector<MeasuredAnswer> TwentyRight() {
  std::vector<MeasuredAnswer> answers;
  for (int n = 1; n <= 20; ++n) answers.push_back(Timed(100 + n / 24.0, 1, n * 1000));
  return answers;
}

TEST(SlowThreshold, EightiethPercentileByNearestRank) {
  std::vector<MeasuredAnswer> answers = TwentyRight();
  EXPECT_EQ(SlowThresholdAt(answers, 1, 102), 16000u);  // the 16th of 20
  answers.push_back(Timed(101, 1, 500));
  EXPECT_EQ(SlowThresholdAt(answers, 1, 102), 16000u);  // the 17th of 21: ceil(16.8)
  for (uint32_t fast : {100, 200, 300, 400}) answers.push_back(Timed(101, 1, fast));
  EXPECT_EQ(SlowThresholdAt(answers, 1, 102), 15000u);  // the 20th of 25
}

TEST(SlowThreshold, CountsOnlyRightUninterruptedAnswersOfTheKindInTheThirtyDaysBefore) {
  std::vector<MeasuredAnswer> answers = TwentyRight();
  const uint32_t full = SlowThresholdAt(answers, 1, 102);
  ASSERT_NE(full, kNoSlowThreshold);
  const double at = 102;
  const struct {
    const char* name;
    MeasuredAnswer extra;
  } ignored[] = {
      {"wrong", Timed(101, 1, 90000, false)},
      {"interrupted", Timed(101, 1, 90000, true, true)},
      {"other_kind", Timed(101, 2, 90000)},
      {"just_over_thirty_days_before", Timed(at - 30.0001, 1, 90000)},
      {"at_the_time_itself", Timed(at, 1, 90000)},
      {"later", Timed(at + 1, 1, 90000)},
  };
  for (const auto& c : ignored) {
    std::vector<MeasuredAnswer> with = answers;
    with.push_back(c.extra);
    EXPECT_EQ(SlowThresholdAt(with, 1, at), full) << c.name;
  }
  // Thirty days back exactly still counts: the threshold moves.
  answers.push_back(Timed(at - 30, 1, 90000));
  answers.push_back(Timed(at - 30, 1, 91000));
  answers.push_back(Timed(at - 30, 1, 92000));
  answers.push_back(Timed(at - 30, 1, 93000));
  answers.push_back(Timed(at - 30, 1, 94000));
  EXPECT_EQ(SlowThresholdAt(answers, 1, at), 20000u);  // the 20th of 25
}

TEST(SlowThreshold, NoneWithFewerThanTwentyAnswers) {
  std::vector<MeasuredAnswer> answers = TwentyRight();
  answers.pop_back();
  EXPECT_EQ(SlowThresholdAt(answers, 1, 102), kNoSlowThreshold);
  EXPECT_EQ(SlowThresholdAt({}, 1, 102), kNoSlowThreshold);
}

TEST(SlowThreshold, OnePassEqualsEachAnswerAlone) {
  // Two months of mixed answers, several at the same instant, in time order.
  std::mt19937_64 random(7);
  std::vector<MeasuredAnswer> answers;
  double at = 500;
  for (int n = 0; n < 3000; ++n) {
    if (random() % 4 != 0) at += (random() % 600) / 1440.0;
    answers.push_back(Timed(at, random() % 3, 500 + random() % 4000, random() % 5 != 0, random() % 9 == 0));
  }
  const std::vector<uint32_t> thresholds = SlowThresholds(answers);
  ASSERT_EQ(thresholds.size(), answers.size());
  int withThreshold = 0;
  for (size_t i = 0; i < answers.size(); ++i) {
    ASSERT_EQ(thresholds[i], SlowThresholdAt(answers, answers[i].kind, answers[i].at)) << "answer " << i;
    withThreshold += thresholds[i] != kNoSlowThreshold;
  }
  EXPECT_GT(withThreshold, 2500);  // the comparison covered thresholds, not only their absence
}

// A kind with tens of thousands of times in its window, over the whole 32 bits
// of a time: a long history sorts them by counting, a short one by comparing.
TEST(SlowThreshold, OnePassEqualsEachAnswerAloneForALongHistory) {
  std::mt19937_64 random(11);
  std::vector<MeasuredAnswer> answers;
  for (int n = 0; n < 40000; ++n)
    answers.push_back(
        Timed(500 + n / 2000.0, 0, static_cast<uint32_t>(random() % 3 ? random() % 70000 : random())));
  const std::vector<uint32_t> thresholds = SlowThresholds(answers);
  for (size_t i = 0; i < answers.size(); i += 997)
    ASSERT_EQ(thresholds[i], SlowThresholdAt(answers, 0, answers[i].at)) << "answer " << i;
}

}  // namespace
