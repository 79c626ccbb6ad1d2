#pragma once
// The screen position of the last mouse message that a window took, as
// GetMessagePoint reports it to handlers (a pop-up menu opens there). Whatever
// delivers a mouse action to a window sets it.
#include "platform/base/WinTypes.h"

class MessagePosition {
 public:
  static void Record(CPoint screen) { m_last = screen; }
  static CPoint Last() { return m_last; }

 private:
  static inline CPoint m_last{};
};
