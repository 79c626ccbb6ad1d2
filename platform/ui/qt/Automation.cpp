#include "platform/ui/qt/Automation.h"

#include "platform/ui/CDialog.h"
#include "platform/ui/qt/DialogWindow.h"
#include "platform/ui/qt/NativeWidget.h"

// A dialog's own handle is its client area, which sits in its window.
DialogWindow* Automation::Window(const CDialog& dialog) {
  QWidget* client = Widget(dialog);
  return client ? static_cast<DialogWindow*>(client->window()) : nullptr;
}

QWidget* Automation::Control(const CDialog& dialog, int id) {
  DialogWindow* window = Window(dialog);
  return window ? window->Control(id) : nullptr;
}
