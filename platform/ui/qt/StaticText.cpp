#include "platform/ui/qt/StaticText.h"

#include <QPainter>
#include <QTextLayout>

void StaticText::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setPen(palette().color(foregroundRole()));
  QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  // The cell height that the font was asked for; the metrics' height may
  // round up past it.
  const int lineHeight = font().pixelSize() > 0 ? font().pixelSize() : fontMetrics().height();
  int top = 0;
  for (const QString& paragraph : text().split(QLatin1Char('\n'))) {
    if (top >= height()) break;
    QTextLayout layout(paragraph, font());
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width());
      line.setPosition(QPointF(0, top));
      top += lineHeight;
    }
    layout.endLayout();
    layout.draw(&painter, QPointF(0, 0));
  }
}
