/*
 * Gives screen readers their own answers for three kinds of platform widget through one factory
 * installed into the toolkit: radio buttons, dialog client areas and dialog windows.
 * MakeAccessible checks the object against these kinds in that order and returns null for anything
 * else, so the toolkit's default interface is used. The radio-button interface reports a checkable
 * state and a press action. The window interface adds a visible pop-up menu as one extra last
 * child. The client-area interface lists its direct children sorted by their place in the
 * template.
 */
#include "platform/ui/qt/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMenu>

#include <algorithm>

#include "platform/ui/qt/ControlFactory.h"
#include "platform/ui/qt/DialogWindow.h"
#include "platform/ui/qt/RadioButton.h"

namespace {

// Reports the checked state from the button itself on every query, so the answer holds even though
// the toolkit's exclusivity is off.
class AccessibleRadioButton : public QAccessibleWidget {
 public:
  explicit AccessibleRadioButton(RadioButton* button) : QAccessibleWidget(button, QAccessible::RadioButton) {}

  QString text(QAccessible::Text kind) const override {
    // An empty button text falls back to the toolkit's name, and every other text kind goes to the
    // toolkit.
    if (kind == QAccessible::Name && !Button()->text().isEmpty()) return Button()->text();
    return QAccessibleWidget::text(kind);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = Button()->isChecked();
    return state;
  }

  QStringList actionNames() const override {
    // The press action is listed first, ahead of whatever actions the toolkit adds.
    return QStringList(pressAction()) + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (action != pressAction()) return QAccessibleWidget::doAction(action);
    // A press on a disabled button is dropped. Any other action name goes to the toolkit.
    if (Button()->isEnabled()) Button()->click();
  }

 private:
  RadioButton* Button() const { return static_cast<RadioButton*>(widget()); }
};

// The window's own parts first, then the pop-up menu it shows, if any.
class AccessibleDialogWindow : public QAccessibleWidget {
 public:
  explicit AccessibleDialogWindow(DialogWindow* window)
      : QAccessibleWidget(window,
                          window->windowType() == Qt::Dialog ? QAccessible::Dialog : QAccessible::Window) {}

  // The pop-up takes the index just past the toolkit's own children. For example, with 3 own parts
  // the pop-up is child 3 and the count is 4.
  int childCount() const override { return QAccessibleWidget::childCount() + (ShownPopup() ? 1 : 0); }

  QAccessibleInterface* child(int index) const override {
    QMenu* popup = ShownPopup();
    if (popup && index == QAccessibleWidget::childCount())
      return QAccessible::queryAccessibleInterface(popup);
    return QAccessibleWidget::child(index);
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    QMenu* popup = ShownPopup();
    if (popup && child && child->object() == popup) return QAccessibleWidget::childCount();
    return QAccessibleWidget::indexOfChild(child);
  }

 private:
  // Only menus that are direct children are searched, and the first visible one wins.
  QMenu* ShownPopup() const {
    for (QMenu* menu : widget()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
      if (menu->isVisible()) return menu;
    return nullptr;
  }
};

// The controls in the order of the template, as the tab key visits them,
// whatever their stacking order.
class AccessibleClientArea : public QAccessibleWidget {
 public:
  explicit AccessibleClientArea(QWidget* client) : QAccessibleWidget(client) {}

  int childCount() const override { return static_cast<int>(Controls().size()); }

  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> controls = Controls();
    // An index outside 0..count-1 gives null rather than an interface.
    return index >= 0 && index < controls.size() ? QAccessible::queryAccessibleInterface(controls[index])
                                                 : nullptr;
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    // A child whose object is not a widget, or not one of these controls, gives -1 from indexOf.
    return child ? static_cast<int>(Controls().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
  }

 private:
  // The stable sort keeps the toolkit's child order among controls with equal places.
  QList<QWidget*> Controls() const {
    QList<QWidget*> controls = widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    std::stable_sort(controls.begin(), controls.end(), [](const QWidget* a, const QWidget* b) {
      return ControlFactory::PlaceOf(a) < ControlFactory::PlaceOf(b);
    });
    return controls;
  }
};

QAccessibleInterface* MakeAccessible(const QString& /*className*/, QObject* object) {
  // The radio button is tried first, and the client area is tried before the window.
  if (auto* button = dynamic_cast<RadioButton*>(object)) return new AccessibleRadioButton(button);
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget && DialogWindow::IsClientArea(widget)) return new AccessibleClientArea(widget);
  if (auto* window = dynamic_cast<DialogWindow*>(object)) return new AccessibleDialogWindow(window);
  return nullptr;
}

}  // namespace

void Accessibility::Install() {
  // The static's initializer runs exactly once, and the comma operator runs installFactory inside
  // it. Later calls only read the flag.
  static const bool installed = (QAccessible::installFactory(&MakeAccessible), true);
  (void)installed;
}
