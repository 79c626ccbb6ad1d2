// The questions' texts by the identity the history records: found for the
// store's questions as one line without markup, hints joined; not found once
// edited.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "statistics/QuestionTexts.h"
#include "store/QuestionIdentity.h"

namespace {

// Builds a record with genre 3 and hands ownership to the store. The returned pointer lets a test
// edit the record or compute its identity while the store lives.
QuestionRecord* Add(QuestionStore& store, QuestionKind kind, const std::string& text,
                    const std::string& answer) {
  auto record = std::make_unique<QuestionRecord>();
  record->kind = kind;
  record->genre = 3;
  record->text = CopyText(text);
  record->answer = CopyText(answer);
  QuestionRecord* added = record.get();
  store.InsertAtHead(std::move(record));
  return added;
}

int64_t IdentityOf(const QuestionStore& store, const QuestionRecord& record) {
  // The identity depends on the record and its genre's name, and it is cast to the int64_t form
  // that the history records.
  return static_cast<int64_t>(QuestionIdentity(record, store.GenreName(record.genre)));
}

TEST(QuestionTexts, FindsEachQuestionByItsIdentityAsOneLine) {
  QuestionStore store;
  const QuestionRecord* trueFalse =
      Add(store, QuestionKind::TrueFalse, "光の速さは\\#音より\\$遅い\r\n？\\#", "×");
  const QuestionRecord* association =
      Add(store, QuestionKind::Association, "赤い\\$\\$\\#丸い\\$\\$\\#甘い\\$\\$\\#", "りんご");
  QuestionRecord* edited = Add(store, QuestionKind::FourChoice, "問", "甲");
  // The identity is taken before the text changes. Once the text is edited, Find no longer finds
  // it and gives nullopt, while the new identity finds the new text.
  const int64_t before = IdentityOf(store, *edited);
  edited->text = CopyText("問い");
  const QuestionTexts texts(store);
  EXPECT_EQ(texts.Find(IdentityOf(store, *trueFalse)), "光の速さは 音より遅い  ？");
  EXPECT_EQ(texts.Find(IdentityOf(store, *association)), "赤い / 丸い / 甘い");
  EXPECT_EQ(texts.Find(IdentityOf(store, *edited)), "問い");
  EXPECT_EQ(texts.Find(before), std::nullopt);
}

}  // namespace
