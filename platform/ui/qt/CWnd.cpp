/*
 * Carries out the window wrapper's common calls on the QWidget it holds. Window-wide calls go
 * through Outer, so on a dialog they act on its top-level window rather than its client area,
 * while client-area calls use the wrapper's widget itself. Without m_native the calls do nothing
 * or report empty values. Accessible names live on hidden labels buddied to their controls.
 */
#include "platform/ui/CWnd.h"

#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <cstring>

#include "platform/ui/CDialog.h"
#include "platform/ui/CFont.h"
#include "platform/ui/qt/DialogWindow.h"
#include "platform/ui/qt/FontMapper.h"
#include "platform/ui/qt/NativeWidget.h"
#include "platform/ui/qt/TextCodec.h"
#include "platform/ui/qt/WidgetText.h"

namespace {

CRect ToRect(const QPoint& topLeft, const QSize& size) {
  return {topLeft.x(), topLeft.y(), topLeft.x() + size.width(), topLeft.y() + size.height()};
}

// A dialog's wrapper holds its client area; window-wide operations act on the
// window around it.
QWidget* Outer(QWidget* widget) { return DialogWindow::IsClientArea(widget) ? widget->window() : widget; }

// Marks a label made only to name a control for screen readers, so that SpokenLabelOf never takes
// a visible label for one.
constexpr char kSpokenOnly[] = "tavrel_spokenOnly";

// The hidden label that names `control` for screen readers, or null. A label,
// rather than a name of the control's own, names every kind of control, a
// drop-down included, which the toolkit names by its entry.
QLabel* SpokenLabelOf(QWidget* control) {
  // Only the control's siblings are searched, which is where SetAccessibleName creates the label.
  for (QLabel* label : control->parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
    if (label->buddy() == control && label->property(kSpokenOnly).toBool()) return label;
  return nullptr;
}

}  // namespace

CWnd::~CWnd() {
  if (m_binder) m_binder->Unbind(*this);
}

BOOL CWnd::ShowWindow(int command) {
  if (!m_native) return FALSE;
  QWidget* outer = Outer(Widget(*this));
  // Returns the earlier explicit hidden state of the widget itself, not whether an ancestor hides
  // it.
  const BOOL wasVisible = !outer->isHidden();
  outer->setVisible(command != SW_HIDE);
  return wasVisible;
}

BOOL CWnd::IsWindowVisible() const { return m_native && !Outer(Widget(*this))->isHidden(); }

BOOL CWnd::EnableWindow(BOOL enable) {
  if (!m_native) return FALSE;
  QWidget* outer = Outer(Widget(*this));
  // Returns whether the window was disabled before, not whether it was enabled.
  const BOOL wasDisabled = !outer->isEnabled();
  outer->setEnabled(enable != FALSE);
  return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const { return m_native && Outer(Widget(*this))->isEnabled(); }

void CWnd::SetWindowText(const char* text) {
  if (m_native) WidgetText::Set(Widget(*this), text ? text : "");
}

int CWnd::GetWindowText(char* buffer, int size) const {
  if (size <= 0) return 0;
  std::string text;
  GetWindowText(text);
  // Copies at most size - 1 bytes and always terminates: with size 4 and text "abcdef" it writes
  // "abc" and returns 3.
  const int count = std::min(static_cast<int>(text.size()), size - 1);
  std::memcpy(buffer, text.data(), static_cast<size_t>(count));
  buffer[count] = '\0';
  return count;
}

void CWnd::GetWindowText(std::string& text) const {
  text = m_native ? WidgetText::Get(Widget(*this)) : std::string();
}

int CWnd::GetWindowTextLength() const {
  std::string text;
  GetWindowText(text);
  return static_cast<int>(text.size());
}

void CWnd::GetWindowRect(CRect* rect) const {
  if (!m_native) return void(*rect = CRect());
  QWidget* outer = Outer(Widget(*this));
  // A top-level window reports its frame, title bar included, in screen coordinates; a child
  // reports its own area mapped to the screen.
  if (outer->isWindow())
    *rect = ToRect(outer->frameGeometry().topLeft(), outer->frameGeometry().size());
  else
    *rect = ToRect(outer->mapToGlobal(QPoint(0, 0)), outer->size());
}

void CWnd::GetClientRect(CRect* rect) const {
  *rect = m_native ? ToRect(QPoint(0, 0), Widget(*this)->size()) : CRect();
}

void CWnd::ScreenToClient(CRect* rect) const {
  if (!m_native) return;
  // Subtracts the client area's screen origin from each edge: with the origin at (100, 50), a rect
  // whose left is 120 and top is 70 becomes left 20, top 20.
  const QPoint origin = Widget(*this)->mapToGlobal(QPoint(0, 0));
  *rect = {rect->left - origin.x(), rect->top - origin.y(), rect->right - origin.x(),
           rect->bottom - origin.y()};
}

void CWnd::SetAccessibleName(const char* name) {
  if (!m_native) return;
  QWidget* control = Widget(*this);
  QLabel* label = SpokenLabelOf(control);
  // A null or empty name deletes the hidden label, if there is one.
  if (!name || !*name) return delete label;
  if (!label) {
    label = new QLabel(control->parentWidget());
    label->setProperty(kSpokenOnly, true);
    label->hide();
    label->setBuddy(control);
  }
  label->setText(TextCodec::ToDisplay(name));
}

void CWnd::SetFont(CFont* font, BOOL redraw) {
  if (!m_native || !font) return;
  QWidget* widget = Widget(*this);
  widget->setFont(FontMapper::ToQFont(*font));
  if (redraw) widget->update();
}

void CWnd::BringWindowToTop() {
  if (m_native) Outer(Widget(*this))->raise();
}
