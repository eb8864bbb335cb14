/*
 * Drives a sound slot table against an output that is rendered by hand, so game time moves only
 * when a test asks for it. A test loads wave files into slots, changes them through the table,
 * then runs frames that render sound first and update the table second. Results are read in two
 * ways: from the slot's own state, and from the rendered samples, where the ramp waves make the
 * beginning of a play recognisable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Sound/ZelSoundPCMStatic.h"
#include "Sound/ZelSoundPCMStream.h"
#include "engine/Sound/SoundDeviceSupport.h"
#include "engine/Sound/SoundTestSupport.h"
#include "shell/ZelSystemSoundTable.h"
#include "support/TempDir.h"

using namespace ZelGame;
using namespace soundtest;

namespace {

// Volume passes through an attenuation scale and may not come back as the same number. Expected
// values take the same round trip, so comparisons are exact.
int Heard(int volume) { return ZelSDK::AttenuationToVolume(ZelSDK::VolumeToAttenuation(volume)); }

// The slots on the manual output, one frame of the game being 735 output frames and one Update.
class SoundSlots : public ::testing::Test {
 protected:
  void SetUp() override {
    // The switch is static and outlives the fixture, so TearDown has to turn it back on for
    // whatever test runs next.
    ZelSDK::CSoundPCMStream::SetRefillThreadsForTests(false);
    ASSERT_EQ(sound.result, 0);
    dir.Write("pip.wav", RampWave(1000, 44100, 1));   // shorter than a frame
    dir.Write("long.wav", RampWave(44100, 44100, 1));  // one second
  }
  void TearDown() override { ZelSDK::CSoundPCMStream::SetRefillThreadsForTests(true); }

  // Runs game frames; returns the left channel heard.
  std::vector<int16_t> Frames(int n) {
    std::vector<int16_t> left;
    for (int f = 0; f < n; ++f) {
      // Rendering comes before Update, so a sound that runs out within this frame has already
      // ended when the table looks at it.
      const auto out = sound.Render(735);
      for (int i = 0; i < 735; ++i) left.push_back(out[2 * i]);
      table.Update();
    }
    return left;
  }
  // How many times the ramp started in the output.
  static int Starts(const std::vector<int16_t>& left) {
    int n = 0;
    // A start is the sample pair 1, 2. Both must lie in the same vector, so a start split over two
    // Frames calls is not counted.
    for (size_t i = 0; i + 1 < left.size(); ++i)
      if (left[i] == 1 && left[i + 1] == 2) ++n;
    return n;
  }
  int Volume(unsigned slot) { return table.GetSlot(slot)->sound->GetVolume(); }

  zeltest::TempDir dir;
  ManualSound sound;
  CSystemSoundTable table;
};

TEST_F(SoundSlots, CountedPlaysFollowOneAnother) {
  EXPECT_EQ(table.GetSlotCount(), 30u);
  ASSERT_EQ(table.Load(0, "pip.wav", false), 0);
  // Twenty frames are 14700 samples, ample for three plays of 1000 even if a repeat waits for a
  // frame boundary. A count of 0 plays once, just like 1.
  for (int repeats : {3, 1, 0}) {
    SCOPED_TRACE(repeats);
    table.Play(0, repeats);
    EXPECT_TRUE(table.IsPlaying(0));
    EXPECT_EQ(Starts(Frames(20)), repeats > 0 ? repeats : 1);
    EXPECT_FALSE(table.IsPlaying(0));
    EXPECT_EQ(table.GetSlot(0)->repeats, 0);
    EXPECT_EQ(table.GetSlot(0)->framesSinceStart, 0);
  }
}

TEST_F(SoundSlots, SameSlotIsNotRestartedWithinSixFrames) {
  ASSERT_EQ(table.Load(2, "long.wav", false), 0);
  table.Play(2, 1);
  Frames(1);
  // The counter is 1 after the first frame, so the plays at 1 to 5 are ignored. The last pass
  // leaves it at 6, where a play is accepted again.
  for (int f = 1; f < 6; ++f) {
    const int before = table.GetSlot(2)->sound->GetPosition();
    table.Play(2, 1);  // ignored: the sound goes on
    EXPECT_GE(table.GetSlot(2)->sound->GetPosition(), before) << f;
    EXPECT_EQ(table.GetSlot(2)->framesSinceStart, f);
    Frames(1);
  }
  EXPECT_GT(table.GetSlot(2)->sound->GetPosition(), 0);
  table.Play(2, 1);  // six frames on: restarted
  EXPECT_EQ(table.GetSlot(2)->sound->GetPosition(), 0);
  EXPECT_EQ(table.GetSlot(2)->framesSinceStart, 0);
  // Twice in the same frame restarts as well (no frame has passed since the start).
  table.Play(2, 1);
  EXPECT_EQ(Starts(Frames(1)), 1);
}

TEST_F(SoundSlots, MuteKeepsEndlessSlotsAndLosesCountedOnes) {
  ASSERT_EQ(table.Load(0, "pip.wav", false), 0);
  ASSERT_EQ(table.Load(1, "pip.wav", false), 0);
  table.SetMute(true);
  table.Play(0, -1);
  table.Play(1, 1);
  EXPECT_FALSE(table.IsPlaying(0));
  EXPECT_FALSE(table.IsPlaying(1));
  // An endless play requested while muted is remembered as -1, which is what unmuting uses to
  // start it. The counted play in slot 1 leaves nothing to resume.
  EXPECT_EQ(table.GetSlot(0)->repeats, -1);
  table.Play(7, -1);  // marked though empty: nothing to start later
  table.SetMute(false);
  EXPECT_TRUE(table.IsPlaying(0));
  EXPECT_TRUE(table.GetSlot(0)->sound->GetLoop());
  EXPECT_FALSE(table.IsPlaying(1));
  EXPECT_FALSE(table.IsPlaying(7));
  EXPECT_EQ(Starts(Frames(10)), 8);  // looping without end: a start every 1000 of 7350 frames

  table.Play(1, 3);
  Frames(1);
  table.SetMute(true);
  EXPECT_FALSE(table.IsPlaying(0));
  EXPECT_EQ(table.GetSlot(0)->repeats, -1);
  EXPECT_EQ(table.GetSlot(1)->repeats, 0);
  EXPECT_EQ(Starts(Frames(5)), 0);
  table.SetMute(false);
  EXPECT_TRUE(table.IsPlaying(0));
  EXPECT_FALSE(table.IsPlaying(1));
}

TEST_F(SoundSlots, FadesAndMasterVolume) {
  ASSERT_EQ(table.Load(4, "long.wav", false), 0);
  EXPECT_EQ(Volume(4), Heard(10000));
  table.Play(4, 1);
  table.FadeOut(4, 4);
  EXPECT_EQ(Volume(4), Heard(10000));
  // Fading out over four frames takes 10000 / 4 = 2500 off per Update. The two extra zeros show
  // that the volume stays put once the fade is done.
  const int expected[] = {7500, 5000, 2500, 0, 0, 0};
  for (int v : expected) {
    Frames(1);
    EXPECT_EQ(Volume(4), Heard(v));
  }
  EXPECT_TRUE(table.IsPlaying(4));  // faded out, still playing
  table.Play(4, 1);                 // plays again at the faded volume
  EXPECT_EQ(Volume(4), Heard(0));
  EXPECT_EQ(table.GetSlot(4)->framesSinceStart, 0);
  table.FadeIn(4, 2);
  EXPECT_EQ(Volume(4), Heard(0));
  Frames(1);
  EXPECT_EQ(Volume(4), Heard(5000));
  Frames(1);
  EXPECT_EQ(Volume(4), Heard(10000));
  table.SetVolume(6000);
  EXPECT_EQ(Volume(4), Heard(6000));
  // A fade target far above full (script percentages are unbounded) stays at full volume.
  table.Fade(4, 1e30f, 0);
  EXPECT_EQ(Volume(4), Heard(10000));
  table.Fade(4, -3.0f, 0);
  EXPECT_EQ(Volume(4), Heard(0));
}

TEST_F(SoundSlots, BadSlotsAndFilesAreRefused) {
  ASSERT_EQ(table.Load(0, "pip.wav", false), 0);
  {
    LogCapture log;
    EXPECT_EQ(table.Load(0, "gone.wav", false), 1);
    EXPECT_TRUE(log.Has("gone.wav"));
  }
  EXPECT_EQ(table.GetSlot(0)->sound->GetName(), "pip.wav");  // left as it was
  // Slot 256 is the first one refused. A refused load must not grow the table either, hence the
  // unchanged count of 30 below.
  for (unsigned slot : {256u, 100000u, 0xFFFFFFFFu}) {
    LogCapture log;
    EXPECT_EQ(table.Load(slot, "pip.wav", false), 1) << slot;
    EXPECT_TRUE(log.Has(".\\shell\\ZelSystemSoundTable")) << slot;
  }
  EXPECT_EQ(table.GetSlotCount(), 30u);
  EXPECT_EQ(table.Load(40, "pip.wav", true), 0);
  // Loading past the end grows the table just far enough: slot 40 needs 41 entries.
  EXPECT_EQ(table.GetSlotCount(), 41u);
  EXPECT_NE(dynamic_cast<ZelSDK::CSoundPCMStream*>(table.GetSlot(40)->sound.get()), nullptr);
  EXPECT_NE(dynamic_cast<ZelSDK::CSoundPCMStatic*>(table.GetSlot(0)->sound.get()), nullptr);
  // Slots beyond the table or without a sound do nothing.
  for (unsigned slot : {5u, 41u, 0xFFFFFFFFu}) {
    EXPECT_EQ(table.Play(slot, 1), 0);
    table.Stop(slot);
    table.Fade(slot, 0.5f, 3);
    table.FadeIn(slot, 3);
    table.FadeOut(slot, 3);
    EXPECT_FALSE(table.IsPlaying(slot));
  }
  Frames(1);
}

TEST_F(SoundSlots, CountedPlayAfterEndlessEnds) {
  ASSERT_EQ(table.Load(0, "pip.wav", false), 0);
  table.Play(0, -1);
  // Eight frames take the slot past the six-frame guard, so the next play is accepted instead of
  // ignored.
  Frames(8);
  EXPECT_TRUE(table.IsPlaying(0));
  table.Play(0, 2);
  // If the loop flag survived from the endless play, the sound would never end and the two counted
  // plays could not finish.
  EXPECT_FALSE(table.GetSlot(0)->sound->GetLoop());
  EXPECT_EQ(Starts(Frames(20)), 2);
  EXPECT_FALSE(table.IsPlaying(0));
}

TEST_F(SoundSlots, StopRewindsAndClears) {
  ASSERT_EQ(table.Load(0, "long.wav", false), 0);
  ASSERT_EQ(table.Load(1, "long.wav", true), 0);
  table.Play(0, 3);
  table.Play(1, -1);
  Frames(3);
  table.Stop(0);
  EXPECT_FALSE(table.IsPlaying(0));
  EXPECT_EQ(table.GetSlot(0)->repeats, 0);
  EXPECT_EQ(table.GetSlot(0)->sound->GetPosition(), 0);
  Frames(2);
  EXPECT_FALSE(table.IsPlaying(0));  // the remaining repeats are gone
  EXPECT_TRUE(table.IsPlaying(1));
  table.StopAll(false);
  EXPECT_FALSE(table.IsPlaying(1));
  EXPECT_EQ(table.GetSlot(1)->repeats, 0);
  EXPECT_EQ(table.GetSlot(1)->sound->GetPosition(), 0);
}

}  // namespace
