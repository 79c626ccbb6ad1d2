#pragma once
// The figures of an answer history for one period: how many answers, the share
// right and the median answer time, the same by kind and by genre, answers and
// share right over time, a histogram of answer times, and the weakest
// questions. Computed from an AnswerLog in a few passes over the period's
// answers (the weakest questions on a thread of their own), with the clock
// value `nowMs` given by the caller. Turning kinds,
// genres and question identities into texts is the caller's.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "history/Period.h"
#include "statistics/AnswerLog.h"
#include "statistics/WorkerThreads.h"

struct Figures {
  int64_t answered = 0;
  int64_t correct = 0;
  double medianMs = 0;  // the middle time, or the mean of the two middle ones; 0 for no answers

  // From 0 to 1; 0 for no answers.
  double ShareRight() const { return answered ? static_cast<double>(correct) / answered : 0; }
};

struct GroupFigures {
  int key = 0;  // the kind or genre
  Figures figures;
};

// Answers and share right over time, oldest first, one bucket a day, week or month.
struct Series {
  enum Step { Day, Week, Month };
  struct Bucket {
    int64_t start = 0;  // the bucket's first day's start, as LocalCalendar gives it
    int64_t answered = 0;
    int64_t correct = 0;
  };
  Step step = Day;
  std::vector<Bucket> buckets;
};

// Answer times by bucket: 0-1 s, 1-2 s, 2-3 s, 3-5 s, ..., 30-60 s, 60 s and more.
struct TimeHistogram {
  static constexpr int kBuckets = 11;
  // The end of bucket i, in ms (not in the bucket); the last has none.
  static constexpr std::array<uint32_t, kBuckets - 1> kUpperMs = {1000,  2000,  3000,  5000,  7000,
                                                                  10000, 15000, 20000, 30000, 60000};
  std::array<int64_t, kBuckets> counts{};
};

struct WeakQuestion {
  int64_t question = 0;  // its identity
  int kind = 0;          // the kind's number that its last answer in the period had
  Figures figures;
  int64_t Misses() const { return figures.answered - figures.correct; }
};

struct Report {
  Figures total;
  std::vector<GroupFigures> byKind;   // every kind, in kind order
  std::vector<GroupFigures> byGenre;  // the genres answered, by key (AnswerLog::GenreKey)
  Series series;
  TimeHistogram times;
  // The questions missed at least once, at most kWeakest: most misses first,
  // then the slowest median.
  std::vector<WeakQuestion> weakest;
};

class Statistics {
 public:
  static constexpr size_t kWeakest = 10;

  // The weakest questions are found on a thread of their own unless `threads`
  // keeps the work on the caller's.
  static Report Compute(const AnswerLog& log, Period period, int64_t nowMs,
                        WorkerThreads threads = WorkerThreads::Spread);

  // Today, 7 and 30 days chart the last 30 days. All time charts from its
  // first answer: by day when the history spans up to 60 days (and at least
  // the last 30 days), by week up to 53 weeks, by month beyond.
  static Series SeriesOf(const AnswerLog& log, Period period, int64_t nowMs);
};
