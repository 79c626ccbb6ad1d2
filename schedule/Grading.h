#pragma once
// The grade that an answer earns from what TAVREL measured, so that the
// player never grades by hand: right or wrong, the answer time against the
// player's own usual time for that kind, and how much of the question text
// was shown at the judging press. The rules are one table, kGradeTable; the
// slow threshold comes from the player's recent answers (SlowThreshold*). What
// a grade does to the memory is the model's (MemoryModel.h).
#include <cstdint>
#include <vector>

#include "schedule/MemoryModel.h"

// One judged answer as measured.
struct MeasuredAnswer {
  double at = 0;          // days since the Unix epoch
  uint64_t question = 0;  // the question's identity
  uint8_t kind = 0;       // the question's kind
  bool correct = false;
  bool interrupted = false;              // a dialog was open while the question was on show
  uint32_t answerMs = 0;                 // from the question's start to the judging press
  int32_t revealedChars = kUnknownBuzz;  // characters of the text shown at the press
  int32_t textChars = 0;                 // the text's whole length in characters

  static constexpr int32_t kUnknownBuzz = -1;  // rows from before the buzz point was kept
};

// What the table looks at. `Any` matches both.
enum class Fact : uint8_t { No, Yes, Any };

struct GradeRow {
  Fact correct;
  Fact interrupted;  // its time and buzz point say nothing of the player
  Fact early;        // under half of the text shown; never when the buzz point is unknown
  Fact slow;         // above the slow threshold; never while there is none
  Grade grade;
};

// The first row that matches decides. An early answer that is also slow is
// Good: both come from the pace of the read-out (a long text read slowly is
// answered early and late at once), so they cancel.
inline constexpr GradeRow kGradeTable[] = {
    {Fact::No, Fact::Any, Fact::Any, Fact::Any, Grade::Again},
    {Fact::Yes, Fact::Yes, Fact::Any, Fact::Any, Grade::Good},
    {Fact::Yes, Fact::No, Fact::Yes, Fact::Yes, Grade::Good},
    {Fact::Yes, Fact::No, Fact::Yes, Fact::No, Grade::Easy},
    {Fact::Yes, Fact::No, Fact::No, Fact::Yes, Grade::Hard},
    {Fact::Yes, Fact::No, Fact::No, Fact::No, Grade::Good},
};

// No slow threshold yet: too few answers to say what is slow.
inline constexpr uint32_t kNoSlowThreshold = UINT32_MAX;

// The grade of `answer`, whose kind's slow threshold at its time is `slowAboveMs`.
Grade GradeOf(const MeasuredAnswer& answer, uint32_t slowAboveMs);

// The slow threshold of a kind at a time is the 80th percentile (nearest
// rank: the smallest time that at least 80 % of them do not exceed) of the
// answer times of that kind's right, uninterrupted answers in the 30 days
// (of 24 hours) before it, the time itself left out. Wrong answers are left
// out too: a guess or a give-up says nothing of how fast this player recalls.
// With fewer than kMinSpeedSamples such answers there is none.
inline constexpr double kSpeedWindowDays = 30;
inline constexpr int kMinSpeedSamples = 20;

// The threshold for an answer of `kind` at `at`, from `answers` in any order.
uint32_t SlowThresholdAt(const std::vector<MeasuredAnswer>& answers, uint8_t kind, double at);
// The threshold at each answer's own time and for its kind, for answers in
// time order: what SlowThresholdAt gives for each, in one pass.
std::vector<uint32_t> SlowThresholds(const std::vector<MeasuredAnswer>& answers);
