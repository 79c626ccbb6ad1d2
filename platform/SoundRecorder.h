#pragma once
// A test seam for sounds: while a SoundRecorder lives, PlaySoundA plays nothing
// and opens no audio device; it only notes each program path it is asked to
// play, in order, so that a test can see which sounds the program asked for.
// At most one recorder lives at a time.
#include <string>
#include <vector>

class SoundRecorder {
 public:
  SoundRecorder();
  ~SoundRecorder();
  SoundRecorder(const SoundRecorder&) = delete;
  SoundRecorder& operator=(const SoundRecorder&) = delete;

  // The program paths asked for so far, oldest first ("sound\0.wav").
  const std::vector<std::string>& Paths() const { return paths_; }

  // The living recorder, or nullptr when sounds play for real.
  static SoundRecorder* Active() { return active_; }
  void Record(const char* programPath) { paths_.emplace_back(programPath); }

 private:
  static SoundRecorder* active_;
  std::vector<std::string> paths_;
};
