/*
 * Keeps one singly linked list of owned records per kind, a separate askable count per kind, and a
 * genre-name table that grows past the five built-in names on demand. Records enter at a list's
 * head and leave through Unlink without touching the counts, so the code that moves them must
 * raise the counts or recount. PickAskable and AskableAt walk the lists and depend on each count
 * matching the flagged records of its kind.
 */
#include "store/QuestionStore.h"

#include <cassert>

#include "store/RandomBelow.h"

namespace {

const char* const kGenreNames[QuestionStore::kBuiltInGenres] = {
    "アニメ＆ゲーム", "スポーツ", "芸能", "雑学", "学問",
};

// Each record is held for one pass: its next pointer is read before the unique_ptr deletes it at
// the end of the loop body.
void ReleaseList(QuestionRecord* record) {
  while (record) {
    std::unique_ptr<QuestionRecord> owned(record);
    record = record->next;
  }
}

}  // namespace

// The built-in names are copied in first, so that ExtraGenre appends after them.
QuestionStore::QuestionStore() : m_genreNames(std::begin(kGenreNames), std::end(kGenreNames)) {}

// The destructor reuses InitStore to free every list.
QuestionStore::~QuestionStore() { InitStore(); }

void QuestionStore::InitStore() {
  for (int number = 0; number < kKindCount; ++number) {
    ReleaseList(m_heads[number]);
    m_heads[number] = nullptr;
    m_askableCounts[number] = 0;
  }
}

void QuestionStore::InsertAtHead(std::unique_ptr<QuestionRecord> record) {
  QuestionRecord*& head = m_heads[KindNumber(record->kind)];
  record->next = head;
  head = record.release();
}

std::unique_ptr<QuestionRecord> QuestionStore::Unlink(QuestionRecord* record) {
  // Walks the links rather than the records, so unlinking the head and unlinking an inner record
  // are the same assignment.
  for (QuestionRecord** link = &m_heads[KindNumber(record->kind)]; *link; link = &(*link)->next) {
    if (*link == record) {
      *link = record->next;
      // Cleared so that the returned record no longer points into the list.
      record->next = nullptr;
      return std::unique_ptr<QuestionRecord>(record);
    }
  }
  return nullptr;
}

void QuestionStore::RecountAskable() {
  for (int number = 0; number < kKindCount; ++number) {
    m_askableCounts[number] = 0;
    for (const QuestionRecord* r = m_heads[number]; r; r = r->next)
      if (r->askFlag) ++m_askableCounts[number];
  }
}

bool QuestionStore::HasAskable() const {
  for (int count : m_askableCounts)
    if (count > 0) return true;
  return false;
}

const QuestionRecord* QuestionStore::PickAskable() const {
  assert(HasAskable());
  QuestionKind kind;
  // Redraws the kind until one with askable records comes up; if no kind had any, this loop would
  // never end, hence the assertion above.
  do {
    kind = kKinds[RandomBelow(kKindCount)];
  } while (AskableCount(kind) == 0);
  return AskableAt(kind, RandomBelow(AskableCount(kind)));
}

QuestionRecord* QuestionStore::AskableAt(QuestionKind kind, int position) const {
  QuestionRecord* record = Head(kind);
  while (record && !record->askFlag) record = record->next;
  while (record && position > 0) {
    record = record->next;
    if (record && record->askFlag) --position;
  }
  assert(record && "askable count larger than the list");
  return record;
}

// A walk of one list for each question answered right: a record on show is
// only ever seen through a const reference.
void QuestionStore::ClearAskFlag(const QuestionRecord& record) {
  for (QuestionRecord* r = Head(record.kind); r; r = r->next) {
    if (r != &record) continue;
    // The count drops only when the flag was set, so clearing the same record twice lowers it
    // once.
    if (r->askFlag) --m_askableCounts[KindNumber(r->kind)];
    r->askFlag = 0;
    return;
  }
}

int QuestionStore::ExtraGenre(std::string_view name) {
  // Only entries from 5 on are searched, so a name equal to a built-in genre's text gets an extra
  // entry of its own.
  for (size_t genre = kBuiltInGenres; genre < m_genreNames.size(); ++genre)
    if (m_genreNames[genre] == name) return static_cast<int>(genre);
  // The table stops at 256 entries, which keeps every index within the record's uint8_t genre
  // field.
  if (m_genreNames.size() == kMaxGenres) return -1;
  m_genreNames.emplace_back(name);
  return static_cast<int>(m_genreNames.size()) - 1;
}
