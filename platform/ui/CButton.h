#pragma once
// A push button, check box or radio button. Check boxes and radio buttons hold
// a check state: 0 (clear) or 1 (checked). A push button can show a key hint
// and a mark over its face; what they stand for is the program's to decide.
#include <string>

#include "platform/ui/CWnd.h"

// A mark drawn over a push button's face, beside its text: Right a green
// circle, Wrong a red cross, None nothing.
enum class ButtonMark { None, Right, Wrong };

class CButton : public CWnd {
 public:
  // Any state other than 0 checks the box.
  void SetCheck(int state);
  int GetCheck() const;

  // A short CP932 text ("1", "Space") drawn small in the button's lower right
  // corner, to name the key that presses it; "" takes it away.
  void SetKeyHint(const char* text);
  // The mark shows whether the button is enabled or not, until it is set again.
  void SetMark(ButtonMark mark);
  ButtonMark GetMark() const;

  // Presses the button as a click does: its command goes to the dialog; the
  // focus stays where it is. A hidden or disabled button, or one in a disabled
  // window, takes no click. Returns whether it took this one.
  BOOL Click();
};
