/*
 * Fills a StudyHistory from the history file, namely the measured answers, the fitted parameters
 * and the graded reviews. Any failure returns it to its defaults.
 */
#include "statistics/StudyHistory.h"

#include "history/AnswerHistory.h"
#include "history/LocalCalendar.h"
#include "schedule/ParameterFit.h"
#include "statistics/StudyFigures.h"

HistoryStatus StudyHistory::Read(const std::string& programPath) {
  *this = StudyHistory();
  AnswerHistory history;
  HistoryStatus status = history.OpenToRead(programPath);
  // A missing file is not a failure: the history stays empty with a default status.
  if (status.outcome == HistoryStatus::Missing) return {};
  if (status.Ok()) status = history.ReadMeasured(answers);
  if (status.Ok()) status = LoadFittedParameters(programPath, fitted);
  if (!status.Ok()) {
    *this = StudyHistory();
    return status;
  }
  reviews = GradeHistory(answers, LocalDayAt);
  return status;
}

bool StudyHistory::CanFit() const {
  return reviews.reviews.size() >= kMinFitAnswers && reviews.QuestionCount() >= kMinFitQuestions;
}
