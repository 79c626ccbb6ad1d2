#pragma once
// The backend of a headless test run: the test clock, the scripted answers of
// message boxes, file dialogs, pop-up menus and nested modal dialogs, and the
// record of what was shown. Installed while it lives, so that the windows take
// their answers from here instead of waiting for a user. TestDriver is the
// face that tests use.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/WinTypes.h"
#include "platform/ui/Backend.h"

class CDialog;
class CMenu;
class CWnd;

struct MessageBoxSeen {
  std::string text;     // CP932
  std::string caption;  // CP932
  UINT type = MB_OK;
};

using FileDialogSeen = FileChoice;

struct MenuItemSeen {
  std::string text;  // CP932; "" for a separator
  UINT command = 0;
};

struct PopupSeen {
  std::vector<MenuItemSeen> items;
  CPoint position;
};

class TestBackend : public Backend {
 public:
  TestBackend();
  ~TestBackend() override;

  uint64_t now = 0;  // test clock in milliseconds; timeGetTime gives its low 32 bits
  // The wall clock at test clock 0: it moves with the test clock, from
  // 2024-01-01 00:00:00 UTC unless the test sets it.
  int64_t wallClockAtZero = 1704067200000;
  CWnd* mainWindow = nullptr;  // the owner of modal dialogs when no application object names one

  std::deque<std::function<void(CDialog&)>> modalScripts;
  std::vector<int> modalsOpened;        // template ids, in order
  std::deque<std::string> fileChoices;  // program paths; "" cancels
  std::deque<bool> replaceAnswers;
  std::deque<UINT> popupChoices;
  std::deque<int> messageBoxAnswers;  // for boxes with a choice
  std::vector<MessageBoxSeen> messageBoxes;
  std::vector<FileDialogSeen> fileDialogs;
  std::vector<PopupSeen> popups;
  std::vector<std::string> problems;  // misuse of the driver, in words

  // The clock moves only when the test says; the timers fire then.
  uint64_t NowMicros() override { return now * 1000; }
  int64_t WallClockMillis() override { return wallClockAtZero + static_cast<int64_t>(now); }
  void WakeAt(uint64_t) override {}
  void NoWakeUp() override {}
  // Runs the next modal script on a dialog whose window is built; the dialog
  // is ended with IDCANCEL when no script waits or the script leaves it open.
  void RunModal(CDialog& dialog) override;
  void EndModal(CDialog&) override {}
  // A box with a choice takes the next answer; unscripted, it is cancelled.
  int MessageBox(CWnd* owner, const char* text, const std::string& caption, UINT type) override;
  // A save dialog that asks before replacing takes the next replace answer for
  // an existing file; "no" takes the user back to choosing.
  bool ChooseFile(FileChoice choice, std::string& programPath) override;
  UINT TrackPopup(const CMenu& menu, CPoint position, CWnd* owner) override;
  CWnd* MainWindow() override { return mainWindow; }

 private:
  Backend* m_previous;
};
