#pragma once
// A sound sink for tests: while a SoundRecorder lives, PlaySoundA plays nothing
// and opens no audio device; it only notes each program path it is asked to
// play, in order, so that a test can see which sounds the program asked for.
#include <string>
#include <vector>

#include "platform/sound/SoundPlayer.h"

class SoundRecorder : public SoundSink {
 public:
  SoundRecorder() : m_previous(SoundSink::Install(this)) {}
  ~SoundRecorder() override { SoundSink::Install(m_previous); }
  SoundRecorder(const SoundRecorder&) = delete;
  SoundRecorder& operator=(const SoundRecorder&) = delete;

  // The program paths asked for so far, oldest first ("sound\0.wav").
  const std::vector<std::string>& Paths() const { return m_paths; }
  int Play(const char* programPath) override {
    m_paths.emplace_back(programPath);
    return 1;
  }

 private:
  SoundSink* m_previous;
  std::vector<std::string> m_paths;
};
