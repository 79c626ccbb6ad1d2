#pragma once
// Carries the dialog being initialised to DoDataExchange, where DDX_Control
// binds each wrapper member to its control by id.
class CDialog;
class CWnd;

class CDataExchange {
 public:
  explicit CDataExchange(CDialog* dialog) : m_dialog(dialog) {}
  CDialog* Dialog() const { return m_dialog; }

 private:
  CDialog* m_dialog;
};

// Binds `wrapper` to control `id` of the dialog; the wrapper is detached when
// the dialog's window goes.
void DDX_Control(CDataExchange* dx, int id, CWnd& wrapper);
