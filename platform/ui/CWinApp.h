#pragma once
// The application object: the program defines one global instance of a class
// derived from CWinApp, and main() hands control to CWinApp::Run, which starts
// the toolkit and calls InitInstance. The program's whole run happens inside
// InitInstance (the main window's DoModal).
#include <string>

#include "platform/base/WinTypes.h"

class CWnd;

class CWinApp {
 public:
  CWinApp();
  virtual ~CWinApp();
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;

  // The program's start-up; the base does nothing and returns TRUE.
  virtual BOOL InitInstance();
  // The process's exit code, asked once InitInstance has returned; the base's is 0.
  virtual int ExitInstance();
  HICON LoadIcon(int id) const;

  // Starts the toolkit on the command line, installs its backend for the rest
  // of the process and runs the one application object's InitInstance;
  // returns its ExitInstance. A toolkit that finds no display ends the process
  // as NoDisplay.h says.
  static int Run(int argc, char** argv);
  // The application's title, CP932: the caption of message boxes that have
  // none of their own. String AFX_IDS_APP_TITLE when the resources hold it, else
  // the executable's file name without its extension.
  static std::string AppTitle();

  CWnd* m_pMainWnd = nullptr;
};

// The application object, or null when the program has none (as in tests).
CWinApp* AfxGetApp();
// The application's main window: the application object's m_pMainWnd, or
// else the backend's (a test names one).
CWnd* AfxGetMainWnd();
