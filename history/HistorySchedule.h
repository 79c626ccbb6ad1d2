#pragma once
// The schedule of a working folder's answer history: every recorded answer,
// graded from what was measured and replayed by the memory model. Which model
// (default or fitted parameters) and what to do with the schedule are the
// caller's.
#include "history/AnswerHistory.h"
#include "schedule/Schedule.h"

// Reads the open `history` into `schedule`, as MakeSchedule makes it at `now`
// (days since the Unix epoch). On failure `schedule` is left as it was.
HistoryStatus ReadSchedule(AnswerHistory& history, const MemoryModel& model, double targetRetention,
                           double now, const LocalDayOf& dayOf, Schedule& schedule);
