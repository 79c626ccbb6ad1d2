#pragma once
// The toolkit window of a CDialog: menu bar, client area of the template's
// pixel size, and the keyboard and mouse handling a dialog has. Enter, Esc, the
// close box, the system menu's keys (Alt+Space, Shift+F10, Menu), the keys of
// the dialog's map and a right click on free area go to the CDialog, and so
// do every key's release and the window's loss of the focus, which end keys
// held; a disabled window ignores its close box.
#include <QMenuBar>
#include <QWidget>

#include <vector>

#include "platform/ui/NativeHandle.h"

class CDialog;

class DialogWindow : public QWidget {
 public:
  // A window with an owner is a dialog that stays over the owner's window; one
  // without (the main window) is a normal top-level window, which task bars
  // and window switchers list.
  DialogWindow(CDialog* dialog, int clientWidth, int clientHeight, QWidget* owner);
  // Every window keeps its template's size, so none has a maximise box. A
  // dialog is minimised with its owner and has no minimise box of its own;
  // the main window, the program's one entry in task bars, keeps its own.
  static Qt::WindowFlags Flags(bool owned);
  QWidget* Client() const { return m_client; }
  // The client area stands for its dialog in the dialog's wrapper.
  static bool IsClientArea(const QWidget* widget);
  QMenuBar* MenuBar();
  // Every control passes its keys through the window first.
  void Watch(QWidget* control);
  // The controls of the template, made in its order.
  void AddControl(QWidget* control) { m_controls.push_back(control); }
  const std::vector<QWidget*>& Controls() const { return m_controls; }
  // The control with this id, the first in the template's order; null when none.
  QWidget* Control(int id) const;
  // The window that a dialog's handle stands for; null for null.
  static DialogWindow* Of(NativeHandle window);

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // True when the key was a dialog key and has been handled.
  bool HandleKey(QWidget* target, QKeyEvent* key);
  static bool IsSystemMenuKey(const QKeyEvent& key);
  bool HandleMappedKey(const QWidget* target, const QKeyEvent& key);
  void HandleRelease(const QKeyEvent& key);
  // `at` in the coordinates of `widget`, the client area or one of its controls.
  bool IsFreeArea(QWidget* widget, const QPoint& at) const;

  CDialog* m_dialog;
  QWidget* m_client;
  QMenuBar* m_menuBar = nullptr;
  std::vector<QWidget*> m_controls;  // in template order
};
