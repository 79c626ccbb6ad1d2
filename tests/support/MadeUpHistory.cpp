/*
 * Makes a reproducible fake history. MadeUpQuestions walks each kind's list in the store and gives
 * every record a difficulty, and a few records get an identity the store lacks. MadeUpAnswers
 * spreads sittings over the days, shares the answers evenly among them and picks questions skewed
 * towards the front of the list. It then shifts every time so that the last answer falls at
 * lastMs. Both functions draw from the caller's generator, so the seed and the order of calls fix
 * the output.
 */
#include "tests/support/MadeUpHistory.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "store/QuestionIdentity.h"

namespace {

constexpr int64_t kHourMs = 3600 * 1000;
constexpr int64_t kDayMs = 24 * kHourMs;

// The start of each sitting, oldest first: four days in five (the last always)
// have one to three, between 08:00 and 23:00 of the day (in UTC).
std::vector<int64_t> Sittings(int days, int64_t lastMs, std::uniform_real_distribution<double>& unit,
                              std::mt19937_64& random) {
  std::vector<int64_t> sittings;
  // This is the start of the UTC day that holds lastMs. For example, a lastMs of 1.5 days in
  // milliseconds gives one day in milliseconds.
  const int64_t lastDay = lastMs - lastMs % kDayMs;
  for (int64_t day = days - 1; day >= 0; --day) {
    // Day 0 is the last day and is never skipped. Each earlier day is dropped with a chance of
    // 0.2.
    if (day > 0 && unit(random) < 0.2) continue;
    // unit * 3 lies in [0, 3) and truncates to 0, 1 or 2, giving 1 to 3 sittings. For example, 0.7
    // gives 2.1, then 2, so 3 sittings. Each sitting starts at an hour in [8, 23).
    for (int sitting = 1 + static_cast<int>(unit(random) * 3); sitting > 0; --sitting)
      sittings.push_back(lastDay - day * kDayMs + static_cast<int64_t>((8 + unit(random) * 15) * kHourMs));
  }
  // Sittings within a day are drawn in random order, so sorting puts them oldest first.
  std::sort(sittings.begin(), sittings.end());
  return sittings;
}

}  // namespace

std::vector<MadeUpQuestion> MadeUpQuestions(const QuestionStore& store, std::mt19937_64& random) {
  std::uniform_real_distribution<double> unit(0, 1);
  std::vector<MadeUpQuestion> questions;
  bool anyDeleted = false;
  for (QuestionKind kind : kKinds)
    for (const QuestionRecord* r = store.Head(kind); r; r = r->next) {
      const bool deleted = unit(random) < 0.02;
      anyDeleted = anyDeleted || deleted;
      // A question drawn as deleted (a chance of 0.02) gets a random 64-bit identity instead of
      // this one.
      const auto identity = static_cast<int64_t>(QuestionIdentity(*r, store.GenreName(r->genre)));
      // hard in [0, 1) gives a right chance from 0.95 down to 0.35 and a typical time from 1500 ms
      // up to 7500 ms. For example, 0.5 gives 0.65 and 4500 ms.
      const double hard = unit(random);
      questions.push_back({deleted ? static_cast<int64_t>(random()) : identity,
                           static_cast<uint8_t>(KindNumber(r->kind)), r->genre, 0.95 - 0.6 * hard,
                           1500 + 6000 * hard});
    }
  if (!anyDeleted && questions.size() > 1) questions.back().identity = static_cast<int64_t>(random());
  return questions;
}

// Sitting s holds the answers from s * count / sittings on, so that a short
// history still reaches the last day.
std::vector<Answer> MadeUpAnswers(size_t count, int days, const std::vector<MadeUpQuestion>& questions,
                                  int64_t lastMs, std::mt19937_64& random) {
  assert(!questions.empty() && days > 0);
  std::uniform_real_distribution<double> unit(0, 1);
  std::lognormal_distribution<double> spread(0, 0.6);
  const std::vector<int64_t> sittings = Sittings(days, lastMs, unit, random);
  std::vector<Answer> answers;
  answers.reserve(count);
  for (size_t s = 0; s < sittings.size(); ++s) {
    int64_t at = sittings[s];
    // Sitting s covers the indices from s*count/n up to (s+1)*count/n. For example, count 10 with
    // 3 sittings gives [0,3), [3,6) and [6,10), so the last range always ends at count.
    for (size_t k = s * count / sittings.size(); k < (s + 1) * count / sittings.size(); ++k) {
      // Squaring a uniform value skews the picks towards low indices: half of them land in the
      // first quarter of the list. Since unit < 1, the index stays below the size.
      const auto pick =
          static_cast<size_t>(std::pow(unit(random), 2) * static_cast<double>(questions.size()));
      const MadeUpQuestion& q = questions[pick];
      // The lognormal factor has a median of 1, so the time centres on typicalMs. It is capped at
      // two minutes.
      const auto ms = static_cast<uint32_t>(std::min(120000.0, q.typicalMs * spread(random)));
      at += ms + 3000;  // the answer, then the wait before the next question
      answers.push_back({at, q.identity, q.kind, q.genre, unit(random) < q.rightChance, ms});
    }
  }
  if (!answers.empty()) {
    // The shift moves the whole history as one block, so the gaps between answers are kept.
    const int64_t shift = lastMs - answers.back().answeredAt;
    for (Answer& answer : answers) answer.answeredAt += shift;
  }
  return answers;
}
