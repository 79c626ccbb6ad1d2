#pragma once
// A font that windows give to their controls, described as CreateFontA takes
// it. The toolkit font is made from the description when a control gets it.
#include <string>

#include "platform/base/WinTypes.h"

class CFont {
 public:
  // height: cell height in pixels (its absolute value when negative; 0 gives
  // the dialog's size). face: CP932. "ＭＳ ゴシック" becomes IPAGothic, whose
  // half-width glyphs are height / 2 pixels wide; "MS UI Gothic" IPAPGothic;
  // "MS Shell Dlg" the desktop's UI font; other names are looked up as given.
  BOOL CreateFontA(int height, int width, int escapement, int orientation, int weight, UINT italic,
                   UINT underline, UINT strikeOut, UINT charSet, UINT outPrecision, UINT clipPrecision,
                   UINT quality, UINT pitchAndFamily, const char* face);

  bool IsCreated() const { return m_created; }
  int Height() const { return m_height; }
  int Weight() const { return m_weight; }
  bool Italic() const { return m_italic; }
  bool Underline() const { return m_underline; }
  bool StrikeOut() const { return m_strikeOut; }
  bool FixedPitch() const { return m_fixedPitch; }
  const std::string& Face() const { return m_face; }

 private:
  bool m_created = false;
  int m_height = 0;
  int m_weight = FW_NORMAL;
  bool m_italic = false;
  bool m_underline = false;
  bool m_strikeOut = false;
  bool m_fixedPitch = false;
  std::string m_face;
};
