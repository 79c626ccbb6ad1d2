#include "platform/ui/qt/MultiLineEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>

#include "platform/ui/qt/TextCodec.h"

MultiLineEdit::MultiLineEdit(bool wantsReturn, bool verticalScrollBar, QWidget* parent)
    : QPlainTextEdit(parent), m_wantsReturn(wantsReturn) {
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(verticalScrollBar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  setTabChangesFocus(true);
}

namespace {

// Text that a key press would insert, as opposed to the control characters of
// editing keys (Backspace, Tab, Ctrl+letter) that the field acts on. A
// character outside the basic plane, a joiner or a private-use character
// counts too: each would be shown, though some have no CP932 form.
bool IsInserted(const QString& text) {
  return !text.isEmpty() && text.at(0).category() != QChar::Other_Control;
}

}  // namespace

void MultiLineEdit::keyPressEvent(QKeyEvent* event) {
  const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (isReturn) return insertPlainText(QStringLiteral("\n"));
  QString text = event->text();
  if (IsInserted(text)) {
    if (!TextCodec::Normalize(text)) return QApplication::beep();
    return insertPlainText(text);
  }
  QPlainTextEdit::keyPressEvent(event);
}

void MultiLineEdit::inputMethodEvent(QInputMethodEvent* event) {
  QString text = event->commitString();
  if (text.isEmpty()) return QPlainTextEdit::inputMethodEvent(event);
  if (!TextCodec::Normalize(text)) {
    QApplication::beep();
    QInputMethodEvent refused(event->preeditString(), event->attributes());
    return QPlainTextEdit::inputMethodEvent(&refused);
  }
  QInputMethodEvent normalized(event->preeditString(), event->attributes());
  normalized.setCommitString(text, event->replacementStart(), event->replacementLength());
  QPlainTextEdit::inputMethodEvent(&normalized);
}

bool MultiLineEdit::canInsertFromMimeData(const QMimeData* source) const { return source->hasText(); }

void MultiLineEdit::insertFromMimeData(const QMimeData* source) {
  QString text = source->text();
  if (!TextCodec::Normalize(text)) return QApplication::beep();
  insertPlainText(text);
}
