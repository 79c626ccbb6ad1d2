#pragma once
// The application object: it installs the program's resources, and runs the
// main window as a modal dialog for the program's whole life, in the working
// folder that the command line asks for and holding it for itself meanwhile.
// The main window hands the settings dialog and the editor what they work on;
// m_mainDialog only names the window while it runs.
#include "app/CommandLine.h"
#include "app/WorkFolder.h"
#include "platform/ui/CWinApp.h"

class MainWindow;

class CDrillApp : public CWinApp {
 public:
  // Runs the main window to its end; FALSE, so that the program ends then. A
  // working folder that cannot be used, or that another TAVREL is using, is
  // said, and nothing is run.
  BOOL InitInstance() override;
  // 1 when the program did not run for that reason, else 0.
  int ExitInstance() override;

  MainWindow* m_mainDialog = nullptr;
  CommandLine m_commandLine;  // main() sets it before the run

 private:
  WorkFolder m_workFolder;
  int m_exitCode = 0;
};
