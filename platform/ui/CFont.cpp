/*
 * Records the CreateFontA description without making any toolkit font; width, angles, character
 * set, precisions and quality are dropped.
 */
#include "platform/ui/CFont.h"

BOOL CFont::CreateFontA(int height, int /*width*/, int /*escapement*/, int /*orientation*/, int weight,
                        UINT italic, UINT underline, UINT strikeOut, UINT /*charSet*/, UINT /*outPrecision*/,
                        UINT /*clipPrecision*/, UINT /*quality*/, UINT pitchAndFamily, const char* face) {
  m_height = height < 0 ? -height : height;
  // A weight of 0 or less becomes FW_NORMAL.
  m_weight = weight > 0 ? weight : FW_NORMAL;
  m_italic = italic != 0;
  m_underline = underline != 0;
  m_strikeOut = strikeOut != 0;
  // Only the low two bits hold the pitch, so family bits above them do not change this.
  m_fixedPitch = (pitchAndFamily & 0x3) == FIXED_PITCH;
  m_face = face ? face : "";
  m_created = true;
  return TRUE;
}
