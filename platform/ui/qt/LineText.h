#pragma once
// The toolkit side of a static text of one line, which QLabel paints. A new
// text repaints only where the old and new texts are drawn (a clock of
// hundredths changes a digit or two of a wide label at every frame); where the
// old text is drawn is kept from when it was set, so each text is measured
// once.
#include <QLabel>

class LineText : public QLabel {
 public:
  explicit LineText(QWidget* parent) : QLabel(parent) {}

  // Sets the text as QLabel::setText does, repainting only what it changes.
  void Show(const QString& text);

 private:
  // What a drawn area was measured for; any change measures it again.
  struct Frame {
    const QStyle* style;
    QFont font;
    QRect contents;
    Qt::Alignment alignment;
    bool enabled;
    bool operator==(const Frame& other) const {
      return style == other.style && font == other.font && contents == other.contents &&
             alignment == other.alignment && enabled == other.enabled;
    }
  };

  Frame Now() const;
  bool IsPlain() const;
  QRect Drawn(const QString& text) const;

  // Where m_drawnText is drawn in m_drawnFor, a pixel wider for glyphs that
  // reach past their advance.
  QString m_drawnText;
  Frame m_drawnFor{};
  QRect m_drawn;
};
