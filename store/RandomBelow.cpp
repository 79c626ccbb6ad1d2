#include "store/RandomBelow.h"

#include <cstdint>

#include "platform/base/RuntimeRandom.h"

int RandomBelow(int n) {
  // In 64 bits: with 32 bits the product overflows once n passes 65536.
  return static_cast<int>(int64_t{RuntimeRandom::Next()} * n / 32768);
}
