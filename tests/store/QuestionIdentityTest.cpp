// Question identities: pinned to the bytes they are made of, blind to the ask
// flag, and different for any difference in what a question says.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "store/QuestionIdentity.h"
#include "store/QuestionKind.h"

namespace {

// Options fill from index 0 in the order given; those not given keep their default, and askFlag is
// always 1.
std::unique_ptr<QuestionRecord> Make(QuestionKind kind, const char* text, const char* answer,
                                     std::initializer_list<const char*> options = {}) {
  auto record = std::make_unique<QuestionRecord>();
  record->kind = kind;
  record->text = CopyText(text);
  record->answer = CopyText(answer);
  int i = 0;
  for (const char* option : options) record->options[i++] = CopyText(option);
  record->askFlag = 1;
  return record;
}

// Histories keep identities across versions: these values, worked out by hand
// from the documented bytes, must never change.
TEST(QuestionIdentity, IsFnv1aOfTheDocumentedBytes) {
  // The genre is passed as its name, not as a number held in the record.
  EXPECT_EQ(QuestionIdentity(*Make(QuestionKind::TrueFalse, "地球は丸い", "○"), "雑学"),
            0xfd9b3b9274ca710bull);
  EXPECT_EQ(QuestionIdentity(*Make(QuestionKind::Ordering, "順", "cadb", {"い", "ろ", "は", "に"}),
                             "アニメ＆ゲーム"),
            0x985eb0e857cf1b62ull);
}

// Changing askFlag from 1 to 0 must keep the identity; a default record, whose texts are null,
// must hash like one with empty texts.
TEST(QuestionIdentity, IgnoresTheAskFlagAndNullTexts) {
  auto record = Make(QuestionKind::FourChoice, "問", "乙", {"甲", "乙", "丙", "丁"});
  const uint64_t identity = QuestionIdentity(*record, "学問");
  record->askFlag = 0;
  EXPECT_EQ(QuestionIdentity(*record, "学問"), identity);

  auto empty = Make(QuestionKind::TrueFalse, "", "");
  auto null = std::make_unique<QuestionRecord>();
  EXPECT_EQ(QuestionIdentity(*null, ""), QuestionIdentity(*empty, ""));
}

TEST(QuestionIdentity, ChangesWithEveryField) {
  // The factory gives a fresh record for each case, so each case changes one field of an otherwise
  // equal question.
  const auto base = [] { return Make(QuestionKind::FourChoice, "問", "乙", {"甲", "乙", "丙", "丁"}); };
  const uint64_t identity = QuestionIdentity(*base(), "学問");
  const struct {
    const char* name;
    std::function<void(QuestionRecord&)> change;
    const char* genre;
  } cases[] = {
      {"type", [](QuestionRecord& r) { r.kind = QuestionKind::Association; }, "学問"},
      {"genre", [](QuestionRecord&) {}, "雑学"},
      {"text", [](QuestionRecord& r) { r.text = CopyText("問い"); }, "学問"},
      {"answer", [](QuestionRecord& r) { r.answer = CopyText("甲"); }, "学問"},
      {"option_0", [](QuestionRecord& r) { r.options[0] = CopyText("甲乙"); }, "学問"},
      {"option_1", [](QuestionRecord& r) { r.options[1] = CopyText("乙乙"); }, "学問"},
      {"option_2", [](QuestionRecord& r) { r.options[2] = CopyText("丙乙"); }, "学問"},
      {"option_3", [](QuestionRecord& r) { r.options[3] = CopyText("丁乙"); }, "学問"},
      // Bytes moved from one field to the next are another question.
      {"text_into_answer", [](QuestionRecord& r) { r.text = CopyText("問乙"), r.answer = CopyText(""); },
       "学問"},
      {"option_into_option",
       [](QuestionRecord& r) { r.options[0] = CopyText(""), r.options[1] = CopyText("甲乙"); }, "学問"},
  };
  for (const auto& c : cases) {
    auto record = base();
    c.change(*record);
    EXPECT_NE(QuestionIdentity(*record, c.genre), identity) << c.name;
  }
}

// What a kind does not use is not part of the question: the file never keeps it.
TEST(QuestionIdentity, IgnoresOptionsTheKindDoesNotUse) {
  // A true/false question uses no option and a four-character word only option 0, so changing any
  // of these listed ones must not move the identity.
  const struct {
    const char* name;
    QuestionKind kind;
    int option;
  } unused[] = {{"true_false_option_0", QuestionKind::TrueFalse, 0},
                {"true_false_option_3", QuestionKind::TrueFalse, 3},
                {"word_option_1", QuestionKind::FourCharWord, 1},
                {"word_option_3", QuestionKind::FourCharWord, 3}};
  for (const auto& c : unused) {
    auto record = Make(c.kind, "問", "一石二鳥", {"一二三四五六七八石鳥"});
    const uint64_t identity = QuestionIdentity(*record, "学問");
    record->options[c.option] = CopyText("残り");
    EXPECT_EQ(QuestionIdentity(*record, "学問"), identity) << c.name;
  }
  // Option 0 is used by a four-character word, so changing it must change the identity.
  auto word = Make(QuestionKind::FourCharWord, "問", "一石二鳥", {"一二三四五六七八石鳥"});
  const uint64_t identity = QuestionIdentity(*word, "学問");
  word->options[0] = CopyText("一二三四五六七八石犬");
  EXPECT_NE(QuestionIdentity(*word, "学問"), identity);
}

}  // namespace
