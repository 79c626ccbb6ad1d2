#pragma once
// The one seam between the windowing API and what runs it: every call that
// waits for a user or for time goes through the installed backend. The
// program runs on the toolkit's backend, which CWinApp::Run installs as it
// starts the toolkit; a test installs its own (Backend::Install) to drive
// windows on a clock it moves itself. No header of this API names the
// toolkit, and nothing of it knows which backend runs.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/WinTypes.h"
#include "platform/ui/FrameGrid.h"

class CDialog;
class CMenu;
class CWnd;

// What a file dialog offers, for the backend to show and choose from.
struct FileChoice {
  bool open = true;                      // false for a save dialog
  std::vector<std::string> nameFilters;  // CP932, as the dialog lists them
  int selectedFilter = 0;
  std::string fileName;       // the name offered at first, CP932
  std::string defaultSuffix;  // added to a name typed without one; "" for none
  bool asksBeforeReplacing = false;
  std::vector<std::string> replaceQuestions;  // program paths asked about, as the backend asked
};

class Backend {
 public:
  // The installed backend. While none is (before the toolkit starts), a
  // stand-in with the system's clocks that wakes nothing and shows nothing:
  // a modal loop returns at once, a box or a file dialog is cancelled, a
  // pop-up menu chooses nothing.
  static Backend& Current();
  // Makes `backend` the current one (null: none); returns the previous.
  static Backend* Install(Backend* backend);

  virtual ~Backend() = default;

  // The clock behind timeGetTime and the window timers, in microseconds: the
  // system's steady clock unless a backend says otherwise.
  virtual uint64_t NowMicros() { return SteadyClockMicros(); }
  static uint64_t SteadyClockMicros();
  // The time of day, for what a program keeps: milliseconds since the Unix
  // epoch, UTC. The system's clock unless a backend says otherwise.
  virtual int64_t WallClockMillis();
  // The display's frames on NowMicros's clock, which the window timers wake
  // on; none unless a backend says otherwise, so that timers wake at their
  // own due times.
  virtual FrameGrid Frames() { return FrameGrid(); }
  // Wakes the window timers when the clock reaches `wakeMicros`, a due time
  // or, with frames, a frame's start; NoWakeUp when no timer runs. A backend
  // whose clock only moves when told fires them then.
  virtual void WakeAt(uint64_t wakeMicros) = 0;
  virtual void NoWakeUp() = 0;
  // Runs the dialog's modal loop until EndModal ends it (or it has ended already).
  virtual void RunModal(CDialog& dialog) = 0;
  virtual void EndModal(CDialog& dialog) = 0;
  // Shows a message box over `owner` (null: none) and returns the button pressed.
  virtual int MessageBox(CWnd* owner, const char* text, const std::string& caption, UINT type) = 0;
  // The user's choice of a file, as a program path; false for Cancel.
  virtual bool ChooseFile(FileChoice choice, std::string& programPath) = 0;
  // Shows the menu at a screen position, as a pop-up of `owner`'s window
  // (null: none); the command chosen, 0 for none.
  virtual UINT TrackPopup(const CMenu& menu, CPoint position, CWnd* owner) = 0;
  // The owner of modal dialogs when the program names no main window.
  virtual CWnd* MainWindow() { return nullptr; }
  // The executable's file name without its extension, CP932, for a title
  // when the program gives none; "" when the backend does not know it.
  virtual std::string ProgramName() { return std::string(); }
};
