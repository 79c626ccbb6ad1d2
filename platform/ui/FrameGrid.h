#pragma once
// The display's frames on the program's microsecond clock: frame k runs from
// k / rate seconds after the clock's zero up to frame k+1. A screen shows one
// frame per period, so what comes due inside a frame needs to be on screen
// only by the start of the next. X gives a window no vertical sync to follow,
// so the frames are laid from the clock's zero: every window and every wake-up
// of a run agree on them. Arithmetic only; the backend wakes on it.
#include <cstdint>

class FrameGrid {
 public:
  // No frames: every time is a wake-up time of its own (a test's exact clock).
  FrameGrid() = default;
  // Frames of a display refreshed `hertz` times a second, to a thousandth of
  // a hertz; a rate the screen does not know (0 or less) counts as 60, and
  // none is taken above 1000.
  static FrameGrid OfRefreshRate(double hertz);

  bool HasFrames() const { return m_milliHertz != 0; }
  // The frame that holds `micros`; 0 without frames.
  uint64_t FrameOf(uint64_t micros) const;
  // When frame `frame` starts, in whole microseconds rounded up.
  uint64_t StartOf(uint64_t frame) const;
  // When a wake-up for something due at `dueMicros` comes: the first frame
  // start at or after it, so never early; the due time itself without frames.
  uint64_t WakeFor(uint64_t dueMicros) const;

 private:
  explicit FrameGrid(uint64_t milliHertz) : m_milliHertz(milliHertz) {}

  uint64_t m_milliHertz = 0;
};
