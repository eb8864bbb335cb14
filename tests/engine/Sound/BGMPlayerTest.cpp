#include <gtest/gtest.h>

#include <future>
#include <string>
#include <thread>
#include <vector>

#include "Auxiliary/ZelEdition.h"
#include "PlayerTestSupport.h"
#include "Sound/ZelBGMPlayer.h"
#include "SoundDeviceSupport.h"
#include "SoundTestSupport.h"
#include "support/TempDir.h"

using namespace ZelSDK;
using namespace soundtest;

namespace {

int16_t RampAt(int64_t position) { return static_cast<int16_t>(position % 32000 + 1); }

// "name volume" of every channel, oldest first, with a trailing "~" on pieces fading out.
std::vector<std::string> Channels(CSoundBGMPlayer& player) {
  std::vector<std::string> out;
  for (const auto& c : player.GetChannels())
    out.push_back(c.name + " " + std::to_string(c.volume) + (c.fadingOut ? "~" : ""));
  return out;
}

using V = std::vector<std::string>;

// Expected "name volume[~]" entries with each volume taken through that round trip.
V H(const V& expected) {
  V out;
  for (const auto& e : expected) {
    const size_t space = e.rfind(' ');
    const bool fading = e.back() == '~';
    const int volume = std::stoi(e.substr(space + 1));
    out.push_back(e.substr(0, space + 1) + std::to_string(Heard(volume)) + (fading ? "~" : ""));
  }
  return out;
}

// The player stepped tick by tick on the test thread; streams refill only when the test renders.
class BGMPlayer : public ::testing::Test {
 protected:
  void SetUp() override {
    CSoundPCMStream::SetRefillThreadsForTests(false);
    CSoundBGMPlayer::SetWorkerThreadForTests(false);
    ASSERT_EQ(sound.result, 0);
    dir.Write("a.wav", RampWave(44100, 44100, 1));
    dir.Write("b.wav", RampWave(44100, 44100, 1));
    dir.Write("c.wav", RampWave(44100, 44100, 1));
    ASSERT_EQ(player.Start(), 0);
    EXPECT_FALSE(player.IsWorkerRunning());
  }
  void TearDown() override {
    CSoundBGMPlayer::SetWorkerThreadForTests(true);
    CSoundPCMStream::SetRefillThreadsForTests(true);
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) player.Tick();
  }

  zeltest::TempDir dir;
  ManualSound sound;
  CSoundBGMPlayer player;
};

TEST_F(BGMPlayer, PlayStopAndResume) {
  player.Play("a.wav", 250, -1);
  EXPECT_EQ(player.GetName(), "a.wav");
  EXPECT_FALSE(player.IsQueueEmpty());
  EXPECT_TRUE(player.GetChannels().empty());  // nothing runs before the worker's tick
  player.Tick();
  ASSERT_EQ(Channels(player), H(V{"a.wav 10000"}));
  auto state = player.GetChannels()[0];
  EXPECT_TRUE(state.playing);
  EXPECT_FALSE(state.loop);
  EXPECT_EQ(state.position, 250);
  EXPECT_TRUE(player.IsPlaying());
  // The piece is heard from its start position at full volume.
  EXPECT_EQ(sound.Render(1)[0], RampAt(44100 / 4));

  player.PostMessage(std::make_shared<MessageSTOP>());
  player.Tick();
  EXPECT_FALSE(player.IsPlaying());
  ASSERT_EQ(player.GetChannels().size(), 1u);  // the channel stays
  EXPECT_FALSE(player.GetChannels()[0].playing);

  player.PostMessage(std::make_shared<MessageRESUME>());
  player.Tick();
  EXPECT_TRUE(player.IsPlaying());
  EXPECT_TRUE(player.GetChannels()[0].playing);

  // A looping piece replaces the one that plays.
  player.Play("b.wav", 0, 500);
  player.Tick();
  ASSERT_EQ(Channels(player), H(V{"b.wav 10000"}));
  EXPECT_TRUE(player.GetChannels()[0].loop);
}

TEST_F(BGMPlayer, ResumeWithoutChannelsDoesNothing) {
  player.PostMessage(std::make_shared<MessageRESUME>());
  player.Tick();
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_TRUE(player.GetChannels().empty());
}

TEST_F(BGMPlayer, CrossFadeMovesBothPiecesTickByTick) {
  player.Play("a.wav", 0, -1);
  player.Tick();
  player.Fade(4, "b.wav", 0, -1);
  player.Tick();
  // The new piece starts from its factor, silent, and rises from the next tick on.
  EXPECT_EQ(Channels(player), H((V{"a.wav 10000~", "b.wav 0"})));
  const V expected[] = {{"a.wav 7500~", "b.wav 2500"},
                        {"a.wav 5000~", "b.wav 5000"},
                        {"a.wav 2500~", "b.wav 7500"},
                        {"a.wav 0~", "b.wav 10000"},
                        {"b.wav 10000"}};
  for (const auto& e : expected) {
    player.Tick();
    EXPECT_EQ(Channels(player), H(e));
  }
  EXPECT_TRUE(player.IsPlaying());
}

TEST_F(BGMPlayer, FadeToTheSamePieceChangesNothing) {
  player.Play("a.wav", 0, -1);
  player.Tick();
  player.Fade(10, "a.wav", 0, -1);
  Ticks(3);
  EXPECT_EQ(Channels(player), H(V{"a.wav 10000"}));
}

TEST_F(BGMPlayer, FadeWithoutNameLeavesSilence) {
  player.Play("a.wav", 0, -1);
  player.Tick();
  player.Fade(2, "", 0, 0);
  Ticks(3);
  EXPECT_EQ(Channels(player), H(V{"a.wav 0~"}));
  EXPECT_TRUE(player.IsPlaying());
  player.Tick();
  EXPECT_TRUE(player.GetChannels().empty());
  EXPECT_FALSE(player.IsPlaying());
}

TEST_F(BGMPlayer, TwoFadesLeaveThreePiecesForAWhile) {
  player.Play("a.wav", 0, -1);
  player.Tick();
  player.Fade(4, "b.wav", 0, -1);
  Ticks(3);  // the message's tick and two fade steps: both stand at half
  EXPECT_EQ(Channels(player), H((V{"a.wav 5000~", "b.wav 5000"})));
  player.Fade(4, "c.wav", 0, -1);
  player.Tick();
  // a goes on with its own fade; b fades out from where it stood (0.75); c fades in.
  EXPECT_EQ(Channels(player), H((V{"a.wav 2500~", "b.wav 7500~", "c.wav 0"})));
  player.Tick();
  EXPECT_EQ(Channels(player), H((V{"a.wav 0~", "b.wav 5625~", "c.wav 2500"})));
  Ticks(4);
  EXPECT_EQ(Channels(player), H(V{"c.wav 10000"}));
}

TEST_F(BGMPlayer, MasterFadeAndVolume) {
  player.Play("a.wav", 0, -1);
  player.Tick();
  player.SetMasterFade(50, 0);
  EXPECT_EQ(player.GetVolume(), 5000);
  player.Tick();
  EXPECT_EQ(Channels(player), H(V{"a.wav 5000"}));
  player.SetMasterFade(100, 2);
  player.Tick();
  EXPECT_EQ(Channels(player), H(V{"a.wav 7500"}));
  player.Tick();
  EXPECT_EQ(Channels(player), H(V{"a.wav 10000"}));
  player.PostMessage(std::make_shared<MessageVOLUME>(4000));
  player.Tick();
  EXPECT_EQ(Channels(player), H(V{"a.wav 4000"}));
  EXPECT_EQ(player.GetVolume(), 4000);
}

TEST_F(BGMPlayer, FadeAfterStopDropsTheStoppedPieces) {
  player.Play("a.wav", 0, -1);
  player.Tick();
  player.PostMessage(std::make_shared<MessageSTOP>());
  player.Fade(3, "b.wav", 0, -1);
  player.Tick();
  ASSERT_EQ(player.GetChannels().size(), 1u);
  EXPECT_EQ(player.GetChannels()[0].name, "b.wav");
  Ticks(4);
  EXPECT_EQ(Channels(player), H(V{"b.wav 10000"}));
  // Resume after a stop and a fade to silence brings nothing back.
  player.PostMessage(std::make_shared<MessageSTOP>());
  player.Fade(3, "", 0, 0);
  player.PostMessage(std::make_shared<MessageRESUME>());
  player.Tick();
  EXPECT_TRUE(player.GetChannels().empty());
  EXPECT_FALSE(player.IsPlaying());
}

TEST_F(BGMPlayer, MessagesRunInQueueOrder) {
  player.Play("a.wav", 0, -1);
  player.PostMessage(std::make_shared<MessageVOLUME>(2000));
  player.Play("b.wav", 0, -1);
  player.PostMessage(std::make_shared<MessageSTOP>());
  player.Tick();
  ASSERT_EQ(Channels(player), H(V{"b.wav 2000"}));
  EXPECT_FALSE(player.GetChannels()[0].playing);
  EXPECT_TRUE(player.IsQueueEmpty());
}

// A piece that cannot be loaded: the second edition keeps the music that plays, the first adds the
// empty channel and so silences it.
TEST_F(BGMPlayer, MissingPieceByEdition) {
  for (EditionId id : {EditionId::Second, EditionId::First}) {
    SCOPED_TRACE(static_cast<int>(id));
    ScopedEdition edition(id);
    CSoundBGMPlayer p;
    p.Start();
    LogCapture log;
    p.Play("a.wav", 0, -1);
    p.Tick();
    p.Play("gone.ogg", 0, -1);
    p.Tick();
    EXPECT_TRUE(log.Has("gone.ogg"));
    const auto channels = p.GetChannels();
    ASSERT_EQ(channels.size(), 1u);
    if (id == EditionId::Second) {
      EXPECT_EQ(channels[0].name, "a.wav");
      EXPECT_TRUE(channels[0].playing);
      EXPECT_NE(sound.Render(1)[0], 0);
    } else {
      EXPECT_EQ(channels[0].name, "");
      EXPECT_FALSE(channels[0].playing);
      EXPECT_EQ(sound.Render(1)[0], 0);
    }
    EXPECT_TRUE(p.IsPlaying());
    // A fade to a missing piece still fades the old one out.
    p.Play("b.wav", 0, -1);
    p.Tick();
    p.Fade(2, "gone.ogg", 0, -1);
    p.Tick();
    const auto faded = p.GetChannels();
    ASSERT_EQ(faded.size(), id == EditionId::Second ? 1u : 2u);
    EXPECT_TRUE(faded[0].fadingOut);
  }
}

TEST_F(BGMPlayer, NegativePositionsCountAsTheStart) {
  player.Play("a.wav", -500, -7);
  player.Tick();
  auto state = player.GetChannels().at(0);
  EXPECT_EQ(state.position, 0);
  EXPECT_TRUE(state.loop);
  EXPECT_EQ(sound.Render(1)[0], RampAt(0));
}

// The worker on its own thread, with the streams' refill threads running: every state is waited for
// with a bound, never timed.
class BGMPlayerThreaded : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(sound.result, 0);
    dir.Write("a.wav", RampWave(44100, 44100, 1));
    dir.Write("b.wav", RampWave(44100, 44100, 1));
  }
  zeltest::TempDir dir;
  ManualSound sound;
};

TEST_F(BGMPlayerThreaded, WorkerRunsPlayFadeStopResumeAndVolume) {
  CSoundBGMPlayer player;
  ASSERT_EQ(player.Start(), 0);
  EXPECT_TRUE(player.IsWorkerRunning());
  player.Play("a.wav", 0, 0);
  EXPECT_TRUE(WaitFor([&] { return Channels(player) == H(V{"a.wav 10000"}); }));
  player.Fade(3, "b.wav", 0, 0);
  EXPECT_TRUE(WaitFor([&] { return Channels(player) == H(V{"b.wav 10000"}); }));
  player.PostMessage(std::make_shared<MessageSTOP>());
  EXPECT_TRUE(WaitFor([&] { return !player.IsPlaying(); }));
  EXPECT_FALSE(player.GetChannels().at(0).playing);
  player.PostMessage(std::make_shared<MessageRESUME>());
  player.PostMessage(std::make_shared<MessageVOLUME>(3000));
  EXPECT_TRUE(WaitFor([&] { return Channels(player) == H(V{"b.wav 3000"}) && player.IsPlaying(); }));
  player.SetMasterFade(0, 5);
  EXPECT_TRUE(WaitFor([&] { return Channels(player) == H(V{"b.wav 0"}); }));
  // The destructor stops the worker and the streams' threads.
}

// The failure log of a piece is written from inside its load on the worker: the main thread's calls
// that take the player lock must get through while the load runs.
TEST_F(BGMPlayerThreaded, LoadsRunOutsideThePlayerLock) {
  CSoundBGMPlayer player;
  std::atomic<int> probes{0};
  std::atomic<bool> allFree{true};
  SetWarningLogHandler(0, [&](const char*, int, int, const char* message) {
    if (std::string(message).find("gone.ogg") == std::string::npos) return 0;
    ++probes;
    if (!FinishesElsewhere([&] {
          player.SetMasterFade(100, 0);
          player.PostMessage(std::make_shared<MessageVOLUME>(6000));
          (void)player.GetVolume();
          (void)player.GetChannels();
        }))
      allFree = false;
    return 0;
  });
  ASSERT_EQ(player.Start(), 0);
  player.Play("a.wav", 0, -1);
  player.Play("gone.ogg", 0, -1);
  EXPECT_TRUE(WaitFor([&] { return probes.load() > 0 && Channels(player) == H(V{"a.wav 6000"}); }));
  EXPECT_TRUE(allFree.load());
  SetWarningLogHandler(0, nullptr);
}

}  // namespace
