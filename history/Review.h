#pragma once
// Review: the questions missed in a period are asked again. This sets the ask
// flag of the store's questions whose identity the history holds a wrong
// answer for; reading the history from the period's start (PeriodStart) and
// asking the user for the period are left to the caller.
//
// A question missed in the period counts even when a later answer was right:
// review is of what gave trouble. Missed questions that the store no longer
// holds (deleted, or changed so that their identity is another) are passed
// over.
#include <cstdint>
#include <vector>

#include "store/QuestionStore.h"

struct ReviewCount {
  int missed = 0;  // questions of the store that were missed in the period
  int set = 0;     // of them, those whose ask flag this set
};

// Sets the ask flag of every question of the store whose identity is among
// `missed` (in any order, repeats allowed), raising its kind's askable count
// for each flag it sets.
ReviewCount MarkForReview(QuestionStore& store, std::vector<uint64_t> missed);
