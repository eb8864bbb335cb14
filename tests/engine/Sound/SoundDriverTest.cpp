/*
 * Checks the sound driver, its buffers and the master volume by rendering the mixer by hand and
 * comparing the samples that come out. ManualSound starts the driver through CSoundDevice, a
 * buffer is then created, filled between Lock and Unlock and played, and time passes only in
 * Render. Output is 44100 Hz stereo, two values per frame. Buffer sizes and positions count
 * frames, and volumes run from 0 to 10000.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Sound/Windows/DirectSound/ZelSoundBufferDS.h"
#include "Sound/ZelMixerVolume.h"
#include "SoundDeviceSupport.h"
#include "SoundTestSupport.h"
#include "platform/mixer/MasterVolume.h"

using namespace ZelSDK;
using soundtest::LogCapture;
using soundtest::ManualSound;

namespace {

TEST(SoundDevice, StartsTheDriverAndPublishesIt) {
  // Declared before the sound so that it also catches what the start of the driver logs.
  LogCapture log;
  ManualSound sound;
  ASSERT_EQ(sound.result, 0);
  EXPECT_EQ(GetCurrentSoundCardDriver(), sound.driver.get());
  ASSERT_NE(GetSoundDecoderFactory(), nullptr);
  // The keep-alive second of silence plays in a loop.
  EXPECT_EQ(plat::audio::CurrentMixer()->PlayingCount(), 1);
  EXPECT_TRUE(log.lines.empty());
}

TEST(SoundDevice, NoAudioOutputFailsWithTheDriverMessage) {
  LogCapture log;
  // The output kind is shared by the whole process. Checks up to the line that sets it back must
  // not leave the test early, or later tests would run without output.
  plat::audio::SetOutputKind(plat::audio::OutputKind::None);
  auto driver = std::make_shared<CSoundCardDriverDS>(nullptr);
  EXPECT_EQ(driver->Init(44100, 16, 2), 1);
  {
    CSoundDevice device;
    EXPECT_EQ(device.Create(driver, SOUNDFORMAT{44100, 16, 2}), 1);
  }
  plat::audio::SetOutputKind(plat::audio::OutputKind::Sdl);
  EXPECT_TRUE(log.Has("dsound.dll が見つかりません"));
  EXPECT_TRUE(log.Has(".\\Sound\\ZelSoundDevice 50 サウンドドライバの作成に失敗"));
  // A driver that failed to start must not become the current one.
  EXPECT_NE(GetCurrentSoundCardDriver(), driver.get());
}

TEST(SoundDevice, InitTwiceStartsFromNothing) {
  ManualSound sound;
  ASSERT_EQ(sound.result, 0);
  // The device has already started the driver, so this is the second Init.
  EXPECT_EQ(sound.driver->Init(44100, 16, 2), 0);
  EXPECT_EQ(plat::audio::CurrentMixer()->PlayingCount(), 1);  // one keep-alive, not two
}

TEST(SoundDevice, CapsTextListsEachDeviceAndTheRateRange) {
  std::vector<plat::audio::OutputDevice> devices{{"pulseaudio", "Built-in Audio"}};
  plat::audio::SetOutputDevicesForTests(&devices);
  ManualSound sound;
  // The list is withdrawn before the text is asked for, so the driver must have taken it while
  // starting.
  plat::audio::SetOutputDevicesForTests(nullptr);
  // The leading 'x' shows that the text is appended to what the vector holds. The exact comparison
  // also rules out a terminating zero.
  std::vector<char> text{'x'};
  EXPECT_EQ(sound.driver->GetCapsText(text), 0);
  EXPECT_EQ(std::string(text.begin(), text.end()),
            "xSound Caps" + std::string(66, '-') +
                "\r\n"
                "Driver\r\n"
                "\tpulseaudio\tBuilt-in Audio\r\n"
                "SampleRate\r\n"
                "\tmin 100 max 200000\r\n");
}

TEST(SoundBuffer, CreateRefusalIsLoggedWithItsNumbers) {
  LogCapture log;
  ManualSound sound;
  auto buffer = sound.driver->CreateBuffer();
  EXPECT_EQ(buffer->Create(44100, 24, 2, 100), 1);
  EXPECT_EQ(buffer->Create(44100, 16, 2, 0), 1);
  // At 4 bytes a frame this is 8589934588 bytes, more than 32 bits can hold, so the size must be
  // refused and not wrapped.
  EXPECT_EQ(buffer->Create(44100, 16, 2, 0x7FFFFFFF), 1);
  EXPECT_TRUE(log.Has(".\\Sound\\Windows\\DirectSound\\ZelSoundBufferDS 65 44100 Hz 24 Bit 2 Channel 100 Sample "
                      "のサウンドバッファが作成できませんでした"));
  EXPECT_EQ(log.lines.size(), 3u);
  // Without a sound buffer every call is harmless.
  EXPECT_EQ(buffer->Play(true), 0);
  EXPECT_FALSE(buffer->IsPlaying());
  EXPECT_EQ(buffer->GetVolume(), 0);
  EXPECT_EQ(buffer->Lock(0, 1, nullptr, nullptr, nullptr, nullptr), 1);
}

TEST(SoundBuffer, SamplesCursorsAndVolumeThroughTheDriver) {
  ManualSound sound;
  auto buffer = sound.driver->CreateBuffer();
  ASSERT_EQ(buffer->Create(22050, 16, 1, 100), 0);
  void *p1 = nullptr, *p2 = nullptr;
  int n1 = 0, n2 = 0;
  // The range runs over the end of the 100 samples and is handed out in two parts: 90 to 99, then
  // 0 to 9. The counts are samples, so the copies below take 20 bytes for 10 of them.
  ASSERT_EQ(buffer->Lock(90, 20, &p1, &n1, &p2, &n2), 0);
  EXPECT_EQ(n1, 10);
  EXPECT_EQ(n2, 10);
  std::vector<int16_t> ones(10, 8000);
  std::memcpy(p1, ones.data(), 20);
  std::memcpy(p2, ones.data(), 20);
  EXPECT_EQ(buffer->Unlock(p1, n1, p2, n2), 0);

  buffer->SetVolume(5000);
  EXPECT_EQ(buffer->GetVolume(), 5000);
  buffer->SetVolume(1000);
  // The volume read back can differ slightly from the one set: 1000 returns 999, while 5000
  // returns unchanged.
  EXPECT_EQ(buffer->GetVolume(), 999);
  buffer->SetVolume(10000);
  buffer->Play(false);
  EXPECT_TRUE(buffer->IsPlaying());
  auto out = sound.Render(10);
  EXPECT_EQ(out[0], 8000);
  EXPECT_EQ(out[1], 8000);
  int play = -1, write = -1;
  EXPECT_EQ(buffer->GetPosition(&play, nullptr), 0);
  // Ten output frames at 44100 Hz use up five samples at 22050 Hz.
  EXPECT_EQ(play, 5);
  EXPECT_EQ(buffer->GetPosition(&play, &write), 0);
  EXPECT_GT(write, play);
  EXPECT_EQ(buffer->SetPosition(99), 0);
  EXPECT_NE(buffer->SetPosition(100), 0);
  // The last sample covers two output frames, so four run past the end. Without looping the buffer
  // stops and its position returns to 0.
  sound.Render(4);
  EXPECT_FALSE(buffer->IsPlaying());
  EXPECT_EQ(buffer->GetPosition(&play, nullptr), 0);
  EXPECT_EQ(play, 0);
}

TEST(SoundBuffer, VolumesOutsideTheRangeAreClamped) {
  ManualSound sound;
  auto buffer = sound.driver->CreateBuffer();
  ASSERT_EQ(buffer->Create(44100, 16, 2, 10), 0);
  // Starts from a middle value, so the 10000 read next must come from the clamped call and not
  // from a default.
  buffer->SetVolume(5000);
  buffer->SetVolume(25000);  // a fade product above full level plays at full level
  EXPECT_EQ(buffer->GetVolume(), 10000);
  buffer->SetVolume(-40);
  EXPECT_EQ(buffer->GetVolume(), 0);
}

TEST(MixerVolume, ScalesWhatTheSoundsPlay) {
  ManualSound sound;
  auto buffer = sound.driver->CreateBuffer();
  ASSERT_EQ(buffer->Create(44100, 16, 2, 4), 0);
  void *p1, *p2;
  int n1, n2;
  ASSERT_EQ(buffer->Lock(0, 4, &p1, &n1, &p2, &n2), 0);
  // Eight equal samples fill the four stereo frames, so the rendered value does not depend on the
  // cursor.
  std::vector<int16_t> pcm(8, 20000);
  std::memcpy(p1, pcm.data(), 16);
  buffer->Unlock(p1, n1, p2, n2);
  CMixerVolume mixer;
  mixer.Open();
  mixer.SetVolume(0, 5000);
  buffer->Play(true);
  // Half the master volume turns 20000 into 9999, one below the exact half. Restore then brings
  // back the full level while the buffer goes on playing.
  EXPECT_EQ(sound.Render(1)[0], 9999);
  mixer.Restore();
  EXPECT_EQ(sound.Render(1)[0], 20000);
}

}  // namespace
