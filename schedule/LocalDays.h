#pragma once
// Local days of many instants from a function that the caller supplies (the
// time zone is the caller's business): LocalDayOf maps an instant, in days
// since the Unix epoch, to the number of its local day, and never decreases
// with time. Since every instant of a day gives its number, a sorted run of
// instants needs the function only where days change: a few calls a day, not
// one an instant.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

using LocalDayOf = std::function<int32_t(double at)>;

// The local day of each of `count` instants, `timeOf(i)` being the i-th, in time order.
template <class TimeOf>
std::vector<int32_t> LocalDaysOf(size_t count, const TimeOf& timeOf, const LocalDayOf& dayOf) {
  std::vector<int32_t> days(count);
  for (size_t first = 0; first < count;) {
    const int32_t day = dayOf(timeOf(first));
    // Gallop to an instant on a later day (or the end), then halve to the first such.
    size_t same = first, step = 1;
    while (same + step < count && dayOf(timeOf(same + step)) == day) {
      same += step;
      step *= 2;
    }
    size_t later = std::min(same + step, count);
    while (later - same > 1) {
      const size_t middle = same + (later - same) / 2;
      (dayOf(timeOf(middle)) == day ? same : later) = middle;
    }
    std::fill(days.begin() + first, days.begin() + later, day);
    first = later;
  }
  return days;
}

inline std::vector<int32_t> LocalDaysOf(const std::vector<double>& times, const LocalDayOf& dayOf) {
  return LocalDaysOf(
      times.size(), [&](size_t i) { return times[i]; }, dayOf);
}
