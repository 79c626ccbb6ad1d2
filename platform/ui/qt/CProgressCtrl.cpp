#include "platform/ui/CProgressCtrl.h"

#include <QProgressBar>

#include <algorithm>

#include "platform/ui/qt/NativeWidget.h"

namespace {

QProgressBar* Bar(QWidget* widget) { return qobject_cast<QProgressBar*>(widget); }

}  // namespace

void CProgressCtrl::SetRange(int minimum, int maximum) {
  if (QProgressBar* bar = Bar(Widget(*this))) bar->setRange(minimum, maximum);
}

// QProgressBar ignores a value outside its range; a progress bar shows the nearest end.
void CProgressCtrl::SetPos(int position) {
  if (QProgressBar* bar = Bar(Widget(*this)))
    bar->setValue(std::clamp(position, bar->minimum(), bar->maximum()));
}

int CProgressCtrl::GetPos() const {
  QProgressBar* bar = Bar(Widget(*this));
  return bar ? std::max(bar->value(), bar->minimum()) : 0;
}
