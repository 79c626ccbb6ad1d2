/*
 * Backs CComboBox with a QComboBox. Each entry keeps its original bytes as item data beside the
 * text converted for display, so GetEntryText returns exactly the bytes passed to AddString. Every
 * call returns -1, 0 or an empty string when the widget is not a combo box.
 */
#include "platform/ui/CComboBox.h"

#include <QComboBox>

#include "platform/ui/qt/NativeWidget.h"
#include "platform/ui/qt/TextCodec.h"

namespace {

QComboBox* Combo(QWidget* widget) { return qobject_cast<QComboBox*>(widget); }

}  // namespace

int CComboBox::AddString(const char* text) {
  QComboBox* combo = Combo(Widget(*this));
  if (!combo) return -1;
  const std::string bytes = text ? text : "";
  // The bytes are copied with their explicit size, so a string with embedded zero bytes is not cut
  // short.
  combo->addItem(TextCodec::ToDisplay(bytes), QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
  // Only the first entry added to an empty box becomes current by itself, so only then is the
  // selection reset. Later adds keep the current choice.
  if (combo->count() == 1) combo->setCurrentIndex(-1);  // adding selects nothing
  return combo->count() - 1;
}

int CComboBox::SetCurSel(int index) {
  QComboBox* combo = Combo(Widget(*this));
  if (!combo) return -1;
  // Any index outside 0..count-1, including -1, clears the selection. The returned value is the
  // index that results, so SetCurSel(5) on 3 entries returns -1.
  combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
  return combo->currentIndex();
}

int CComboBox::GetCurSel() const {
  QComboBox* combo = Combo(Widget(*this));
  return combo ? combo->currentIndex() : -1;
}

int CComboBox::GetCount() const {
  QComboBox* combo = Combo(Widget(*this));
  return combo ? combo->count() : 0;
}

std::string CComboBox::GetEntryText(int index) const {
  QComboBox* combo = Combo(Widget(*this));
  if (!combo || index < 0 || index >= combo->count()) return std::string();
  const QByteArray bytes = combo->itemData(index).toByteArray();
  // Reading the data back uses its stored size rather than a terminating zero.
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}
