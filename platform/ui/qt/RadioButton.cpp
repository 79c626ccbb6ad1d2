#include "platform/ui/qt/RadioButton.h"

RadioButton::RadioButton(int group, QWidget* parent) : QRadioButton(parent), group_(group) {
  setAutoExclusive(false);
}

void RadioButton::nextCheckState() {
  for (QObject* sibling : parentWidget()->children()) {
    auto* peer = dynamic_cast<RadioButton*>(sibling);
    if (peer && peer != this && peer->group_ == group_) peer->setChecked(false);
  }
  setChecked(true);
}
