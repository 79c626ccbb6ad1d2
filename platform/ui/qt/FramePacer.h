#pragma once
// Lets a top-level window repaint at most once per display frame. A program
// may change its controls far more often (a clock of hundredths, a read-out of
// a character every few milliseconds); each change still takes effect at
// once, but what a frame would never show is not painted. Repaints asked for
// within a frame of the last one are merged into one at the frame's end.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QWidget;

class FramePacer : public QObject {
 public:
  // Paces `window`, which owns the pacer.
  explicit FramePacer(QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int FrameMs() const;
  void RepaintNow();

  QWidget* m_window;
  QElapsedTimer m_sinceRepaint;
  QTimer m_deferred;
};
