/*
 * A click unchecks every sibling RadioButton with the same group number and then checks this one,
 * because auto-exclusivity is off.
 */
#include "platform/ui/qt/RadioButton.h"

RadioButton::RadioButton(int group, QWidget* parent) : QRadioButton(parent), m_group(group) {
  setAutoExclusive(false);
}

void RadioButton::nextCheckState() {
  for (QObject* sibling : parentWidget()->children()) {
    auto* peer = dynamic_cast<RadioButton*>(sibling);
    if (peer && peer != this && peer->m_group == m_group) peer->setChecked(false);
  }
  setChecked(true);
}
