#include "platform/ui/CButton.h"

#include <QAbstractButton>

void CButton::SetCheck(int state) {
  if (auto* button = qobject_cast<QAbstractButton*>(Widget())) button->setChecked(state != 0);
}

int CButton::GetCheck() const {
  auto* button = qobject_cast<QAbstractButton*>(Widget());
  return button && button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}
