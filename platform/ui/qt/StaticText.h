#pragma once
// The toolkit side of a static text of several lines. Lines follow each other
// at the font's height, without the font's extra leading, so that a label
// sized in the template for a number of lines shows them whole: label 1009,
// 99 px high in a 16 px font, shows six lines, not five and a half. A line that does not fit the width goes
// on at the next line rather than under the edge.
//
// The lines are laid out once per text, font and size, and kept between
// paints; a new text lays out again only the paragraphs it changes, and
// repaints only from the first line it changes down (a read-out that adds a
// character repaints its last line, not the whole question).
#include <QLabel>
#include <QTextLayout>

#include <memory>
#include <vector>

// Sets `label`'s text and repaints only `changed`, where QLabel would
// repaint all of the label.
void SetTextRepainting(QLabel& label, const QString& text, const QRect& changed);

class StaticText : public QLabel {
 public:
  explicit StaticText(QWidget* parent) : QLabel(parent) {}
  ~StaticText() override;

  // Sets the text as QLabel::setText does, repainting only what it changes.
  void Show(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Paragraph {
    QString text;
    int top;
    std::unique_ptr<QTextLayout> layout;
  };
  // What the lines were laid out for; any change lays them all out again.
  struct Frame {
    QFont font;
    QSize size;
    Qt::Alignment alignment;
    bool operator==(const Frame& other) const {
      return font == other.font && size == other.size && alignment == other.alignment;
    }
  };

  Frame Now() const;
  int LineHeight() const;
  void LayOut();
  int FirstChangedTop(const QString& text) const;

  Frame m_laidFor;
  QString m_laidText;
  std::vector<Paragraph> m_paragraphs;
};
