#include <gtest/gtest.h>

#include <future>
#include <string>
#include <thread>
#include <vector>

#include "PlayerTestSupport.h"
#include "Sound/ZelSoundChannelPlayer.h"
#include "SoundDeviceSupport.h"
#include "SoundTestSupport.h"
#include "platform/base/Clock.h"
#include "support/TempDir.h"

using namespace ZelSDK;
using namespace soundtest;

namespace {

// Voices on the manual output; the fades' 2 ms sleeps run on a manual clock.
class VoicePlayer : public ::testing::Test {
 protected:
  void SetUp() override {
    CSoundPCMStream::SetRefillThreadsForTests(false);
    CSoundChannelPlayer::SetWorkerThreadForTests(false);
    plat::SetClock(&clock);
    ASSERT_EQ(sound.result, 0);
    for (const char* name : {"a.wav", "b.wav", "c.wav", "x.wav", "y.wav"}) dir.Write(name, RampWave(22050, 44100, 1));
  }
  void TearDown() override {
    plat::SetClock(nullptr);
    CSoundChannelPlayer::SetWorkerThreadForTests(true);
    CSoundPCMStream::SetRefillThreadsForTests(true);
  }
  // The name in each channel ("-" for an empty one).
  static std::vector<std::string> Names(CSoundChannelPlayer& p) {
    std::vector<std::string> out;
    for (int i = 0; i < p.GetChannelCount(); ++i) {
      auto s = p.GetChannel(i);
      out.push_back(s ? s->GetName() : "-");
    }
    return out;
  }
  static bool Playing(CSoundChannelPlayer& p, int i) {
    auto s = p.GetChannel(i);
    return s && s->IsPlaying();
  }

  plat::ManualClock clock;
  zeltest::TempDir dir;
  ManualSound sound;
};

using V = std::vector<std::string>;

TEST_F(VoicePlayer, DirectPlayFadeAndLevel) {
  CSoundChannelPlayer p;
  ASSERT_EQ(p.Start(false), 0);
  p.LoadList({"a.wav", "b.wav"});
  EXPECT_EQ(Names(p), (V{"a.wav", "b.wav"}));
  EXPECT_TRUE(p.IsIdle());
  p.Play(0);
  ASSERT_TRUE(Playing(p, 0));
  EXPECT_EQ(p.GetChannel(0)->GetVolume(), 5000);
  EXPECT_FALSE(p.IsIdle());
  sound.Render(100);
  const float level = p.GetLevel(0);
  EXPECT_GT(level, 40.0f);  // the ramp stands near 100 under the cursor: log10(100) / log10(32768) x 100
  EXPECT_LT(level, 50.0f);
  EXPECT_EQ(p.GetLevel(1), 0.0f);  // stopped
  EXPECT_EQ(p.GetLevel(5), 0.0f);  // out of range
  EXPECT_EQ(p.GetLevel(-1), 0.0f);

  // The fade runs ten steps of 2 ms, then stops the voice.
  const uint64_t slept = clock.slept;
  p.FadeOut(0);
  EXPECT_FALSE(Playing(p, 0));
  EXPECT_EQ(clock.slept - slept, 20u);
  EXPECT_EQ(p.GetChannel(0)->GetVolume(), Heard(500));
  EXPECT_TRUE(p.IsIdle());
  // A channel that does not play is not faded.
  p.FadeOut(1);
  EXPECT_EQ(clock.slept - slept, 20u);
  p.Play(7);  // out of range: nothing
  p.FadeOut(-3);
}

TEST_F(VoicePlayer, LoadListKeepsChannelsOfEmptyNamesAndSkipsFailures) {
  CSoundChannelPlayer p;
  p.Start(false);
  p.LoadList({"a.wav", "b.wav", "c.wav"});
  const auto kept = p.GetChannel(1);
  p.LoadList({"x.wav", "", "y.wav"});
  EXPECT_EQ(Names(p), (V{"x.wav", "b.wav", "y.wav"}));
  EXPECT_EQ(p.GetChannel(1), kept);
  // A voice that does not load leaves its channel empty; the names after it still load.
  LogCapture log;
  p.LoadList({"a.wav", "gone.wav", "c.wav"});
  EXPECT_TRUE(log.Has("gone.wav"));
  EXPECT_EQ(Names(p), (V{"a.wav", "-", "c.wav"}));
  p.PlayAll();
  EXPECT_TRUE(Playing(p, 0));
  EXPECT_TRUE(Playing(p, 2));
  p.FadeOutAll();
  EXPECT_TRUE(p.IsIdle());
  // Fewer names drop the channels at the end; an empty name beyond the old ones gives an empty slot.
  p.LoadList({"b.wav", "", ""});
  EXPECT_EQ(Names(p), (V{"b.wav", "-", "c.wav"}));
  p.LoadOne("y.wav");
  EXPECT_EQ(Names(p), V{"y.wav"});
}

TEST_F(VoicePlayer, PauseVolumeAndReplay) {
  CSoundChannelPlayer p;
  p.Start(false);
  p.LoadList({"a.wav", "b.wav"});
  p.Play(0);
  p.SetVolume(8000);
  EXPECT_EQ(p.GetChannel(0)->GetVolume(), Heard(8000));
  EXPECT_NE(p.GetChannel(1)->GetVolume(), Heard(8000));  // only playing channels take it at once
  p.Play(1);
  EXPECT_EQ(p.GetChannel(1)->GetVolume(), Heard(8000));
  p.SetPause(true);
  EXPECT_TRUE(p.IsPaused());
  EXPECT_FALSE(Playing(p, 0));
  EXPECT_FALSE(Playing(p, 1));
  p.Play(0);
  EXPECT_FALSE(Playing(p, 0));
  p.SetPause(false);
  EXPECT_FALSE(Playing(p, 0));  // unpausing restarts nothing
  // Play rewinds: a voice played again starts from its beginning.
  p.Play(0);
  sound.Render(4410);
  EXPECT_GT(p.GetChannel(0)->GetPosition(), 0);
  p.Play(0);
  EXPECT_EQ(p.GetChannel(0)->GetPosition(), 0);
}

TEST_F(VoicePlayer, WorkerRunsTheNewestLoadFirst) {
  CSoundChannelPlayer p;
  p.Start(true);
  p.LoadOne("a.wav");
  EXPECT_EQ(p.GetChannelCount(), 0);  // queued, not run
  EXPECT_FALSE(p.IsIdle());           // nothing plays, but a command waits
  ASSERT_TRUE(p.RunOneCommand());
  p.Play(0);
  p.LoadOne("x.wav");
  p.Play(0);
  p.LoadOne("y.wav");
  ASSERT_TRUE(p.RunOneCommand());
  EXPECT_EQ(Names(p), V{"y.wav"});
  EXPECT_FALSE(Playing(p, 0));
  ASSERT_TRUE(p.RunOneCommand());
  EXPECT_TRUE(Playing(p, 0));
  ASSERT_TRUE(p.RunOneCommand());
  EXPECT_EQ(Names(p), V{"x.wav"});
  EXPECT_FALSE(Playing(p, 0));
  ASSERT_TRUE(p.RunOneCommand());
  EXPECT_TRUE(Playing(p, 0));
  EXPECT_FALSE(p.RunOneCommand());
  EXPECT_FALSE(p.IsIdle());  // it plays
  p.FadeOutAll();
  EXPECT_FALSE(p.IsIdle());
  ASSERT_TRUE(p.RunOneCommand());
  EXPECT_TRUE(p.IsIdle());
}

// Not threaded, the player is idle as soon as nothing plays, whatever was posted.
TEST_F(VoicePlayer, DirectIdleFollowsPlayingOnly) {
  CSoundChannelPlayer p;
  p.Start(false);
  p.LoadOne("a.wav");
  p.SetPause(true);
  p.Play(0);
  EXPECT_TRUE(p.IsIdle());
  EXPECT_FALSE(p.RunOneCommand());
}

TEST(VoicePlayerThreaded, WorkerRunsCommandsOnItsThread) {
  ManualSound sound;
  ASSERT_EQ(sound.result, 0);
  zeltest::TempDir dir;
  dir.Write("a.wav", RampWave(22050, 44100, 1));
  dir.Write("b.wav", RampWave(22050, 44100, 1));
  CSoundChannelPlayer p;
  p.Start(true);
  p.LoadList({"a.wav", "b.wav"});
  p.SetVolume(7000);
  p.PlayAll();
  EXPECT_TRUE(WaitFor([&] {
    auto s = p.GetChannel(1);
    return s && s->IsPlaying() && s->GetVolume() == Heard(7000);
  }));
  EXPECT_FALSE(p.IsIdle());
  p.FadeOutAll();
  EXPECT_TRUE(WaitFor([&] { return p.IsIdle(); }));
  EXPECT_EQ(p.GetChannel(0)->GetVolume(), Heard(700));
  // The destructor wakes the idle worker and stops it.
}

// A voice's failure log is written from inside its load on the worker: the level meter answers 0 at
// once, and IsIdle and posts do not wait for the load.
TEST(VoicePlayerThreaded, LoadsDoNotHoldTheChannelLock) {
  ManualSound sound;
  ASSERT_EQ(sound.result, 0);
  zeltest::TempDir dir;
  dir.Write("a.wav", RampWave(44100, 44100, 1));
  CSoundChannelPlayer p;
  std::atomic<int> probes{0};
  std::atomic<bool> allFree{true}, idle{true};
  std::atomic<float> level{-1.0f};
  SetWarningLogHandler(0, [&](const char*, int, int, const char* message) {
    if (std::string(message).find("gone.wav") == std::string::npos) return 0;
    ++probes;
    if (!FinishesElsewhere([&] {
          level = p.GetLevel(0);
          idle = p.IsIdle();
          p.SetVolume(6000);
        }))
      allFree = false;
    return 0;
  });
  p.Start(true);
  p.LoadOne("a.wav");
  p.Play(0);
  ASSERT_TRUE(WaitFor([&] {
    auto s = p.GetChannel(0);
    return s && s->IsPlaying();
  }));
  p.LoadOne("gone.wav");
  EXPECT_TRUE(WaitFor([&] { return probes.load() > 0 && p.GetVolume() == 6000 && !p.GetChannel(0); }));
  EXPECT_TRUE(allFree.load());
  EXPECT_EQ(level.load(), 0.0f);  // a load runs
  EXPECT_FALSE(idle.load());      // the old voice still plays while the new one loads
  SetWarningLogHandler(0, nullptr);
}

}  // namespace
