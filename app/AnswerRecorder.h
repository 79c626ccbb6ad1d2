#pragma once
// The main window's hold on the answer history of the working folder: the
// file is opened at the first judgement (a run that answers nothing leaves no
// file), each judgement becomes a row, and a review sets the questions missed
// in a period for asking again. It shows nothing itself: each call returns the
// message for the window to show, "" for none. A history that cannot be kept
// is said once a run; play goes on without it, and each later judgement tries
// again.
#include <cstdint>
#include <functional>
#include <string>

#include "history/AnswerHistory.h"
#include "history/HistorySchema.h"
#include "history/Period.h"
#include "quiz/Quiz.h"
#include "store/QuestionStore.h"

class AnswerRecorder {
 public:
  explicit AnswerRecorder(std::string path = HistorySchema::kFile) : m_path(std::move(path)) {}

  const std::string& Path() const { return m_path; }

  // Records the judgement of the question on show, made `answerMs` after its
  // start, at the wall clock's time now.
  std::string Record(const Quiz::Question& question, bool correct, uint32_t answerMs);
  // Sets the ask flag of the store's questions missed in the period that ends
  // now, and says how many. It creates no history where there is none.
  std::string Review(QuestionStore& store, Period period);
  // Runs `read` on the history: the recording connection when it is open,
  // else one that only reads and creates nothing (Missing where there is no
  // history yet).
  HistoryStatus Read(const std::function<HistoryStatus(AnswerHistory&)>& read);

 private:
  HistoryStatus Open();

  std::string m_path;
  AnswerHistory m_history;
  bool m_failureSaid = false;
};
