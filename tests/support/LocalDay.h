#pragma once
// The local day of an instant in the time zone in force (TZ), as the
// schedule's day function: the number of days from 1970-01-01 to the local
// date. Tests set the zone with TimeZone.h.
#include <time.h>

#include <cmath>
#include <cstdint>

inline int32_t LocalDayInZone(double daysSinceEpoch) {
  const time_t instant = static_cast<time_t>(std::floor(daysSinceEpoch * 86400));
  tm local{};
  localtime_r(&instant, &local);
  tm date{};
  date.tm_year = local.tm_year;
  date.tm_mon = local.tm_mon;
  date.tm_mday = local.tm_mday;
  return static_cast<int32_t>(timegm(&date) / 86400);
}
