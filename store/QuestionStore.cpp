#include "store/QuestionStore.h"

#include <cassert>

#include "store/RandomBelow.h"

namespace {

const std::string kTypeNames[kQuestionTypeCount] = {
    "○×", "四択", "連想", "四文字言葉", "順番当て",
};

const char* const kGenreNames[QuestionStore::kBuiltInGenres] = {
    "アニメ＆ゲーム", "スポーツ", "芸能", "雑学", "学問",
};

void ReleaseList(QuestionRecord* record) {
  while (record) {
    std::unique_ptr<QuestionRecord> owned(record);
    record = record->next;
  }
}

}  // namespace

QuestionStore::QuestionStore() : m_genreNames(std::begin(kGenreNames), std::end(kGenreNames)) {}

QuestionStore::~QuestionStore() { InitStore(); }

void QuestionStore::InitStore() {
  for (int type = 0; type < kQuestionTypeCount; ++type) {
    ReleaseList(m_heads[type]);
    m_heads[type] = nullptr;
    m_askableCounts[type] = 0;
  }
}

void QuestionStore::InsertAtHead(std::unique_ptr<QuestionRecord> record) {
  const int type = record->type;
  assert(type < kQuestionTypeCount);
  record->next = m_heads[type];
  m_heads[type] = record.release();
}

std::unique_ptr<QuestionRecord> QuestionStore::Unlink(QuestionRecord* record) {
  for (QuestionRecord** link = &m_heads[record->type]; *link; link = &(*link)->next) {
    if (*link == record) {
      *link = record->next;
      record->next = nullptr;
      return std::unique_ptr<QuestionRecord>(record);
    }
  }
  return nullptr;
}

void QuestionStore::RecountAskable() {
  for (int type = 0; type < kQuestionTypeCount; ++type) {
    m_askableCounts[type] = 0;
    for (const QuestionRecord* r = m_heads[type]; r; r = r->next)
      if (r->askFlag) ++m_askableCounts[type];
  }
}

bool QuestionStore::HasAskable() const {
  for (int count : m_askableCounts)
    if (count > 0) return true;
  return false;
}

QuestionRecord* QuestionStore::PickAskable() {
  assert(HasAskable());
  int type;
  do {
    type = RandomBelow(kQuestionTypeCount);
  } while (m_askableCounts[type] == 0);
  return AskableAt(type, RandomBelow(m_askableCounts[type]));
}

QuestionRecord* QuestionStore::AskableAt(int type, int position) const {
  QuestionRecord* record = m_heads[type];
  while (record && !record->askFlag) record = record->next;
  while (record && position > 0) {
    record = record->next;
    if (record && record->askFlag) --position;
  }
  assert(record && "askable count larger than the list");
  return record;
}

const std::string& QuestionStore::TypeName(int type) const { return kTypeNames[type]; }

int QuestionStore::ExtraGenre(std::string_view name) {
  for (size_t genre = kBuiltInGenres; genre < m_genreNames.size(); ++genre)
    if (m_genreNames[genre] == name) return static_cast<int>(genre);
  if (m_genreNames.size() == kMaxGenres) return -1;
  m_genreNames.emplace_back(name);
  return static_cast<int>(m_genreNames.size()) - 1;
}
