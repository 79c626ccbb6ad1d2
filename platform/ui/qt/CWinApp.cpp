#include "platform/ui/CWinApp.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

#include "platform/ui/Backend.h"
#include "platform/ui/NoDisplay.h"
#include "platform/ui/Resources.h"
#include "platform/ui/qt/TextCodec.h"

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

int CWinApp::Run(int argc, char** argv) {
  auto startWatch = std::make_unique<ToolkitStartWatch>();
  QApplication application(argc, argv);
  startWatch.reset();
  QApplication::setQuitOnLastWindowClosed(false);  // the modal loops decide when windows end
  // The toolkit's own dialogs and buttons (file dialogs, the replace
  // question, OK) speak the program's language, whatever the desktop's is.
  QTranslator toolkitTexts;
  if (toolkitTexts.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&toolkitTexts);
  if (!g_app) return 0;
  g_app->InitInstance();
  return g_app->ExitInstance();
}

std::string CWinApp::AppTitle() {
  if (const char* title = Resources::String(AFX_IDS_APP_TITLE)) return title;
  if (!QCoreApplication::instance()) return std::string();
  std::string title;
  TextCodec::FromDisplay(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName(), title);
  return title;
}

CWinApp* AfxGetApp() { return g_app; }

CWnd* AfxGetMainWnd() {
  if (g_app && g_app->m_pMainWnd) return g_app->m_pMainWnd;
  return Backend::Current().MainWindow();
}
