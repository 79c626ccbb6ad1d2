#include "app/CDrillApp.h"

#include <memory>
#include <string>

#include "app/MainWindow.h"
#include "platform/ui/WinApi.h"
#include "res/ProgramResources.h"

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
  m_mainDialog = mainDialog.get();
  m_pMainWnd = m_mainDialog;
  m_mainDialog->DoModal();
  m_pMainWnd = nullptr;
  m_mainDialog = nullptr;
  return FALSE;
}

int CDrillApp::ExitInstance() { return m_exitCode; }
