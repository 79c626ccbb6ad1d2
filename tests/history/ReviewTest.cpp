// Review: which questions of a store a history of answers sets for asking
// again, for each period.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "history/AnswerHistory.h"
#include "history/Period.h"
#include "history/Review.h"
#include "store/QuestionIdentity.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TimeZone.h"

namespace {

// Instants here are milliseconds, as UtcMillis and the answer rows use them, so an hour is
// 3,600,000.
constexpr int64_t kHour = 3600 * 1000;
constexpr int64_t kDay = 24 * kHour;

class ReviewTest : public ::testing::Test {
 protected:
  // Builds a question by hand and puts it at the head of the store, which owns it from then on.
  // The returned pointer stays usable while the store lives and lets a test read or clear the flag
  // directly.
  QuestionRecord* Add(const char* name, QuestionKind kind, bool ask) {
    auto record = std::make_unique<QuestionRecord>();
    record->kind = kind;
    // Every question takes genre 3, so IdOf can always name genre 3 when it builds an identity.
    record->genre = 3;
    record->text = CopyText(name);
    record->answer = CopyText(kind == QuestionKind::TrueFalse ? "○" : "甲");
    // Only kinds other than ○× get options; option 0 holds 甲, the same text as the answer.
    if (kind != QuestionKind::TrueFalse)
      for (int i = 0; i < 4; ++i) record->options[i] = CopyText(i ? "乙" : "甲");
    record->askFlag = ask;
    QuestionRecord* raw = record.get();
    store.InsertAtHead(std::move(record));
    // Recounting after each insert keeps AskableCount in step with the flags, since the tests
    // compare against those counts.
    store.RecountAskable();
    return raw;
  }
  // This is the identity that answers are recorded under below, so the ids MissedSince returns are
  // the ones MarkForReview can find.
  uint64_t IdOf(const QuestionRecord* record) { return QuestionIdentity(*record, store.GenreName(3)); }

  QuestionStore store;
};

// A missed question is set, one that is askable already only counted; the
// others, and identities the store does not hold, change nothing; counts
// follow the flags.
TEST_F(ReviewTest, SetsTheMissedQuestionsAndKeepsTheCountsInStep) {
  QuestionRecord* missedOff = Add("missed, cleared", QuestionKind::FourChoice, false);
  QuestionRecord* missedOn = Add("missed, still asked", QuestionKind::FourChoice, true);
  QuestionRecord* otherOff = Add("never missed", QuestionKind::FourChoice, false);
  QuestionRecord* missedTrueFalse = Add("missed ○×", QuestionKind::TrueFalse, false);
  // missedOff appears twice and one id matches nothing. missed comes to 3 (missedOn, missedOff,
  // missedTrueFalse), so the duplicate and the unknown id are not counted; set comes to 2, the two
  // whose flag was off.
  const ReviewCount count = MarkForReview(store, {IdOf(missedOn), IdOf(missedOff), IdOf(missedTrueFalse),
                                                  0x1234567890abcdefull, IdOf(missedOff)});
  EXPECT_EQ(count.missed, 3);
  EXPECT_EQ(count.set, 2);
  EXPECT_EQ(missedOff->askFlag, 1);
  EXPECT_EQ(missedOn->askFlag, 1);
  EXPECT_EQ(otherOff->askFlag, 0);
  EXPECT_EQ(missedTrueFalse->askFlag, 1);
  // Two four-choice questions are askable: missedOff, now set, and missedOn, which already was;
  // otherOff stays off.
  EXPECT_EQ(store.AskableCount(QuestionKind::FourChoice), 2);
  EXPECT_EQ(store.AskableCount(QuestionKind::TrueFalse), 1);
  // Keeps the counts MarkForReview left, then recounts from the flags. Equal numbers show that
  // MarkForReview updated the counts itself.
  const int counted[] = {store.AskableCount(kKinds[0]), store.AskableCount(kKinds[1]),
                         store.AskableCount(kKinds[2])};
  store.RecountAskable();
  for (int number = 0; number < 3; ++number)
    EXPECT_EQ(store.AskableCount(kKinds[number]), counted[number]) << number;
}

// A history on the periods' edges, reviewed for each period.
TEST_F(ReviewTest, ReviewsWhatWasMissedInThePeriod) {
  TimeZone zone("JST-9");
  const int64_t now = UtcMillis(2024, 3, 10, 6, 30);  // 15:30 in Tokyo
  // Tokyo is at UTC+9 with no summer time, so the midnight of 10 March falls at 15:00 UTC on 9
  // March.
  const int64_t today = UtcMillis(2024, 3, 9, 15);
  // The seven-day period starts six midnights back, at 3 March 15:00 UTC. The thirty-day one
  // starts 29 back, at 9 February 15:00 UTC, which crosses 29 February 2024.
  const int64_t week = today - 6 * kDay;
  const int64_t month = today - 29 * kDay;
  const std::map<std::string, QuestionRecord*> questions = {
      {"at_midnight", Add("at_midnight", QuestionKind::FourChoice, false)},
      {"just_before_midnight", Add("just_before_midnight", QuestionKind::FourChoice, false)},
      {"missed_then_right", Add("missed_then_right", QuestionKind::FourChoice, false)},
      {"only_right", Add("only_right", QuestionKind::FourChoice, false)},
      {"week_start", Add("week_start", QuestionKind::TrueFalse, false)},
      {"before_week", Add("before_week", QuestionKind::TrueFalse, false)},
      {"month_start", Add("month_start", QuestionKind::TrueFalse, false)},
      {"long_ago", Add("long_ago", QuestionKind::TrueFalse, false)},
  };
  auto answer = [&](const char* name, int64_t at, bool correct) {
    const QuestionRecord* r = questions.at(name);
    return AnswerRow{at,      IdOf(r), static_cast<uint8_t>(KindNumber(r->kind)), store.GenreName(r->genre),
                     correct, 1000};
  };
  // Each question sits exactly on a period's start or 1 ms before it. An answer at the start
  // belongs to the period; one a millisecond earlier belongs only to the longer ones.
  const AnswerRow rows[] = {
      answer("at_midnight", today, false),
      answer("just_before_midnight", today - 1, false),
      answer("missed_then_right", today + kHour, false),
      answer("missed_then_right", today + 2 * kHour, true),
      answer("only_right", today + kHour, true),
      answer("week_start", week, false),
      answer("before_week", week - 1, false),
      answer("month_start", month, false),
      answer("long_ago", month - 100 * kDay, false),
      {today + kHour, 0x0badc0deull, KindNumber(QuestionKind::FourChoice), "雑学", false,
       1000},  // a question no longer in the store
  };
  TempFolder folder;
  AnswerHistory history;
  ASSERT_TRUE(history.Open(folder.ProgramPathOf("history.sqlite3"), store).Ok());
  for (const AnswerRow& row : rows) ASSERT_TRUE(history.Record(row).Ok());

  const struct {
    const char* name;
    Period period;
    std::set<std::string> set;
  } cases[] = {
      {"today", Period::Today, {"at_midnight", "missed_then_right"}},
      {"last_7_days",
       Period::Last7Days,
       {"at_midnight", "just_before_midnight", "missed_then_right", "week_start"}},
      {"last_30_days",
       Period::Last30Days,
       {"at_midnight", "just_before_midnight", "missed_then_right", "week_start", "before_week",
        "month_start"}},
      {"all",
       Period::All,
       {"at_midnight", "just_before_midnight", "missed_then_right", "week_start", "before_week",
        "month_start", "long_ago"}},
  };
  for (const auto& c : cases) {
    // Clears every flag and recounts, so marks from the previous period do not carry into this
    // one.
    for (const auto& [name, record] : questions) record->askFlag = 0;
    store.RecountAskable();
    std::vector<uint64_t> missed;
    ASSERT_TRUE(history.MissedSince(PeriodStart(c.period, now), missed).Ok());
    const ReviewCount count = MarkForReview(store, missed);
    std::set<std::string> set;
    for (const auto& [name, record] : questions)
      if (record->askFlag) set.insert(name);
    EXPECT_EQ(set, c.set) << c.name;
    // missed_then_right is set even though it was answered right later that day, while only_right
    // never is. The unknown id adds nothing to count.set.
    EXPECT_EQ(count.set, static_cast<int>(c.set.size())) << c.name;
    // All flags started clear and only these two kinds hold questions, so their askable counts
    // together equal what was set.
    EXPECT_EQ(store.AskableCount(QuestionKind::FourChoice) + store.AskableCount(QuestionKind::TrueFalse),
              count.set)
        << c.name;
  }
}

}  // namespace
