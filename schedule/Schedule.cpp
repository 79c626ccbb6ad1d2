/*
 * Replays each question's reviews into a memory state and derives from it the recall now, the due
 * time, the due flag and the stage. It then counts the due questions into the forecast's local
 * days. MakeSchedule fills the questions in the history's order, ascending by identity, which
 * Find's binary search needs.
 */
#include "schedule/Schedule.h"

#include <algorithm>

namespace {

// Adds the questions due by the end of each of the forecast's days.
void CountDuePerDay(Schedule& schedule, double now, const LocalDayOf& dayOf) {
  // Collects the not-yet-due questions whose due time falls before now plus kForecastDays + 1
  // days; the extra day reaches past the last forecast day, and anything later is dropped below.
  std::vector<double> upcoming;
  for (const QuestionSchedule& q : schedule.questions)
    if (q.due)
      ++schedule.duePerDay[0];
    else if (q.dueAt < now + kForecastDays + 1)
      upcoming.push_back(q.dueAt);
  std::sort(upcoming.begin(), upcoming.end());
  const int32_t today = dayOf(now);
  const std::vector<int32_t> days = LocalDaysOf(upcoming, dayOf);
  for (int32_t day : days)
    if (day - today < kForecastDays) ++schedule.duePerDay[std::max(day - today, 0)];
}

}  // namespace

MemoryStage StageOf(const MemoryState& memory, double recallNow, double targetRetention) {
  if (memory.IsNew()) return MemoryStage::New;
  // Checked in this order: a wrong last answer or a recall below the target is Forgotten whatever
  // the stability.
  if (memory.lastGrade == Grade::Again || recallNow < targetRetention) return MemoryStage::Forgotten;
  return memory.stability < kKnownStabilityDays ? MemoryStage::Learning : MemoryStage::Known;
}

const QuestionSchedule* Schedule::Find(uint64_t question) const {
  const auto at = std::lower_bound(questions.begin(), questions.end(), question,
                                   [](const QuestionSchedule& q, uint64_t id) { return q.question < id; });
  return at != questions.end() && at->question == question ? &*at : nullptr;
}

Schedule MakeSchedule(const ReviewHistory& history, const MemoryModel& model, double targetRetention,
                      double now, const LocalDayOf& dayOf) {
  Schedule schedule;
  schedule.questions.resize(history.QuestionCount());
  for (size_t q = 0; q < history.QuestionCount(); ++q) {
    QuestionSchedule& s = schedule.questions[q];
    s.question = history.questions[q];
    s.memory = model.Replay(history.Begin(q), history.End(q));
    s.recall = model.Retrievability(s.memory, now);
    s.dueAt = model.DueAt(s.memory, targetRetention);
    s.due = s.recall < targetRetention;
    s.stage = StageOf(s.memory, s.recall, targetRetention);
    // The bool adds 1 for each due question.
    schedule.dueNow += s.due;
  }
  CountDuePerDay(schedule, now, dayOf);
  return schedule;
}
