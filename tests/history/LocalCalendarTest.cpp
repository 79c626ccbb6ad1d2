// Local days as the zone's clock lays them out, across its changes of summer
// time; and days of instants far beyond any real answer, as a damaged history
// may hold them: each still has a day, and days never go back as time goes on.
#include <gtest/gtest.h>
#include <time.h>

#include <cstdint>
#include <limits>
#include <string>

#include "history/LocalCalendar.h"
#include "tests/support/TimeZone.h"

namespace {

constexpr double kMsPerDay = 86400000;

// The local date of an instant, as year * 10000 + month * 100 + day.
int DateOf(int64_t ms) {
  const time_t seconds = static_cast<time_t>(ms / 1000);
  tm local{};
  localtime_r(&seconds, &local);
  return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

// A day starts at the first second whose local date is its own, whatever the
// clock did the night before: walked a day and a week at a time through two
// years, and found from within the day, each day's start is that second.
TEST(LocalCalendar, DaysStartAtTheFirstSecondOfTheirDate) {
  struct Case {
    const char* name;
    const char* zone;
  };
  const Case cases[] = {
      {"changes_at_night", "CET-1CEST,M3.5.0,M10.5.0/3"},
      {"southern_summer", "AEST-10AEDT,M10.1.0,M4.1.0/3"},
      {"midnight_skipped_and_repeated_hour_before_it", "<-03>3<-02>,M10.3.0/0,M2.3.0/0"},
      {"midnight_repeated", "<-01>1<+00>,M3.5.0/0,M10.5.0/1"},
      {"no_changes", "JST-9"},
  };
  constexpr int64_t kFirstOf2025 = 1735689600000;
  for (const Case& c : cases) {
    const TimeZone zone(c.zone);
    int64_t start = LocalCalendar::DayStart(kFirstOf2025);
    for (int day = 0; day < 731; ++day) {
      const std::string where = std::string(c.name) + ", day " + std::to_string(day);
      const int64_t next = LocalCalendar::AddDays(start, 1);
      ASSERT_NE(DateOf(start), DateOf(start - 1000)) << where;
      ASSERT_EQ(DateOf(start), DateOf(next - 1000)) << where;
      ASSERT_EQ(LocalCalendar::DayStart(next - 1000), start) << where;
      ASSERT_EQ(LocalCalendar::DayStart(start + (next - start) / 2), start) << where;
      ASSERT_EQ(LocalCalendar::AddDays(start, 7), LocalCalendar::AddDays(next, 6)) << where;
      ASSERT_EQ(LocalCalendar::AddDays(next, -1), start) << where;
      start = next;
    }
  }
}

TEST(LocalDayAt, FarInstantsKeepTheOrderOfDays) {
  const TimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
  const double lowest = static_cast<double>(std::numeric_limits<int64_t>::min()) / kMsPerDay;
  const double highest = static_cast<double>(std::numeric_limits<int64_t>::max()) / kMsPerDay;
  // In time order: beyond 64-bit milliseconds, at their ends, a million years
  // away, around 1970, today.
  const double instants[] = {-1e300, lowest, -365.25e6, -1, 0, 20000, 365.25e6, highest, 1e300};
  int32_t before = std::numeric_limits<int32_t>::min();
  for (const double at : instants) {
    const int32_t day = LocalDayAt(at);
    EXPECT_LE(before, day) << "at day " << at;
    before = day;
  }
  EXPECT_EQ(LocalDayAt(0), 0);
  EXPECT_EQ(LocalDayAt(20000.5), 20000);
}

// A damaged history may hold any instant: the days, weeks and months around
// the ends of 64-bit milliseconds start within them, on the same side of 1970.
TEST(LocalCalendar, TheEndsOfTimeStartTheirDaysWithinThem) {
  const TimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
  const int64_t lowest = std::numeric_limits<int64_t>::min();
  const int64_t highest = std::numeric_limits<int64_t>::max();
  struct Case {
    const char* name;
    int64_t start;
    bool past;
  };
  const Case cases[] = {
      {"day_of_lowest", LocalCalendar::DayStart(lowest), true},
      {"week_of_lowest", LocalCalendar::WeekStart(lowest), true},
      {"month_of_lowest", LocalCalendar::MonthStart(lowest), true},
      {"week_before_lowest", LocalCalendar::AddDays(lowest, -7), true},
      {"day_of_highest", LocalCalendar::DayStart(highest), false},
      {"week_after_highest", LocalCalendar::AddDays(highest, 7), false},
      {"month_after_highest", LocalCalendar::AddMonths(highest, 1), false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.start < 0, c.past) << c.name << ": " << c.start;
}

}  // namespace
