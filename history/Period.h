#pragma once
// The periods that a review asks again and the statistics show figures for,
// and where each starts; both run from their start to the end of the history.
// Local days follow the time zone, summer time included (see LocalCalendar).
#include <cstdint>

enum class Period { Today, Last7Days, Last30Days, All };

// The first millisecond of the period that ends at `nowMs` (ms since the Unix
// epoch): the local midnight that began today (Today), the one six days
// before it (Last7Days: today and the six days before), 29 days before it
// (Last30Days), or the lowest value there is (All).
int64_t PeriodStart(Period period, int64_t nowMs);
