#include "history/LocalCalendar.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>

namespace {

constexpr int64_t kSecondsPerDay = 24 * 3600;
// The farthest instants from 1970 whose days LocalDayAt tells apart, about
// 270,000 years either way: their milliseconds and day numbers fit with room
// to spare. Farther ones, which only a damaged history holds, are on these days.
constexpr double kFarthestDays = 1e8;
// The seconds whose milliseconds fit in 64 bits.
constexpr int64_t kFarthestSeconds = std::numeric_limits<int64_t>::max() / 1000;

int64_t SecondsOf(int64_t ms) { return ms / 1000 - (ms % 1000 < 0 ? 1 : 0); }  // rounded down

std::tm LocalAt(int64_t seconds) {
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm local{};
  localtime_r(&time, &local);
  return local;
}

std::tm Local(int64_t ms) { return LocalAt(SecondsOf(ms)); }

bool SameDate(const std::tm& a, const std::tm& b) { return a.tm_year == b.tm_year && a.tm_yday == b.tm_yday; }

// Seconds far enough from the ends of 64-bit milliseconds for a day's
// arithmetic around them.
bool WellWithin(int64_t seconds) { return seconds > -kFarthestSeconds / 2 && seconds < kFarthestSeconds / 2; }

// The first second of the date of `start`, a second that reads as that date's
// midnight (or the first time after it). Where the clock went back across
// midnight, the midnight comes twice, and mktime gives either, as the offset
// of its last call leads it: the day starts at the first.
int64_t FirstSecondOfDate(int64_t start) {
  const std::tm at = LocalAt(start);
  const std::tm before = LocalAt(start - 1);
  if (!SameDate(at, before)) return start;
  const int64_t earlier = start - (before.tm_gmtoff - at.tm_gmtoff);
  return SameDate(LocalAt(earlier), at) && !SameDate(LocalAt(earlier - 1), at) ? earlier : start;
}

// The start of the date that `date` names once its fields are normalised
// (day 0 is the last of the month before, month 12 January of the next year).
// A day at either end of what 64-bit milliseconds hold, which only a damaged
// history reaches, starts at the last whole second that they hold.
int64_t Midnight(std::tm date) {
  date.tm_hour = 0;
  date.tm_min = 0;
  date.tm_sec = 0;
  date.tm_isdst = -1;  // whichever offset holds at that midnight
  const int64_t start = std::clamp<int64_t>(std::mktime(&date), -kFarthestSeconds, kFarthestSeconds);
  return (WellWithin(start) ? FirstSecondOfDate(start) : start) * 1000;
}

// The start of the day `days` after the one that holds `ms`, whose local time
// is `local`. Where the offset of `ms` holds there too, that day starts whole
// days of 24 hours after the midnight that the offset gives `ms`'s day, and
// two localtime_r confirm it (the second before is of another date): a chart
// walks thousands of days, and mktime costs several. Else (a change of summer
// time between, a day that does not start at midnight or has two) mktime
// finds it.
int64_t DayStartAfter(int64_t ms, std::tm local, int days) {
  const int64_t sinceMidnight = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
  const int64_t guess = SecondsOf(ms) - sinceMidnight + int64_t{days} * kSecondsPerDay;
  if (WellWithin(guess)) {
    const std::tm there = LocalAt(guess);
    if (there.tm_gmtoff == local.tm_gmtoff && there.tm_hour == 0 && there.tm_min == 0 && there.tm_sec == 0 &&
        !SameDate(LocalAt(guess - 1), there))
      return guess * 1000;
  }
  local.tm_mday += days;
  return Midnight(local);
}

}  // namespace

int64_t LocalCalendar::DayStart(int64_t ms) { return DayStartAfter(ms, Local(ms), 0); }

int64_t LocalCalendar::WeekStart(int64_t ms) {
  const std::tm date = Local(ms);
  return DayStartAfter(ms, date, -((date.tm_wday + 6) % 7));  // back to Monday
}

int64_t LocalCalendar::MonthStart(int64_t ms) {
  std::tm date = Local(ms);
  date.tm_mday = 1;
  return Midnight(date);
}

int64_t LocalCalendar::AddDays(int64_t ms, int days) { return DayStartAfter(ms, Local(ms), days); }

int64_t LocalCalendar::AddMonths(int64_t ms, int months) {
  std::tm date = Local(ms);
  date.tm_mday = 1;
  date.tm_mon += months;
  return Midnight(date);
}

LocalDate LocalCalendar::DateOf(int64_t ms) {
  const std::tm date = Local(ms);
  return {date.tm_year + 1900, date.tm_mon + 1, date.tm_mday};
}

int32_t LocalCalendar::DayNumber(int64_t ms) {
  std::tm date = Local(ms);
  date.tm_hour = 0;
  date.tm_min = 0;
  date.tm_sec = 0;
  return static_cast<int32_t>(timegm(&date) / kSecondsPerDay);  // the date read as UTC: a whole day's seconds
}

int32_t LocalDayAt(double daysSinceEpoch) {
  const double days = std::clamp(daysSinceEpoch, -kFarthestDays, kFarthestDays);
  return LocalCalendar::DayNumber(std::llround(days * kSecondsPerDay * 1000));
}
