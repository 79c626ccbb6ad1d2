#include "history/Review.h"

#include <algorithm>

#include "store/QuestionIdentity.h"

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
