#include "app/CDrillApp.h"

#include <cerrno>
#include <memory>

#include "app/MainWindow.h"
#include "platform/ui/WinApi.h"
#include "res/Messages.h"
#include "res/ProgramResources.h"

BOOL CDrillApp::InitInstance() {
  Resources::Install(ProgramResources::Table());
  InitCommonControls();
  CWinApp::InitInstance();
  // Two runs on one folder would each save over the other's progress. A folder
  // that cannot be locked at all (no locks on its file system) is used as it is.
  if (m_folderLock.Acquire("") == EWOULDBLOCK) {
    AfxMessageBox(Messages::AlreadyRunning(FolderLock::WorkingFolder()).c_str());
    m_exitCode = 1;
    return FALSE;
  }
  auto mainDialog = std::make_unique<MainWindow>();
  m_mainDialog = mainDialog.get();
  m_pMainWnd = m_mainDialog;
  m_mainDialog->DoModal();
  m_pMainWnd = nullptr;
  m_mainDialog = nullptr;
  return FALSE;
}

int CDrillApp::ExitInstance() { return m_exitCode; }
