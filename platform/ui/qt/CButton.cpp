/*
 * Implements CButton's check, key-hint, mark and click calls on the toolkit widget behind the
 * wrapper. When the widget is missing or of another kind, each call does nothing or returns
 * unchecked, ButtonMark::None or FALSE.
 */
#include "platform/ui/CButton.h"

#include <QAbstractButton>

#include "platform/ui/qt/NativeWidget.h"
#include "platform/ui/qt/PushButton.h"
#include "platform/ui/qt/TextCodec.h"

void CButton::SetCheck(int state) {
  // Any nonzero state checks the button, not just 1.
  if (auto* button = qobject_cast<QAbstractButton*>(Widget(*this))) button->setChecked(state != 0);
}

int CButton::GetCheck() const {
  auto* button = qobject_cast<QAbstractButton*>(Widget(*this));
  return button && button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CButton::SetKeyHint(const char* text) {
  // A null text clears the hint.
  if (auto* button = dynamic_cast<PushButton*>(Widget(*this)))
    button->SetKeyHint(TextCodec::ToDisplay(text ? text : ""));
}

void CButton::SetMark(ButtonMark mark) {
  if (auto* button = dynamic_cast<PushButton*>(Widget(*this))) button->SetMark(mark);
}

ButtonMark CButton::GetMark() const {
  auto* button = dynamic_cast<PushButton*>(Widget(*this));
  return button ? button->Mark() : ButtonMark::None;
}

// isEnabled covers the window: a control of a disabled window is disabled too.
BOOL CButton::Click() {
  auto* button = qobject_cast<QAbstractButton*>(Widget(*this));
  // A hidden or disabled button is not clicked, so no clicked signal reaches the dialog.
  if (!button || button->isHidden() || !button->isEnabled()) return FALSE;
  button->click();
  return TRUE;
}
