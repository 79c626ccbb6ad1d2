// The store's tables, its lists and counts, and drawing askable questions.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/base/RuntimeRandom.h"
#include "store/QuestionStore.h"

namespace {

// Writes each byte up to the terminating NUL as two uppercase hex digits separated by spaces; for
// example, byte 0x9B gives "9B" from digits[9] and digits[11].
std::string Hex(const char* text) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out;
  for (const char* p = text; *p; ++p) {
    const auto byte = static_cast<unsigned char>(*p);
    if (!out.empty()) out += ' ';
    out += digits[byte >> 4];
    out += digits[byte & 15];
  }
  return out;
}

// The bytes that question files hold, whatever the source's encoding.
TEST(NameTables, HoldTheShiftJisBytesOfTheFileFormat) {
  QuestionStore store;
  const char* const kinds[] = {"81 9B 81 7E", "8E 6C 91 F0", "98 41 91 7A", "8E 6C 95 B6 8E 9A 8C BE 97 74",
                               "8F 87 94 D4 93 96 82 C4"};
  // Kind names are matched by KindNumber; the store's five genres are then matched in order.
  for (QuestionKind kind : kKinds)
    EXPECT_EQ(Hex(KindName(kind)), kinds[KindNumber(kind)]) << KindNumber(kind);
  const char* const genres[] = {"83 41 83 6A 83 81 81 95 83 51 81 5B 83 80", "83 58 83 7C 81 5B 83 63",
                                "8C 7C 94 5C", "8E 47 8A 77", "8A 77 96 E2"};
  ASSERT_EQ(store.GenreCount(), 5);
  for (int genre = 0; genre < store.GenreCount(); ++genre)
    EXPECT_EQ(Hex(store.GenreName(genre).c_str()), genres[genre]) << genre;
}

// The store owns the record; the raw pointer returned stays valid only while the store holds it.
QuestionRecord* Add(QuestionStore& store, QuestionKind kind, int askFlag, const char* text = "") {
  auto record = std::make_unique<QuestionRecord>();
  record->kind = kind;
  record->askFlag = static_cast<uint8_t>(askFlag);
  record->text = CopyText(text);
  QuestionRecord* raw = record.get();
  store.InsertAtHead(std::move(record));
  return raw;
}

// Inserting does not touch the askable counts, so they stay 0 and HasAskable is false until
// RecountAskable runs.
TEST(QuestionStore, InsertAtHeadMakesTheNewestFirstAndLeavesCounts) {
  QuestionStore store;
  QuestionRecord* older = Add(store, QuestionKind::Ordering, 1);
  QuestionRecord* newer = Add(store, QuestionKind::Ordering, 1);
  EXPECT_EQ(store.Head(QuestionKind::Ordering), newer);
  EXPECT_EQ(newer->next, older);
  EXPECT_EQ(older->next, nullptr);
  EXPECT_EQ(store.AskableCount(QuestionKind::Ordering), 0);
  EXPECT_FALSE(store.HasAskable());
}

TEST(QuestionStore, RecountAndInitStore) {
  QuestionStore store;
  Add(store, QuestionKind::TrueFalse, 1);
  Add(store, QuestionKind::TrueFalse, 0);
  Add(store, QuestionKind::FourCharWord, 1);
  Add(store, QuestionKind::FourCharWord, 1);
  store.RecountAskable();
  // Indexed by KindNumber: one askable true/false question and two four-character words; the
  // unaskable one is not counted.
  const int expected[] = {1, 0, 0, 2, 0};
  for (QuestionKind kind : kKinds) EXPECT_EQ(store.AskableCount(kind), expected[KindNumber(kind)]);
  store.InitStore();
  for (QuestionKind kind : kKinds) {
    EXPECT_EQ(store.Head(kind), nullptr);
    EXPECT_EQ(store.AskableCount(kind), 0);
  }
}

TEST(QuestionStore, UnlinkTakesARecordFromAnyPlace) {
  // Records are added from 2 down to 0, so the list reads "012"; taking place 1 leaves "02".
  for (int place = 0; place < 3; ++place) {
    QuestionStore store;
    QuestionRecord* records[3];
    for (int i = 2; i >= 0; --i)
      records[i] = Add(store, QuestionKind::Ordering, 1, std::to_string(i).c_str());
    // Unlink hands back ownership of the record it takes; a pointer no longer in the list gives
    // null.
    std::unique_ptr<QuestionRecord> taken = store.Unlink(records[place]);
    EXPECT_EQ(taken.get(), records[place]);
    std::string left;
    for (const QuestionRecord* r = store.Head(QuestionKind::Ordering); r; r = r->next) left += r->text.get();
    EXPECT_EQ(left, std::string("012").erase(place, 1));
    EXPECT_EQ(store.Unlink(records[place]), nullptr);  // no longer held
  }
}

// From the head: not askable, askable, not askable, askable.
TEST(QuestionStore, PositionsCountAskableRecordsOnly) {
  QuestionStore store;
  // The newest is the head, so from the head the list reads: unaskable, second, unaskable, fourth.
  QuestionRecord* fourth = Add(store, QuestionKind::FourChoice, 1);
  Add(store, QuestionKind::FourChoice, 0);
  QuestionRecord* second = Add(store, QuestionKind::FourChoice, 1);
  Add(store, QuestionKind::FourChoice, 0);
  // AskableAt skips unaskable records, so position 0 is second and position 1 is fourth.
  EXPECT_EQ(store.AskableAt(QuestionKind::FourChoice, 0), second);
  EXPECT_EQ(store.AskableAt(QuestionKind::FourChoice, 1), fourth);
}

TEST(QuestionStore, OneAskableQuestionIsDrawnEveryTime) {
  QuestionStore store;
  Add(store, QuestionKind::TrueFalse, 0);
  QuestionRecord* only = Add(store, QuestionKind::Association, 1);
  Add(store, QuestionKind::Association, 0);
  Add(store, QuestionKind::Ordering, 0);
  store.RecountAskable();
  RuntimeRandom::Seed(7);
  // Whatever the seed, the only askable record must come up on all 200 draws.
  for (int draw = 0; draw < 200; ++draw) ASSERT_EQ(store.PickAskable(), only);
}

TEST(QuestionStore, KindsComeUpEvenlyHoweverManyQuestionsTheyHold) {
  QuestionStore store;
  Add(store, QuestionKind::TrueFalse, 1, "lone");
  // Of the 100 ordering questions, those with i a multiple of 3 (34 of them) are not askable,
  // which leaves 66; the four-choice one is not askable either.
  for (int i = 0; i < 100; ++i) Add(store, QuestionKind::Ordering, i % 3 != 0, std::to_string(i).c_str());
  Add(store, QuestionKind::FourChoice, 0);
  store.RecountAskable();
  RuntimeRandom::Seed(12345);
  std::map<QuestionKind, int> byKind;
  std::map<const QuestionRecord*, int> byRecord;
  const int draws = 20000;
  for (int draw = 0; draw < draws; ++draw) {
    const QuestionRecord* record = store.PickAskable();
    ASSERT_EQ(record->askFlag, 1);
    ++byKind[record->kind];
    ++byRecord[record];
  }
  // Only the two kinds with askable records may come up; each must take about half of 20000 draws,
  // within 400, though one holds 1 question and the other 66.
  ASSERT_EQ(byKind.size(), 2u);
  EXPECT_NEAR(byKind[QuestionKind::TrueFalse], draws / 2, draws / 50);
  EXPECT_NEAR(byKind[QuestionKind::Ordering], draws / 2, draws / 50);
  // 1 true/false plus 66 ordering questions, so 67 distinct records.
  EXPECT_EQ(byRecord.size(), 1u + store.AskableCount(QuestionKind::Ordering));  // every askable one comes up
}

}  // namespace
