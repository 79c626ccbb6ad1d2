#pragma once
// Names the genre of an answer that a version-1 history kept by the run's
// genre number (HistorySchema.h): the genre of the question set's question of
// the same identity, else the built-in genre of that number, else none. The
// upgrade of a version-1 file and the statistics' reading of one that is not
// upgraded yet name old answers by this one rule.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "store/QuestionStore.h"

class VersionOneGenres {
 public:
  VersionOneGenres() = default;
  // Takes the genre names of the store's questions, by identity, as they are now.
  explicit VersionOneGenres(const QuestionStore& store);

  // The name for an answer to `identity` recorded with genre `number`;
  // nullptr when none can be told.
  const std::string* NameOf(uint64_t identity, int64_t number) const;

 private:
  std::unordered_map<uint64_t, std::string> m_byIdentity;
  std::vector<std::string> m_builtIn;
};
