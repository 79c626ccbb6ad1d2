#pragma once
// The clock label's text: the seconds spent on the question with hundredths,
// "12.34", changed only when the hundredths change. The window reads the
// millisecond clock and runs the timer.
#include <cstdint>
#include <string>

class AnswerClock {
 public:
  // A new question: the label keeps the previous time until 10 ms have passed.
  void Start() { m_shownCentiseconds = 0; }
  // The label's new text `elapsed` ms after the start, or "" when it stays.
  std::string Refresh(uint32_t elapsed);
  // Milliseconds from `elapsed` until the hundredths next change (1 to 10).
  static uint32_t UntilNextChange(uint32_t elapsed) { return 10 - elapsed % 10; }

 private:
  uint32_t m_shownCentiseconds = 0;
};
