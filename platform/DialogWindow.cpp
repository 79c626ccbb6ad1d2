/*
 * Top-level Qt window hosting a CDialog: a fixed-size client widget fills a zero-margin layout
 * that can also take a menu bar. The window filters events on its client and on every control
 * passed to Watch. Return/Enter, Escape and Alt+Space become the dialog's PressEnter, PressEscape
 * and ShowSystemMenu calls. Mouse-press positions are recorded in MessagePosition, and a
 * right-click on bare client area opens the system menu. Close requests are always refused to Qt
 * and handed to the dialog instead.
 */
#include "platform/DialogWindow.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "platform/CDialog.h"
#include "platform/MessagePosition.h"
#include "platform/MultiLineEdit.h"

namespace {

// Marks the client widget so that IsClientArea can recognise it from any widget pointer.
const char kClientProperty[] = "dialogClient";

}  // namespace

// CustomizeWindowHint with only the title, system menu and close hints leaves the window with no
// minimize or maximize button.
DialogWindow::DialogWindow(CDialog* dialog, int clientWidth, int clientHeight)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      dialog_(dialog),
      client_(new QWidget(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // SetFixedSize makes the window exactly fit the client plus any menu bar, so the user cannot
  // resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  client_->setFixedSize(clientWidth, clientHeight);
  client_->setProperty(kClientProperty, true);
  layout->addWidget(client_);
  // The client itself is filtered so that keys and clicks on its background reach eventFilter.
  client_->installEventFilter(this);
}

bool DialogWindow::IsClientArea(const QWidget* widget) { return widget->property(kClientProperty).toBool(); }

// Created on first use, so a dialog without menus has no menu bar taking space.
QMenuBar* DialogWindow::MenuBar() {
  if (!menuBar_) {
    menuBar_ = new QMenuBar(this);
    // Non-native so that the bar stays inside this window instead of moving to a global menu bar.
    menuBar_->setNativeMenuBar(false);
    static_cast<QVBoxLayout*>(layout())->setMenuBar(menuBar_);
  }
  return menuBar_;
}

// Only watched controls and the client pass their keys and clicks through eventFilter before
// handling them.
void DialogWindow::Watch(QWidget* control) { control->installEventFilter(this); }

// A window disabled under a modal dialog keeps its close box, but ignores it:
// the owner of an open dialog neither saves nor ends behind it.
void DialogWindow::closeEvent(QCloseEvent* event) {
  event->ignore();  // the dialog decides whether the window ends
  if (isEnabled()) dialog_->RouteClose();
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
  if (!HandleKey(this, event)) QWidget::keyPressEvent(event);
}

bool DialogWindow::HandleKey(QWidget* target, QKeyEvent* key) {
  const bool isReturn = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
  if (isReturn) {
    auto* edit = dynamic_cast<MultiLineEdit*>(target);
    // A multi-line edit that wants Return keeps it, and so does any Ctrl+Return, so both insert a
    // line break; every other Return goes to PressEnter.
    if (edit && (edit->WantsReturn() || (key->modifiers() & Qt::ControlModifier))) return false;
    dialog_->PressEnter();
    return true;
  }
  if (key->key() == Qt::Key_Escape) {
    dialog_->PressEscape();
    return true;
  }
  // Alt+Space opens the system menu at the client's top-left corner in screen coordinates.
  if (key->key() == Qt::Key_Space && (key->modifiers() & Qt::AltModifier)) {
    const QPoint corner = client_->mapToGlobal(QPoint(0, 0));
    dialog_->ShowSystemMenu(CPoint{corner.x(), corner.y()});
    return true;
  }
  return false;
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  switch (event->type()) {
    case QEvent::KeyPress:
      // Returning true consumes the key, so the watched control never sees it.
      return widget && HandleKey(widget, static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress: {
      const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
      MessagePosition::Record(CPoint{at.x(), at.y()});
      // The press is only noted and never consumed, so the control still receives it.
      return false;
    }
    case QEvent::ContextMenu: {
      auto* menu = static_cast<QContextMenuEvent*>(event);
      // Only a right-click on the client's own background opens the system menu; over a child
      // control, the control handles its own context menu.
      if (watched != client_ || client_->childAt(menu->pos())) return false;
      dialog_->ShowSystemMenu(CPoint{menu->globalPos().x(), menu->globalPos().y()});
      return true;
    }
    default:
      return false;
  }
}
