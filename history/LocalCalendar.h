#pragma once
// Local days, weeks and months as the time zone in force (TZ) lays them out,
// in ms since the Unix epoch. A day starts at local midnight (at the first
// local time after it, where a clock change skips midnight; at the first of
// the two, where the clock goes back across it), so a day across a change of
// summer time lasts 23 or 25 hours. Weeks start on Monday.
#include <cstdint>

struct LocalDate {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;
};

class LocalCalendar {
 public:
  // The start of the day, week or month that holds `ms`.
  static int64_t DayStart(int64_t ms);
  static int64_t WeekStart(int64_t ms);
  static int64_t MonthStart(int64_t ms);
  // The start of the day `days` later than the one holding `ms` (earlier when negative).
  static int64_t AddDays(int64_t ms, int days);
  // The start of the month `months` later than the one holding `ms`.
  static int64_t AddMonths(int64_t ms, int months);
  static LocalDate DateOf(int64_t ms);
  // The number of the local day that holds `ms`: the days from 1970-01-01 to
  // its date, so that consecutive local days have consecutive numbers
  // whatever their length (the schedule's LocalDayOf).
  static int32_t DayNumber(int64_t ms);
};

// The local day of an instant in days since the Unix epoch, as DayNumber
// numbers it: the schedule's LocalDayOf for the time zone in force.
int32_t LocalDayAt(double daysSinceEpoch);
