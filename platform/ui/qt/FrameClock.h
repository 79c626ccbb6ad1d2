#pragma once
// The one toolkit timer that wakes the program's windows, at the start of a
// display frame. A wake-up posts the repaints that FramePacer held back, then
// fires every window timer due by then (TimerQueue): the repaints run once the
// timers are done, so what came due in a frame is painted once, at the start
// of the next, in the same wake-up. Timers wake on the primary screen's
// frames, a held repaint on those of its window's screen; frames are laid on
// the steady clock (Backend::SteadyClockMicros), which is also the backend's
// clock.
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <vector>

#include "platform/ui/FrameGrid.h"

class FrameClock {
 public:
  static FrameClock& Instance();
  // The frames of the screen that `window` shows on; the primary screen's
  // without a window.
  static FrameGrid DisplayFrames(const QWidget* window = nullptr);

  // Wakes the window timers at `wakeMicros` on the steady clock, or not at all.
  void WakeTimersAt(uint64_t wakeMicros);
  void NoTimers();
  // Posts `window` a repaint at the start of the next frame.
  void RepaintAtNextFrame(QWidget* window);

 private:
  FrameClock();
  // Sets the timer for the earliest wake-up wanted; one already set for that
  // time is left alone, as timers are set again many times in a frame.
  void Arm();
  void Wake();

  QTimer m_timer;
  bool m_timersRun = false;
  uint64_t m_timersWake = 0;
  std::vector<QPointer<QWidget>> m_held;
  uint64_t m_heldWake = 0;
  uint64_t m_armedFor = 0;
};
