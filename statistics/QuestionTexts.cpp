#include "statistics/QuestionTexts.h"

#include <algorithm>
#include <string_view>
#include <thread>
#include <utility>

#include "platform/base/Cp932.h"
#include "store/QuestionIdentity.h"

namespace {

// The text as the read-out shows it, on one line: a markup pair ("\$" a
// pause, "\#" a line break) leaves nothing but `lineBreak` for a line break
// that more text follows, and a CR or LF becomes a space.
std::string Shown(std::string_view text, std::string_view lineBreak) {
  std::string shown;
  for (size_t at = 0; at < text.size();) {
    const size_t size = Cp932::CharacterLength(text, at);
    if (size == 1 && text[at] == '\\' && at + 1 < text.size()) {
      if (text[at + 1] == '#' && at + 2 < text.size()) shown += lineBreak;
      at += 2;
      continue;
    }
    if (size == 1 && (text[at] == '\r' || text[at] == '\n'))
      shown += ' ';
    else
      shown.append(text.substr(at, size));
    at += size;
  }
  return shown;
}

bool ByIdentity(const std::pair<int64_t, const QuestionRecord*>& a,
                const std::pair<int64_t, const QuestionRecord*>& b) {
  return a.first < b.first;
}

}  // namespace

// The two halves of the set are taken side by side, each sorted, then merged:
// a set of half a million questions takes a while to hash.
void QuestionTexts::TakeIdentities() const {
  m_taken = true;
  for (QuestionKind kind : kKinds)
    for (const QuestionRecord* record = m_store.Head(kind); record; record = record->next)
      m_records.emplace_back(0, record);
  const auto take = [this](auto first, auto last) {
    for (auto entry = first; entry != last; ++entry)
      entry->first =
          static_cast<int64_t>(QuestionIdentity(*entry->second, m_store.GenreName(entry->second->genre)));
    std::stable_sort(first, last, ByIdentity);
  };
  const auto half = m_records.begin() + static_cast<ptrdiff_t>(m_records.size() / 2);
  std::thread firstHalf(take, m_records.begin(), half);
  take(half, m_records.end());
  firstHalf.join();
  std::inplace_merge(m_records.begin(), half, m_records.end(), ByIdentity);
}

std::optional<std::string> QuestionTexts::Find(int64_t identity) const {
  if (!m_taken) TakeIdentities();
  const auto found = std::lower_bound(m_records.begin(), m_records.end(), identity,
                                      [](const auto& entry, int64_t wanted) { return entry.first < wanted; });
  if (found == m_records.end() || found->first != identity) return std::nullopt;
  const QuestionRecord& record = *found->second;
  return Shown(TextOf(record.text), FactsOf(record.kind).hintsInText ? " / " : " ");
}
