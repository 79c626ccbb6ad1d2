/*
 * Turns elapsed milliseconds into "seconds.hundredths", or "" while the hundredths are unchanged.
 */
#include "quiz/AnswerClock.h"

#include <cstdio>

std::string AnswerClock::Refresh(uint32_t elapsed) {
  if (elapsed / 10 == m_shownCentiseconds) return std::string();
  m_shownCentiseconds = elapsed / 10;
  char text[24];
  // 12345 ms gives "12.34".
  std::snprintf(text, sizeof text, "%u.%02u", elapsed / 1000, elapsed % 1000 / 10);
  return text;
}
