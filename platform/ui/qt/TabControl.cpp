/*
 * A QTabBar placed 2 px inside the left, top and right edges, above a style-drawn tab-widget frame
 * that fills the rest.
 */
#include "platform/ui/qt/TabControl.h"

#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>

TabControl::TabControl(QWidget* parent) : QWidget(parent), m_bar(new QTabBar(this)) {
  m_bar->setDrawBase(false);
  m_bar->setExpanding(false);
  m_bar->setFocusPolicy(Qt::TabFocus);
}

void TabControl::resizeEvent(QResizeEvent* /*event*/) {
  m_bar->setGeometry(2, 2, width() - 4, m_bar->sizeHint().height());
}

void TabControl::paintEvent(QPaintEvent* /*event*/) {
  QStylePainter painter(this);
  QStyleOptionTabWidgetFrame frame;
  frame.initFrom(this);
  // The frame starts at the bar's bottom row, so the tabs sit on its top edge.
  frame.rect = rect().adjusted(0, m_bar->geometry().bottom(), 0, 0);
  painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
}
