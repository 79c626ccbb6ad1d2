/*
 * Maps each period to its first millisecond by stepping back whole local days from now.
 */
#include "history/Period.h"

#include <limits>

#include "history/LocalCalendar.h"

int64_t PeriodStart(Period period, int64_t nowMs) {
  switch (period) {
    case Period::Today:
      return LocalCalendar::DayStart(nowMs);
    case Period::Last7Days:
      // Minus six, not seven, because today is one of the seven days.
      return LocalCalendar::AddDays(nowMs, -6);
    case Period::Last30Days:
      return LocalCalendar::AddDays(nowMs, -29);
    case Period::All:
      break;
  }
  return std::numeric_limits<int64_t>::min();
}
