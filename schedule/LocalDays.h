#pragma once
// Local days of many instants from a function that the caller supplies (the
// time zone is the caller's business): LocalDayOf maps an instant, in days
// since the Unix epoch, to the number of its local day, and never decreases
// with time. Since every instant of a day gives its number, a sorted run of
// instants needs the function only where days change: a few calls a day, not
// one an instant.
#include <cstdint>
#include <functional>
#include <vector>

using LocalDayOf = std::function<int64_t(double at)>;

// The local day of each of `times`, which are in time order.
std::vector<int64_t> LocalDaysOf(const std::vector<double>& times, const LocalDayOf& dayOf);
