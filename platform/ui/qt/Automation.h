#pragma once
// The backend's entry for what drives and reads dialogs from outside a user's
// hands: the test driver, which clicks, types and looks through the toolkit,
// and the tests of what screen readers are told. It finds a dialog's toolkit
// window and controls; opening a dialog without a loop, its end code and its
// system commands are CDialog's own public calls.
#include <QWidget>

class CDialog;
class DialogWindow;

class Automation {
 public:
  // The dialog's toolkit window; null while it has none.
  static DialogWindow* Window(const CDialog& dialog);
  // Control `id` of the dialog, the first of equal ids in the template's
  // order; null when there is none or the dialog has no window.
  static QWidget* Control(const CDialog& dialog, int id);
};
