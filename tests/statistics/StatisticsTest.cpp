// The figures of a small fixed history for each period, by kind and by genre,
// the answer-time buckets, the weakest questions' order and the charted
// buckets; then where local days begin in time zones with and without summer
// time.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "history/LocalCalendar.h"
#include "statistics/Statistics.h"
#include "store/QuestionKind.h"
#include "tests/support/LocalDay.h"
#include "tests/support/TimeZone.h"

namespace {

constexpr int64_t kHour = 3600 * 1000;
constexpr int64_t kDay = 24 * kHour;
// 2024-06-15 00:00 in Tokyo (UTC+9, no summer time).
constexpr int64_t kJune15 = 1718377200000;
constexpr int64_t kNow = kJune15 + 12 * kHour;

Answer A(int64_t at, int64_t question, QuestionKind kind, int genre, bool correct, uint32_t ms) {
  return {at, question, static_cast<uint8_t>(KindNumber(kind)), static_cast<uint8_t>(genre), correct, ms};
}

// Ten answers over a month, appended out of time order as a clock change would leave them.
AnswerLog FixedHistory() {
  const std::vector<Answer> answers = {
      A(kJune15 - 30 * kDay + 10 * kHour, 106, QuestionKind::TrueFalse, 2, false,
        999),  // 30 days back: all time only
      A(kJune15 + 9 * kHour, 101, QuestionKind::TrueFalse, 3, true, 1500),
      A(kJune15 + 9 * kHour + 60000, 102, QuestionKind::FourChoice, 3, false, 4000),
      A(kJune15 + 10 * kHour, 102, QuestionKind::FourChoice, 3, false, 6000),
      A(kJune15 + 11 * kHour + 1800000, 103, QuestionKind::Association, 0, true, 800),
      A(kJune15 - 3 * kDay + 20 * kHour, 101, QuestionKind::TrueFalse, 3, false, 2500),
      A(kJune15 - 3 * kDay + 21 * kHour, 104, QuestionKind::Ordering, 1, true, 12000),
      A(kJune15 - 6 * kDay, 105, QuestionKind::FourCharWord, 7, false, 65000),  // the first instant of 7 days
      A(kJune15 - 6 * kDay - 1, 102, QuestionKind::FourChoice, 3, true, 3000),  // the last instant before it
      A(kJune15 - 29 * kDay + 8 * kHour, 101, QuestionKind::TrueFalse, 3, true, 1000),
  };
  AnswerLog log;
  for (const Answer& answer : answers) log.Append(answer);
  log.SortByTime();
  return log;
}

class StatisticsTest : public ::testing::Test {
 protected:
  TimeZone m_zone{"Asia/Tokyo"};
  AnswerLog m_log = FixedHistory();
};

struct PeriodCase {
  const char* name;
  Period period;
  int64_t answered;
  int64_t correct;
  double medianMs;
  std::array<int64_t, TimeHistogram::kBuckets> times;
  std::vector<int64_t> weakest;  // identities, weakest first: only those missed
};

void PrintTo(const PeriodCase& c, std::ostream* os) { *os << c.name; }

const PeriodCase kPeriodCases[] = {
    {"today", Period::Today, 4, 2, 2750, {1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0}, {102}},
    {"seven_days", Period::Last7Days, 7, 3, 4000, {1, 1, 1, 1, 1, 0, 1, 0, 0, 0, 1}, {102, 105, 101}},
    {"thirty_days", Period::Last30Days, 9, 5, 3000, {1, 2, 1, 2, 1, 0, 1, 0, 0, 0, 1}, {102, 105, 101}},
    {"all_time", Period::All, 10, 5, 2750, {2, 2, 1, 2, 1, 0, 1, 0, 0, 0, 1}, {102, 105, 101, 106}},
};

class PeriodFigures : public StatisticsTest, public ::testing::WithParamInterface<PeriodCase> {};

TEST_P(PeriodFigures, CountShareMedianTimesAndWeakest) {
  const PeriodCase& c = GetParam();
  const Report report = Statistics::Compute(m_log, c.period, kNow);
  EXPECT_EQ(report.total.answered, c.answered);
  EXPECT_EQ(report.total.correct, c.correct);
  EXPECT_DOUBLE_EQ(report.total.ShareRight(), static_cast<double>(c.correct) / c.answered);
  EXPECT_DOUBLE_EQ(report.total.medianMs, c.medianMs);
  EXPECT_EQ(report.times.counts, c.times);
  std::vector<int64_t> weakest, weakestOnCaller;
  for (const WeakQuestion& question : report.weakest) weakest.push_back(question.question);
  EXPECT_EQ(weakest, c.weakest);
  for (const WeakQuestion& question :
       Statistics::Compute(m_log, c.period, kNow, WorkerThreads::CallerOnly).weakest)
    weakestOnCaller.push_back(question.question);
  EXPECT_EQ(weakestOnCaller, c.weakest);
}

INSTANTIATE_TEST_SUITE_P(Statistics, PeriodFigures, ::testing::ValuesIn(kPeriodCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct GroupRow {
  int key;
  int64_t answered;
  int64_t correct;
  double medianMs;
};

std::vector<GroupRow> Rows(const std::vector<GroupFigures>& groups) {
  std::vector<GroupRow> rows;
  for (const GroupFigures& g : groups)
    rows.push_back({g.key, g.figures.answered, g.figures.correct, g.figures.medianMs});
  return rows;
}

bool operator==(const GroupRow& a, const GroupRow& b) {
  return a.key == b.key && a.answered == b.answered && a.correct == b.correct && a.medianMs == b.medianMs;
}

std::ostream& operator<<(std::ostream& os, const GroupRow& r) {
  return os << "{" << r.key << ", " << r.answered << ", " << r.correct << ", " << r.medianMs << "}";
}

// Every kind has a row, answered or not; only the genres answered have one.
TEST_F(StatisticsTest, SevenDaysByKindAndByGenre) {
  const Report report = Statistics::Compute(m_log, Period::Last7Days, kNow);
  const std::vector<GroupRow> kinds = {
      {KindNumber(QuestionKind::TrueFalse), 2, 1, 2000},
      {KindNumber(QuestionKind::FourChoice), 2, 0, 5000},
      {KindNumber(QuestionKind::Association), 1, 1, 800},
      {KindNumber(QuestionKind::FourCharWord), 1, 0, 65000},
      {KindNumber(QuestionKind::Ordering), 1, 1, 12000},
  };
  EXPECT_EQ(Rows(report.byKind), kinds);
  const std::vector<GroupRow> genres = {{0, 1, 1, 800}, {1, 1, 1, 12000}, {3, 4, 1, 3250}, {7, 1, 0, 65000}};
  EXPECT_EQ(Rows(report.byGenre), genres);
  ASSERT_EQ(report.weakest.size(), 3u);
  EXPECT_EQ(report.weakest[0].Misses(), 2);
  EXPECT_EQ(report.weakest[0].kind, KindNumber(QuestionKind::FourChoice));
  EXPECT_DOUBLE_EQ(report.weakest[1].figures.medianMs, 65000);
}

TEST_F(StatisticsTest, TodayWithoutAnswersHasEveryKindAtZeroAndNoGenre) {
  const Report report = Statistics::Compute(m_log, Period::Today, kNow + kDay);
  EXPECT_EQ(report.total.answered, 0);
  EXPECT_EQ(report.total.ShareRight(), 0);
  EXPECT_EQ(report.total.medianMs, 0);
  EXPECT_EQ(report.byKind.size(), 5u);
  EXPECT_TRUE(report.byGenre.empty());
  EXPECT_TRUE(report.weakest.empty());
}

TEST_F(StatisticsTest, OneAnswer) {
  AnswerLog log;
  log.Append(A(kNow - kHour, 7, QuestionKind::Ordering, 2, true, 4321));
  const Report report = Statistics::Compute(log, Period::All, kNow);
  EXPECT_EQ(report.total.answered, 1);
  EXPECT_EQ(report.total.ShareRight(), 1);
  EXPECT_EQ(report.total.medianMs, 4321);
  ASSERT_EQ(report.series.buckets.size(), 30u);  // no fewer than the other periods chart
  EXPECT_EQ(report.series.buckets.back().answered, 1);
  EXPECT_TRUE(report.weakest.empty());  // a right answer is no weakness
}

// An answer of a kind past the known ones counts in the total, its time in
// the total's median, and in no kind's row.
TEST_F(StatisticsTest, AnUnknownKindCountsInTheTotalOnly) {
  AnswerLog log;
  log.Append(A(kNow - 2 * kHour, 7, QuestionKind::TrueFalse, 0, true, 1000));
  Answer unknown = A(kNow - kHour, 8, QuestionKind::TrueFalse, 0, false, 5000);
  unknown.kind = kKindCount + 3;
  log.Append(unknown);
  const Report report = Statistics::Compute(log, Period::All, kNow);
  EXPECT_EQ(report.total.answered, 2);
  EXPECT_EQ(report.total.correct, 1);
  EXPECT_EQ(report.total.medianMs, 3000);
  ASSERT_EQ(report.byKind.size(), 5u);
  EXPECT_EQ(Rows(report.byKind).front(), (GroupRow{KindNumber(QuestionKind::TrueFalse), 1, 1, 1000}));
}

// An interrupted answer's time ran on behind a dialog: it counts as answered,
// right or wrong, in every group, but no median nor bucket takes its time.
TEST_F(StatisticsTest, InterruptedAnswersCountButTheirTimesDoNot) {
  AnswerLog log;
  log.Append(A(kNow - 3 * kHour, 7, QuestionKind::TrueFalse, 0, false, 1000));
  log.Append(A(kNow - 2 * kHour, 7, QuestionKind::TrueFalse, 0, true, 3000));
  Answer interrupted = A(kNow - kHour, 7, QuestionKind::TrueFalse, 0, false, 49300);
  interrupted.interrupted = true;
  log.Append(interrupted);
  const Report report = Statistics::Compute(log, Period::All, kNow);
  for (const Figures& figures : {report.total, report.byKind.front().figures, report.byGenre.front().figures,
                                 report.weakest.front().figures}) {
    EXPECT_EQ(figures.answered, 3);
    EXPECT_EQ(figures.correct, 1);
    EXPECT_EQ(figures.medianMs, 2000);
  }
  EXPECT_EQ(report.times.counts, (std::array<int64_t, TimeHistogram::kBuckets>{0, 1, 0, 1}));
}

// Ten missed questions at most, the most missed first, then the slowest;
// questions answered slowly but right are not among them.
TEST_F(StatisticsTest, TheWeakestAreTenOfTheMissed) {
  AnswerLog log;
  for (int question = 0; question < 24; ++question)
    log.Append(A(kNow - kHour + question, question, QuestionKind::TrueFalse, 0, question % 2 == 0,
                 1000 + 1000 * question));
  const auto weakest = [&log] {
    std::vector<int64_t> identities;
    for (const WeakQuestion& question : Statistics::Compute(log, Period::All, kNow).weakest)
      identities.push_back(question.question);
    return identities;
  };
  EXPECT_EQ(weakest(), (std::vector<int64_t>{23, 21, 19, 17, 15, 13, 11, 9, 7, 5}));
  log.Append(A(kNow - kHour + 30, 3, QuestionKind::TrueFalse, 0, false, 1));
  EXPECT_EQ(weakest(), (std::vector<int64_t>{3, 23, 21, 19, 17, 15, 13, 11, 9, 7}));
}

// Among thousands of questions answered right, twelve missed ones: four missed
// three times, eight twice; of the eight, the slowest by median make up the ten.
// The figures of each are those of all its answers, its kind that of the last.
TEST_F(StatisticsTest, TheWeakestAmongThousandsOfQuestions) {
  AnswerLog log;
  int64_t at = kNow - 20 * kHour;
  for (int question = 0; question < 5000; ++question)
    log.Append(A(++at, 7919LL * question, QuestionKind::TrueFalse, 0, true, 1000));
  for (int missed = 0; missed < 12; ++missed) {
    const int64_t question = 7919LL * (100 + missed);  // answered right once above
    const uint32_t ms = 2000 + 100 * static_cast<uint32_t>(missed);
    for (int miss = 0; miss < (missed < 4 ? 3 : 2); ++miss)
      log.Append(A(++at, question, QuestionKind::FourChoice, 0, false, ms));
  }
  struct Row {
    int64_t question;
    int kind;
    int64_t answered;
    int64_t correct;
    double medianMs;
    bool operator==(const Row& o) const {
      return question == o.question && kind == o.kind && answered == o.answered && correct == o.correct &&
             medianMs == o.medianMs;
    }
  };
  std::vector<Row> rows;
  for (const WeakQuestion& q : Statistics::Compute(log, Period::All, kNow).weakest)
    rows.push_back({q.question / 7919, q.kind, q.figures.answered, q.figures.correct, q.figures.medianMs});
  const int fourChoice = KindNumber(QuestionKind::FourChoice);
  const std::vector<Row> expected = {
      {103, fourChoice, 4, 1, 2300}, {102, fourChoice, 4, 1, 2200}, {101, fourChoice, 4, 1, 2100},
      {100, fourChoice, 4, 1, 2000}, {111, fourChoice, 3, 1, 3100}, {110, fourChoice, 3, 1, 3000},
      {109, fourChoice, 3, 1, 2900}, {108, fourChoice, 3, 1, 2800}, {107, fourChoice, 3, 1, 2700},
      {106, fourChoice, 3, 1, 2600},
  };
  EXPECT_TRUE(rows == expected);
}

// The short periods chart the last 30 days; all time charts from its first day.
TEST_F(StatisticsTest, ChartedDays) {
  for (Period period : {Period::Today, Period::Last7Days, Period::Last30Days}) {
    const Series series = Statistics::SeriesOf(m_log, period, kNow);
    ASSERT_EQ(series.buckets.size(), 30u);
    EXPECT_EQ(series.step, Series::Day);
    EXPECT_EQ(series.buckets.front().start, kJune15 - 29 * kDay);
    EXPECT_EQ(series.buckets.front().answered, 1);
    EXPECT_EQ(series.buckets[22].answered, 1);  // June 8, its last instant
    EXPECT_EQ(series.buckets[23].answered, 1);  // June 9, its first
    EXPECT_EQ(series.buckets.back().answered, 4);
    EXPECT_EQ(series.buckets.back().correct, 2);
  }
  const Series all = Statistics::SeriesOf(m_log, Period::All, kNow);
  ASSERT_EQ(all.buckets.size(), 31u);
  EXPECT_EQ(all.buckets.front().start, kJune15 - 30 * kDay);
  EXPECT_EQ(all.buckets.front().answered, 1);
  EXPECT_EQ(all.buckets.front().correct, 0);
}

struct StepCase {
  const char* name;
  int64_t oldest;  // days before kJune15
  Series::Step step;
  size_t buckets;
  int64_t firstStart;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

// June 15, 2024 is a Saturday; weeks start on Monday.
const StepCase kSteps[] = {
    {"fifty_nine_days_back_by_day", 59, Series::Day, 60, kJune15 - 59 * kDay},
    {"sixty_days_back_by_week", 60, Series::Week, 9, kJune15 - 5 * kDay - 56 * kDay},
    {"a_year_back_by_week", 364, Series::Week, 53, kJune15 - 5 * kDay - 52 * 7 * kDay},
    {"longer_by_month", 400, Series::Month, 14, 1682866800000},  // 2023-05-01 00:00 in Tokyo
};

class AllTimeStep : public ::testing::TestWithParam<StepCase> {
 protected:
  TimeZone m_zone{"Asia/Tokyo"};
};

TEST_P(AllTimeStep, FollowsTheSpanOfTheHistory) {
  const StepCase& c = GetParam();
  AnswerLog log;
  log.Append(A(kJune15 - c.oldest * kDay + kHour, 1, QuestionKind::TrueFalse, 0, true, 1000));
  log.Append(A(kNow, 2, QuestionKind::TrueFalse, 0, false, 1000));
  const Series series = Statistics::SeriesOf(log, Period::All, kNow);
  EXPECT_EQ(series.step, c.step);
  ASSERT_EQ(series.buckets.size(), c.buckets);
  EXPECT_EQ(series.buckets.front().start, c.firstStart);
  EXPECT_EQ(series.buckets.front().answered, 1);
  EXPECT_EQ(series.buckets.back().answered, 1);
}

INSTANTIATE_TEST_SUITE_P(Statistics, AllTimeStep, ::testing::ValuesIn(kSteps),
                         [](const auto& info) { return std::string(info.param.name); });

// One answer near a local day's edge, in a zone: whether today counts it, and
// the start of the charted day that holds it (UTC ms).
struct BoundaryCase {
  const char* name;
  const char* zone;
  int64_t now;
  int64_t answeredAt;
  bool today;
  int64_t dayStart;
};

void PrintTo(const BoundaryCase& c, std::ostream* os) { *os << c.name; }

// UTC instants: 2024-03-30T23:00Z is midnight of March 31 in Berlin (CET,
// UTC+1), the day summer time starts, which lasts 23 hours: April 1 starts at
// 2024-03-31T22:00Z. October 27 gains an hour: it runs from 2024-10-26T22:00Z
// to 2024-10-27T23:00Z. Sao Paulo skipped midnight on 2018-11-04: the day
// started at 01:00 (-02), 2018-11-04T03:00Z.
const BoundaryCase kBoundaries[] = {
    {"tokyo_last_ms_of_yesterday", "Asia/Tokyo", kNow, kJune15 - 1, false, kJune15 - kDay},
    {"tokyo_midnight", "Asia/Tokyo", kNow, kJune15, true, kJune15},
    {"utc_midnight", "UTC", 1718452800000, 1718409600000, true, 1718409600000},
    {"berlin_before_spring_midnight", "Europe/Berlin", 1711886400000, 1711839599999, false, 1711753200000},
    {"berlin_spring_midnight", "Europe/Berlin", 1711886400000, 1711839600000, true, 1711839600000},
    {"berlin_short_day_last_ms", "Europe/Berlin", 1711965600000, 1711922399999, false, 1711839600000},
    {"berlin_after_short_day", "Europe/Berlin", 1711965600000, 1711922400000, true, 1711922400000},
    {"berlin_long_day_25th_hour", "Europe/Berlin", 1730069100000, 1730068200000, true, 1729980000000},
    {"berlin_after_long_day", "Europe/Berlin", 1730106000000, 1730070000000, true, 1730070000000},
    {"sao_paulo_skipped_midnight", "America/Sao_Paulo", 1541340000000, 1541300400000, true, 1541300400000},
    {"sao_paulo_before_it", "America/Sao_Paulo", 1541340000000, 1541300399999, false, 1541214000000},
};

class LocalDays : public ::testing::TestWithParam<BoundaryCase> {};

TEST_P(LocalDays, TodayAndTheChartedDayStartAtLocalMidnight) {
  const BoundaryCase& c = GetParam();
  const TimeZone zone(c.zone);
  AnswerLog log;
  log.Append(A(c.answeredAt, 1, QuestionKind::TrueFalse, 0, true, 1000));
  EXPECT_EQ(Statistics::Compute(log, Period::Today, c.now).total.answered, c.today ? 1 : 0);
  const Series series = Statistics::SeriesOf(log, Period::Last30Days, c.now);
  int64_t holding = -1;
  for (const Series::Bucket& bucket : series.buckets)
    if (bucket.answered) holding = bucket.start;
  EXPECT_EQ(holding, c.dayStart);
  // The schedule's day numbers change where the charted days do.
  EXPECT_EQ(LocalCalendar::DayNumber(c.answeredAt), LocalCalendar::DayNumber(c.dayStart));
  EXPECT_EQ(LocalCalendar::DayNumber(c.dayStart - 1), LocalCalendar::DayNumber(c.dayStart) - 1);
}

// The schedule's local days are numbered where the charted days start: the
// day that holds the answer has its date's number, the millisecond before
// its start the number before.
TEST_P(LocalDays, DayNumbersChangeAtLocalMidnight) {
  const BoundaryCase& c = GetParam();
  const TimeZone zone(c.zone);
  EXPECT_EQ(LocalCalendar::DayNumber(c.answeredAt), LocalDayInZone(c.answeredAt / 86400000.0));
  EXPECT_EQ(LocalCalendar::DayNumber(c.dayStart), LocalCalendar::DayNumber(c.answeredAt));
  EXPECT_EQ(LocalCalendar::DayNumber(c.dayStart - 1), LocalCalendar::DayNumber(c.dayStart) - 1);
}

INSTANTIATE_TEST_SUITE_P(Statistics, LocalDays, ::testing::ValuesIn(kBoundaries),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
