/*
 * A non-wrapping plain-text edit that passes every way text can enter it through
 * TextCodec::Normalize: typed keys, input-method commits, and pastes or drops. When Normalize
 * refuses the text, the edit beeps and inserts nothing. Tab moves the focus instead of inserting a
 * tab.
 */
#include "platform/MultiLineEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>

#include "platform/TextCodec.h"

MultiLineEdit::MultiLineEdit(bool wantsReturn, QWidget* parent)
    : QPlainTextEdit(parent), wantsReturn_(wantsReturn) {
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setTabChangesFocus(true);
}

void MultiLineEdit::keyPressEvent(QKeyEvent* event) {
  const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Return always inserts a bare line break here; DialogWindow::HandleKey decides whether the key
  // reaches this widget at all.
  if (isReturn) return insertPlainText(QStringLiteral("\n"));
  QString text = event->text();
  // Only printable text goes through Normalize; keys such as the arrows and Backspace keep the
  // default handling.
  if (!text.isEmpty() && text.at(0).isPrint()) {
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
    // A copy with the preedit text but no commit string keeps the composition going while dropping
    // the refused text.
    QInputMethodEvent refused(event->preeditString(), event->attributes());
    return QPlainTextEdit::inputMethodEvent(&refused);
  }
  QInputMethodEvent normalized(event->preeditString(), event->attributes());
  // The normalized text replaces the commit string, and the event's replacement range is kept.
  normalized.setCommitString(text, event->replacementStart(), event->replacementLength());
  QPlainTextEdit::inputMethodEvent(&normalized);
}

bool MultiLineEdit::canInsertFromMimeData(const QMimeData* source) const { return source->hasText(); }

void MultiLineEdit::insertFromMimeData(const QMimeData* source) {
  QString text = source->text();
  if (!TextCodec::Normalize(text)) return QApplication::beep();
  insertPlainText(text);
}
