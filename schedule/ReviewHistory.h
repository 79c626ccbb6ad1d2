#pragma once
// The graded reviews of every answered question, each question's in time
// order: what the model replays and the fit learns from. Built from the
// measured answers of the whole history, since a grade depends on the
// player's other recent answers (Grading.h).
#include <cstdint>
#include <vector>

#include "schedule/Grading.h"
#include "schedule/LocalDays.h"
#include "schedule/MemoryModel.h"

struct ReviewHistory {
  std::vector<uint64_t> questions;  // identities, ascending
  std::vector<uint32_t> starts;     // question q's reviews are [starts[q], starts[q + 1])
  std::vector<Review> reviews;

  size_t QuestionCount() const { return questions.size(); }
  const Review* Begin(size_t q) const { return reviews.data() + starts[q]; }
  const Review* End(size_t q) const { return reviews.data() + starts[q + 1]; }
};

// Grades `answers` (any order; equal times keep theirs) and groups them by question.
ReviewHistory GradeHistory(const std::vector<MeasuredAnswer>& answers, const LocalDayOf& dayOf);
// Groups graded reviews, given as (question, review) pairs, each question's in time order.
ReviewHistory GroupReviews(const std::vector<uint64_t>& questions, const std::vector<Review>& reviews);
