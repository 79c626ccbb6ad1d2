#pragma once
// Lets a top-level window repaint at most once per display frame. A program
// may change its controls far more often (a clock of hundredths, a read-out of
// a character every few milliseconds); each change still takes effect at
// once, but what a frame would never show is not painted. A repaint asked for
// in a frame that the window has painted already waits for the next frame's
// start (FrameClock), and takes every change made meanwhile with it.
#include <QObject>

#include <cstdint>

class QWidget;

class FramePacer : public QObject {
 public:
  // Paces `window`, which owns the pacer.
  explicit FramePacer(QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* m_window;
  bool m_painted = false;
  uint64_t m_paintedFrame = 0;
};
