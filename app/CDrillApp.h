#pragma once
// The application object: it installs the program's resources, and runs the
// main window as a modal dialog for the program's whole life, in the working
// folder that the command line asks for and holding it for itself meanwhile.
// The main window hands the settings dialog and the editor what they work on;
// m_mainDialog only names the window while it runs.
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/WorkFolder.h"
#include "platform/ui/CWinApp.h"

class MainWindow;

class CDrillApp : public CWinApp {
 public:
  CDrillApp();
  ~CDrillApp() override;

  // Opens the working folder and creates the main window, which starts reading
  // the questions on a worker thread: main() calls it before the toolkit
  // starts, so that the read runs meanwhile. Once only; a later call does
  // nothing. A folder that cannot be used is said by InitInstance.
  void Prepare();
  // Runs the main window to its end; FALSE, so that the program ends then. A
  // working folder that cannot be used, or that another TAVREL is using, is
  // said, and nothing is run.
  BOOL InitInstance() override;
  // 1 when the program did not run for that reason, else 0.
  int ExitInstance() override;

  MainWindow* m_mainDialog = nullptr;
  CommandLine m_commandLine;  // main() sets it before the run

 private:
  bool m_prepared = false;
  WorkFolder m_workFolder;
  std::string m_folderProblem;  // why the folder cannot be used; "" once it is open
  std::unique_ptr<MainWindow> m_window;
  int m_exitCode = 0;
};
