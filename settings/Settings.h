#pragma once
// The settings that the quiz reads, each with the default that stands when
// the settings file lacks it. SettingsFile keeps them; the settings dialog changes them.
#include <cstdint>

struct Settings {
  std::int32_t CharSpeed = 100;   // ms per two-byte character of the read-out; one-byte: half
  std::int32_t NextDelay = 3000;  // ms from a judged answer to the next question
  std::int32_t Sound = 1;         // 1: play the answer sounds; any other value: silence
  std::int32_t AutoSave = 1;      // kept and saved; nothing depends on it
  std::int32_t Correct = 0;       // 1: a correct answer clears the question's ask flag
  // 1: the questions about to be forgotten are set for asking again (due
  // flags), and a right answer clears its question's flag; 0: off.
  std::int32_t AskBeforeForgetting = 0;
  // Due flags: a question is due once its chance of recall falls below this, in percent.
  std::int32_t TargetRetention = 90;

  bool AsksBeforeForgetting() const { return AskBeforeForgetting == 1; }
  // Whether a right answer clears its question's ask flag: as Correct says,
  // and always while due flags are on (the schedule brings it back when due).
  bool ClearsFlagWhenRight() const { return Correct == 1 || AsksBeforeForgetting(); }
};

// The range of TargetRetention; the file's values outside it give the default.
inline constexpr std::int32_t kMinTargetRetention = 70;
inline constexpr std::int32_t kMaxTargetRetention = 97;
