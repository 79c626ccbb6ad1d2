#pragma once
// The store's questions by the identity that the answer history records for
// them (QuestionIdentity), as one-line texts for the statistics window's
// lists: what the read-out shows, its line breaks as spaces and an
// association's hints joined by " / ". Taken from the store as it is: a
// question edited since its answers were recorded has another identity and
// is not found.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "store/QuestionStore.h"

class QuestionTexts {
 public:
  // The store must outlive this object and stay unchanged meanwhile.
  explicit QuestionTexts(const QuestionStore& store);
  std::optional<std::string> Find(int64_t identity) const;

 private:
  std::unordered_map<int64_t, const QuestionRecord*> m_records;
};
