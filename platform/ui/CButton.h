#pragma once
// A push button, check box or radio button. Check boxes and radio buttons hold
// a check state: 0 (clear) or 1 (checked).
#include "platform/ui/CWnd.h"

class CButton : public CWnd {
 public:
  // Any state other than 0 checks the box.
  void SetCheck(int state);
  int GetCheck() const;
};
