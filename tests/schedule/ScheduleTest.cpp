// From measured answers to what is due: local days found with few calls of
// the day function, answers graded and grouped by question in time order,
// each question's due flag and stage, and the due questions per local day
// across day boundaries in zones east and west of UTC and across a change of
// summer time.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "schedule/Schedule.h"
#include "tests/support/LocalDay.h"
#include "tests/support/TimeZone.h"

namespace {

constexpr double kHour = 1.0 / 24;
// 2024-06-15 00:00 UTC, in days since the epoch.
constexpr double kJune15 = 19889;

int32_t UtcDay(double at) { return static_cast<int32_t>(std::floor(at)); }

TEST(LocalDays, SameAsOneCallEachWithFewCalls) {
  std::mt19937_64 random(3);
  std::vector<double> times;
  double at = kJune15;
  for (int n = 0; n < 20000; ++n) times.push_back(at += (random() % 100) / 1440.0);  // about 700 days
  int calls = 0;
  const std::vector<int32_t> days = LocalDaysOf(times, [&](double t) {
    ++calls;
    return UtcDay(t + 9 * kHour);
  });
  ASSERT_EQ(days.size(), times.size());
  for (size_t i = 0; i < times.size(); ++i) ASSERT_EQ(days[i], UtcDay(times[i] + 9 * kHour)) << i;
  EXPECT_LT(calls, 20000 / 2);
  EXPECT_TRUE(LocalDaysOf({}, UtcDay).empty());
}

MeasuredAnswer Answer(double at, uint64_t question, bool correct) {
  MeasuredAnswer a;
  a.at = at;
  a.question = question;
  a.correct = correct;
  a.answerMs = 2000;
  return a;
}

TEST(GradeHistory, GroupsByQuestionInTimeOrderWithGradesAndDays) {
  // Out of time order, as rows written around a clock change may come.
  const std::vector<MeasuredAnswer> answers = {
      Answer(kJune15 + 2.5, 7, true),  Answer(kJune15 + 0.5, 9, false), Answer(kJune15 + 0.4, 7, false),
      Answer(kJune15 + 0.98, 9, true), Answer(kJune15 + 3.1, 9, true),
  };
  const ReviewHistory history = GradeHistory(answers, UtcDay);
  ASSERT_EQ(history.questions, (std::vector<uint64_t>{7, 9}));
  ASSERT_EQ(history.starts, (std::vector<uint32_t>{0, 2, 5}));
  const struct {
    double at;
    int32_t day;
    Grade grade;
  } expected[] = {{kJune15 + 0.4, 19889, Grade::Again},
                  {kJune15 + 2.5, 19891, Grade::Good},
                  {kJune15 + 0.5, 19889, Grade::Again},
                  {kJune15 + 0.98, 19889, Grade::Good},
                  {kJune15 + 3.1, 19892, Grade::Good}};
  for (size_t i = 0; i < history.reviews.size(); ++i) {
    EXPECT_EQ(history.reviews[i].at, expected[i].at) << i;
    EXPECT_EQ(history.reviews[i].day, expected[i].day) << i;
    EXPECT_EQ(history.reviews[i].grade, expected[i].grade) << i;
  }
}

struct StageCase {
  const char* name;
  std::vector<Review> reviews;
  double now;
  bool due;
  MemoryStage stage;
};

void PrintTo(const StageCase& c, std::ostream* os) { *os << c.name; }

Review On(double at, Grade grade) { return {at, UtcDay(at), grade}; }

// With the defaults a first Good holds 2.3065 days to 90 %, a first Easy 8.2956.
const StageCase kStageCases[] = {
    {"just_learnt", {On(kJune15, Grade::Good)}, kJune15 + 2, false, MemoryStage::Learning},
    {"due_after_its_stability", {On(kJune15, Grade::Good)}, kJune15 + 2.31, true, MemoryStage::Forgotten},
    {"missed_last_time_not_yet_due",
     {On(kJune15, Grade::Easy), On(kJune15 + 8, Grade::Again)},
     kJune15 + 8.01,
     false,
     MemoryStage::Forgotten},
    {"known_after_long_stability",
     {On(kJune15, Grade::Easy), On(kJune15 + 9, Grade::Easy)},
     kJune15 + 20,
     false,
     MemoryStage::Known},
};

class Stages : public ::testing::TestWithParam<StageCase> {};

TEST_P(Stages, DueAndStageOfAQuestion) {
  const StageCase& c = GetParam();
  const ReviewHistory history = GroupReviews(std::vector<uint64_t>(c.reviews.size(), 42), c.reviews);
  const Schedule schedule = MakeSchedule(history, MemoryModel(), 0.9, c.now, UtcDay);
  const QuestionSchedule* q = schedule.Find(42);
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->due, c.due);
  EXPECT_EQ(q->stage, c.stage);
  EXPECT_EQ(schedule.dueNow, c.due ? 1 : 0);
  EXPECT_EQ(schedule.Find(41), nullptr);  // never answered: new
}

INSTANTIATE_TEST_SUITE_P(Schedule, Stages, ::testing::ValuesIn(kStageCases),
                         [](const auto& info) { return info.param.name; });

TEST(Schedule, StageRuleInOrder) {
  MemoryState memory;
  EXPECT_EQ(StageOf(memory, 0, 0.9), MemoryStage::New);
  memory.reps = 3;
  memory.stability = 30;
  memory.lastGrade = Grade::Again;
  EXPECT_EQ(StageOf(memory, 0.95, 0.9), MemoryStage::Forgotten);
  memory.lastGrade = Grade::Good;
  EXPECT_EQ(StageOf(memory, 0.89, 0.9), MemoryStage::Forgotten);
  EXPECT_EQ(StageOf(memory, 0.95, 0.9), MemoryStage::Known);
  memory.stability = 20.9;
  EXPECT_EQ(StageOf(memory, 0.95, 0.9), MemoryStage::Learning);
}

// One first Good answer per question; question n falls due 2.3065 days after
// its answer, which is spread over the hours before `now`.
ReviewHistory OneGoodEach(const std::vector<double>& answeredAt, const LocalDayOf& dayOf) {
  std::vector<uint64_t> questions;
  std::vector<Review> reviews;
  for (size_t n = 0; n < answeredAt.size(); ++n) {
    questions.push_back(n + 1);
    reviews.push_back({answeredAt[n], dayOf(answeredAt[n]), Grade::Good});
  }
  return GroupReviews(questions, reviews);
}

constexpr double kGoodStability = 2.3065;

struct ForecastCase {
  const char* name;
  const char* zone;
  double now;
  std::vector<double> dueAt;  // when each question falls due
  std::array<int, 4> firstDays;
  int dueNow;
};

void PrintTo(const ForecastCase& c, std::ostream* os) { *os << c.name; }

// Tokyo is UTC+9 all year; New York UTC-4 in summer, UTC-5 in winter, and
// 2024-11-03 is 25 hours long there.
const ForecastCase kForecastCases[] = {
    {"tokyo_due_around_local_midnight",
     "Asia/Tokyo",
     kJune15 + 3 * kHour,  // 12:00 in Tokyo
     {kJune15 + 2 * kHour, kJune15 + 14.9 * kHour, kJune15 + 15.1 * kHour, kJune15 + 38.9 * kHour,
      kJune15 + 39.1 * kHour},
     {2, 2, 1, 0},
     1},
    {"new_york_due_around_local_midnight",
     "America/New_York",
     kJune15 + 16 * kHour,  // 12:00 in New York
     {kJune15 + 27.9 * kHour, kJune15 + 28.1 * kHour, kJune15 + 51.9 * kHour, kJune15 + 52.1 * kHour},
     {1, 2, 1, 0},
     0},
    // 2024-11-03 (day 20030) runs from 04:00 UTC to 05:00 UTC the next day.
    {"new_york_day_of_25_hours",
     "America/New_York",
     20029 + 16 * kHour,  // 2024-11-02 12:00 in New York (UTC-4)
     {20030 + 4.1 * kHour, 20031 + 4.9 * kHour, 20031 + 5.1 * kHour},
     {0, 2, 1, 0},
     0},
};

class Forecast : public ::testing::TestWithParam<ForecastCase> {};

TEST_P(Forecast, DueQuestionsPerLocalDay) {
  const ForecastCase& c = GetParam();
  const TimeZone zone(c.zone);
  std::vector<double> answeredAt;
  for (double due : c.dueAt) answeredAt.push_back(due - kGoodStability);
  const Schedule schedule =
      MakeSchedule(OneGoodEach(answeredAt, LocalDayInZone), MemoryModel(), 0.9, c.now, LocalDayInZone);
  EXPECT_EQ(schedule.dueNow, c.dueNow);
  for (int day = 0; day < 4; ++day) EXPECT_EQ(schedule.duePerDay[day], c.firstDays[day]) << "day " << day;
  for (int day = 4; day < kForecastDays; ++day) EXPECT_EQ(schedule.duePerDay[day], 0) << "day " << day;
}

INSTANTIATE_TEST_SUITE_P(Schedule, Forecast, ::testing::ValuesIn(kForecastCases),
                         [](const auto& info) { return info.param.name; });

TEST(Schedule, ForecastEndsWithItsThirtiethDay) {
  // A first Easy answer that holds 29.7 days: due on the 30th day (index 29) or the 31st.
  Parameters parameters = kDefaultParameters;
  parameters[3] = 29.7;
  const ReviewHistory history =
      GroupReviews({1, 2}, {On(kJune15 + 0.2, Grade::Easy), On(kJune15 + 0.4, Grade::Easy)});
  const Schedule schedule = MakeSchedule(history, MemoryModel(parameters), 0.9, kJune15 + 0.5, UtcDay);
  EXPECT_EQ(schedule.duePerDay[kForecastDays - 1], 1);
  int counted = 0;
  for (int n : schedule.duePerDay) counted += n;
  EXPECT_EQ(counted, 1);
}

}  // namespace
