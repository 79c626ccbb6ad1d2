// TAVREL: a trainer for Japanese quiz questions.
#include <cstdlib>

#include "app/CDrillApp.h"
#include "platform/ui/NoDisplay.h"

namespace {
CDrillApp theApp;

// Without any of these the toolkit cannot start, and the run ends before it
// touches a folder.
bool DisplayNamed() {
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM");
}
}  // namespace

int main(int argc, char** argv) {
  theApp.m_commandLine = CommandLine::Parse({argv + 1, argv + argc});
  if (theApp.m_commandLine.action != CommandLine::Action::Run) return theApp.m_commandLine.Answer();
  SetNoDisplayLine(NoDisplayLine(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY")));
  if (DisplayNamed()) theApp.Prepare();  // the questions are read while the toolkit starts
  return CWinApp::Run(1, argv);          // the arguments are TAVREL's, none the toolkit's
}
