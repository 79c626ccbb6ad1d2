#pragma once
// A handle on one window or control, with the operations every control offers:
// show, enable, text as CP932 bytes, place, font and stacking. Wrappers
// are bound to a dialog's controls by DDX_Control or handed out by GetDlgItem;
// the dialog detaches them when its window goes. A detached wrapper ignores
// every call and reads as empty.
#include <string>

#include "platform/base/WinTypes.h"
#include "platform/ui/NativeHandle.h"

class CDialog;
class CFont;

class CWnd {
 public:
  CWnd() = default;
  // A bound wrapper that goes before its dialog's window leaves the dialog.
  virtual ~CWnd();
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  // SW_SHOW or SW_HIDE. Returns whether the window was visible before.
  BOOL ShowWindow(int command);
  BOOL IsWindowVisible() const;
  // Returns whether the window was disabled before.
  BOOL EnableWindow(BOOL enable = TRUE);
  BOOL IsWindowEnabled() const;

  // Texts are CP932 bytes and come back exactly as set, valid CP932 or not.
  void SetWindowText(const char* text);
  // Copies at most size - 1 bytes and a terminator; returns the bytes copied.
  int GetWindowText(char* buffer, int size) const;
  void GetWindowText(std::string& text) const;
  int GetWindowTextLength() const;

  // In pixels: the window rectangle in screen coordinates, the client
  // rectangle with its origin at 0, 0.
  void GetWindowRect(CRect* rect) const;
  void GetClientRect(CRect* rect) const;
  void ScreenToClient(CRect* rect) const;

  // What screen readers call a control that no label beside it names (CP932);
  // a later call renames it, an empty name or nullptr leaves it to the
  // toolkit's naming again. Nothing is shown.
  void SetAccessibleName(const char* name);

  void SetFont(CFont* font, BOOL redraw = TRUE);
  // Moves the window to the top of its siblings without moving or sizing it.
  void BringWindowToTop();
  // Routes a command as if its button or menu item had been chosen: a dialog
  // takes it by its map; a control takes none.
  virtual void SendCommand(int /*id*/) {}
  bool IsAttached() const { return m_native != nullptr; }
  // The toolkit's object behind the window, for the backend (and what drives
  // windows through it) to act on; null when detached.
  NativeHandle Native() const { return m_native; }

 private:
  friend class CDialog;
  void Attach(NativeHandle native) { m_native = native; }

  NativeHandle m_native = nullptr;
  CDialog* m_binder = nullptr;  // the dialog that bound this wrapper by DDX_Control
};
