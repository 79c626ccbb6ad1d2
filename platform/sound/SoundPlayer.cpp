#include "platform/sound/SoundPlayer.h"

#include <SDL.h>

#include <cassert>
#include <climits>
#include <memory>
#include <utility>

#include "platform/base/ProgramPath.h"

namespace {

SoundSink* g_sink = nullptr;

// What the device is asked for. It may take another format; the files are
// converted to whatever it takes.
constexpr int kRate = 44100;
constexpr SDL_AudioFormat kFormat = AUDIO_S16SYS;
constexpr Uint8 kChannels = 2;
constexpr Uint16 kBufferFrames = 1024;  // about 23 ms of delay before a sound starts

}  // namespace

SoundPlayer& SoundPlayer::Instance() {
  static SoundPlayer player;
  return player;
}

SoundPlayer::~SoundPlayer() { Close(); }

bool SoundPlayer::Play(const std::string& nativePath) {
  std::vector<uint8_t> samples;
  if (!Open() || !LoadConverted(nativePath, samples)) return false;
  // Under the device's lock the audio thread sees the old sound or the new
  // one from its start, never a mix or a gap between them.
  SDL_LockAudioDevice(m_device);
  SDL_ClearQueuedAudio(m_device);
  const bool queued = SDL_QueueAudio(m_device, samples.data(), static_cast<Uint32>(samples.size())) == 0;
  SDL_UnlockAudioDevice(m_device);
  return queued;
}

void SoundPlayer::Close() {
  if (m_device != 0) {
    SDL_CloseAudioDevice(m_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_device = 0;
  }
  m_triedToOpen = false;
}

bool SoundPlayer::Open() {
  if (m_device != 0 || m_triedToOpen) return m_device != 0;
  m_triedToOpen = true;
  // SDL would otherwise turn SIGINT and SIGTERM into events that nobody reads,
  // and the program would no longer end on them.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "TAVREL");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec wanted{};
  wanted.freq = kRate;
  wanted.format = kFormat;
  wanted.channels = kChannels;
  wanted.samples = kBufferFrames;
  SDL_AudioSpec obtained{};
  m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_ANY_CHANGE);
  if (m_device == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  m_format = obtained.format;
  m_channels = obtained.channels;
  m_rate = obtained.freq;
  SDL_PauseAudioDevice(m_device, 0);  // plays silence while nothing is queued
  return true;
}

// SDL_AudioCVT rather than SDL_AudioStream: this SDL's stream loses the last
// thousand or so frames of a resampled sound even when flushed.
bool SoundPlayer::LoadConverted(const std::string& nativePath, std::vector<uint8_t>& samples) const {
  SDL_AudioSpec spec;
  Uint8* raw = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(nativePath.c_str(), &spec, &raw, &length)) return false;
  const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> wave(raw, &SDL_FreeWAV);
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, m_format, m_channels, m_rate) < 0)
    return false;
  const Uint32 frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
  const Uint32 whole = length - length % frameBytes;
  if (whole > static_cast<Uint32>(INT_MAX / cvt.len_mult)) return false;
  samples.assign(raw, raw + whole);
  samples.resize(static_cast<size_t>(whole) * cvt.len_mult);
  cvt.buf = samples.data();
  cvt.len = static_cast<int>(whole);
  if (SDL_ConvertAudio(&cvt) != 0) return false;
  samples.resize(static_cast<size_t>(cvt.len_cvt));
  return true;
}

int PlaySoundA(const char* path, void* /*module*/, [[maybe_unused]] unsigned flags) {
  assert(path != nullptr && (flags & SND_FILENAME) && (flags & SND_ASYNC));
  if (g_sink) return g_sink->Play(path);
  return SoundPlayer::Instance().Play(ProgramPath::ToNative(path)) ? 1 : 0;
}

SoundSink* SoundSink::Install(SoundSink* sink) { return std::exchange(g_sink, sink); }
