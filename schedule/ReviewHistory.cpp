/*
 * Builds a ReviewHistory from answers. Answers not in time order are stable-sorted first, then
 * each is graded with its local day and slow threshold. Group then uses a stable counting sort to
 * bucket the reviews by question, so the questions ascend by identity and each question's reviews
 * keep the order they were given.
 */
#include "schedule/ReviewHistory.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

namespace {

// Groups `count` reviews, the i-th of question questionOf(i) and reviewOf(i),
// each question's in time order. Each answer's question is numbered as met,
// then the numbers put in the order of the identities: a counting sort,
// stable, so each question's reviews keep their order.
template <class QuestionOf, class ReviewOf>
ReviewHistory Group(size_t count, const QuestionOf& questionOf, const ReviewOf& reviewOf) {
  // Maps each identity to the number it got when first met.
  std::unordered_map<uint64_t, uint32_t> numberOf;
  std::vector<uint32_t> number(count);
  for (size_t i = 0; i < count; ++i)
    number[i] = numberOf.try_emplace(questionOf(i), static_cast<uint32_t>(numberOf.size())).first->second;
  ReviewHistory history;
  history.questions.resize(numberOf.size());
  for (const auto& [identity, n] : numberOf) history.questions[n] = identity;
  std::vector<uint32_t> byIdentity(numberOf.size());
  std::iota(byIdentity.begin(), byIdentity.end(), 0);
  // Orders the numbers by identity, and groupOf then maps each number to its rank. For 9, 4 that
  // gives groupOf = [1, 0], and the sorted questions become [4, 9], so rank g names group g.
  std::sort(byIdentity.begin(), byIdentity.end(),
            [&](uint32_t a, uint32_t b) { return history.questions[a] < history.questions[b]; });
  std::vector<uint32_t> groupOf(numberOf.size());
  for (uint32_t g = 0; g < byIdentity.size(); ++g) groupOf[byIdentity[g]] = g;
  std::sort(history.questions.begin(), history.questions.end());

  // Each group's count goes one slot later, so the running sum turns the counts into start
  // offsets: counts 1 and 2 give [0, 1, 3].
  history.starts.assign(history.questions.size() + 1, 0);
  for (uint32_t n : number) ++history.starts[groupOf[n] + 1];
  std::partial_sum(history.starts.begin(), history.starts.end(), history.starts.begin());
  // One write cursor per group, advanced as its reviews are placed in input order, which keeps the
  // sort stable.
  std::vector<uint32_t> next(history.starts.begin(), history.starts.end() - 1);
  history.reviews.resize(count);
  for (size_t i = 0; i < count; ++i) history.reviews[next[groupOf[number[i]]]++] = reviewOf(i);
  return history;
}

// Days and slow thresholds are worked out over all answers in time order before grouping, since a
// grade depends on the player's other recent answers.
ReviewHistory GradeInTimeOrder(const std::vector<MeasuredAnswer>& answers, const LocalDayOf& dayOf) {
  const std::vector<int32_t> days = LocalDaysOf(
      answers.size(), [&](size_t i) { return answers[i].at; }, dayOf);
  const std::vector<uint32_t> thresholds = SlowThresholds(answers);
  return Group(
      answers.size(), [&](size_t i) { return answers[i].question; },
      [&](size_t i) {
        return Review{answers[i].at, days[i], GradeOf(answers[i], thresholds[i])};
      });
}

}  // namespace

ReviewHistory GradeHistory(const std::vector<MeasuredAnswer>& answers, const LocalDayOf& dayOf) {
  const auto byTime = [](const MeasuredAnswer& a, const MeasuredAnswer& b) { return a.at < b.at; };
  // When the answers are already in time order, they are graded without a copy.
  if (std::is_sorted(answers.begin(), answers.end(), byTime)) return GradeInTimeOrder(answers, dayOf);
  std::vector<MeasuredAnswer> sorted = answers;
  // Stable, so answers with equal times keep their given order.
  std::stable_sort(sorted.begin(), sorted.end(), byTime);
  return GradeInTimeOrder(sorted, dayOf);
}

ReviewHistory GroupReviews(const std::vector<uint64_t>& questions, const std::vector<Review>& reviews) {
  return Group(
      questions.size(), [&](size_t i) { return questions[i]; }, [&](size_t i) { return reviews[i]; });
}
