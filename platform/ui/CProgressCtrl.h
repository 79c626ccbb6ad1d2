#pragma once
// A progress bar: a range and a position inside it, drawn as a filled share
// of the bar. It takes no input.
#include "platform/ui/CWnd.h"

class CProgressCtrl : public CWnd {
 public:
  // 0 to 100 at first.
  void SetRange(int minimum, int maximum);
  // Clamped into the range.
  void SetPos(int position);
  int GetPos() const;
};
