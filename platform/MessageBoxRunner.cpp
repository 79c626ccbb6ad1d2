/*
 * Shows a modal Qt message box for MB_OK or MB_RETRYCANCEL and maps the button that closed it back
 * to a Win32 result.
 */
#include "platform/MessageBoxRunner.h"

#include <QMessageBox>

#include "platform/CWinApp.h"
#include "platform/TestHarness.h"
#include "platform/TextCodec.h"

int MessageBoxRunner::Run(QWidget* owner, const char* text, const char* caption, UINT type) {
  const std::string title = caption ? std::string(caption) : CWinApp::AppTitle();
  const bool retry = type == MB_RETRYCANCEL;
  if (TestHarness* harness = TestHarness::Active()) return harness->ShowMessageBox(text, title.c_str(), type);
  QMessageBox box(QMessageBox::NoIcon, TextCodec::ToDisplay(title), TextCodec::ToDisplay(text ? text : ""),
                  retry ? QMessageBox::Retry | QMessageBox::Cancel : QMessageBox::Ok, owner);
  // Escape is tied to Cancel, so leaving the box without pressing Retry gives IDCANCEL.
  if (retry) box.setEscapeButton(QMessageBox::Cancel);
  const int pressed = box.exec();
  // Any type other than MB_RETRYCANCEL shows only OK and reports IDOK however the box was closed.
  if (!retry) return IDOK;
  return pressed == QMessageBox::Retry ? IDRETRY : IDCANCEL;
}
