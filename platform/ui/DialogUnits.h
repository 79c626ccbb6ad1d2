#pragma once
// Dialog units to pixels with fixed base units 6 x 12: 1.5 pixels per unit
// each way, edges rounded half away from zero, so that a control's pixel
// rectangle is the same on every machine (the toolkit scales it by the
// screen's device pixel ratio). Label 1009, 228 units wide at x 6, is 342 px.
#include "platform/base/WinTypes.h"

class DialogUnits {
 public:
  static int X(int units) { return Scale(units, 6, 4); }
  static int Y(int units) { return Scale(units, 12, 8); }
  static CRect ToPixels(int x, int y, int cx, int cy) { return {X(x), Y(y), X(x + cx), Y(y + cy)}; }

 private:
  static int Scale(int value, int numerator, int denominator) {
    const int scaled = value * numerator;
    return scaled >= 0 ? (scaled + denominator / 2) / denominator
                       : -((-scaled + denominator / 2) / denominator);
  }
};
