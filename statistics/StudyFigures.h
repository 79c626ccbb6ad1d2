#pragma once
// The figures of what the player is learning, beside those of a period: how
// many of the set's questions fall due on each of the next days, the set's
// questions by memory stage, how often due reviews of the last 30 days were
// right beside the target retention, and the buzz point (how much of the
// text was shown at right answers) by kind, by genre and by week. Computed
// from the measured answers and their graded reviews at the clock value
// `nowMs`; the memory model and the target retention are the caller's.
#include <array>
#include <cstdint>
#include <vector>

#include "schedule/Grading.h"
#include "schedule/MemoryModel.h"
#include "schedule/ReviewHistory.h"
#include "schedule/Schedule.h"
#include "store/QuestionStore.h"

// A question of the set: its identity and its genre's number in this run.
struct SetQuestion {
  uint64_t identity = 0;
  int genre = 0;
};
// Every record of the store, a question that is in it twice twice.
std::vector<SetQuestion> SetQuestionsOf(const QuestionStore& store);

// Due reviews are answers to a question answered before, given while the
// model's chance of recall of it, just before the answer, was below the
// target retention: the answers that a schedule at that target would have
// asked for. The share right at them is what the target promises.
struct DueReviews {
  int64_t reviews = 0;
  int64_t right = 0;
};

// The buzz point of an answer is the share of its text shown at the judging
// press: characters shown over the text's characters. Only right answers
// whose buzz point is known count, and no interrupted one: the read-out went
// on behind a dialog, so what it showed says nothing of the player.
struct BuzzGroup {
  int64_t key = 0;  // the kind's number, the genre's number, or the week's start (ms)
  int64_t answers = 0;
  double medianShare = 0;  // 0 to 1; the mean of the two middle ones for an even count; 0 for none
};

struct BuzzFigures {
  int64_t answers = 0;             // right answers that count, in all
  std::vector<BuzzGroup> byKind;   // every kind, in kind order
  std::vector<BuzzGroup> byGenre;  // the genres of the set's questions answered, in genre order;
                                   // answers to questions no longer in the set are left out
  std::vector<BuzzGroup> byWeek;   // the weeks charted, oldest first, this week last
};

struct StudyFigures {
  std::array<int, kForecastDays> duePerDay{};  // the set's questions, as Schedule counts them
  std::array<int64_t, 4> byStage{};            // the set's records by MemoryStage
  DueReviews dueReviews;                       // in the 30-day period (Period::Last30Days)
  BuzzFigures buzz;
};

class StudyStatistics {
 public:
  // Weeks charted: the last kBuzzWeeks, or fewer from the week of the first
  // answer that counts.
  static constexpr int kBuzzWeeks = 26;

  // `answers` in time order, `reviews` graded from them.
  static StudyFigures Compute(const std::vector<MeasuredAnswer>& answers, const ReviewHistory& reviews,
                              const MemoryModel& model, double targetRetention,
                              const std::vector<SetQuestion>& set, int64_t nowMs);

  // The due reviews at `since` or later (days since the epoch).
  static DueReviews DueReviewsSince(const ReviewHistory& reviews, const MemoryModel& model,
                                    double targetRetention, double since);
  static BuzzFigures BuzzOf(const std::vector<MeasuredAnswer>& answers, const std::vector<SetQuestion>& set,
                            int64_t nowMs);
};
