// Local days of instants far beyond any real answer, as a damaged history may
// hold them: each still has a day, and days never go back as time goes on.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "history/LocalCalendar.h"
#include "tests/support/TimeZone.h"

namespace {

constexpr double kMsPerDay = 86400000;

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
