/*
 * Maps the slider control's range and position onto the QSlider behind the wrapper; without one,
 * each call does nothing or reads 0.
 */
#include "platform/ui/CSliderCtrl.h"

#include <QSlider>

#include "platform/ui/qt/NativeWidget.h"

namespace {

QSlider* Slider(QWidget* widget) { return qobject_cast<QSlider*>(widget); }

}  // namespace

// The redraw flag is ignored: the toolkit repaints the slider itself.
void CSliderCtrl::SetRange(int minimum, int maximum, BOOL /*redraw*/) {
  if (QSlider* slider = Slider(Widget(*this))) slider->setRange(minimum, maximum);
}

void CSliderCtrl::SetPos(int position) {
  if (QSlider* slider = Slider(Widget(*this))) slider->setValue(position);
}

int CSliderCtrl::GetPos() const {
  QSlider* slider = Slider(Widget(*this));
  return slider ? slider->value() : 0;
}
