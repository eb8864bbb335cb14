// The real SDL output: SDL's disk driver writes the mix to a file, which must hold exactly what the
// mixer renders; an audio driver that does not exist leaves dsound.dll unable to start.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/dsound/AudioOutput.h"
#include "platform/dsound/DirectSound.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

using namespace plat;

namespace {

using zeltest::ScopedEnv;

TEST(SdlOutput, DiskDriverGetsTheMixBitExact) {
  zeltest::TempDir dir;
  const std::string file = (dir.path() / "mix.raw").string();
  ScopedEnv driver("SDL_AUDIODRIVER", "disk");
  ScopedEnv target("SDL_DISKAUDIOFILE", file);
  audio::SetOutputKind(audio::OutputKind::Sdl);
  IDirectSound* ds = nullptr;
  ASSERT_EQ(DirectSoundCreate(nullptr, &ds, nullptr), DS_OK);
  ds->SetCooperativeLevel(nullptr, DSSCL_PRIORITY);

  // A looping 22050 Hz stereo pattern: the output has it resampled, interpolated and attenuated.
  constexpr int kFrames = 1000;
  WAVEFORMATEX f{WAVE_FORMAT_PCM, 2, 22050, 22050 * 4, 4, 16, 0};
  DSBUFFERDESC d{36, DSBCAPS_GETCURRENTPOSITION2 | DSBCAPS_CTRLVOLUME, kFrames * 4, 0, &f, {}};
  IDirectSoundBuffer* b = nullptr;
  ASSERT_EQ(ds->CreateSoundBuffer(&d, &b, nullptr), DS_OK);
  std::vector<int16_t> pcm(kFrames * 2);
  for (int i = 0; i < kFrames; ++i) {
    pcm[2 * i] = static_cast<int16_t>(1000 + i * 29);
    pcm[2 * i + 1] = static_cast<int16_t>(-(1000 + i * 31));
  }
  void *p1, *p2;
  DWORD n1, n2;
  ASSERT_EQ(b->Lock(0, kFrames * 4, &p1, &n1, &p2, &n2, 0), DS_OK);
  std::memcpy(p1, pcm.data(), n1);
  b->Unlock(p1, n1, p2, n2);
  b->SetVolume(-602);
  b->Play(0, 0, DSBPLAY_LOOPING);

  // Wait (bounded) until the driver has written three laps of the pattern after its start.
  const size_t wanted = 44100u * 4u / 2u + 3u * 2u * kFrames * 4u;
  for (int i = 0; i < 1000; ++i) {
    std::error_code ec;
    if (std::filesystem::file_size(file, ec) >= wanted && !ec) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  b->Release();
  ds->Release();  // closes the device

  std::ifstream in(file, std::ios::binary);
  const std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<int16_t> got(raw.size() / 2);
  std::memcpy(got.data(), raw.data(), got.size() * 2);
  size_t onset = 0;
  while (onset < got.size() && got[onset] == 0) ++onset;
  ASSERT_LT(onset, got.size()) << "the file holds no sound";
  onset &= ~size_t{1};

  // The same buffer rendered by the mixer without a thread.
  audio::SetOutputKind(audio::OutputKind::Manual);
  ASSERT_EQ(DirectSoundCreate(nullptr, &ds, nullptr), DS_OK);
  ds->SetCooperativeLevel(nullptr, DSSCL_PRIORITY);
  ASSERT_EQ(ds->CreateSoundBuffer(&d, &b, nullptr), DS_OK);
  ASSERT_EQ(b->Lock(0, kFrames * 4, &p1, &n1, &p2, &n2, 0), DS_OK);
  std::memcpy(p1, pcm.data(), n1);
  b->Unlock(p1, n1, p2, n2);
  b->SetVolume(-602);
  b->Play(0, 0, DSBPLAY_LOOPING);
  const int compare = 2 * 2 * kFrames * 2;  // four laps of output samples (two channels)
  std::vector<int16_t> expect(compare);
  ASSERT_TRUE(audio::RenderManual(expect.data(), compare / 2));
  b->Release();
  ds->Release();
  audio::SetOutputKind(audio::OutputKind::Sdl);

  ASSERT_GE(got.size() - onset, static_cast<size_t>(compare));
  for (int i = 0; i < compare; ++i) ASSERT_EQ(got[onset + i], expect[i]) << i;
}

TEST(SdlOutput, NoAudioDriverMeansNoDsound) {
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  audio::SetOutputKind(audio::OutputKind::Sdl);
  EXPECT_FALSE(DsoundCanStart());
  IDirectSound* ds = nullptr;
  EXPECT_NE(DirectSoundCreate(nullptr, &ds, nullptr), DS_OK);
  EXPECT_EQ(ds, nullptr);
}

}  // namespace
