#include "platform/ui/CSliderCtrl.h"

#include <QSlider>

namespace {

QSlider* Slider(QWidget* widget) { return qobject_cast<QSlider*>(widget); }

}  // namespace

void CSliderCtrl::SetRange(int minimum, int maximum, BOOL /*redraw*/) {
  if (QSlider* slider = Slider(Widget())) slider->setRange(minimum, maximum);
}

void CSliderCtrl::SetPos(int position) {
  if (QSlider* slider = Slider(Widget())) slider->setValue(position);
}

int CSliderCtrl::GetPos() const {
  QSlider* slider = Slider(Widget());
  return slider ? slider->value() : 0;
}
