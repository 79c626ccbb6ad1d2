#pragma once
// How the statistics window writes the figures of learning and of the fit
// of the memory model, in CP932: stages, the due reviews beside the target,
// a buzz point, why the fit cannot start, which parameters are in use and
// what became of a fit.
#include <cstddef>
#include <string>

#include "history/FittedParameters.h"
#include "history/HistoryStatus.h"
#include "schedule/ParameterFit.h"
#include "schedule/Schedule.h"
#include "statistics/StudyFigures.h"

namespace StudyTexts {

// "新規", "学習中", "定着", "忘却"
std::string StageName(MemoryStage stage);
// "期限が来た復習の正解率（30日間）　84.0%（25 回中 21 回）　目標 90%", or that there were none.
std::string DueReviewsText(const DueReviews& due, double targetRetention);
// A median share shown, "42.5%"; "-" for a group without answers.
std::string BuzzShare(const BuzzGroup& group);
// Why the fit cannot start with `answers` answers on `questions` questions.
std::string FitNeeds(size_t answers, size_t questions);
// Which parameters the model uses, and for fitted ones when and how well they did.
std::string InUse(const FittedParameters& fitted);
// The held-out log loss before and after a finished fit, and whether its
// parameters were kept.
std::string FitOutcome(const FitResult& result, bool kept);
// A kept fit that could not be written: the file and the cause.
std::string NotKept(const std::string& historyPath, const HistoryStatus& status);

}  // namespace StudyTexts
