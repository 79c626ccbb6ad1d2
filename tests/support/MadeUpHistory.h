#pragma once
// A made-up answer history for the questions of a store, for the statistics'
// benchmark and screenshots: each question has a difficulty that sets its
// share of right answers and its typical answer time, some questions come up
// far more often than others, and a few answers are for questions that the
// store no longer holds. The same seed gives the same history; writing it is
// HistoryFile's.
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "statistics/AnswerLog.h"
#include "store/QuestionStore.h"

struct MadeUpQuestion {
  int64_t identity;
  uint8_t kind;
  uint8_t genre;
  double rightChance;
  double typicalMs;
};

// The store's questions in kind order with a difficulty each; 2% of them, and
// at least one of two or more, stand for questions deleted since (an identity
// that the store lacks).
std::vector<MadeUpQuestion> MadeUpQuestions(const QuestionStore& store, std::mt19937_64& random);

// `count` answers over the `days` days up to `lastMs`, the last answer at
// `lastMs`: four days in five are played (the last always), in one to three
// sittings in the day, the answers shared evenly among the sittings. The
// questions must not be empty.
std::vector<Answer> MadeUpAnswers(size_t count, int days, const std::vector<MadeUpQuestion>& questions,
                                  int64_t lastMs, std::mt19937_64& random);
