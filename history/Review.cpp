#include "history/Review.h"

#include <algorithm>
#include <ctime>
#include <limits>

#include "store/QuestionIdentity.h"

namespace {

// The local midnight `daysBack` days before the one that began the day of `now`.
int64_t LocalMidnight(int64_t nowMillis, int daysBack) {
  const std::time_t now = static_cast<std::time_t>(nowMillis / 1000 - (nowMillis % 1000 < 0 ? 1 : 0));
  std::tm day{};
  localtime_r(&now, &day);
  day.tm_hour = day.tm_min = day.tm_sec = 0;
  day.tm_mday -= daysBack;
  day.tm_isdst = -1;  // whatever holds at that midnight
  return static_cast<int64_t>(std::mktime(&day)) * 1000;
}

}  // namespace

int64_t ReviewPeriodStart(ReviewPeriod period, int64_t nowMillis) {
  switch (period) {
    case ReviewPeriod::Today:
      return LocalMidnight(nowMillis, 0);
    case ReviewPeriod::Last7Days:
      return LocalMidnight(nowMillis, 6);
    case ReviewPeriod::Last30Days:
      return LocalMidnight(nowMillis, 29);
    case ReviewPeriod::All:
      break;
  }
  return std::numeric_limits<int64_t>::min();
}

// A history holds each question many times over: a sorted list of the
// distinct ones is smaller and quicker to search than a hash set of them all.
ReviewCount MarkForReview(QuestionStore& store, std::vector<uint64_t> missed) {
  ReviewCount count;
  if (missed.empty()) return count;
  std::sort(missed.begin(), missed.end());
  missed.erase(std::unique(missed.begin(), missed.end()), missed.end());
  for (QuestionKind kind : kKinds) {
    for (QuestionRecord* record = store.Head(kind); record; record = record->next) {
      const uint64_t identity = QuestionIdentity(*record, store.GenreName(record->genre));
      if (!std::binary_search(missed.begin(), missed.end(), identity)) continue;
      ++count.missed;
      if (record->askFlag) continue;
      record->askFlag = 1;
      store.RaiseAskableCount(kind);
      ++count.set;
    }
  }
  return count;
}
