#pragma once
// What the toolkit side of the platform reaches inside the windowing classes:
// a dialog's window and controls, a wrapper's widget. Kept out of the public
// headers, which name no toolkit type; only code that already lives with the
// toolkit includes this.
#include "platform/ui/CDialog.h"
#include "platform/ui/CWnd.h"

class DialogWindow;
class QWidget;

class DialogAccess {
 public:
  // Builds the dialog's window and runs OnInitDialog, without a modal loop.
  static bool Create(CDialog& dialog) { return dialog.Create(); }
  static DialogWindow* Window(const CDialog& dialog) { return dialog.m_window; }
  static QWidget* Control(const CDialog& dialog, int id) { return dialog.Control(id); }
  static void RouteSysCommand(CDialog& dialog, UINT command) { dialog.RouteSysCommand(command); }
  static int EndCode(const CDialog& dialog) { return dialog.m_endCode; }
  static const CMenu& MenuBar(const CDialog& dialog) { return dialog.m_menuBar; }
  static QWidget* Widget(const CWnd& window) { return window.Widget(); }
};
