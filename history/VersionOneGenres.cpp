/*
 * Builds two lookups from the question set once, by identity and by built-in number, so that each
 * old answer's genre is named without walking the store again.
 */
#include "history/VersionOneGenres.h"

#include "store/QuestionIdentity.h"

VersionOneGenres::VersionOneGenres(const QuestionStore& store) {
  for (int genre = 0; genre < QuestionStore::kBuiltInGenres; ++genre)
    m_builtIn.push_back(store.GenreName(genre));
  for (QuestionKind kind : kKinds)
    for (const QuestionRecord* record = store.Head(kind); record; record = record->next) {
      const std::string& name = store.GenreName(record->genre);
      // emplace keeps the first name met when two questions share an identity.
      m_byIdentity.emplace(QuestionIdentity(*record, name), name);
    }
}

const std::string* VersionOneGenres::NameOf(uint64_t identity, int64_t number) const {
  const auto found = m_byIdentity.find(identity);
  if (found != m_byIdentity.end()) return &found->second;
  if (number >= 0 && number < static_cast<int64_t>(m_builtIn.size()))
    return &m_builtIn[static_cast<size_t>(number)];
  return nullptr;
}
