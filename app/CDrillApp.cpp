#include "app/CDrillApp.h"

#include <memory>
#include <string>

#include "platform/WinApi.h"
#include "quiz/CDrillDlg.h"

BOOL CDrillApp::InitInstance() {
  InitCommonControls();
  CWinApp::InitInstance();
  std::string problem;
  if (!m_workFolder.Open(m_commandLine, WorkFolder::System::Read(), problem)) {
    AfxMessageBox(problem.c_str());
    m_exitCode = 1;
    return FALSE;
  }
  auto mainDialog = std::make_unique<CDrillDlg>(m_workFolder.Settings());
  m_mainDialog = mainDialog.get();
  m_pMainWnd = m_mainDialog;
  m_mainDialog->DoModal();
  m_pMainWnd = nullptr;
  m_mainDialog = nullptr;
  return FALSE;
}

int CDrillApp::ExitInstance() { return m_exitCode; }
