#include "app/CDrillApp.h"

#include <memory>

#include "platform/WinApi.h"
#include "quiz/CDrillDlg.h"

BOOL CDrillApp::InitInstance() {
  InitCommonControls();
  CWinApp::InitInstance();
  auto mainDialog = std::make_unique<CDrillDlg>();
  m_mainDialog = mainDialog.get();
  m_pMainWnd = m_mainDialog;
  m_mainDialog->DoModal();
  m_pMainWnd = nullptr;
  m_mainDialog = nullptr;
  return FALSE;
}
