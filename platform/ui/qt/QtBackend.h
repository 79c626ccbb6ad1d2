#pragma once
// The backend the program runs on: the system clock, the display's frames,
// which the window timers wake on (FrameClock), nested event loops, and the
// toolkit's message boxes, file dialogs and pop-up menus. CWinApp::Run
// installs it.
#include <map>

#include "platform/ui/Backend.h"

class QEventLoop;

class QtBackend : public Backend {
 public:
  FrameGrid Frames() override;
  void WakeAt(uint64_t wakeMicros) override;
  void NoWakeUp() override;
  void RunModal(CDialog& dialog) override;
  void EndModal(CDialog& dialog) override;
  int MessageBox(CWnd* owner, const char* text, const std::string& caption, UINT type) override;
  bool ChooseFile(FileChoice choice, std::string& programPath) override;
  UINT TrackPopup(const CMenu& menu, CPoint position, CWnd* owner) override;
  // "" before the toolkit has started.
  std::string ProgramName() override;

 private:
  std::map<const CDialog*, QEventLoop*> m_loops;
};
