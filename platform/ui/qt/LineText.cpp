/*
 * Repaints a one-line label only over the union of the old and new text rectangles, measuring each
 * new text once.
 */
#include "platform/ui/qt/LineText.h"

#include <QStyle>

#include "platform/ui/qt/StaticText.h"

LineText::Frame LineText::Now() const { return {style(), font(), contentsRect(), alignment(), isEnabled()}; }

// Drawn straight into its contents: no picture, wrapping, margin, indent or frame.
bool LineText::IsPlain() const {
  return pixmap().isNull() && !wordWrap() && margin() == 0 && indent() <= 0 && frameWidth() == 0;
}

QRect LineText::Drawn(const QString& text) const {
  return style()
      ->itemTextRect(fontMetrics(), contentsRect(), static_cast<int>(alignment()), isEnabled(), text)
      .adjusted(-1, -1, 1, 1);
}

void LineText::Show(const QString& text) {
  if (text == this->text()) return;
  // Labels with a picture, wrapping, margin, indent or frame take QLabel's full update instead.
  if (!IsPlain()) return setText(text);
  const Frame now = Now();
  // The cached rectangle counts only if it was measured for this very text under the same style,
  // font, contents, alignment and enabled state.
  const QRect was = m_drawnText == this->text() && m_drawnFor == now ? m_drawn : Drawn(this->text());
  m_drawn = Drawn(text);
  m_drawnText = text;
  m_drawnFor = now;
  SetTextRepainting(*this, text, was | m_drawn);
}
