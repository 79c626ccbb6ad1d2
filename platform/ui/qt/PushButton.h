#pragma once
// The toolkit side of a push button: a QPushButton that also draws a key hint
// in its lower right corner and a mark (CButton's ButtonMark) left of its
// text, or over its face when the text leaves no room beside it.
#include <QPushButton>

#include "platform/ui/CButton.h"

class PushButton : public QPushButton {
 public:
  explicit PushButton(QWidget* parent) : QPushButton(parent) {}

  void SetKeyHint(const QString& hint);
  const QString& KeyHint() const { return m_keyHint; }
  void SetMark(ButtonMark mark);
  ButtonMark Mark() const { return m_mark; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void PaintKeyHint(QPainter& painter) const;
  void PaintMark(QPainter& painter) const;

  QString m_keyHint;
  ButtonMark m_mark = ButtonMark::None;
};
