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

std::tm Local(int64_t ms) {
  const int64_t seconds = ms / 1000 - (ms % 1000 < 0 ? 1 : 0);  // rounded down
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm local{};
  localtime_r(&time, &local);
  return local;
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
  constexpr int64_t kFarthestSeconds = std::numeric_limits<int64_t>::max() / 1000;
  return std::clamp<int64_t>(std::mktime(&date), -kFarthestSeconds, kFarthestSeconds) * 1000;
}

}  // namespace

int64_t LocalCalendar::DayStart(int64_t ms) { return Midnight(Local(ms)); }

int64_t LocalCalendar::WeekStart(int64_t ms) {
  std::tm date = Local(ms);
  date.tm_mday -= (date.tm_wday + 6) % 7;  // days since Monday
  return Midnight(date);
}

int64_t LocalCalendar::MonthStart(int64_t ms) {
  std::tm date = Local(ms);
  date.tm_mday = 1;
  return Midnight(date);
}

int64_t LocalCalendar::AddDays(int64_t ms, int days) {
  std::tm date = Local(ms);
  date.tm_mday += days;
  return Midnight(date);
}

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
