#pragma once
// What to ask again and when: each answered question's memory from its
// reviews, its chance of recall now, when it falls due (its chance of recall
// below the target retention), its stage for the statistics, and how many
// questions fall due on each of the next local days. Setting ask flags and
// showing figures is left to the program.
#include <array>
#include <cstdint>
#include <vector>

#include "schedule/LocalDays.h"
#include "schedule/MemoryModel.h"
#include "schedule/ReviewHistory.h"

// A question's stage, first rule that holds:
//   New        never answered (not in a Schedule);
//   Forgotten  its last answer was wrong, or it is due: its chance of recall
//              now is below the target retention;
//   Learning   its stability is under kKnownStabilityDays;
//   Known      otherwise.
enum class MemoryStage : uint8_t { New, Learning, Known, Forgotten };
inline constexpr double kKnownStabilityDays = 21;

MemoryStage StageOf(const MemoryState& memory, double recallNow, double targetRetention);

struct QuestionSchedule {
  uint64_t question = 0;
  MemoryState memory;
  double recall = 0;  // the chance of recall now
  double dueAt = 0;   // days since the epoch when recall falls to the target
  bool due = false;   // recall below the target now
  MemoryStage stage = MemoryStage::New;
};

// Day 0 is today, and counts every question due by its end, overdue ones too.
inline constexpr int kForecastDays = 30;

struct Schedule {
  std::vector<QuestionSchedule> questions;  // every answered question, by identity ascending
  std::array<int, kForecastDays> duePerDay{};
  int dueNow = 0;

  // The question's schedule, or null for one never answered (New).
  const QuestionSchedule* Find(uint64_t question) const;
};

// `targetRetention` is 0 to 1 exclusive, `now` in days since the epoch.
Schedule MakeSchedule(const ReviewHistory& history, const MemoryModel& model, double targetRetention,
                      double now, const LocalDayOf& dayOf);
