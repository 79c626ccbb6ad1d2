#pragma once
// The question on show and what the quiz decides about it: the draw, the
// answer buttons' layout, the answer presses and the judgement. The window
// applies the results to its controls, runs the timers and plays the sounds;
// the read-out and the clock are ReadOut's and AnswerClock's.
//
// The store's records are read, never changed: the quiz keeps its own copy of
// the answer, which for an Ordering question names the buttons (a to d for the
// wide buttons in turn) in the correct order, not the stored items. Clearing
// the ask flag is the store's.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "store/QuestionStore.h"

class Quiz {
 public:
  static constexpr int kWideButtons = 4;
  static constexpr int kSmallButtons = 10;
  static constexpr int kAnswerLength = 4;  // presses of FourCharWord and Ordering

  // The drawn record's fields: the texts shared with the record, the answer
  // the quiz's own.
  struct Question {
    QuestionKind kind = QuestionKind::TrueFalse;
    uint8_t genre = 0;
    const char* text = "";
    std::string answer;  // Ordering: the letters of the buttons
    const char* options[4] = {};
    uint8_t askFlag = 0;
    uint64_t identity = 0;  // QuestionIdentity of the record as stored, taken at the draw
  };

  // The buttons of a new question: `count` wide buttons (TrueFalse: 2, choices
  // and Ordering: 4), enabled, or the ten small ones (FourCharWord), which are
  // never disabled.
  struct Layout {
    bool small = false;
    int count = 0;
    std::string texts[kSmallButtons];
  };

  struct Press {
    bool taken = false;         // false: the press changes nothing
    bool inputChanged = false;  // the input label shows Input()
    int disableWide = -1;       // Ordering: the wide button just used up
    bool judged = false;
    bool correct = false;
    // Once judged, the wide buttons that the answer pressed, each right (true)
    // or wrong: the one pressed, or each of an Ordering answer's four by the
    // place it was pressed in. None for FourCharWord, whose input label shows it.
    std::vector<std::pair<int, bool>> pressed;
    // The judgement of the question: the first judged press since the draw. A
    // right press after a wrong one, or the right one pressed again, judges
    // again for the buttons and the sound only.
    bool firstJudgement = false;
  };

  // How judging marks the answer: wide buttons to enable (true) or disable, in
  // order, and the correct-answer label's text for FourCharWord and Ordering.
  struct Marks {
    std::vector<std::pair<int, bool>> wide;
    bool showAnswer = false;
    std::string answer;
  };

  // Leaves no question on show.
  void Forget();
  // Draws a question (the store must have an askable one) and lays it out.
  const Layout& Draw(const QuestionStore& store);
  Press PressButton(int index);
  Marks MarkAnswer() const;
  // Has the store clear the drawn record's ask flag, unless this question was
  // once judged wrong: a right press after a wrong one still plays as right,
  // but a missed question stays in the pool.
  void ClearAskFlag(QuestionStore& store) const;

  bool HasQuestion() const { return m_question.has_value(); }
  // The question on show; needs HasQuestion().
  const Question& Current() const { return *m_question; }
  // A question is on show and no press has judged it yet.
  bool AwaitsAnswer() const { return HasQuestion() && !m_judged; }
  const std::string& Input() const { return m_answerInput; }
  // The wide button showing the answer: the first of the first three whose text
  // equals it, else the fourth.
  int FindAnswerButton() const;
  bool IsAnswer(const char* text) const;

 private:
  void LayOutChoices();
  void LayOutCharacters();
  void RearrangeOrderingAnswer();
  void AddToInput(const std::string& piece, Press& press);
  std::vector<std::pair<int, bool>> JudgedPresses(int index, bool correct) const;

  std::optional<Question> m_question;  // none before the first draw and after Forget
  const QuestionRecord* m_storedRecord = nullptr;
  std::string m_answerInput;
  int m_inputLength = 0;
  bool m_missed = false;  // judged wrong since the draw
  bool m_judged = false;  // judged since the draw
  int m_order[kSmallButtons] = {};
  Layout m_layout;
  std::string m_wideTexts[kWideButtons];  // as the wide buttons show them, old texts included
};
