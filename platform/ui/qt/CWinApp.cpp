#include "platform/ui/CWinApp.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

#include "platform/ui/Backend.h"
#include "platform/ui/NoDisplay.h"
#include "platform/ui/qt/QtBackend.h"

int CWinApp::Run(int argc, char** argv) {
  auto startWatch = std::make_unique<ToolkitStartWatch>();
  QApplication application(argc, argv);
  startWatch.reset();
  // From here to the end of the process the toolkit runs the windows; the
  // backend outlives every window, the application object's included.
  static QtBackend* const toolkit = new QtBackend();
  Backend::Install(toolkit);
  QApplication::setQuitOnLastWindowClosed(false);  // the modal loops decide when windows end
  // The toolkit's own dialogs and buttons (file dialogs, the replace
  // question, OK) speak the program's language, whatever the desktop's is.
  QTranslator toolkitTexts;
  if (toolkitTexts.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&toolkitTexts);
  CWinApp* app = AfxGetApp();
  if (!app) return 0;
  app->InitInstance();
  return app->ExitInstance();
}
