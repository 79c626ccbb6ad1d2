#include "platform/ui/qt/TabControl.h"

#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>

TabControl::TabControl(QWidget* parent) : QWidget(parent), bar_(new QTabBar(this)) {
  bar_->setDrawBase(false);
  bar_->setExpanding(false);
  bar_->setFocusPolicy(Qt::TabFocus);
}

void TabControl::resizeEvent(QResizeEvent* /*event*/) {
  bar_->setGeometry(2, 2, width() - 4, bar_->sizeHint().height());
}

void TabControl::paintEvent(QPaintEvent* /*event*/) {
  QStylePainter painter(this);
  QStyleOptionTabWidgetFrame frame;
  frame.initFrom(this);
  frame.rect = rect().adjusted(0, bar_->geometry().bottom(), 0, 0);
  painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
}
