#include "statistics/QuestionTexts.h"

#include <algorithm>
#include <string_view>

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

}  // namespace

void QuestionTexts::TakeIdentities() const {
  m_taken = true;
  for (QuestionKind kind : kKinds)
    for (const QuestionRecord* record = m_store.Head(kind); record; record = record->next)
      m_records.emplace_back(
          static_cast<int64_t>(QuestionIdentity(*record, m_store.GenreName(record->genre))), record);
  std::stable_sort(m_records.begin(), m_records.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
}

std::optional<std::string> QuestionTexts::Find(int64_t identity) const {
  if (!m_taken) TakeIdentities();
  const auto found = std::lower_bound(m_records.begin(), m_records.end(), identity,
                                      [](const auto& entry, int64_t wanted) { return entry.first < wanted; });
  if (found == m_records.end() || found->first != identity) return std::nullopt;
  const QuestionRecord& record = *found->second;
  return Shown(TextOf(record.text), FactsOf(record.kind).hintsInText ? " / " : " ");
}
