#pragma once
// Plays WAV files asynchronously through the audio device, one sound at a time:
// a new sound cuts off the one still playing. It only plays; which sound to
// play and when is the caller's business. The program calls it through
// PlaySoundA below, which a test can point at a sink of its own.
#include <cstdint>
#include <string>
#include <vector>

class SoundPlayer {
 public:
  static SoundPlayer& Instance();

  // Starts the WAV file at `nativePath` and returns at once. False when the
  // file cannot be read as a WAV or there is no audio device; a sound that is
  // playing then plays on. The device is opened on the first call and kept
  // open; when it cannot be opened, later calls do not try again.
  bool Play(const std::string& nativePath);

  // Stops the sound and closes the device. The next Play opens it again,
  // reading the environment anew (SDL_AUDIODRIVER and the like), so that a test
  // can pick the audio driver it needs.
  void Close();

 private:
  SoundPlayer() = default;
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  bool Open();
  // The file's samples in the device's format.
  bool LoadConverted(const std::string& nativePath, std::vector<uint8_t>& samples) const;

  uint32_t m_device = 0;  // 0 while closed
  bool m_triedToOpen = false;
  // The format that the device took, which every file is converted to.
  uint16_t m_format = 0;
  uint8_t m_channels = 0;
  int m_rate = 0;
};

// Where PlaySoundA sends each sound: the SoundPlayer unless another sink is
// installed (a test's, which plays nothing and notes what was asked).
class SoundSink {
 public:
  // Makes `sink` the one PlaySoundA uses (null: the SoundPlayer); returns the previous.
  static SoundSink* Install(SoundSink* sink);
  virtual ~SoundSink() = default;
  // Nonzero when the sound started.
  virtual int Play(const char* programPath) = 0;
};

// Flags of PlaySoundA. Only asynchronous playing of a file is offered, so
// callers always pass both.
constexpr unsigned SND_ASYNC = 1u << 0;
constexpr unsigned SND_FILENAME = 1u << 1;

// Plays the WAV file at `path`, a program path relative to the working folder
// ("sound\0.wav"), as SoundPlayer::Play does. `module` is unused. Returns
// nonzero when the sound started, 0 when it could not play; callers may ignore
// it. An installed SoundSink gets the path instead.
int PlaySoundA(const char* path, void* module, unsigned flags);
