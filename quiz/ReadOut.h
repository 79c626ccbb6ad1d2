#pragma once
// Reveals a question text piece by piece from the time elapsed since the
// question started. Each byte costs H = CharSpeed / 2 ms (a two-byte character
// 2H), "\$" holds the read-out 1500 ms more, "\#" starts a new line, and a line
// is broken once it holds W bytes, never inside a two-byte character. Line
// breaks are shown as CR LF; markup pairs are not shown. The window puts
// Shown() into its label and runs the timer; this class only keeps the state.
#include <cstdint>
#include <string>

class ReadOut {
 public:
  // Starts over on `text`, which must outlive the read-out.
  void Start(const char* text);
  // Takes every step due `elapsed` ms after the start; true when Shown() changed.
  // A CharSpeed below 2 counts as H = 1 ms.
  bool Advance(uint32_t elapsed, int charSpeed, int lineWidth);
  // The elapsed time at which the next step comes due at this pace; only
  // meaningful while the read-out is not Finished().
  uint32_t NextDue(int charSpeed) const;
  // Shows the rest of the text at once. Pauses cost nothing here, and a "\#"
  // line counts its two markup bytes toward the width.
  void RevealRemaining(int lineWidth);

  bool Finished() const { return m_revealPos >= m_length; }
  const std::string& Shown() const { return m_shown; }
  // Characters of the text shown so far, and in the whole text: one- and
  // two-byte characters alike count one; markup pairs, the line breaks that
  // the read-out adds and a lone last byte count none.
  uint32_t ShownChars() const { return m_shownChars; }
  uint32_t TextChars() const { return m_textChars; }

 private:
  // What the text holds at a position: a markup pair ("\" and the byte after
  // it), a character of one or two bytes, or a lone last byte that a pair
  // cut short by the end of the text leaves.
  enum class Piece { Markup, Character, CutShort };
  static Piece PieceAt(const char* text, uint32_t length, uint32_t pos);
  static uint32_t CountCharacters(const char* text, uint32_t length);
  static uint32_t Pace(int charSpeed);
  void TakeTimedStep(int lineWidth);
  void TakeInstantStep(int lineWidth);
  // Shows the character at m_revealPos; false for a lone last byte, which
  // ends the read-out unseen.
  bool ShowCharacter();
  void BreakForWidth(int lineWidth);

  const char* m_text = "";
  uint32_t m_length = 0;
  uint32_t m_extraDelay = 0;
  uint32_t m_revealPos = 0;
  uint32_t m_lineStart = 0;
  uint32_t m_shownChars = 0;
  uint32_t m_textChars = 0;
  std::string m_shown;
};
