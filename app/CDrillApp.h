#pragma once
// The application object: it runs the main window as a modal dialog for the
// program's whole life, holding the working folder for itself meanwhile. The
// settings dialog and the editor reach the store and the settings through
// m_mainDialog.
#include "platform/ui/CWinApp.h"
#include "platform/files/FolderLock.h"

class CDrillDlg;

class CDrillApp : public CWinApp {
 public:
  // Runs the main window to its end; FALSE, so that the program ends then. A
  // working folder that another TAVREL is using is said, and nothing is run.
  BOOL InitInstance() override;
  // 1 when the program did not run for that reason, else 0.
  int ExitInstance() override;

  CDrillDlg* m_mainDialog = nullptr;

 private:
  FolderLock m_folderLock;
  int m_exitCode = 0;
};
