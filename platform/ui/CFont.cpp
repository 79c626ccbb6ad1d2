#include "platform/ui/CFont.h"

BOOL CFont::CreateFontA(int height, int /*width*/, int /*escapement*/, int /*orientation*/, int weight,
                        UINT italic, UINT underline, UINT strikeOut, UINT /*charSet*/, UINT /*outPrecision*/,
                        UINT /*clipPrecision*/, UINT /*quality*/, UINT pitchAndFamily, const char* face) {
  height_ = height < 0 ? -height : height;
  weight_ = weight > 0 ? weight : FW_NORMAL;
  italic_ = italic != 0;
  underline_ = underline != 0;
  strikeOut_ = strikeOut != 0;
  fixedPitch_ = (pitchAndFamily & 0x3) == FIXED_PITCH;
  face_ = face ? face : "";
  created_ = true;
  return TRUE;
}
