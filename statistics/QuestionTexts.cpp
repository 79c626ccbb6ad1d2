#include "statistics/QuestionTexts.h"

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

QuestionTexts::QuestionTexts(const QuestionStore& store) {
  for (QuestionKind kind : kKinds)
    for (const QuestionRecord* record = store.Head(kind); record; record = record->next)
      m_records.emplace(static_cast<int64_t>(QuestionIdentity(*record, store.GenreName(record->genre))),
                        record);
}

std::optional<std::string> QuestionTexts::Find(int64_t identity) const {
  const auto found = m_records.find(identity);
  if (found == m_records.end()) return std::nullopt;
  const QuestionRecord& record = *found->second;
  return Shown(TextOf(record.text), FactsOf(record.kind).hintsInText ? " / " : " ");
}
