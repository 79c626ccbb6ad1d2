/*
 * Runs each mouse press, mouse release and key press through Handle. It reports the focused row
 * when the focus moved or a selection change was counted during that input.
 */
#include "platform/ui/qt/ListView.h"

#include <QPersistentModelIndex>

ListView::ListView(QWidget* parent) : QTreeWidget(parent) {
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, [this] { ++m_selectionChanges; });
}

void ListView::mousePressEvent(QMouseEvent* event) {
  Handle([this, event] { QTreeWidget::mousePressEvent(event); });
}

void ListView::mouseReleaseEvent(QMouseEvent* event) {
  Handle([this, event] { QTreeWidget::mouseReleaseEvent(event); });
}

void ListView::keyPressEvent(QKeyEvent* event) {
  Handle([this, event] { QTreeWidget::keyPressEvent(event); });
}

void ListView::Handle(const std::function<void()>& input) {
  // Kept persistent so that it still follows its row if the model changes during the input.
  const QPersistentModelIndex focusBefore = currentIndex();
  const int changesBefore = m_selectionChanges;
  input();
  const QModelIndex focus = currentIndex();
  // Nothing is reported without a callback or without a focused row.
  if (!m_report || !focus.isValid()) return;
  if (focus != focusBefore || m_selectionChanges != changesBefore) m_report(focus.row());
}
