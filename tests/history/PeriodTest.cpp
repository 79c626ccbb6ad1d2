// Where each period starts: at a local midnight, in zones with and without
// summer time, on days of 23 and 25 hours and on a day whose midnight the
// clock skipped.
#include <gtest/gtest.h>

#include <limits>

#include "history/Period.h"
#include "tests/support/TimeZone.h"

namespace {

constexpr const char* kTokyo = "JST-9";  // UTC+9 all year
constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

TEST(PeriodStart, IsALocalMidnight) {
  const struct {
    const char* name;
    const char* zone;
    Period period;
    int64_t now;
    int64_t start;
  } cases[] = {
      // Tokyo's midnight of 10 March is 15:00 UTC the day before.
      {"today", kTokyo, Period::Today, UtcMillis(2024, 3, 10, 6, 30), UtcMillis(2024, 3, 9, 15)},
      {"today_at_midnight", kTokyo, Period::Today, UtcMillis(2024, 3, 9, 15), UtcMillis(2024, 3, 9, 15)},
      {"today_a_moment_before_midnight", kTokyo, Period::Today, UtcMillis(2024, 3, 9, 14, 59, 59, 999),
       UtcMillis(2024, 3, 8, 15)},
      {"last_7_days", kTokyo, Period::Last7Days, UtcMillis(2024, 3, 10, 6, 30), UtcMillis(2024, 3, 3, 15)},
      {"last_30_days_over_29_february", kTokyo, Period::Last30Days, UtcMillis(2024, 3, 10, 6, 30),
       UtcMillis(2024, 2, 9, 15)},
      {"all", kTokyo, Period::All, UtcMillis(2024, 3, 10), std::numeric_limits<int64_t>::min()},
      {"utc", "UTC", Period::Today, UtcMillis(2024, 6, 15, 12), UtcMillis(2024, 6, 15)},
      // Central Europe went from UTC+1 to UTC+2 on 31 March 2024, a day of 23
      // hours, and back on 27 October, a day of 25.
      {"today_as_summer_time_starts", kCentralEurope, Period::Today, UtcMillis(2024, 3, 31, 12),
       UtcMillis(2024, 3, 30, 23)},
      {"today_after_the_short_day", kCentralEurope, Period::Today, UtcMillis(2024, 4, 1, 10),
       UtcMillis(2024, 3, 31, 22)},
      {"today_in_summer_time", kCentralEurope, Period::Today, UtcMillis(2024, 4, 2, 10),
       UtcMillis(2024, 4, 1, 22)},
      {"today_in_the_25th_hour", kCentralEurope, Period::Today, UtcMillis(2024, 10, 27, 22, 45),
       UtcMillis(2024, 10, 26, 22)},
      {"today_after_the_long_day", kCentralEurope, Period::Today, UtcMillis(2024, 10, 28, 9),
       UtcMillis(2024, 10, 27, 23)},
      // The week up to 2 April starts at the midnight of 27 March, still at UTC+1.
      {"last_7_days_over_spring", kCentralEurope, Period::Last7Days, UtcMillis(2024, 4, 2, 10),
       UtcMillis(2024, 3, 26, 23)},
      // Six times 24 hours back from just after or just before a midnight
      // would end in the wrong day.
      {"last_7_days_over_spring_at_00_30", kCentralEurope, Period::Last7Days, UtcMillis(2024, 4, 1, 22, 30),
       UtcMillis(2024, 3, 26, 23)},
      {"last_7_days_over_autumn_at_23_30", kCentralEurope, Period::Last7Days, UtcMillis(2024, 10, 30, 22, 30),
       UtcMillis(2024, 10, 23, 22)},
      // Sao Paulo skipped midnight on 4 November 2018: the day began at 01:00 (UTC-2).
      {"today_without_its_midnight", "America/Sao_Paulo", Period::Today, UtcMillis(2018, 11, 4, 14),
       UtcMillis(2018, 11, 4, 3)},
  };
  for (const auto& c : cases) {
    const TimeZone zone(c.zone);
    EXPECT_EQ(PeriodStart(c.period, c.now), c.start) << c.name;
  }
}

}  // namespace
