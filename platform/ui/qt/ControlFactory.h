#pragma once
// Makes the toolkit widget for one control of a dialog template, placed in
// pixels, with its styles, text and id. The dialog connects its signals.
#include <QWidget>

#include <vector>

#include "platform/ui/ResourceTemplates.h"

class QLabel;

class ControlFactory {
 public:
  // `radioGroup` counts the groups started so far in the template, `place`
  // the controls before this one.
  static QWidget* Create(const ControlTemplate& control, int radioGroup, int place, QWidget* client);
  // A control's id, kind and place, as its template gave them.
  static int IdOf(const QWidget* widget);
  static int PlaceOf(const QWidget* widget);
  static ControlKind KindOf(const QWidget* widget);
  static unsigned StyleOf(const QWidget* widget);
  // Links each control that shows no text of its own (an edit, a drop-down
  // list, a track bar, a list) to the static text that labels it: the leftmost
  // one left of it on its row, so that 文字速度 labels the track bar that 速い
  // and 遅い flank. Screen readers give the label as the control's name.
  static void LinkLabels(const std::vector<QWidget*>& controls);

 private:
  static bool TakesLabel(ControlKind kind);
  static QLabel* LabelOf(const QWidget* control, const std::vector<QWidget*>& controls);
  static QWidget* Make(const ControlTemplate& control, int radioGroup, QWidget* client);
  static void Place(QWidget* widget, const ControlTemplate& control);
};
