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
  if (binder_) binder_->Unbind(*this);
}

BOOL CWnd::ShowWindow(int command) {
  if (!widget_) return FALSE;
  const BOOL wasVisible = !Outer(widget_)->isHidden();
  Outer(widget_)->setVisible(command != SW_HIDE);
  return wasVisible;
}

BOOL CWnd::IsWindowVisible() const { return widget_ && !Outer(widget_)->isHidden(); }

BOOL CWnd::EnableWindow(BOOL enable) {
  if (!widget_) return FALSE;
  const BOOL wasDisabled = !Outer(widget_)->isEnabled();
  Outer(widget_)->setEnabled(enable != FALSE);
  return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const { return widget_ && Outer(widget_)->isEnabled(); }

void CWnd::SetWindowText(const char* text) {
  if (widget_) WidgetText::Set(widget_, text ? text : "");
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
  text = widget_ ? WidgetText::Get(widget_) : std::string();
}

int CWnd::GetWindowTextLength() const {
  std::string text;
  GetWindowText(text);
  return static_cast<int>(text.size());
}

void CWnd::GetWindowRect(CRect* rect) const {
  if (!widget_) return void(*rect = CRect());
  QWidget* outer = Outer(widget_);
  if (outer->isWindow())
    *rect = ToRect(outer->frameGeometry().topLeft(), outer->frameGeometry().size());
  else
    *rect = ToRect(outer->mapToGlobal(QPoint(0, 0)), outer->size());
}

void CWnd::GetClientRect(CRect* rect) const {
  *rect = widget_ ? ToRect(QPoint(0, 0), widget_->size()) : CRect();
}

void CWnd::ScreenToClient(CRect* rect) const {
  if (!widget_) return;
  const QPoint origin = widget_->mapToGlobal(QPoint(0, 0));
  *rect = {rect->left - origin.x(), rect->top - origin.y(), rect->right - origin.x(),
           rect->bottom - origin.y()};
}

void CWnd::SetFont(CFont* font, BOOL redraw) {
  if (!widget_ || !font) return;
  widget_->setFont(FontMapper::ToQFont(*font));
  if (redraw) widget_->update();
}

void CWnd::BringWindowToTop() {
  if (widget_) Outer(widget_)->raise();
}
