#include "schedule/ReviewHistory.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

namespace {

ReviewHistory GradeInTimeOrder(const std::vector<MeasuredAnswer>& answers, const LocalDayOf& dayOf) {
  std::vector<double> times(answers.size());
  for (size_t i = 0; i < answers.size(); ++i) times[i] = answers[i].at;
  const std::vector<int64_t> days = LocalDaysOf(times, dayOf);
  const std::vector<uint32_t> thresholds = SlowThresholds(answers);
  std::vector<uint64_t> questions(answers.size());
  std::vector<Review> reviews(answers.size());
  for (size_t i = 0; i < answers.size(); ++i) {
    questions[i] = answers[i].question;
    reviews[i] = {answers[i].at, days[i], GradeOf(answers[i], thresholds[i])};
  }
  return GroupReviews(questions, reviews);
}

}  // namespace

ReviewHistory GradeHistory(const std::vector<MeasuredAnswer>& answers, const LocalDayOf& dayOf) {
  const auto byTime = [](const MeasuredAnswer& a, const MeasuredAnswer& b) { return a.at < b.at; };
  if (std::is_sorted(answers.begin(), answers.end(), byTime)) return GradeInTimeOrder(answers, dayOf);
  std::vector<MeasuredAnswer> sorted = answers;
  std::stable_sort(sorted.begin(), sorted.end(), byTime);
  return GradeInTimeOrder(sorted, dayOf);
}

ReviewHistory GroupReviews(const std::vector<uint64_t>& questions, const std::vector<Review>& reviews) {
  // Each answer's question numbered as met, then the numbers put in the order
  // of the identities: a counting sort, stable, so each question's reviews
  // keep their order.
  std::unordered_map<uint64_t, uint32_t> numberOf;
  std::vector<uint32_t> number(questions.size());
  for (size_t i = 0; i < questions.size(); ++i)
    number[i] = numberOf.try_emplace(questions[i], static_cast<uint32_t>(numberOf.size())).first->second;
  ReviewHistory history;
  history.questions.resize(numberOf.size());
  for (const auto& [identity, n] : numberOf) history.questions[n] = identity;
  std::vector<uint32_t> byIdentity(numberOf.size());
  std::iota(byIdentity.begin(), byIdentity.end(), 0);
  std::sort(byIdentity.begin(), byIdentity.end(),
            [&](uint32_t a, uint32_t b) { return history.questions[a] < history.questions[b]; });
  std::vector<uint32_t> groupOf(numberOf.size());
  for (uint32_t g = 0; g < byIdentity.size(); ++g) groupOf[byIdentity[g]] = g;
  std::sort(history.questions.begin(), history.questions.end());

  history.starts.assign(history.questions.size() + 1, 0);
  for (uint32_t n : number) ++history.starts[groupOf[n] + 1];
  std::partial_sum(history.starts.begin(), history.starts.end(), history.starts.begin());
  std::vector<uint32_t> next(history.starts.begin(), history.starts.end() - 1);
  history.reviews.resize(reviews.size());
  for (size_t i = 0; i < reviews.size(); ++i) history.reviews[next[groupOf[number[i]]]++] = reviews[i];
  return history;
}
