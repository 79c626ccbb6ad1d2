/*
 * Builds the learning tab's texts from figures and fit results, joining fixed phrases with counts
 * and percentages from StatisticsTexts and with losses written to four decimals.
 */
#include "statistics/StudyTexts.h"

#include <cmath>
#include <cstdio>

#include "history/LocalCalendar.h"
#include "platform/base/ProgramPath.h"
#include "statistics/StatisticsTexts.h"

namespace {

using StatisticsTexts::Count;
using StatisticsTexts::Percent;

std::string Target(double targetRetention) {
  // A retention of 0.9 gives 90, rounded to the nearest whole percent.
  return "目標 " + std::to_string(std::lround(targetRetention * 100)) + "%";
}

std::string Loss(double loss) {
  char text[32];
  // A loss of 0.41234 gives 0.4123.
  std::snprintf(text, sizeof text, "%.4f", loss);
  return text;
}

// "既定 0.4123 → 調整後 0.3987"
std::string Losses(double defaultLoss, double fittedLoss) {
  return "既定 " + Loss(defaultLoss) + " → 調整後 " + Loss(fittedLoss);
}

}  // namespace

namespace StudyTexts {

std::string StageName(MemoryStage stage) {
  switch (stage) {
    case MemoryStage::New:
      return "新規";
    case MemoryStage::Learning:
      return "学習中";
    case MemoryStage::Known:
      return "定着";
    case MemoryStage::Forgotten:
      return "忘却";
  }
  // A value outside the four stages gives an empty name.
  return "";
}

std::string DueReviewsText(const DueReviews& due, double targetRetention) {
  // With no reviews no rate is computed, which also keeps the division below from dividing by
  // zero.
  if (due.reviews == 0) return "30日間に期限が来た復習はありません\n" + Target(targetRetention);
  return "期限が来た復習の正解率（30日間）\n" + Percent(static_cast<double>(due.right) / due.reviews) + "（" +
         Count(due.reviews) + " 回中 " + Count(due.right) + " 回）　" + Target(targetRetention);
}

std::string BuzzShare(const BuzzGroup& group) { return group.answers ? Percent(group.medianShare) : "-"; }

std::string FitNeeds(size_t answers, size_t questions) {
  return "記憶モデルの調整には " + Count(kMinFitQuestions) + " 問以上で " + Count(kMinFitAnswers) +
         " 回以上の回答が要ります（いまは " + Count(questions) + " 問で " + Count(answers) + " 回）";
}

std::string InUse(const FittedParameters& fitted) {
  if (!fitted.fitted) return "既定の記憶モデルを使っています";
  // The fit time is shown as a local date, year/month/day without zero padding.
  const LocalDate date = LocalCalendar::DateOf(fitted.fittedAt);
  return "調整した記憶モデルを使っています（" + std::to_string(date.year) + "/" + std::to_string(date.month) +
         "/" + std::to_string(date.day) + " に調整。検証用の問題の対数損失 " +
         Losses(fitted.defaultLoss, fitted.fittedLoss) + "）";
}

// TooFewAnswers and Cancelled return at once, and only Fitted gets the losses. Keeping outranks
// the comparison: a kept fit says it was saved. An unkept fit that beat the default shows the
// losses alone, and an unkept one that did not adds that the default was better.
std::string FitOutcome(const FitResult& result, bool kept) {
  switch (result.outcome) {
    case FitResult::TooFewAnswers:
      return "回答が足りないため調整できませんでした";
    case FitResult::Cancelled:
      return "調整を取りやめました";
    case FitResult::Fitted:
      break;
  }
  const std::string losses =
      "検証用の問題（5分の1）の対数損失: " + Losses(result.defaultLoss, result.fittedLoss);
  if (kept) return losses + "\n調整した記憶モデルを保存しました。これからはこちらを使います";
  if (result.FittedWins()) return losses;
  return losses + "\n既定の方が良いため保存しませんでした";
}

std::string NotKept(const std::string& historyPath, const HistoryStatus& status) {
  return "調整した記憶モデルを保存できませんでした\n" + ProgramPath::ForDisplay(historyPath) + ": " +
         status.Cause();
}

}  // namespace StudyTexts
