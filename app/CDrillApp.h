#pragma once
// The application object: it runs the main window as a modal dialog for the
// program's whole life. The settings dialog and the editor reach the store and
// the settings through m_mainDialog.
#include "platform/CWinApp.h"

class CDrillDlg;

class CDrillApp : public CWinApp {
 public:
  // Runs the main window to its end; FALSE, so that the program ends then.
  BOOL InitInstance() override;

  CDrillDlg* m_mainDialog = nullptr;
};
