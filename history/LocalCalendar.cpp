#include "history/LocalCalendar.h"

#include <cmath>
#include <ctime>

namespace {

constexpr int64_t kSecondsPerDay = 24 * 3600;

std::tm Local(int64_t ms) {
  const int64_t seconds = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm local{};
  localtime_r(&time, &local);
  return local;
}

// The start of the date that `date` names once its fields are normalised
// (day 0 is the last of the month before, month 12 January of the next year).
int64_t Midnight(std::tm date) {
  date.tm_hour = 0;
  date.tm_min = 0;
  date.tm_sec = 0;
  date.tm_isdst = -1;  // whichever offset holds at that midnight
  return static_cast<int64_t>(std::mktime(&date)) * 1000;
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
  return LocalCalendar::DayNumber(std::llround(daysSinceEpoch * kSecondsPerDay * 1000));
}
