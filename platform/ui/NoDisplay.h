#pragma once
// What the program says when the toolkit cannot show windows at start-up: no
// display, or one that does not answer. The toolkit would print its own fatal
// message, which tells a user nothing useful ("Reinstalling the application
// may fix this problem"), and abort. CWinApp::Run holds back what the toolkit
// says while it starts; when the start fails, the program's line goes to
// standard error instead and the process ends with status 1. A start that
// works lets the held messages out as the toolkit would have printed them.
#include <string>

// `line`: UTF-8 for a terminal, without its newline. Set before CWinApp::Run;
// without it, the toolkit's own message is printed.
void SetNoDisplayLine(std::string line);

// Watches the toolkit's start while it lives (CWinApp::Run's).
class ToolkitStartWatch {
 public:
  ToolkitStartWatch();
  ~ToolkitStartWatch();
  ToolkitStartWatch(const ToolkitStartWatch&) = delete;
  ToolkitStartWatch& operator=(const ToolkitStartWatch&) = delete;
};
