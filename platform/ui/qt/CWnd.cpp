#include "platform/ui/CWnd.h"

#include <QWidget>

#include <algorithm>
#include <cstring>

#include "platform/ui/CDialog.h"
#include "platform/ui/CFont.h"
#include "platform/ui/qt/DialogWindow.h"
#include "platform/ui/qt/FontMapper.h"
#include "platform/ui/qt/WidgetText.h"

namespace {

CRect ToRect(const QPoint& topLeft, const QSize& size) {
  return {topLeft.x(), topLeft.y(), topLeft.x() + size.width(), topLeft.y() + size.height()};
}

// A dialog's wrapper holds its client area; window-wide operations act on the
// window around it.
QWidget* Outer(QWidget* widget) { return DialogWindow::IsClientArea(widget) ? widget->window() : widget; }

}  // namespace

CWnd::~CWnd() {
  if (m_binder) m_binder->Unbind(*this);
}

BOOL CWnd::ShowWindow(int command) {
  if (!m_widget) return FALSE;
  const BOOL wasVisible = !Outer(m_widget)->isHidden();
  Outer(m_widget)->setVisible(command != SW_HIDE);
  return wasVisible;
}

BOOL CWnd::IsWindowVisible() const { return m_widget && !Outer(m_widget)->isHidden(); }

BOOL CWnd::EnableWindow(BOOL enable) {
  if (!m_widget) return FALSE;
  const BOOL wasDisabled = !Outer(m_widget)->isEnabled();
  Outer(m_widget)->setEnabled(enable != FALSE);
  return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const { return m_widget && Outer(m_widget)->isEnabled(); }

void CWnd::SetWindowText(const char* text) {
  if (m_widget) WidgetText::Set(m_widget, text ? text : "");
}

int CWnd::GetWindowText(char* buffer, int size) const {
  if (size <= 0) return 0;
  std::string text;
  GetWindowText(text);
  const int count = std::min(static_cast<int>(text.size()), size - 1);
  std::memcpy(buffer, text.data(), static_cast<size_t>(count));
  buffer[count] = '\0';
  return count;
}

void CWnd::GetWindowText(std::string& text) const {
  text = m_widget ? WidgetText::Get(m_widget) : std::string();
}

int CWnd::GetWindowTextLength() const {
  std::string text;
  GetWindowText(text);
  return static_cast<int>(text.size());
}

void CWnd::GetWindowRect(CRect* rect) const {
  if (!m_widget) return void(*rect = CRect());
  QWidget* outer = Outer(m_widget);
  if (outer->isWindow())
    *rect = ToRect(outer->frameGeometry().topLeft(), outer->frameGeometry().size());
  else
    *rect = ToRect(outer->mapToGlobal(QPoint(0, 0)), outer->size());
}

void CWnd::GetClientRect(CRect* rect) const {
  *rect = m_widget ? ToRect(QPoint(0, 0), m_widget->size()) : CRect();
}

void CWnd::ScreenToClient(CRect* rect) const {
  if (!m_widget) return;
  const QPoint origin = m_widget->mapToGlobal(QPoint(0, 0));
  *rect = {rect->left - origin.x(), rect->top - origin.y(), rect->right - origin.x(),
           rect->bottom - origin.y()};
}

void CWnd::SetFont(CFont* font, BOOL redraw) {
  if (!m_widget || !font) return;
  m_widget->setFont(FontMapper::ToQFont(*font));
  if (redraw) m_widget->update();
}

void CWnd::BringWindowToTop() {
  if (m_widget) Outer(m_widget)->raise();
}
