// TAVREL: a trainer for Japanese quiz questions.
#include <cstdlib>

#include "app/CDrillApp.h"
#include "platform/ui/NoDisplay.h"

namespace {
CDrillApp theApp;
}

int main(int argc, char** argv) {
  theApp.m_commandLine = CommandLine::Parse({argv + 1, argv + argc});
  if (theApp.m_commandLine.action != CommandLine::Action::Run) return theApp.m_commandLine.Answer();
  SetNoDisplayLine(NoDisplayLine(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY")));
  return CWinApp::Run(1, argv);  // the arguments are TAVREL's, none the toolkit's
}
