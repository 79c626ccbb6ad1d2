#include "platform/ui/qt/DialogWindow.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabBar>
#include <QVBoxLayout>
#include <QWindow>

#include "platform/ui/CDialog.h"
#include "platform/ui/DialogInput.h"
#include "platform/ui/MessagePosition.h"
#include "platform/ui/qt/Accessibility.h"
#include "platform/ui/qt/ControlFactory.h"
#include "platform/ui/qt/FramePacer.h"
#include "platform/ui/qt/MultiLineEdit.h"
#include "platform/ui/qt/NativeWidget.h"
#include "platform/ui/qt/TabControl.h"

namespace {

const char kClientProperty[] = "dialogClient";

}  // namespace

Qt::WindowFlags DialogWindow::Flags(bool owned) {
  const Qt::WindowFlags frame =
      Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  return owned ? Qt::Dialog | frame : Qt::Window | frame | Qt::WindowMinimizeButtonHint;
}

DialogWindow::DialogWindow(CDialog* dialog, int clientWidth, int clientHeight, QWidget* owner)
    : QWidget(nullptr, Flags(owner != nullptr)), m_dialog(dialog), m_client(new QWidget(this)) {
  Accessibility::Install();
  if (owner) {  // before the window first shows, so that it is owned from the start
    winId();
    windowHandle()->setTransientParent(owner->window()->windowHandle());
  }
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  m_client->setFixedSize(clientWidth, clientHeight);
  m_client->setProperty(kClientProperty, true);
  layout->addWidget(m_client);
  m_client->installEventFilter(this);
  new FramePacer(this);
}

bool DialogWindow::IsClientArea(const QWidget* widget) { return widget->property(kClientProperty).toBool(); }

QMenuBar* DialogWindow::MenuBar() {
  if (!m_menuBar) {
    m_menuBar = new QMenuBar(this);
    m_menuBar->setNativeMenuBar(false);
    static_cast<QVBoxLayout*>(layout())->setMenuBar(m_menuBar);
  }
  return m_menuBar;
}

void DialogWindow::Watch(QWidget* control) { control->installEventFilter(this); }

QWidget* DialogWindow::Control(int id) const {
  for (QWidget* control : m_controls)
    if (ControlFactory::IdOf(control) == id) return control;
  return nullptr;
}

DialogWindow* DialogWindow::Of(NativeHandle window) { return static_cast<DialogWindow*>(ToWidget(window)); }

// A window disabled under a modal dialog keeps its close box, but ignores it:
// the owner of an open dialog neither saves nor ends behind it.
void DialogWindow::closeEvent(QCloseEvent* event) {
  event->ignore();  // the dialog decides whether the window ends
  if (isEnabled()) DialogInput::RequestClose(*m_dialog);
}

// Another window has the keyboard now: the releases of keys held here go there.
bool DialogWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowDeactivate) m_dialog->ForgetHeldKeys();
  return QWidget::event(event);
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
  if (!HandleKey(this, event)) QWidget::keyPressEvent(event);
}

void DialogWindow::keyReleaseEvent(QKeyEvent* event) {
  HandleRelease(*event);
  QWidget::keyReleaseEvent(event);
}

// Any key's release, whoever took its press: a release that comes twice on
// its way up to the window changes nothing.
void DialogWindow::HandleRelease(const QKeyEvent& key) {
  DialogInput::ReleaseKey(*m_dialog, static_cast<UINT>(key.key()), key.timestamp());
}

bool DialogWindow::HandleKey(QWidget* target, QKeyEvent* key) {
  const bool isReturn = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
  if (isReturn) {
    auto* edit = dynamic_cast<MultiLineEdit*>(target);
    if (edit && (edit->WantsReturn() || (key->modifiers() & Qt::ControlModifier))) return false;
    DialogInput::PressEnter(*m_dialog);
    return true;
  }
  if (key->key() == Qt::Key_Escape) {
    DialogInput::PressEscape(*m_dialog);
    return true;
  }
  if (IsSystemMenuKey(*key)) {
    const QPoint corner = m_client->mapToGlobal(QPoint(0, 0));
    DialogInput::ShowSystemMenu(*m_dialog, CPoint{corner.x(), corner.y()});
    return true;
  }
  return HandleMappedKey(target, *key);
}

// Qt's codes of the digits, the letters and Space are the dialog's key codes.
// A widget that takes typed text enables input methods: its keys are its own.
bool DialogWindow::HandleMappedKey(const QWidget* target, const QKeyEvent& key) {
  const bool isCharacter = key.key() == Qt::Key_Space || (key.key() >= Qt::Key_0 && key.key() <= Qt::Key_9) ||
                           (key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z);
  if (!isCharacter || (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
    return false;
  if (target->testAttribute(Qt::WA_InputMethodEnabled)) return false;
  return DialogInput::PressMappedKey(*m_dialog, static_cast<UINT>(key.key()), key.timestamp(),
                                     key.isAutoRepeat());
}

// Desktops take Alt+Space for their own window menu; Shift+F10 and the Menu
// key, which they leave alone, bring ours too.
bool DialogWindow::IsSystemMenuKey(const QKeyEvent& key) {
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  return (key.key() == Qt::Key_Space && modifiers == Qt::AltModifier) ||
         (key.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier) ||
         (key.key() == Qt::Key_Menu && modifiers == Qt::NoModifier);
}

// Free area takes no input of its own: the client area itself, static texts,
// pictures and charts, and the tab control's panel and the empty part of its strip.
// `widget` got the click at `at`, or passed it on: the client area, or a
// control or a part of one.
bool DialogWindow::IsFreeArea(QWidget* widget, const QPoint& at) const {
  QWidget* control = widget == m_client ? m_client->childAt(at) : widget;
  if (!control) return true;
  while (control->parentWidget() != m_client) control = control->parentWidget();
  const QPoint inControl = widget == m_client ? control->mapFrom(m_client, at) : widget->mapTo(control, at);
  switch (ControlFactory::KindOf(control)) {
    case ControlKind::Static:
    case ControlKind::Icon:
    case ControlKind::Chart:
      return true;
    case ControlKind::TabControl: {
      const QTabBar* bar = static_cast<const TabControl*>(control)->Bar();
      return bar->tabAt(bar->mapFrom(control, inControl)) < 0;
    }
    default:
      return false;
  }
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  switch (event->type()) {
    case QEvent::KeyPress:
      return widget && HandleKey(widget, static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease:
      HandleRelease(*static_cast<QKeyEvent*>(event));
      return false;
    case QEvent::MouseButtonPress: {
      const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
      MessagePosition::Record(CPoint{at.x(), at.y()});
      return false;
    }
    case QEvent::ContextMenu: {  // on its way up from the control under the pointer
      auto* menu = static_cast<QContextMenuEvent*>(event);
      // The keys that ask for a context menu bring the system menu, at their
      // press: the control with the focus shows no menu of its own for them.
      if (menu->reason() != QContextMenuEvent::Mouse) return true;
      if (!widget || !IsFreeArea(widget, menu->pos())) return false;
      DialogInput::ShowSystemMenu(*m_dialog, CPoint{menu->globalPos().x(), menu->globalPos().y()});
      return true;
    }
    default:
      return false;
  }
}
