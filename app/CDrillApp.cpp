#include "app/CDrillApp.h"

#include <memory>
#include <string>

#include "app/MainWindow.h"
#include "platform/ui/WinApi.h"
#include "res/ProgramResources.h"

// The questions are read on a worker thread from the window's creation on,
// while the window builds its controls; not before the toolkit has started,
// which sets the process's locale, something no other thread may be running
// through meanwhile.
BOOL CDrillApp::InitInstance() {
  Resources::Install(ProgramResources::Table());
  InitCommonControls();
  CWinApp::InitInstance();
  std::string problem;
  if (!m_workFolder.Open(m_commandLine, WorkFolder::System::Read(), problem)) {
    AfxMessageBox(problem.c_str());
    m_exitCode = 1;
    return FALSE;
  }
  auto mainDialog = std::make_unique<MainWindow>(m_workFolder.Settings());
  mainDialog->StartReading();
  m_mainDialog = mainDialog.get();
  m_pMainWnd = m_mainDialog;
  m_mainDialog->DoModal();
  m_pMainWnd = nullptr;
  m_mainDialog = nullptr;
  return FALSE;
}

int CDrillApp::ExitInstance() { return m_exitCode; }
