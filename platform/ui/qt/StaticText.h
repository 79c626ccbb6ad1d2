#pragma once
// The toolkit side of a static text of several lines. Lines follow each other
// at the font's height, without the font's extra leading, so that a label
// sized in the template for a number of lines shows them whole: label 1009,
// 99 px high in a 16 px font, shows six lines, not five and a half. A line that does not fit the width goes
// on at the next line rather than under the edge.
#include <QLabel>

class StaticText : public QLabel {
 public:
  explicit StaticText(QWidget* parent) : QLabel(parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override;
};
