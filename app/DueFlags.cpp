/*
 * Plans due flags from the answer history's schedule and sorts the flagged questions into due and
 * new for the remaining label. Each Plan empties its lists, refills them from the schedule, and
 * sets the ask flags of the due questions. Answered then takes a question out of both counts until
 * the next Plan clears that set.
 */
#include "app/DueFlags.h"

#include <algorithm>
#include <cmath>

#include "history/HistorySchedule.h"
#include "history/LocalCalendar.h"
#include "history/Review.h"
#include "res/Messages.h"
#include "store/QuestionIdentity.h"

namespace {

// Turns milliseconds since the epoch into fractional days: 43200000 ms is 0.5 days.
constexpr double kMillisPerDay = 86400000.0;

}  // namespace

DueFlags::Outcome DueFlags::Plan(AnswerRecorder& recorder, QuestionStore& store, const MemoryModel& model,
                                 const Settings& settings, int64_t nowMillis) {
  Schedule schedule;
  const HistoryStatus status = recorder.Read([&](AnswerHistory& history) {
    // TargetRetention is a percentage, so 90 becomes 0.9.
    return ReadSchedule(history, model, settings.TargetRetention / 100.0, nowMillis / kMillisPerDay,
                        LocalDayAt, schedule);
  });
  // A missing history still counts as known, so DueAndNew then reports every flagged question as
  // new.
  m_known = status.Ok() || status.outcome == HistoryStatus::Missing;
  m_due.clear();
  m_answered.clear();
  m_judgedSince.clear();
  if (status.outcome == HistoryStatus::Missing) return {Messages::NothingDueYet()};
  if (!status.Ok()) return {Messages::HistoryNotRead(recorder.Path(), status.Cause()), true};
  for (const QuestionSchedule& question : schedule.questions) {  // ascending by identity
    m_answered.push_back(question.question);
    if (question.due) m_due.push_back(question.question);
  }
  const ReviewCount count = MarkForReview(store, m_due);
  return {Messages::DueFlagsSet(count.missed, count.set)};
}

bool DueFlags::NeedsPlan(const Settings& before, const Settings& after) {
  // Turning flags off never plans, and neither does a retention change made while they are off.
  return after.AsksBeforeForgetting() &&
         (!before.AsksBeforeForgetting() || before.TargetRetention != after.TargetRetention);
}

void DueFlags::Answered(uint64_t identity) { m_judgedSince.insert(identity); }

std::string DueFlags::DueAndNew(const QuestionStore& store) const {
  if (!m_known) return "";
  int due = 0, fresh = 0;
  for (QuestionKind kind : kKinds)
    for (const QuestionRecord* record = store.Head(kind); record; record = record->next) {
      if (!record->askFlag) continue;
      const uint64_t identity = QuestionIdentity(*record, store.GenreName(record->genre));
      if (m_judgedSince.count(identity)) continue;
      // Both lookups rely on m_due and m_answered being ascending, as Plan fills them from the
      // schedule's order.
      if (std::binary_search(m_due.begin(), m_due.end(), identity))
        ++due;
      else if (!std::binary_search(m_answered.begin(), m_answered.end(), identity))
        ++fresh;
    }
  return "復習 " + std::to_string(due) + "・新規 " + std::to_string(fresh);
}
