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

}  // namespace
