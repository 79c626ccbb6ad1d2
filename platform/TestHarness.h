#pragma once
// The state of a headless test run: the test clock, the scripted answers of
// message boxes, file dialogs, pop-up menus and nested modal dialogs, and the
// record of what was shown. The window classes ask Active() and, when a test is
// running, take their answers from here instead of waiting for a user.
// TestDriver is the face that tests use.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/WinTypes.h"

class CDialog;
class CMenu;
class CWnd;

struct MessageBoxSeen {
  std::string text;     // CP932
  std::string caption;  // CP932
  UINT type = MB_OK;
};

struct FileDialogSeen {
  bool open = true;                      // false for a save dialog
  std::vector<std::string> nameFilters;  // CP932, as the dialog lists them
  int selectedFilter = 0;
  std::string fileName;       // the name offered at first, CP932
  std::string defaultSuffix;  // added to a name typed without one; "" for none
  bool asksBeforeReplacing = false;
  std::vector<std::string> replaceQuestions;  // program paths asked about
};

struct MenuItemSeen {
  std::string text;  // CP932; "" for a separator
  UINT command = 0;
};

struct PopupSeen {
  std::vector<MenuItemSeen> items;
  CPoint position;
};

class TestHarness {
 public:
  static TestHarness* Active() { return active_; }

  TestHarness();
  ~TestHarness();

  uint64_t now = 0;  // test clock in milliseconds; timeGetTime gives its low 32 bits
  CWnd* mainWindow = nullptr;  // the owner of modal dialogs when no application object names one

  std::deque<std::function<void(CDialog&)>> modalScripts;
  std::vector<int> modalsOpened;  // template ids, in order
  std::deque<std::string> fileChoices;  // program paths; "" cancels
  std::deque<bool> replaceAnswers;
  std::deque<UINT> popupChoices;
  std::deque<int> messageBoxAnswers;  // for boxes with a choice
  std::vector<MessageBoxSeen> messageBoxes;
  std::vector<FileDialogSeen> fileDialogs;
  std::vector<PopupSeen> popups;
  std::vector<std::string> problems;  // misuse of the driver, in words

  // Runs the next modal script on a dialog whose window is built; the dialog
  // is ended with IDCANCEL when no script waits or the script leaves it open.
  void RunModal(CDialog& dialog);
  // A box with a choice takes the next answer; unscripted, it is cancelled.
  int ShowMessageBox(const char* text, const char* caption, UINT type);
  // The user's choice in a file dialog: false for Cancel. A save dialog that
  // asks before replacing takes the next replace answer for an existing file;
  // "no" takes the user back to choosing.
  bool ChooseFile(FileDialogSeen seen, std::string& programPath);
  UINT TrackPopup(const CMenu& menu, CPoint position);

 private:
  static TestHarness* active_;
};
