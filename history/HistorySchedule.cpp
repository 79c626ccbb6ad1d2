/*
 * Reads every measured answer of the open history, grades each by local day, and replays them
 * through the model into a schedule.
 */
#include "history/HistorySchedule.h"

HistoryStatus ReadSchedule(AnswerHistory& history, const MemoryModel& model, double targetRetention,
                           double now, const LocalDayOf& dayOf, Schedule& schedule) {
  std::vector<MeasuredAnswer> answers;
  const HistoryStatus status = history.ReadMeasured(answers);
  if (!status.Ok()) return status;
  schedule = MakeSchedule(GradeHistory(answers, dayOf), model, targetRetention, now, dayOf);
  return status;
}
