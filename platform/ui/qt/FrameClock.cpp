#include "platform/ui/qt/FrameClock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

#include "platform/ui/Backend.h"
#include "platform/ui/TimerQueue.h"

namespace {

constexpr uint64_t kMicrosPerMs = 1000;

}  // namespace

FrameClock& FrameClock::Instance() {
  static FrameClock* const clock = new FrameClock();  // lives as long as the program
  return *clock;
}

FrameClock::FrameClock() {
  m_timer.setSingleShot(true);
  m_timer.setTimerType(Qt::PreciseTimer);  // never early, as window timers are never early
  QObject::connect(&m_timer, &QTimer::timeout, [this] { Wake(); });
}

FrameGrid FrameClock::DisplayFrames(const QWidget* window) {
  const QScreen* screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  return FrameGrid::OfRefreshRate(screen ? screen->refreshRate() : 0);
}

void FrameClock::WakeTimersAt(uint64_t wakeMicros) {
  m_timersRun = true;
  m_timersWake = wakeMicros;
  Arm();
}

void FrameClock::NoTimers() {
  m_timersRun = false;
  Arm();
}

void FrameClock::RepaintAtNextFrame(QWidget* window) {
  const FrameGrid frames = DisplayFrames(window);
  const uint64_t next = frames.StartOf(frames.FrameOf(Backend::SteadyClockMicros()) + 1);
  m_heldWake = m_held.empty() ? next : std::min(m_heldWake, next);
  if (std::find(m_held.begin(), m_held.end(), window) == m_held.end()) m_held.emplace_back(window);
  Arm();
}

void FrameClock::Arm() {
  if (!m_timersRun && m_held.empty()) return m_timer.stop();
  uint64_t wake = m_timersRun ? m_timersWake : UINT64_MAX;
  if (!m_held.empty()) wake = std::min(wake, m_heldWake);
  if (m_timer.isActive() && m_armedFor == wake) return;
  const uint64_t now = Backend::SteadyClockMicros();
  const uint64_t wait = wake > now ? wake - now : 0;
  // A wait past the toolkit's int milliseconds (a window timer of 4,294,967,295 ms)
  // is as long as it can be, as the system's own timers do.
  m_timer.start(static_cast<int>(std::min<uint64_t>((wait + kMicrosPerMs - 1) / kMicrosPerMs, INT32_MAX)));
  m_armedFor = wake;
}

// The repaints are posted before the timers fire: a timer handler may run a
// nested loop (a message box), which then paints the windows held.
void FrameClock::Wake() {
  const uint64_t now = Backend::SteadyClockMicros();
  if (!m_held.empty() && now >= m_heldWake) {
    for (const QPointer<QWidget>& window : m_held)
      if (window)
        QCoreApplication::postEvent(window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    m_held.clear();
  }
  if (m_timersRun && now >= m_timersWake)
    TimerQueue::FireDue(Backend::Current().NowMicros());  // sets the next wake-up
  else
    Arm();
}
