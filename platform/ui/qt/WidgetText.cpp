/*
 * Converts between the program's bytes and a widget's Unicode text, dispatching on widget type.
 * Set keeps the bytes and the text the widget then shows as two dynamic properties. While the
 * widget still shows that text, Get returns those bytes untouched; otherwise it converts the
 * current text.
 */
#include "platform/ui/qt/WidgetText.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVariant>

#include "platform/ui/qt/DialogWindow.h"
#include "platform/ui/qt/LineText.h"
#include "platform/ui/qt/StaticText.h"
#include "platform/ui/qt/TextCodec.h"

namespace {

// Dynamic properties on the widget: the bytes last set, and the text the widget reported right
// after setting them.
const char kBytesProperty[] = "tavrelBytes";
const char kShownProperty[] = "tavrelShown";

// Converts a text that no CP932 form may exist for, dropping what has none.
std::string EncodeWhatCan(const QString& text) {
  std::string bytes;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // A surrogate pair is converted whole, so a character outside the BMP is kept or dropped as
    // one unit.
    const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    std::string piece;
    if (TextCodec::FromDisplay(text.mid(i, length), piece)) bytes += piece;
    i += length - 1;
  }
  return bytes;
}

// A dialog's text is its caption.
bool IsDialogClient(QWidget* widget) { return DialogWindow::IsClientArea(widget); }

}  // namespace

bool WidgetText::IsMultiLine(QWidget* widget) {
  // Labels and plain-text edits take LF in place of the program's CR LF; line edits and buttons
  // are left as they are.
  return qobject_cast<QPlainTextEdit*>(widget) || qobject_cast<QLabel*>(widget);
}

QString WidgetText::Shown(QWidget* widget) {
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
  if (auto* line = qobject_cast<QLineEdit*>(widget)) return line->text();
  if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) return edit->toPlainText();
  if (IsDialogClient(widget)) return widget->window()->windowTitle();
  return QString();
}

void WidgetText::Show(QWidget* widget, const QString& text) {
  // StaticText is tried before the QLabel case it derives from, so it gets its partial repaint.
  if (auto* button = qobject_cast<QAbstractButton*>(widget))
    button->setText(text);
  else if (auto* multiLine = dynamic_cast<StaticText*>(widget))
    multiLine->Show(text);
  else if (auto* oneLine = dynamic_cast<LineText*>(widget))
    oneLine->Show(text);
  else if (auto* label = qobject_cast<QLabel*>(widget))
    label->setText(text);
  else if (auto* line = qobject_cast<QLineEdit*>(widget))
    line->setText(text);
  else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget))
    edit->setPlainText(text);
  else if (IsDialogClient(widget))
    widget->window()->setWindowTitle(text);
}

void WidgetText::Set(QWidget* widget, std::string_view bytes) {
  // A clock that sets the same time again costs nothing. An edit is set all
  // the same: that moves its cursor and tells its owner.
  if (qobject_cast<QLabel*>(widget) && IsSetTo(widget, bytes)) return;
  QString shown = TextCodec::ToDisplay(bytes);
  if (IsMultiLine(widget)) shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  Show(widget, shown);
  widget->setProperty(kBytesProperty, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
  // Read back from the widget rather than taken from shown, so IsSetTo and Get compare against
  // exactly what Shown later reports.
  widget->setProperty(kShownProperty, Shown(widget));
}

// The widget shows what `bytes` were last set to, unedited since.
bool WidgetText::IsSetTo(QWidget* widget, std::string_view bytes) {
  const QVariant set = widget->property(kBytesProperty);
  if (!set.isValid()) return false;
  const QByteArray last = set.toByteArray();
  return std::string_view(last.constData(), static_cast<size_t>(last.size())) == bytes &&
         widget->property(kShownProperty).toString() == Shown(widget);
}

std::string WidgetText::Get(QWidget* widget) {
  QString now = Shown(widget);
  const QVariant shown = widget->property(kShownProperty);
  // Unedited since Set: the stored bytes come back unchanged, even bytes shown as U+FFFD that
  // would not convert back.
  if (shown.isValid() && shown.toString() == now) {
    const QByteArray bytes = widget->property(kBytesProperty).toByteArray();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
  }
  if (IsMultiLine(widget)) now.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  std::string bytes;
  // Characters with no CP932 form are dropped rather than failing the whole text.
  return TextCodec::FromDisplay(now, bytes) ? bytes : EncodeWhatCan(now);
}
