#include "platform/ui/qt/FramePacer.h"

#include <QEvent>
#include <QWidget>

#include "platform/ui/Backend.h"
#include "platform/ui/qt/FrameClock.h"

FramePacer::FramePacer(QWidget* window) : QObject(window), m_window(window) {
  window->installEventFilter(this);
}

// The toolkit asks a top-level window to bring its backing store up to date
// with one UpdateRequest for all the changes since the last, and asks again
// only after that one has been handled. Holding it back therefore merges every
// change made meanwhile into the held request.
bool FramePacer::eventFilter(QObject* watched, QEvent* event) {
  if (watched != m_window || event->type() != QEvent::UpdateRequest) return false;
  const uint64_t frame = FrameClock::DisplayFrames(m_window).FrameOf(Backend::SteadyClockMicros());
  if (m_painted && frame == m_paintedFrame) {
    FrameClock::Instance().RepaintAtNextFrame(m_window);
    return true;
  }
  m_painted = true;
  m_paintedFrame = frame;
  return false;
}
