#pragma once
// The toolkit side of a static text of several lines. Lines follow each other
// at the font's height, without the font's extra leading, as the original
// platform draws them: label 1009, 99 px high in a 16 px font, shows six whole
// lines, not five and a half. A line that does not fit the width goes on at
// the next line rather than under the edge.
#include <QLabel>

class StaticText : public QLabel {
 public:
  explicit StaticText(QWidget* parent) : QLabel(parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override;
};
