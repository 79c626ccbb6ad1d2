#include "schedule/LocalDays.h"

#include <algorithm>

std::vector<int64_t> LocalDaysOf(const std::vector<double>& times, const LocalDayOf& dayOf) {
  std::vector<int64_t> days(times.size());
  const size_t n = times.size();
  for (size_t first = 0; first < n;) {
    const int64_t day = dayOf(times[first]);
    // Gallop to a time on a later day (or the end), then halve to the first such.
    size_t same = first, step = 1;
    while (same + step < n && dayOf(times[same + step]) == day) {
      same += step;
      step *= 2;
    }
    size_t later = std::min(same + step, n);
    while (later - same > 1) {
      const size_t middle = same + (later - same) / 2;
      (dayOf(times[middle]) == day ? same : later) = middle;
    }
    for (size_t i = first; i < later; ++i) days[i] = day;
    first = later;
  }
  return days;
}
