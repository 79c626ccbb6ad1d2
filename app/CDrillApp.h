#pragma once
// The application object: it installs the program's resources, holds the
// working folder for itself and runs the main window as a modal dialog for the
// program's whole life. The main window hands the settings dialog and the
// editor what they work on; m_mainDialog only names the window while it runs.
#include "platform/files/FolderLock.h"
#include "platform/ui/CWinApp.h"

class MainWindow;

class CDrillApp : public CWinApp {
 public:
  // Runs the main window to its end; FALSE, so that the program ends then. A
  // working folder that another TAVREL is using is said, and nothing is run.
  BOOL InitInstance() override;
  // 1 when the program did not run for that reason, else 0.
  int ExitInstance() override;

  MainWindow* m_mainDialog = nullptr;

 private:
  FolderLock m_folderLock;
  int m_exitCode = 0;
};
