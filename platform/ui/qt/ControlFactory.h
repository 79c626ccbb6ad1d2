#pragma once
// Makes the toolkit widget for one control of a dialog template, placed in
// pixels, with its styles, text and id. The dialog connects its signals.
#include <QWidget>

#include "platform/ui/ResourceTemplates.h"

class ControlFactory {
 public:
  // `radioGroup` counts the groups started so far in the template.
  static QWidget* Create(const ControlTemplate& control, int radioGroup, QWidget* client);
  // A control's id and kind, as its template gave them.
  static int IdOf(const QWidget* widget);
  static ControlKind KindOf(const QWidget* widget);
  static unsigned StyleOf(const QWidget* widget);

 private:
  static QWidget* Make(const ControlTemplate& control, int radioGroup, QWidget* client);
  static void Place(QWidget* widget, const ControlTemplate& control);
};
