// The figures of learning: which reviews were due and how many of them were
// right, the buzz point by kind, by genre and by local week with the answers
// that do not count left out, and the set's questions by stage and due day,
// questions outside the set left out.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "history/LocalCalendar.h"
#include "statistics/StudyFigures.h"
#include "store/QuestionKind.h"
#include "tests/support/TimeZone.h"

namespace {

constexpr int64_t kHour = 3600 * 1000;
constexpr int64_t kDay = 24 * kHour;
constexpr int64_t kJune15 = 1718377200000;  // 2024-06-15 00:00 in Tokyo, a Saturday
constexpr int64_t kNow = kJune15 + 12 * kHour;
constexpr double kMsPerDay = 86400000.0;

ReviewHistory OneQuestion(const std::vector<std::pair<double, Grade>>& reviews) {
  std::vector<uint64_t> ids;
  std::vector<Review> graded;
  for (const auto& [at, grade] : reviews) {
    ids.push_back(1);
    graded.push_back({at, static_cast<int32_t>(std::floor(at)), grade});
  }
  return GroupReviews(ids, graded);
}

// With the defaults, the chance of recall a day after a first Good is 0.947;
// five days after it, 0.839 (both from the model's R formula).
TEST(DueReviews, AnAnswerIsDueWhenRecallBeforeItWasBelowTheTarget) {
  const struct {
    const char* name;
    std::vector<std::pair<double, Grade>> reviews;
    double target;
    DueReviews expected;
  } cases[] = {
      {"a_first_answer_never", {{95, Grade::Good}}, 0.9, {0, 0}},
      {"recall_still_above_the_target", {{100, Grade::Good}, {101, Grade::Good}}, 0.9, {0, 0}},
      {"a_higher_target_makes_it_due", {{100, Grade::Good}, {101, Grade::Good}}, 0.95, {1, 1}},
      {"due_and_right", {{100, Grade::Good}, {105, Grade::Hard}}, 0.9, {1, 1}},
      {"due_and_wrong", {{100, Grade::Good}, {105, Grade::Again}}, 0.9, {1, 0}},
      {"before_the_period", {{60, Grade::Good}, {65, Grade::Good}, {66, Grade::Good}}, 0.9, {0, 0}},
      {"replayed_from_before_the_period", {{60, Grade::Good}, {95, Grade::Good}}, 0.9, {1, 1}},
  };
  const MemoryModel model;
  for (const auto& c : cases) {
    const DueReviews due = StudyStatistics::DueReviewsSince(OneQuestion(c.reviews), model, c.target, 90);
    EXPECT_EQ(due.reviews, c.expected.reviews) << c.name;
    EXPECT_EQ(due.right, c.expected.right) << c.name;
  }
}

MeasuredAnswer Right(int64_t atMs, uint64_t question, QuestionKind kind, int32_t revealed, int32_t text) {
  MeasuredAnswer answer;
  answer.at = atMs / kMsPerDay;
  answer.question = question;
  answer.kind = static_cast<uint8_t>(KindNumber(kind));
  answer.correct = true;
  answer.answerMs = 3000;
  answer.revealedChars = revealed;
  answer.textChars = text;
  return answer;
}

MeasuredAnswer Changed(MeasuredAnswer answer, bool correct, bool interrupted) {
  answer.correct = correct;
  answer.interrupted = interrupted;
  return answer;
}

class BuzzTest : public ::testing::Test {
 protected:
  TimeZone m_zone{"Asia/Tokyo"};
  // Questions 1 (genre 3) and 2 (genre 0) are in the set; 9 is not.
  const std::vector<SetQuestion> m_set = {{1, 3}, {2, 0}};
};

TEST_F(BuzzTest, MediansByKindGenreAndWeekOfTheRightAnswersThatCount) {
  constexpr int64_t kMonday = kJune15 - 5 * kDay;
  const std::vector<MeasuredAnswer> answers = {
      Right(kJune15 - 18 * kDay, 1, QuestionKind::TrueFalse, 10, 40),   // week of May 27: 0.25
      Right(kMonday - 1, 2, QuestionKind::FourChoice, 5, 10),           // Sunday, week of June 3: 0.5
      Right(kMonday, 1, QuestionKind::TrueFalse, 30, 40),               // this week: 0.75
      Right(kJune15 + kHour, 1, QuestionKind::TrueFalse, 20, 40),       // 0.5
      Right(kJune15 + 2 * kHour, 2, QuestionKind::FourChoice, 10, 10),  // 1
      Right(kJune15 + 3 * kHour, 9, QuestionKind::Ordering, 12, 10),    // more than the text: 1
      // None of these count.
      Changed(Right(kJune15 + 4 * kHour, 1, QuestionKind::TrueFalse, 1, 40), false, false),
      Changed(Right(kJune15 + 5 * kHour, 2, QuestionKind::FourChoice, 0, 10), true, true),
      Right(kJune15 + 6 * kHour, 1, QuestionKind::TrueFalse, MeasuredAnswer::kUnknownBuzz, 40),
      Right(kJune15 + 7 * kHour, 2, QuestionKind::FourChoice, 0, 0),
  };
  const BuzzFigures buzz = StudyStatistics::BuzzOf(answers, m_set, kNow);
  EXPECT_EQ(buzz.answers, 6);
  ASSERT_EQ(buzz.byKind.size(), static_cast<size_t>(kKindCount));
  const struct {
    QuestionKind kind;
    int64_t answers;
    double median;
  } kinds[] = {{QuestionKind::TrueFalse, 3, 0.5},
               {QuestionKind::FourChoice, 2, 0.75},  // the mean of the two middle ones
               {QuestionKind::Association, 0, 0},
               {QuestionKind::Ordering, 1, 1}};
  for (const auto& k : kinds) {
    const BuzzGroup& group = buzz.byKind[static_cast<size_t>(KindNumber(k.kind))];
    EXPECT_EQ(group.answers, k.answers) << KindNumber(k.kind);
    EXPECT_DOUBLE_EQ(group.medianShare, k.median) << KindNumber(k.kind);
  }
  ASSERT_EQ(buzz.byGenre.size(), 2u);  // question 9 is in no genre of the set
  EXPECT_EQ(buzz.byGenre[0].key, 0);
  EXPECT_EQ(buzz.byGenre[0].answers, 2);
  EXPECT_DOUBLE_EQ(buzz.byGenre[0].medianShare, 0.75);
  EXPECT_EQ(buzz.byGenre[1].key, 3);
  EXPECT_EQ(buzz.byGenre[1].answers, 3);
  EXPECT_DOUBLE_EQ(buzz.byGenre[1].medianShare, 0.5);
  ASSERT_EQ(buzz.byWeek.size(), 3u);  // from the first answer's week to this one
  const int64_t weeks[] = {kMonday - 14 * kDay, kMonday - 7 * kDay, kMonday};
  const double medians[] = {0.25, 0.5, 0.875};
  for (size_t w = 0; w < 3; ++w) {
    EXPECT_EQ(buzz.byWeek[w].key, weeks[w]) << w;
    EXPECT_DOUBLE_EQ(buzz.byWeek[w].medianShare, medians[w]) << w;
  }
}

TEST_F(BuzzTest, NoneKnownAndALongHistory) {
  const std::vector<MeasuredAnswer> unknown = {
      Right(kJune15, 1, QuestionKind::TrueFalse, MeasuredAnswer::kUnknownBuzz, 40)};
  const BuzzFigures none = StudyStatistics::BuzzOf(unknown, m_set, kNow);
  EXPECT_EQ(none.answers, 0);
  EXPECT_TRUE(none.byGenre.empty());
  EXPECT_TRUE(none.byWeek.empty());
  const std::vector<MeasuredAnswer> long_ago = {
      Right(kJune15 - 300 * kDay, 1, QuestionKind::TrueFalse, 10, 40),
      Right(kJune15, 1, QuestionKind::TrueFalse, 20, 40)};
  const BuzzFigures charted = StudyStatistics::BuzzOf(long_ago, m_set, kNow);
  ASSERT_EQ(charted.byWeek.size(), static_cast<size_t>(StudyStatistics::kBuzzWeeks));
  EXPECT_EQ(charted.byWeek.front().answers, 0);  // the old answer lies before the charted weeks
  EXPECT_EQ(charted.byWeek.back().answers, 1);
  EXPECT_EQ(charted.byKind[0].answers, 2);
}

MeasuredAnswer Answered(int64_t atMs, uint64_t question, bool correct) {
  return Changed(Right(atMs, question, QuestionKind::TrueFalse, MeasuredAnswer::kUnknownBuzz, 10), correct,
                 false);
}

// Question 1 learnt (right twice), 2 missed an hour ago, 3 never answered and
// in the set twice; 9, outside the set, missed twice.
TEST_F(BuzzTest, StagesAndDueDaysCountTheSetsQuestionsAndDueReviewsEveryAnswer) {
  const std::vector<MeasuredAnswer> answers = {
      Answered(kNow - 20 * kDay, 9, false), Answered(kNow - 10 * kDay, 1, true),
      Answered(kNow - 5 * kDay, 1, true),   Answered(kNow - kHour, 9, false),
      Answered(kNow - kHour, 2, false),
  };
  const ReviewHistory reviews = GradeHistory(answers, LocalDayAt);
  const MemoryModel model;
  const std::vector<SetQuestion> set = {{1, 3}, {2, 0}, {3, 0}, {3, 0}};
  const StudyFigures figures = StudyStatistics::Compute(answers, reviews, model, 0.9, set, kNow);
  const MemoryState learnt = model.Replay(reviews.Begin(0), reviews.End(0));
  ASSERT_LT(learnt.stability, kKnownStabilityDays);
  ASSERT_GT(model.DueAt(learnt, 0.9), kNow / kMsPerDay + 1);  // due after today, within the forecast
  ASSERT_LT(model.DueAt(learnt, 0.9), kNow / kMsPerDay + kForecastDays - 1);
  EXPECT_EQ(figures.byStage, (std::array<int64_t, 4>{2, 1, 0, 1}));  // new, learning, known, forgotten
  EXPECT_EQ(figures.duePerDay[0], 1);  // question 2; 9 is no question of the set
  int due = 0;
  for (int count : figures.duePerDay) due += count;
  EXPECT_EQ(due, 2);
  // Question 1 five days after its first answer, and 9 twenty days after its.
  EXPECT_EQ(figures.dueReviews.reviews, 2);
  EXPECT_EQ(figures.dueReviews.right, 1);
}

}  // namespace
