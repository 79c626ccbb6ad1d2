#pragma once
// Due flags (忘れる前にもう一度出題する): every question of the set that the
// answer history's schedule finds about to be forgotten (its chance of recall
// now below the target retention) gets its ask flag, and the questions still
// marked for asking are told apart as due or new (never answered) for the
// 「残り」 label. It shows nothing: each call returns what to say. Whether the
// setting is on, when to plan and where the words go are the main window's;
// which model (default or fitted parameters) is the caller's.
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/AnswerRecorder.h"
#include "schedule/MemoryModel.h"
#include "settings/Settings.h"
#include "store/QuestionStore.h"

class DueFlags {
 public:
  struct Outcome {
    std::string message;  // how many flags were set, or that nothing is due yet
    bool failed = false;  // the history could not be read: `message` names it and the cause
  };

  // Reads the history's schedule at `nowMillis` (ms since the Unix epoch,
  // local days as the time zone lays them out) and sets the ask flag of each
  // of the store's due questions. Due questions that the set no longer holds
  // are passed over; no flag is ever cleared.
  Outcome Plan(AnswerRecorder& recorder, QuestionStore& store, const MemoryModel& model,
               const Settings& settings, int64_t nowMillis);
  // Whether a confirmed settings dialog asks for a new plan: due flags turned
  // on, or their target changed while on.
  static bool NeedsPlan(const Settings& before, const Settings& after);

  // The question was judged: from now on it is neither due nor new (its
  // chance of recall is whole again, right or wrong).
  void Answered(uint64_t identity);
  // "復習 3・新規 12": of the questions marked for asking in `store`, those
  // due at the last plan and not judged since, and those never answered;
  // "" before a plan, or when the last could not read the history.
  std::string DueAndNew(const QuestionStore& store) const;

 private:
  bool m_known = false;
  std::vector<uint64_t> m_due;       // ascending
  std::vector<uint64_t> m_answered;  // every question of the history, ascending
  std::unordered_set<uint64_t> m_judgedSince;
};
