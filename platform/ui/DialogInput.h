#pragma once
// What a backend tells a dialog that the user did at its window: Enter, Esc,
// a key of the dialog's map pressed or any key released, the close box, the
// keys and clicks that ask for the system menu. Only a backend calls these;
// what each means is the dialog's to decide (CDialog.h).
#include <cstdint>

#include "platform/base/WinTypes.h"
#include "platform/ui/CDialog.h"

class DialogInput {
 public:
  static void PressEnter(CDialog& dialog) { dialog.PressEnter(); }
  static void PressEscape(CDialog& dialog) { dialog.PressEscape(); }
  // False when the dialog maps no such key; a repeat of a mapped key is
  // taken without running its handler. `time`: the event's, in milliseconds.
  static bool PressMappedKey(CDialog& dialog, UINT key, uint64_t time, bool flaggedRepeat) {
    return dialog.PressMappedKey(key, time, flaggedRepeat);
  }
  static void ReleaseKey(CDialog& dialog, UINT key, uint64_t time) { dialog.ReleaseKey(key, time); }
  // The close box or Alt+F4 on an enabled window.
  static void RequestClose(CDialog& dialog) { dialog.RouteClose(); }
  // `screen`: where the menu's top left corner goes, in screen pixels.
  static void ShowSystemMenu(CDialog& dialog, CPoint screen) { dialog.ShowSystemMenu(screen); }
};
