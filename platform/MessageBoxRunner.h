#pragma once
// Shows a message box with an OK button over a window and returns when it is
// closed; in a test, records it instead. A null caption gives the
// application's title.
#include <QWidget>

class MessageBoxRunner {
 public:
  static int Run(QWidget* owner, const char* text, const char* caption);
};
