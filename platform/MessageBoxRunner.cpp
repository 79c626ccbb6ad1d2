#include "platform/MessageBoxRunner.h"

#include <QMessageBox>

#include "platform/CWinApp.h"
#include "platform/TestHarness.h"
#include "platform/TextCodec.h"

int MessageBoxRunner::Run(QWidget* owner, const char* text, const char* caption) {
  const std::string title = caption ? std::string(caption) : CWinApp::AppTitle();
  if (TestHarness* harness = TestHarness::Active()) return harness->ShowMessageBox(text, title.c_str());
  QMessageBox box(QMessageBox::NoIcon, TextCodec::ToDisplay(title), TextCodec::ToDisplay(text ? text : ""),
                  QMessageBox::Ok, owner);
  box.exec();
  return IDOK;
}
