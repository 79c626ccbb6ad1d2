#pragma once
// A track bar: a range and a position inside it.
#include "platform/ui/CWnd.h"

class CSliderCtrl : public CWnd {
 public:
  void SetRange(int minimum, int maximum, BOOL redraw = FALSE);
  // Clamped into the range.
  void SetPos(int position);
  int GetPos() const;
};
