#include "platform/ui/qt/FramePacer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

FramePacer::FramePacer(QWidget* window) : QObject(window), m_window(window) {
  m_deferred.setSingleShot(true);
  m_deferred.setTimerType(Qt::PreciseTimer);
  connect(&m_deferred, &QTimer::timeout, this, &FramePacer::RepaintNow);
  window->installEventFilter(this);
}

int FramePacer::FrameMs() const {
  const QScreen* screen = m_window->screen();
  const double hertz = screen && screen->refreshRate() > 1 ? screen->refreshRate() : 60;
  return std::clamp(static_cast<int>(std::lround(1000 / hertz)), 1, 50);
}

// The toolkit asks a top-level window to bring its backing store up to date
// with one UpdateRequest for all the changes since the last, and asks again
// only after that one has been handled. Holding it back therefore merges every
// change made meanwhile into the held request.
bool FramePacer::eventFilter(QObject* watched, QEvent* event) {
  if (watched != m_window || event->type() != QEvent::UpdateRequest) return false;
  const int frameMs = FrameMs();
  if (m_sinceRepaint.isValid() && m_sinceRepaint.elapsed() < frameMs) {
    if (!m_deferred.isActive()) m_deferred.start(static_cast<int>(frameMs - m_sinceRepaint.elapsed()));
    return true;
  }
  m_deferred.stop();
  m_sinceRepaint.start();
  return false;
}

void FramePacer::RepaintNow() {
  QEvent request(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(m_window, &request);
}
