#include "platform/base/RuntimeRandom.h"

uint32_t RuntimeRandom::state_ = 1;

void RuntimeRandom::Seed(uint32_t seed) { state_ = seed; }

int RuntimeRandom::Next() {
  state_ = state_ * 214013u + 2531011u;
  return static_cast<int>((state_ >> 16) & 0x7FFF);
}
