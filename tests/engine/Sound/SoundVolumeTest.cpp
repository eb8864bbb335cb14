/*
 * Checks the 0 to 10000 volume scale against fixed numbers, once as attenuation in hundredths of a
 * decibel and once as the 16-bit values of mixer lines. The line values and the master gain live
 * outside the mixer object, so the second test resets them first and reads them again after the
 * mixer is gone.
 */
#include <gtest/gtest.h>

#include "Sound/ZelMixerVolume.h"
#include "Sound/ZelSoundCardDriver.h"
#include "platform/dsound/MixerCore.h"
#include "platform/mixer/MasterVolume.h"

using namespace ZelSDK;

namespace {

// 5000 gives 2000 * log10(0.5) = -602.06, expected as -602; 9999 gives about -0.09, so it becomes
// 0 and reads back as 10000.
TEST(SoundVolume, LawAndReadBack) {
  struct Case {
    int volume;
    int attenuation;
    int readBack;
  } cases[] = {{0, -10000, 0},   {1, -8000, 0},        {1000, -2000, 999}, {5000, -602, 5000},
               {9999, 0, 10000}, {10000, 0, 10000},    {-5, -10000, 0},    {12000, 0, 10000}};
  for (const auto& c : cases) {
    EXPECT_EQ(VolumeToAttenuation(c.volume), c.attenuation) << c.volume;
    EXPECT_EQ(AttenuationToVolume(VolumeToAttenuation(c.volume)), c.readBack) << c.volume;
  }
}

TEST(MixerVolume, SetsTheSpeakersLineAndRestoresIt) {
  plat::mixer::RestoreLines();
  {
    CMixerVolume mixer;
    mixer.SetVolume(0, 0);  // before Open: nothing
    EXPECT_EQ(plat::mixer::LineValue(0), 0xFFFFu);
    EXPECT_EQ(mixer.Open(), 0);
    // The expected value is volume * 65535 / 10000 with the fraction dropped: 5000 gives 32767.5,
    // hence 32767.
    struct Case {
      int volume;
      uint32_t value;
    } cases[] = {{12000, 0xFFFF}, {-5, 0}, {5000, 32767}, {10000, 0xFFFF}, {1, 6}};
    for (const auto& c : cases) {
      mixer.SetVolume(0, c.volume);
      EXPECT_EQ(plat::mixer::LineValue(0), c.value) << c.volume;
    }
    mixer.SetVolume(2, 2500);
    EXPECT_EQ(plat::mixer::LineValue(2), 16383u);
    mixer.SetVolume(9, 0);  // no such line
    mixer.SetVolume(0, 0);
    EXPECT_EQ(plat::audio::MasterGainQ16(), 0);
  }
  // The destructor restored what Open found.
  EXPECT_EQ(plat::mixer::LineValue(0), 0xFFFFu);
  EXPECT_EQ(plat::mixer::LineValue(2), 0xFFFFu);
  EXPECT_EQ(plat::audio::MasterGainQ16(), 65536);
}

}  // namespace
