/*
 * Keeps the tab control's tabs on the QTabBar inside its TabControl widget. Each tab shows its
 * caption converted for display and keeps the caller's bytes as tab data, which GetItemText hands
 * back unchanged. Calls made by the program block the bar's signals, so they raise no change
 * notification.
 */
#include "platform/ui/CTabCtrl.h"

#include <QSignalBlocker>

#include "platform/ui/qt/NativeWidget.h"
#include "platform/ui/qt/TabControl.h"
#include "platform/ui/qt/TextCodec.h"

namespace {

QTabBar* Bar(QWidget* widget) {
  auto* tabs = dynamic_cast<TabControl*>(widget);
  return tabs ? tabs->Bar() : nullptr;
}

}  // namespace

int CTabCtrl::InsertItem(int index, const char* caption) {
  QTabBar* bar = Bar(Widget(*this));
  if (!bar) return -1;
  // Inserting the first tab moves the current index, and the block keeps that from looking like a
  // user's tab change.
  const QSignalBlocker quiet(bar);
  const std::string bytes = caption ? caption : "";
  const int at = bar->insertTab(index, TextCodec::ToDisplay(bytes));
  bar->setTabData(at, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
  return at;
}

int CTabCtrl::GetCurSel() const {
  QTabBar* bar = Bar(Widget(*this));
  return bar ? bar->currentIndex() : -1;
}

int CTabCtrl::SetCurSel(int index) {
  QTabBar* bar = Bar(Widget(*this));
  if (!bar) return -1;
  // Returns the selection from before the change, or -1 when there is no bar.
  const int previous = bar->currentIndex();
  const QSignalBlocker quiet(bar);
  bar->setCurrentIndex(index);
  return previous;
}

int CTabCtrl::GetItemCount() const {
  QTabBar* bar = Bar(Widget(*this));
  return bar ? bar->count() : 0;
}

std::string CTabCtrl::GetItemText(int index) const {
  QTabBar* bar = Bar(Widget(*this));
  if (!bar || index < 0 || index >= bar->count()) return std::string();
  const QByteArray bytes = bar->tabData(index).toByteArray();
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}
