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

QuestionStore::QuestionStore() : genreNames_(std::begin(kGenreNames), std::end(kGenreNames)) {}

QuestionStore::~QuestionStore() { InitStore(); }

void QuestionStore::InitStore() {
  for (int type = 0; type < kQuestionTypeCount; ++type) {
    ReleaseList(heads_[type]);
    heads_[type] = nullptr;
    askableCounts_[type] = 0;
  }
}

void QuestionStore::InsertAtHead(std::unique_ptr<QuestionRecord> record) {
  const int type = record->type;
  assert(type < kQuestionTypeCount);
  record->next = heads_[type];
  heads_[type] = record.release();
}

std::unique_ptr<QuestionRecord> QuestionStore::Unlink(QuestionRecord* record) {
  for (QuestionRecord** link = &heads_[record->type]; *link; link = &(*link)->next) {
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
    askableCounts_[type] = 0;
    for (const QuestionRecord* r = heads_[type]; r; r = r->next)
      if (r->askFlag) ++askableCounts_[type];
  }
}

bool QuestionStore::HasAskable() const {
  for (int count : askableCounts_)
    if (count > 0) return true;
  return false;
}

QuestionRecord* QuestionStore::PickAskable() {
  assert(HasAskable());
  int type;
  do {
    type = RandomBelow(kQuestionTypeCount);
  } while (askableCounts_[type] == 0);
  return AskableAt(type, RandomBelow(askableCounts_[type]));
}

QuestionRecord* QuestionStore::AskableAt(int type, int position) const {
  QuestionRecord* record = heads_[type];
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
  for (size_t genre = kBuiltInGenres; genre < genreNames_.size(); ++genre)
    if (genreNames_[genre] == name) return static_cast<int>(genre);
  if (genreNames_.size() == kMaxGenres) return -1;
  genreNames_.emplace_back(name);
  return static_cast<int>(genreNames_.size()) - 1;
}
