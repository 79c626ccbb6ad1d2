#pragma once
// The program's pseudo-random generator: a linear congruential generator
// (multiply by 214013, add 2531011) whose bits 16 to 30 give values from 0 to
// 32767, so that a seed gives the same draws on every machine and compiler.
// One generator for the whole program, seeded once at start-up.
#include <cstdint>

class RuntimeRandom {
 public:
  static void Seed(uint32_t seed);
  static int Next();  // 0 to 32767

 private:
  static uint32_t m_state;
};
