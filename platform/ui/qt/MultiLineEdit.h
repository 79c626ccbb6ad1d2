#pragma once
// The toolkit side of a multi-line edit field. Typed and pasted text that CP932
// cannot hold is refused; what comes in is shown as CP932 will hand it back.
// Enter belongs to the dialog unless the field wants it; Ctrl+Enter always
// makes a line break. A line wider than the field goes on at the next line, so
// that every character shows; there is a vertical scroll bar only when the
// template asks for one, and never a horizontal one.
#include <QPlainTextEdit>

class MultiLineEdit : public QPlainTextEdit {
 public:
  MultiLineEdit(bool wantsReturn, bool verticalScrollBar, QWidget* parent);
  bool WantsReturn() const { return m_wantsReturn; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  bool m_wantsReturn;
};
