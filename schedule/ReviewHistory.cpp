#include "schedule/ReviewHistory.h"

#include <algorithm>
#include <numeric>

ReviewHistory GradeHistory(std::vector<MeasuredAnswer> answers, const LocalDayOf& dayOf) {
  const auto byTime = [](const MeasuredAnswer& a, const MeasuredAnswer& b) { return a.at < b.at; };
  if (!std::is_sorted(answers.begin(), answers.end(), byTime))
    std::stable_sort(answers.begin(), answers.end(), byTime);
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

ReviewHistory GroupReviews(const std::vector<uint64_t>& questions, const std::vector<Review>& reviews) {
  // A stable sort of the answers' places by question keeps each question's in time order.
  std::vector<uint32_t> order(questions.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](uint32_t a, uint32_t b) { return questions[a] < questions[b]; });
  ReviewHistory history;
  history.reviews.reserve(order.size());
  for (uint32_t i : order) {
    if (history.questions.empty() || history.questions.back() != questions[i]) {
      history.questions.push_back(questions[i]);
      history.starts.push_back(static_cast<uint32_t>(history.reviews.size()));
    }
    history.reviews.push_back(reviews[i]);
  }
  history.starts.push_back(static_cast<uint32_t>(history.reviews.size()));
  return history;
}
