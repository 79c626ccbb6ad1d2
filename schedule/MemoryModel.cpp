/*
 * Runs the FSRS formulas over a question's reviews. Answer advances a state by one review, Replay
 * folds Answer over a run starting from a new state, and Retrievability and DueAt read a state at
 * a given time or target retention.
 */
#include "schedule/MemoryModel.h"

MemoryState MemoryModel::Answer(const MemoryState& state, const Review& review) const {
  const Review previous{state.lastReview, state.lastDay, state.lastGrade};
  double recall = 0;
  // For a new state Step gets null for the previous review, so it gives the first-answer memory
  // and ignores the zero difficulty and stability.
  const fsrs::Memory<double> m = m_formulas.Step({state.difficulty, state.stability},
                                                 state.IsNew() ? nullptr : &previous, review, recall);
  MemoryState next = state;
  next.difficulty = m.difficulty;
  next.stability = m.stability;
  // An Again on the same local day is a short-term step and adds no lapse.
  if (!state.IsNew() && review.grade == Grade::Again && review.day != state.lastDay) ++next.lapses;
  next.lastReview = review.at;
  next.lastDay = review.day;
  next.lastGrade = review.grade;
  ++next.reps;
  return next;
}

MemoryState MemoryModel::Replay(const Review* begin, const Review* end) const {
  MemoryState state;
  for (const Review* r = begin; r != end; ++r) state = Answer(state, *r);
  return state;
}

double MemoryModel::Retrievability(const MemoryState& state, double at) const {
  if (state.IsNew()) return 0;
  return m_formulas.Retrievability(at - state.lastReview, state.stability);
}

double MemoryModel::DueAt(const MemoryState& state, double targetRetention) const {
  return state.lastReview + m_formulas.Interval(targetRetention, state.stability);
}
