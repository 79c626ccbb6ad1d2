#include "app/CDrillApp.h"

#include "app/MainWindow.h"
#include "platform/ui/WinApi.h"
#include "res/ProgramResources.h"

CDrillApp::CDrillApp() = default;

CDrillApp::~CDrillApp() = default;

void CDrillApp::Prepare() {
  if (m_prepared) return;
  m_prepared = true;
  Resources::Install(ProgramResources::Table());
  if (!m_workFolder.Open(m_commandLine, WorkFolder::System::Read(), m_folderProblem)) return;
  m_window = std::make_unique<MainWindow>(m_workFolder.Settings());
  m_window->StartReading();
}

BOOL CDrillApp::InitInstance() {
  Prepare();
  InitCommonControls();
  CWinApp::InitInstance();
  if (!m_window) {
    AfxMessageBox(m_folderProblem.c_str());
    m_exitCode = 1;
    return FALSE;
  }
  m_mainDialog = m_window.get();
  m_pMainWnd = m_mainDialog;
  m_mainDialog->DoModal();
  m_pMainWnd = nullptr;
  m_mainDialog = nullptr;
  m_window.reset();
  return FALSE;
}

int CDrillApp::ExitInstance() { return m_exitCode; }
