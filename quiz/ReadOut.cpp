/*
 * Reveals a text one step at a time, where a step is a markup pair or one character, followed by a
 * width check. Advance counts time in slots of H ms and takes every step now due: each byte passed
 * adds a slot, and so does each H ms of pause. RevealRemaining takes the rest of the steps without
 * any timing.
 */
#include "quiz/ReadOut.h"

#include <cstring>

#include "platform/base/Cp932.h"

namespace {

constexpr uint32_t kPauseMs = 1500;
const char kLineBreak[] = "\r\n";

}  // namespace

void ReadOut::Start(const char* text) {
  m_text = text;
  m_length = static_cast<uint32_t>(std::strlen(text));
  m_extraDelay = 0;
  m_revealPos = 0;
  m_lineStart = 0;
  m_shownChars = 0;
  m_textChars = CountCharacters(text, m_length);
  m_shown.clear();
}

ReadOut::Piece ReadOut::PieceAt(const char* text, uint32_t length, uint32_t pos) {
  const char byte = text[pos];
  const bool last = pos + 1 == length;
  // A backslash in the last byte has no mark after it, and a two-byte lead in the last byte has no
  // trail byte; either one ends the text.
  if (byte == '\\') return last ? Piece::CutShort : Piece::Markup;
  return Cp932::StartsTwoByteCharacter(byte) && last ? Piece::CutShort : Piece::Character;
}

uint32_t ReadOut::CountCharacters(const char* text, uint32_t length) {
  uint32_t count = 0;
  for (uint32_t pos = 0; pos < length;) {
    switch (PieceAt(text, length, pos)) {
      case Piece::Markup:
        pos += 2;
        break;
      case Piece::CutShort:
        pos = length;
        break;
      case Piece::Character:
        ++count;
        pos += Cp932::StartsTwoByteCharacter(text[pos]) ? 2 : 1;
        break;
    }
  }
  return count;
}

// Milliseconds a byte: H = CharSpeed / 2, at least 1.
uint32_t ReadOut::Pace(int charSpeed) { return charSpeed < 2 ? 1 : static_cast<uint32_t>(charSpeed / 2); }

bool ReadOut::Advance(uint32_t elapsed, int charSpeed, int lineWidth) {
  const uint32_t h = Pace(charSpeed);
  const size_t shownBefore = m_shown.size();
  while (!Finished() && elapsed / h > m_extraDelay / h + m_revealPos) TakeTimedStep(lineWidth);
  return m_shown.size() != shownBefore;
}

// The step at m_revealPos is taken once elapsed / H > m_extraDelay / H + m_revealPos.
uint32_t ReadOut::NextDue(int charSpeed) const {
  const uint32_t h = Pace(charSpeed);
  // This is the smallest time whose quotient passes the slots used. With H = 5, no pause and
  // position 3 it gives 20, and 20 / 5 = 4 > 3.
  return (m_extraDelay / h + m_revealPos + 1) * h;
}

void ReadOut::RevealRemaining(int lineWidth) {
  while (!Finished()) TakeInstantStep(lineWidth);
}

void ReadOut::TakeTimedStep(int lineWidth) {
  if (PieceAt(m_text, m_length, m_revealPos) == Piece::Markup) {
    const char mark = m_text[m_revealPos + 1];
    if (mark == '#') {
      m_shown += kLineBreak;
      m_lineStart = m_revealPos;
    } else if (mark == '$') {
      m_extraDelay += kPauseMs;
    }
    m_revealPos += 2;
    // Moving m_lineStart along with every pair, not only "\#", keeps markup bytes out of the width
    // count.
    m_lineStart += 2;  // the next line starts right behind the pair
  } else if (!ShowCharacter()) {
    return;
  }
  BreakForWidth(lineWidth);
}

void ReadOut::TakeInstantStep(int lineWidth) {
  if (PieceAt(m_text, m_length, m_revealPos) == Piece::Markup) {
    if (m_text[m_revealPos + 1] == '#') {
      m_shown += kLineBreak;
      m_lineStart = m_revealPos;
    }
    m_revealPos += 2;
  } else if (!ShowCharacter()) {
    return;
  }
  BreakForWidth(lineWidth);
}

bool ReadOut::ShowCharacter() {
  if (PieceAt(m_text, m_length, m_revealPos) == Piece::CutShort) {
    m_revealPos = m_length;
    return false;
  }
  const uint32_t size = Cp932::StartsTwoByteCharacter(m_text[m_revealPos]) ? 2 : 1;
  m_shown.append(m_text + m_revealPos, size);
  m_revealPos += size;
  ++m_shownChars;
  return true;
}

void ReadOut::BreakForWidth(int lineWidth) {
  // The check runs only after whole characters. With W = 10, a line at 9 bytes takes a two-byte
  // character up to 11 and only then breaks.
  if (static_cast<int64_t>(m_revealPos) - m_lineStart >= lineWidth) {
    m_shown += kLineBreak;
    m_lineStart = m_revealPos;
  }
}
