#pragma once
// Keeps a control's text as the bytes the program set. The widget shows a
// converted copy; reading the text back gives the same bytes, unless the user
// has edited it since, in which case the edited text is converted to CP932.
// Multi-line texts are CR LF in the program and LF in the widget.
#include <QWidget>

#include <string>
#include <string_view>

class WidgetText {
 public:
  static void Set(QWidget* widget, std::string_view bytes);
  static std::string Get(QWidget* widget);
  // What the widget shows now, as Unicode.
  static QString Shown(QWidget* widget);

 private:
  static bool IsMultiLine(QWidget* widget);
  static bool IsSetTo(QWidget* widget, std::string_view bytes);
  static void Show(QWidget* widget, const QString& text);
};
