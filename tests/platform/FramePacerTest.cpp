// A window paced to the display's frames paints each frame's changes once, and
// the last change of a burst is painted when its frame ends.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/ui/Backend.h"
#include "platform/ui/qt/FrameClock.h"
#include "platform/ui/qt/FramePacer.h"
#include "testing/TestDriver.h"

namespace {

// Counts a label's paints, with the display frame of each, and remembers the
// text it last painted.
class PaintLog : public QObject {
 public:
  explicit PaintLog(QLabel* label) : m_label(label) { label->installEventFilter(this); }
  int paints = 0;
  std::vector<uint64_t> frames;
  QString lastPainted;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++paints;
      frames.push_back(FrameClock::DisplayFrames().FrameOf(Backend::SteadyClockMicros()));
      lastPainted = m_label->text();
    }
    return false;
  }

 private:
  QLabel* m_label;
};

void PumpFor(int ms) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 1);
}

TEST(FramePacer, ABurstOfChangesPaintsOncePerFrameAndEndsOnTheLast) {
  TestDriver driver;
  QWidget window;
  new FramePacer(&window);
  auto* label = new QLabel(&window);
  label->resize(200, 20);
  window.show();
  PumpFor(100);
  PaintLog log(label);

  const double frameMs = 1000 / (window.screen()->refreshRate() > 1 ? window.screen()->refreshRate() : 60);
  QElapsedTimer burst;
  burst.start();
  constexpr int kChanges = 200;
  for (int i = 1; i <= kChanges; ++i) {
    label->setText(QString::number(i));
    QApplication::processEvents();
  }
  const double burstMs = burst.elapsed();
  PumpFor(static_cast<int>(3 * frameMs));

  // A burst shorter than a frame may still straddle a frame's start: a paint
  // in each frame it touches (at most burst / frame + 2), and the last change
  // held to the next frame.
  EXPECT_LE(log.paints, burstMs / frameMs + 3) << "over " << burstMs << " ms";
  EXPECT_LT(log.paints, kChanges);
  EXPECT_EQ(std::adjacent_find(log.frames.begin(), log.frames.end()), log.frames.end())
      << "two paints in a frame";
  EXPECT_EQ(log.lastPainted, QString::number(kChanges));
}

}  // namespace
