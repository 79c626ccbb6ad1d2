#pragma once
// The store's questions by the identity that the answer history records for
// them (QuestionIdentity), as one-line texts for the statistics window's
// lists: what the read-out shows, its line breaks as spaces and an
// association's hints joined by " / ". Taken from the store as it is: a
// question edited since its answers were recorded has another identity and
// is not found. The identities are taken at the first Find, as the window
// asks for a handful of texts, if any: a large set is not gone through for
// nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "store/QuestionStore.h"

class QuestionTexts {
 public:
  // The store must outlive this object and stay unchanged meanwhile.
  explicit QuestionTexts(const QuestionStore& store) : m_store(store) {}
  // Of two questions of the same identity, the first in the store's order.
  std::optional<std::string> Find(int64_t identity) const;

 private:
  void TakeIdentities() const;

  const QuestionStore& m_store;
  // Each question by its identity, in identity order: a sorted array costs
  // far less to make than a table with a node for each question.
  mutable std::vector<std::pair<int64_t, const QuestionRecord*>> m_records;
  mutable bool m_taken = false;
};
