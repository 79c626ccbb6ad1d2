#pragma once
// The about box on template 100: the icon, the program's name and version, and
// an OK button. The main window and the editor offer it as an item of their
// system menu.
#include "platform/ui/CDialog.h"

class AboutBox : public CDialog {
 public:
  AboutBox();

  // Appends a separator and the about item (string 101, command 16) to the
  // window's system menu, unless the string is missing or empty.
  static void AddToSystemMenu(CDialog& window);
  // Shows the about box for the about item's system command; false for others.
  static bool ShowFor(UINT systemCommand);
};
