/*
 * Registers the application object in a file-level pointer that its constructor sets and its
 * destructor clears; the free functions below read that pointer.
 */
#include "platform/ui/CWinApp.h"

#include "platform/ui/Backend.h"
#include "platform/ui/Resources.h"

namespace {

CWinApp* g_app = nullptr;

}  // namespace

CWinApp::CWinApp() { g_app = this; }

CWinApp::~CWinApp() {
  if (g_app == this) g_app = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::ExitInstance() { return 0; }

HICON CWinApp::LoadIcon(int id) const { return Resources::Icon(id); }

std::string CWinApp::AppTitle() {
  if (const char* title = Resources::String(AFX_IDS_APP_TITLE)) return title;
  return Backend::Current().ProgramName();
}

CWinApp* AfxGetApp() { return g_app; }

CWnd* AfxGetMainWnd() {
  // With no application object or no main window set, the backend names the main window.
  if (g_app && g_app->m_pMainWnd) return g_app->m_pMainWnd;
  return Backend::Current().MainWindow();
}
