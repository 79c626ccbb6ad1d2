#pragma once
// The answer history as the schedule sees it, read once for the statistics
// window: every answer as measured, in time order, the same graded and
// grouped by question, and the memory model's parameters (the fitted ones
// when a fit was kept). Nothing is created or changed; saying a failure is
// the window's.
#include <string>
#include <vector>

#include "history/FittedParameters.h"
#include "history/HistoryStatus.h"
#include "schedule/Grading.h"
#include "schedule/ReviewHistory.h"

struct StudyHistory {
  std::vector<MeasuredAnswer> answers;
  ReviewHistory reviews;
  FittedParameters fitted;

  // Reads the history at `programPath` (a program path); a missing file, or
  // one with nothing recorded, is an empty history. On failure everything is
  // empty and the parameters are the defaults.
  HistoryStatus Read(const std::string& programPath);
  // Enough answers on enough questions for the fit (kMinFitAnswers, kMinFitQuestions).
  bool CanFit() const;
};
