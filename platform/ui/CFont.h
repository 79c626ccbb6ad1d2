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

  bool IsCreated() const { return created_; }
  int Height() const { return height_; }
  int Weight() const { return weight_; }
  bool Italic() const { return italic_; }
  bool Underline() const { return underline_; }
  bool StrikeOut() const { return strikeOut_; }
  bool FixedPitch() const { return fixedPitch_; }
  const std::string& Face() const { return face_; }

 private:
  bool created_ = false;
  int height_ = 0;
  int weight_ = FW_NORMAL;
  bool italic_ = false;
  bool underline_ = false;
  bool strikeOut_ = false;
  bool fixedPitch_ = false;
  std::string face_;
};
