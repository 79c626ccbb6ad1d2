#pragma once
// Drives windows headless and deterministically for tests. While a TestDriver
// exists, timeGetTime is a test clock that only the test moves, window timers
// fire when the clock passes their due time, and every box, file dialog,
// pop-up menu and nested modal dialog takes its answer from a script that the
// test queues (or a default) instead of waiting for a user. The tests run under
// QT_QPA_PLATFORM=offscreen, which the test program sets.
//
//   TestDriver driver;
//   CMyDialog dialog;
//   driver.Open(dialog);                  // built, OnInitDialog run, no loop
//   driver.Click(dialog, 1006);
//   driver.Advance(150);                  // timers fire on the way
//   EXPECT_EQ(driver.Text(dialog, 1009), "...");
//   driver.ScriptModal([&](CDialog& box) { driver.PressEnter(box); });
//   driver.MenuCommand(dialog, 138);      // the nested DoModal runs the script
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/WinTypes.h"
#include "platform/ui/CButton.h"
#include "testing/TestBackend.h"

class CDialog;
class CWnd;
class QWidget;

// What a control looks like, for checks against its template.
struct ControlLook {
  bool exists = false;
  std::string kind;  // "button", "default button", "check box", "radio button", "static",
                     // "icon", "edit", "multi-line edit", "combo box", "list view", "tab control",
                     // "track bar", "chart", "progress bar"
  CRect rect;        // pixels, relative to the dialog's client area
  bool visible = false;
  bool enabled = false;
  std::string text;        // CP932, as GetWindowText gives it
  std::string fontFamily;  // UTF-8, the family actually used
  int fontPixelSize = 0;
  int halfWidthAdvance = 0;  // pixels of "A" in the control's font
  int fullWidthAdvance = 0;  // pixels of "あ"
  std::string keyHint;       // CP932; push buttons only
  ButtonMark mark = ButtonMark::None;
  // UTF-8, what a screen reader names the control by: the label it is labelled
  // by, else its own name (on this platform a drop-down's own name is its entry).
  std::string spokenName;
};

// A control as the toolkit draws it, in gray levels from 0 (black) to 255,
// row by row.
struct ControlPicture {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> gray;
  bool Dark(int x, int y) const { return gray[static_cast<size_t>(y * width + x)] < 128; }
};

class TestDriver {
 public:
  // Starts the offscreen toolkit once per process; the clock starts at
  // `clock`, every script and record is empty.
  explicit TestDriver(uint32_t clock = 0);
  ~TestDriver();
  TestDriver(const TestDriver&) = delete;
  TestDriver& operator=(const TestDriver&) = delete;

  // --- Clock and timers
  // Sets the clock; running timers keep their remaining time.
  void SetClock(uint32_t now);
  uint32_t Clock() const;
  // Moves the clock forward, firing every expiry at its own time in due order.
  void Advance(uint32_t milliseconds);
  // Moves the clock forward at once, then fires each due timer once: a late
  // message loop, as when the system was busy.
  void Jump(uint32_t milliseconds);
  bool TimerRunning(const CDialog& dialog, UINT_PTR id) const;
  // Sets the wall clock (milliseconds since the Unix epoch, UTC), which then
  // moves with the test clock.
  void SetWallClock(int64_t unixMillis);

  // --- Windows
  // Builds the window, runs OnInitDialog and shows it, without a modal loop.
  // False when the template does not exist.
  bool Open(CDialog& dialog);
  // Names the owner of nested modal dialogs when there is no application object.
  void SetMainWindow(CWnd* window);
  // The code given to EndDialog, once the dialog has ended.
  bool Ended(const CDialog& dialog) const;
  int EndCode(const CDialog& dialog) const;

  // --- What a user does. Each returns false when a user could not do it: no
  // such control, or it is hidden or disabled, or the window is disabled.
  bool Click(CDialog& dialog, int id);
  // Keys reach the control with the focus, or the window when none has it.
  bool PressEnter(CDialog& dialog);
  bool PressCtrlEnter(CDialog& dialog);
  bool PressEscape(CDialog& dialog);
  bool PressAltSpace(CDialog& dialog);
  // Any key with its modifiers, by name: "Home", "Shift+Down", "Shift+F10",
  // "Menu", "Space", "1", "Num+1" (the keypad's).
  bool Press(CDialog& dialog, const char* keys);
  // A key held down: its press, `repeats` presses that the keyboard repeats,
  // then its release.
  bool Hold(CDialog& dialog, const char* keys, int repeats);
  // A key's press and its release on their own, and a repeat of a key held
  // down in one of the forms that keyboards send. Key events carry times of
  // their own, each 50 ms after the last, as a quick typist's.
  enum class KeyRepeat {
    Flagged,          // a press that the toolkit marks as repeated
    Unflagged,        // a press with no release before it
    ReleaseAndPress,  // a release and a press at the same time (X11 without detectable repeat)
  };
  bool KeyDown(CDialog& dialog, const char* keys);
  bool Repeat(CDialog& dialog, const char* keys, KeyRepeat form);
  bool KeyUp(CDialog& dialog, const char* keys);
  // Another window takes the keyboard: the toolkit deactivates this one.
  bool Deactivate(CDialog& dialog);
  // The close box (or Alt+F4). A disabled window keeps its close box: the
  // request reaches it, and it is up to the window to ignore it.
  bool RequestClose(CDialog& dialog);
  // Chooses a menu bar item by command.
  bool MenuCommand(CDialog& dialog, int command);
  // Chooses an item of the system menu by command (SC_CLOSE, 16, ...).
  bool SystemCommand(CDialog& dialog, UINT command);
  // Puts the focus on a control, as a click or Tab would.
  bool Focus(CDialog& dialog, int id);
  // Types UTF-8 text into an edit field, character by character, as key
  // presses; returns how many characters the field took.
  int Type(CDialog& dialog, int id, const char* utf8);
  // Pastes UTF-8 text into an edit field at its caret, as Ctrl+V does, or
  // commits it from the input method; true when the field took it.
  bool Paste(CDialog& dialog, int id, const char* utf8);
  bool CommitInput(CDialog& dialog, int id, const char* utf8);
  // Selects exactly these rows of a list view, as clicks with Ctrl would.
  bool SelectRows(CDialog& dialog, int id, const std::vector<int>& rows);
  // A left or right click on a row (-1: below the rows); a right click sets
  // the message position to `screen` first.
  bool ClickRow(CDialog& dialog, int id, int row);
  // A click with Shift: selects from the focused row to this one.
  bool ShiftClickRow(CDialog& dialog, int id, int row);
  bool RightClickRow(CDialog& dialog, int id, int row, CPoint screen);
  // A right click in the client area at `client` (pixels): on free area it
  // shows the system menu.
  bool RightClickClient(CDialog& dialog, CPoint client);
  bool SelectTab(CDialog& dialog, int id, int index);
  bool SelectComboEntry(CDialog& dialog, int id, int index);
  bool MoveTrackBar(CDialog& dialog, int id, int position);

  // --- Looking at windows
  std::string Text(CDialog& dialog, int id);
  ControlLook Look(CDialog& dialog, int id);
  // The captions and texts of list view `id` that are cut short as drawn
  // ("83,…" for "83,456"), captions first; empty when each fits its column.
  std::vector<std::string> CutTexts(CDialog& dialog, int id);
  // What control `id` shows now, children included; empty when there is no such control.
  ControlPicture Picture(CDialog& dialog, int id);
  // The dialog's client area in pixels, its caption, its menu bar's items
  // ("ファイル/終了"), its system menu's items.
  CRect ClientRect(CDialog& dialog);
  std::string Caption(CDialog& dialog);
  std::vector<MenuItemSeen> MenuBarItems(CDialog& dialog);
  std::vector<MenuItemSeen> SystemMenuItems(CDialog& dialog);
  bool HasIcon(CDialog& dialog);
  // Whether control `id` lies above control `otherId` in the stacking order.
  bool IsOnTop(CDialog& dialog, int id, int otherId);

  // --- Scripts, used in the order queued
  // Acts inside the next nested DoModal, whose window is built; it must end the
  // dialog (an unscripted modal dialog ends with IDCANCEL at once).
  void ScriptModal(std::function<void(CDialog&)> script);
  // The next file dialog's choice: a program path, typed as a user would;
  // CancelFileDialog cancels. Unscripted dialogs are cancelled.
  void ChooseFile(const std::string& programPath);
  void CancelFileDialog();
  // The answer to the next "replace the file?" question; unscripted is "no".
  void AnswerReplace(bool replace);
  // The command chosen in the next pop-up menu; 0 dismisses it (the default).
  void ChoosePopupCommand(UINT command);
  // The button pressed in the next message box with a choice (IDRETRY,
  // IDCANCEL); unscripted, such a box is cancelled.
  void AnswerMessageBox(int answer);

  // --- What was shown
  const std::vector<MessageBoxSeen>& MessageBoxes() const { return m_harness.messageBoxes; }
  const std::vector<FileDialogSeen>& FileDialogs() const { return m_harness.fileDialogs; }
  const std::vector<PopupSeen>& Popups() const { return m_harness.popups; }
  const std::vector<int>& ModalsOpened() const { return m_harness.modalsOpened; }
  // Misuse of the driver (a script that left its dialog open, a pop-up choice
  // that the menu lacks); a test fixture checks that it stays empty.
  const std::vector<std::string>& Problems() const { return m_harness.problems; }
  // The problems so far, which are then forgotten (for a test about them).
  std::vector<std::string> TakeProblems() { return std::exchange(m_harness.problems, {}); }

 private:
  QWidget* Usable(CDialog& dialog, int id);
  // A usable edit field, given the focus; null for any other control.
  QWidget* EditField(CDialog& dialog, int id);
  bool PressKey(CDialog& dialog, int key, int modifiers);
  enum class KeyEvent { Press, RepeatedPress, Release };
  bool SendKeyEvent(CDialog& dialog, const char* keys, KeyEvent event, uint64_t time);
  bool SendKeyEvent(CDialog& dialog, int key, int modifiers, KeyEvent event, uint64_t time);
  uint64_t NextKeyTime() { return m_keyTime += 50; }
  bool ClickRow(CDialog& dialog, int id, int row, int modifiers);
  QWidget* Window(CDialog& dialog);

  TestBackend m_harness;
  uint64_t m_keyTime = 0;
};
