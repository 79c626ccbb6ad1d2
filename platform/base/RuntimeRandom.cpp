/*
 * Advances one shared 32-bit state on each Next, wrapping modulo 2^32, and returns bits 16 to 30.
 */
#include "platform/base/RuntimeRandom.h"

uint32_t RuntimeRandom::m_state = 1;

void RuntimeRandom::Seed(uint32_t seed) { m_state = seed; }

int RuntimeRandom::Next() {
  m_state = m_state * 214013u + 2531011u;
  return static_cast<int>((m_state >> 16) & 0x7FFF);
}
