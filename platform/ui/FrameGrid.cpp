#include "platform/ui/FrameGrid.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace {

constexpr double kUnknownRate = 60;
constexpr double kFastestRate = 1000;
// Microseconds times millihertz: a frame is this over the rate in millihertz.
constexpr uint64_t kMicroMilliHertz = 1000000000;
using Wide = unsigned __int128;

}  // namespace

FrameGrid FrameGrid::OfRefreshRate(double hertz) {
  const double rate = hertz > 0 ? std::min(hertz, kFastestRate) : kUnknownRate;
  return FrameGrid(static_cast<uint64_t>(std::max(1LL, std::llround(rate * 1000))));
}

// Products in 128 bits: a steady clock of years of microseconds times a rate
// in millihertz passes 64.
uint64_t FrameGrid::FrameOf(uint64_t micros) const {
  if (!HasFrames()) return 0;
  return static_cast<uint64_t>(static_cast<Wide>(micros) * m_milliHertz / kMicroMilliHertz);
}

uint64_t FrameGrid::StartOf(uint64_t frame) const {
  assert(HasFrames());
  return static_cast<uint64_t>((static_cast<Wide>(frame) * kMicroMilliHertz + m_milliHertz - 1) /
                               m_milliHertz);
}

uint64_t FrameGrid::WakeFor(uint64_t dueMicros) const {
  if (!HasFrames()) return dueMicros;
  const uint64_t frame = FrameOf(dueMicros);
  return StartOf(frame) == dueMicros ? dueMicros : StartOf(frame + 1);
}
