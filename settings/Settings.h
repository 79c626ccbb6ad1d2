#pragma once
// The five settings that the quiz reads, each with the default that stands when
// the settings file lacks it. SettingsFile keeps them; the settings dialog changes them.
#include <cstdint>

struct Settings {
  std::int32_t CharSpeed = 100;   // ms per two-byte character of the read-out; one-byte: half
  std::int32_t NextDelay = 3000;  // ms from a judged answer to the next question
  std::int32_t Sound = 1;         // 1: play the answer sounds; any other value: silence
  std::int32_t AutoSave = 1;      // kept and saved; nothing depends on it
  std::int32_t Correct = 0;       // 1: a correct answer clears the question's ask flag
};
