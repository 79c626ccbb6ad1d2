#pragma once
// The main window's hold on the answer history of the working folder: the
// file is opened at the first judgement (a run that answers nothing leaves no
// file), each judgement becomes a row, and a review sets the questions missed
// in a period for asking again. The first judgement also upgrades a history
// of an older version, naming its old answers' genres from the question set.
// It shows nothing itself: each call returns the message for the window to
// show, "" for none. A history that cannot be kept is said once a run; play
// goes on without it, and each later judgement tries again.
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
  // What the window measured of a judgement.
  struct Judgement {
    bool correct = false;
    uint32_t answerMs = 0;       // from the question's start to the judging press
    uint32_t revealedChars = 0;  // characters of the text shown at that press
    uint32_t textChars = 0;      // characters of the whole text
    bool interrupted = false;    // a dialog was open while the question was on show
  };

  // `questions` names the genres and must outlive the recorder.
  explicit AnswerRecorder(const QuestionStore& questions, std::string path = HistorySchema::kFile)
      : m_questions(questions), m_path(std::move(path)) {}

  // Records the judgement of the question on show at the wall clock's time now.
  std::string Record(const Quiz::Question& question, const Judgement& judgement);
  const std::string& Path() const { return m_path; }
  // Sets the ask flag of the store's questions missed in the period that ends
  // now, and says how many. It creates no history where there is none.
  std::string Review(QuestionStore& store, Period period);
  // Runs `read` on the history: the recording connection when it is open,
  // else one that only reads and creates nothing (Missing where there is no
  // history yet).
  HistoryStatus Read(const std::function<HistoryStatus(AnswerHistory&)>& read);

 private:
  HistoryStatus Open();

  const QuestionStore& m_questions;
  std::string m_path;
  AnswerHistory m_history;
  bool m_failureSaid = false;
};
