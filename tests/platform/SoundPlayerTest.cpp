#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>
#include <utility>

#include "platform/sound/SoundPlayer.h"
#include "testing/SoundRecorder.h"
#include "tests/support/TempFolder.h"

namespace {

using Samples = std::vector<int16_t>;
// Runs of equal samples: (value, count).
using Runs = std::vector<std::pair<int16_t, size_t>>;

// The disk driver takes the format that the player asks for, so its file holds
// 16-bit stereo at 44.1 kHz; a file in that format plays unconverted.
constexpr int kDeviceRate = 44100;
constexpr int kDeviceChannels = 2;

void PutLittleEndian(std::string& bytes, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A PCM WAV file: 8-bit samples are unsigned, 16-bit ones signed.
std::string Wave(int rate, int channels, int bits, const std::string& data) {
  std::string bytes = "RIFF";
  PutLittleEndian(bytes, static_cast<uint32_t>(36 + data.size()), 4);
  bytes += "WAVEfmt ";
  PutLittleEndian(bytes, 16, 4);
  PutLittleEndian(bytes, 1, 2);  // PCM
  PutLittleEndian(bytes, channels, 2);
  PutLittleEndian(bytes, rate, 4);
  PutLittleEndian(bytes, rate * channels * bits / 8, 4);
  PutLittleEndian(bytes, channels * bits / 8, 2);
  PutLittleEndian(bytes, bits, 2);
  bytes += "data";
  PutLittleEndian(bytes, static_cast<uint32_t>(data.size()), 4);
  return bytes + data;
}

// A WAV in the device's own format.
std::string DeviceWave(const Samples& samples) {
  std::string data;
  for (int16_t sample : samples) PutLittleEndian(data, static_cast<uint16_t>(sample), 2);
  return Wave(kDeviceRate, kDeviceChannels, 16, data);
}

Samples Constant(int16_t value, size_t frames) { return Samples(frames * kDeviceChannels, value); }

Runs AllRuns(const Samples& samples) {
  Runs runs;
  for (int16_t sample : samples) {
    if (!runs.empty() && runs.back().first == sample)
      ++runs.back().second;
    else
      runs.emplace_back(sample, 1);
  }
  return runs;
}

// The runs that are not silence.
Runs SoundedRuns(const Samples& samples) {
  Runs sounded;
  for (const auto& run : AllRuns(samples))
    if (run.first != 0) sounded.push_back(run);
  return sounded;
}

size_t FirstNonSilent(const Samples& samples) {
  size_t i = 0;
  while (i < samples.size() && samples[i] == 0) ++i;
  return i;
}

// Each test plays through SDL's disk driver into a file of its own folder.
// The driver writes at the pace of a real device (no SDL_DISKAUDIODELAY), so
// that the silence between sounds stays small; tests poll the file for the
// content they expect, with a generous bound, and judge the content only.
class SoundPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SoundPlayer::Instance().Close();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (m_folder.Native() + "/out.raw").c_str(), 1);
    m_folder.Enter();
    m_folder.Write("b.wav", DeviceWave(Constant(kMarker, kMarkerFrames)));
  }
  void TearDown() override { SoundPlayer::Instance().Close(); }

  Samples Output() const {
    const std::string bytes = m_folder.Read("out.raw");
    Samples samples(bytes.size() / 2);
    for (size_t i = 0; i < samples.size(); ++i) {
      const auto byte = [&](size_t at) { return static_cast<uint8_t>(bytes[at]); };
      samples[i] = static_cast<int16_t>(byte(2 * i) | byte(2 * i + 1) << 8);
    }
    return samples;
  }

  // The device's output once `done` holds for it, or after a minute at most.
  Samples OutputWhen(const std::function<bool(const Samples&)>& done) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    Samples samples = Output();
    while (!done(samples) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      samples = Output();
    }
    return samples;
  }

  // The output once it holds `count` samples from the first sound on and a few
  // device buffers after them, so that nothing of the sound is still on its way.
  Samples OutputWithSound(size_t count) const {
    return OutputWhen([count](const Samples& samples) {
      return samples.size() >= FirstNonSilent(samples) + count + kSettleSamples;
    });
  }

  static constexpr size_t kSettleSamples = 4 * 1024 * kDeviceChannels;
  static constexpr int16_t kMarker = -2000;
  static constexpr size_t kMarkerFrames = 2205;
  TempFolder m_folder;
};

TEST_F(SoundPlayerTest, PlaysTheSamplesOfAFileFoundByProgramPath) {
  Samples pattern;
  for (int frame = 1; frame <= 3000; ++frame)
    pattern.insert(pattern.end(), {int16_t(frame), int16_t(-frame)});
  m_folder.Write(u8"音/能.wav", DeviceWave(pattern));

  EXPECT_NE(PlaySoundA("音\\能.wav", nullptr, SND_FILENAME | SND_ASYNC), 0);

  const Samples output = OutputWithSound(pattern.size());
  const size_t start = FirstNonSilent(output);
  ASSERT_LT(start, output.size()) << "nothing played";
  const Samples played(output.begin() + start, output.begin() + start + pattern.size());
  EXPECT_EQ(played, pattern);
  EXPECT_EQ(SoundedRuns(Samples(output.begin() + start + pattern.size(), output.end())), Runs{});
}

// 8-bit mono at 22.05 kHz: twice the frames come out, on both channels, each
// 0xC0 (64 above the unsigned middle) becoming 64 * 256.
TEST_F(SoundPlayerTest, ConvertsAFileToTheDeviceFormat) {
  const size_t frames = 2000;
  m_folder.Write("u8.wav", Wave(22050, 1, 8, std::string(frames, '\xC0')));

  EXPECT_NE(PlaySoundA("u8.wav", nullptr, SND_FILENAME | SND_ASYNC), 0);

  const Samples output = OutputWithSound(2 * frames * kDeviceChannels);
  size_t unequalFrames = 0, loudFrames = 0, lastSounded = 0, firstSounded = output.size();
  for (size_t i = 0; i + 1 < output.size(); i += 2) {
    if (output[i] != output[i + 1]) ++unequalFrames;
    if (std::abs(output[i] - 16384) <= 164) ++loudFrames;
    if (output[i] != 0) firstSounded = std::min(firstSounded, i / 2), lastSounded = i / 2;
  }
  EXPECT_EQ(unequalFrames, 0u);
  EXPECT_GE(loudFrames, 2 * frames - 100);
  EXPECT_LE(lastSounded - firstSounded + 1, 2 * frames + 100);
}

// The long sound plays on past a play that fails, and the marker follows it
// with no gap and from its first sample.
TEST_F(SoundPlayerTest, ANewSoundCutsOffTheOnePlayingButAFailedOneDoesNot) {
  const size_t longFrames = 20 * kDeviceRate;
  m_folder.Write("long.wav", DeviceWave(Constant(1000, longFrames)));

  ASSERT_NE(PlaySoundA("long.wav", nullptr, SND_FILENAME | SND_ASYNC), 0);
  const Samples beforeFailure =
      OutputWhen([](const Samples& samples) { return FirstNonSilent(samples) < samples.size(); });
  ASSERT_EQ(PlaySoundA("missing.wav", nullptr, SND_FILENAME | SND_ASYNC), 0);
  OutputWhen([&](const Samples& samples) { return samples.size() >= beforeFailure.size() + kSettleSamples; });
  const size_t playedPastFailure = beforeFailure.size() - FirstNonSilent(beforeFailure) + kSettleSamples;
  ASSERT_NE(PlaySoundA("b.wav", nullptr, SND_FILENAME | SND_ASYNC), 0);

  Runs runs = AllRuns(OutputWhen([](const Samples& samples) {
    const Runs runs = SoundedRuns(samples);
    return !runs.empty() && runs.back().first == kMarker &&
           runs.back().second == kMarkerFrames * kDeviceChannels;
  }));
  if (!runs.empty() && runs.front().first == 0) runs.erase(runs.begin());
  if (!runs.empty() && runs.back().first == 0) runs.pop_back();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].first, 1000);
  EXPECT_GE(runs[0].second, playedPastFailure);
  EXPECT_LT(runs[0].second, longFrames * kDeviceChannels);
  EXPECT_EQ(runs[1], std::make_pair(kMarker, kMarkerFrames * kDeviceChannels));
}

// A file that cannot play gives 0 and plays nothing: the marker played after
// it is all that comes out.
TEST_F(SoundPlayerTest, AFileThatCannotPlayIsNoError) {
  m_folder.Write("empty.wav", "");
  m_folder.Write("text.wav", "not a wave file\r\n");
  m_folder.Write("folder/x", "");
  m_folder.Write("badheader.wav", DeviceWave(Constant(500, 100)).replace(8, 4, "AVI "));
  for (const char* path :
       {"missing.wav", "nofolder\\0.wav", "empty.wav", "text.wav", "folder", "badheader.wav"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(PlaySoundA(path, nullptr, SND_FILENAME | SND_ASYNC), 0);
  }
  ASSERT_NE(PlaySoundA("b.wav", nullptr, SND_FILENAME | SND_ASYNC), 0);

  const Runs runs = SoundedRuns(OutputWithSound(kMarkerFrames * kDeviceChannels));
  EXPECT_EQ(runs, (Runs{{kMarker, kMarkerFrames * kDeviceChannels}}));
}

TEST_F(SoundPlayerTest, NoAudioDeviceIsNoError) {
  const struct {
    const char* driver;
    int result;
  } cases[] = {{"no-such-driver", 0}, {"dummy", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.driver);
    SoundPlayer::Instance().Close();
    setenv("SDL_AUDIODRIVER", c.driver, 1);
    for (int attempt = 0; attempt < 2; ++attempt)
      EXPECT_EQ(PlaySoundA("b.wav", nullptr, SND_FILENAME | SND_ASYNC) != 0, c.result != 0);
  }
}

TEST_F(SoundPlayerTest, ARecorderNotesThePathsAndPlaysNothing) {
  {
    SoundRecorder recorder;
    for (const char* path : {"sound\\0.wav", "sound\\1.wav", "sound\\0.wav"})
      EXPECT_EQ(PlaySoundA(path, nullptr, SND_FILENAME | SND_ASYNC), 1);
    EXPECT_EQ(recorder.Paths(), (std::vector<std::string>{"sound\\0.wav", "sound\\1.wav", "sound\\0.wav"}));
    EXPECT_FALSE(m_folder.Exists("out.raw")) << "the device was opened";
  }
  EXPECT_NE(PlaySoundA("b.wav", nullptr, SND_FILENAME | SND_ASYNC), 0);
  EXPECT_TRUE(m_folder.Exists("out.raw"));
}

}  // namespace
