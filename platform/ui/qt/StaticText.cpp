#include "platform/ui/qt/StaticText.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTextBoundaryFinder>

#include <algorithm>

StaticText::~StaticText() = default;

StaticText::Frame StaticText::Now() const { return {font(), size(), alignment() & Qt::AlignHorizontal_Mask}; }

// The cell height that the font was asked for; the metrics' height may round
// up past it.
int StaticText::LineHeight() const {
  return font().pixelSize() > 0 ? font().pixelSize() : fontMetrics().height();
}

// Brings the kept layouts up to date with the text, reusing every paragraph
// whose text and place are unchanged. Paragraphs starting below the label are
// not laid out.
void StaticText::LayOut() {
  if (!(m_laidFor == Now())) m_paragraphs.clear();
  m_laidFor = Now();
  QTextOption option(m_laidFor.alignment);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  const int lineHeight = LineHeight();
  const QStringList paragraphs = text().split(QLatin1Char('\n'));
  size_t kept = 0;
  int top = 0;
  for (const QString& paragraph : paragraphs) {
    if (top >= height()) break;
    if (kept < m_paragraphs.size() && m_paragraphs[kept].text == paragraph && m_paragraphs[kept].top == top) {
      top += m_paragraphs[kept].layout->lineCount() * lineHeight;
      ++kept;
      continue;
    }
    m_paragraphs.resize(kept);
    const int paragraphTop = top;
    auto layout = std::make_unique<QTextLayout>(paragraph, font());
    layout->setTextOption(option);
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
      line.setLineWidth(width());
      line.setPosition(QPointF(0, top));
      top += lineHeight;
    }
    layout->endLayout();
    m_paragraphs.push_back({paragraph, paragraphTop, std::move(layout)});
    ++kept;
  }
  m_paragraphs.resize(kept);
  m_laidText = text();
}

// The top of the first laid-out line that `text` may show differently. Where
// it departs from the text laid out, a line may also take or give up the word
// it falls in, so the search starts at the character before the last place
// the line could break: "...AB CDE" that becomes "...AB CDEFGH" may move the
// whole of CDEFGH to the next line, while 山は that becomes 山は富 only adds a
// character.
int StaticText::FirstChangedTop(const QString& text) const {
  if (!(m_laidFor == Now())) return 0;
  qsizetype differ = 0;
  while (differ < m_laidText.size() && differ < text.size() && m_laidText[differ] == text[differ]) ++differ;
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, m_laidText);
  breaks.setPosition(differ);
  const qsizetype from =
      std::max<qsizetype>(0, (breaks.isAtBoundary() ? differ : breaks.toPreviousBoundary()) - 1);
  qsizetype start = 0;  // of each paragraph in the text laid out
  int bottom = 0;
  for (const Paragraph& paragraph : m_paragraphs) {
    const QTextLayout& layout = *paragraph.layout;
    for (int i = 0; i < layout.lineCount(); ++i) {
      const QTextLine line = layout.lineAt(i);
      const bool last = i + 1 == layout.lineCount();
      // The last line of a paragraph also owns what is appended to it.
      if (from < start + line.textStart() + line.textLength() + (last ? 1 : 0))
        return static_cast<int>(line.position().y());
    }
    bottom = paragraph.top + layout.lineCount() * LineHeight();
    start += paragraph.text.size() + 1;
  }
  return bottom;
}

void SetTextRepainting(QLabel& label, const QString& text, const QRect& changed) {
  const bool held = label.testAttribute(Qt::WA_UpdatesDisabled);
  label.setAttribute(Qt::WA_UpdatesDisabled, true);
  label.setText(text);
  label.setAttribute(Qt::WA_UpdatesDisabled, held);
  label.update(changed);
}

// The part above the first changed line is already on screen as it will stay.
void StaticText::Show(const QString& text) {
  if (text == this->text()) return;
  const int top = FirstChangedTop(text);
  SetTextRepainting(*this, text, QRect(0, top, width(), height() - top));
}

void StaticText::paintEvent(QPaintEvent* event) {
  LayOut();
  QPainter painter(this);
  painter.setPen(palette().color(foregroundRole()));
  for (const Paragraph& paragraph : m_paragraphs)
    paragraph.layout->draw(&painter, QPointF(0, 0), {}, event->rect());
}
