#include "platform/ui/qt/PushButton.h"

#include <QFontInfo>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int kEdge = 2;  // pixels between a drawing and the button's border
constexpr int kGap = 4;   // pixels between the mark and the text
const QColor kRightColour(0x1a, 0x8f, 0x3a);
const QColor kWrongColour(0xd0, 0x20, 0x20);

}  // namespace

void PushButton::SetKeyHint(const QString& hint) {
  if (hint == m_keyHint) return;
  m_keyHint = hint;
  update();
}

void PushButton::SetMark(ButtonMark mark) {
  if (mark == m_mark) return;
  m_mark = mark;
  update();
}

void PushButton::paintEvent(QPaintEvent* event) {
  QPushButton::paintEvent(event);
  if (m_keyHint.isEmpty() && m_mark == ButtonMark::None) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  PaintKeyHint(painter);
  PaintMark(painter);
}

// Three quarters of the button's font, in the text colour of its state (grey
// when disabled).
void PushButton::PaintKeyHint(QPainter& painter) const {
  if (m_keyHint.isEmpty()) return;
  QFont small = font();
  small.setPixelSize(std::max(7, QFontInfo(font()).pixelSize() * 3 / 4));
  painter.setFont(small);
  painter.setPen(palette().color(QPalette::ButtonText));
  painter.drawText(rect().adjusted(kEdge, kEdge, -kEdge - 1, -kEdge), Qt::AlignRight | Qt::AlignBottom,
                   m_keyHint);
}

// A square as high as the button allows, left of the centred text; a button
// too narrow for that (one character on a square face) gets it centred, over
// the text, which still shows through the circle's ring or between the cross's arms.
void PushButton::PaintMark(QPainter& painter) const {
  if (m_mark == ButtonMark::None) return;
  const int side = std::max(4, std::min(width(), height()) - 2 * kEdge);
  int left = (width() - fontMetrics().horizontalAdvance(text())) / 2 - kGap - side;
  if (left < kEdge) left = (width() - side) / 2;
  const int pen = std::max(2, side / 8);
  const QRectF box =
      QRectF(left, (height() - side) / 2, side, side).adjusted(pen / 2.0, pen / 2.0, -pen / 2.0, -pen / 2.0);
  painter.setPen(
      QPen(m_mark == ButtonMark::Right ? kRightColour : kWrongColour, pen, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  if (m_mark == ButtonMark::Right) {
    painter.drawEllipse(box);
  } else {
    painter.drawLine(box.topLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomLeft());
  }
}
