/*
 * Uses the application's title when no caption is given, then hands the box to the current
 * backend.
 */
#include "platform/ui/MessageBoxRunner.h"

#include <string>

#include "platform/ui/Backend.h"
#include "platform/ui/CWinApp.h"

int MessageBoxRunner::Run(CWnd* owner, const char* text, const char* caption, UINT type) {
  const std::string title = caption ? std::string(caption) : CWinApp::AppTitle();
  return Backend::Current().MessageBox(owner, text, title, type);
}
