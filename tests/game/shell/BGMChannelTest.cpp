/*
 * Tests the music channel from its table file to the pieces it plays. Play(), Stop() and
 * PlayTrack() change the current row at once but queue the work, and the next Tick() carries it
 * out, so the tests can read GetCurrentIndex() before ticking but GetChannels() only after. The
 * fixture switches both sound threads off, which leaves the test's own ticks to move the queue and
 * the fades. The last test covers the first edition, which keeps no current row and starts a
 * repeated one again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Auxiliary/ZelEdition.h"
#include "engine/Sound/SoundDeviceSupport.h"
#include "engine/Sound/SoundTestSupport.h"
#include "shell/ZelBGMChannel.h"
#include "support/TempDir.h"

using namespace ZelGame;
using namespace soundtest;

namespace {

// Sends a volume to an attenuation and back, so that expected values carry the same rounding as a
// volume that went through both conversions.
int Heard(int volume) { return ZelSDK::AttenuationToVolume(ZelSDK::VolumeToAttenuation(volume)); }

// The numbers after the index are the loop point and the start. The highest index accepted is 5,
// which makes six rows; 1, 3 and 4 are named nowhere and stay empty. The file c.wav is never
// written, since its row is replaced before anything plays.
const char kTable[] =
    "; rows in any order, with gaps\n"
    "#bgm 5 0 250 \"b.wav\"\n"
    "#bgm 0 1000 0 \"a.wav\"\n"
    "#track 2 0 0 \"c.wav\"\n"
    "#bgm 2 0 0 \"d.wav\"\n"  // replaces row 2
    "#bgm -1 0 0 \"bad.wav\"\n"
    "#bgm 100000 0 0 \"bad.wav\"\n";

// The channel stepped tick by tick on the test thread.
class MusicChannel : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both switches come before LoadTable(), which would otherwise start the worker and let it
    // compete with the test for the queue.
    ZelSDK::CSoundPCMStream::SetRefillThreadsForTests(false);
    ZelSDK::CSoundBGMPlayer::SetWorkerThreadForTests(false);
    ASSERT_EQ(sound.result, 0);
    for (const char* name : {"a.wav", "b.wav", "d.wav"}) dir.Write(name, RampWave(44100, 44100, 1));
    dir.Write("system/BGMDATA.txt", kTable);
    LogCapture log;
    ASSERT_EQ(bgm.LoadTable(), 0);
    refused = 0;
    for (const auto& line : log.lines)
      if (line.find(".\\shell\\ZelBGMChannel") != std::string::npos) ++refused;
  }
  void TearDown() override {
    ZelSDK::CSoundBGMPlayer::SetWorkerThreadForTests(true);
    ZelSDK::CSoundPCMStream::SetRefillThreadsForTests(true);
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) bgm.Tick();
  }
  // "name volume" of every channel.
  std::vector<std::string> Channels() {
    std::vector<std::string> out;
    for (const auto& c : bgm.GetChannels()) out.push_back(c.name + " " + std::to_string(c.volume));
    return out;
  }
  static std::string At(const char* name, int volume) { return std::string(name) + " " + std::to_string(Heard(volume)); }

  // Members are destroyed in reverse order: the channel goes first, while the sound device and the
  // files' directory still exist.
  zeltest::TempDir dir;
  ManualSound sound;
  CBGMChannel bgm;
  int refused = 0;
};

using V = std::vector<std::string>;

TEST_F(MusicChannel, TableRowsFillTheirIndexes) {
  const auto& table = bgm.GetTable();
  ASSERT_EQ(table.size(), 6u);
  EXPECT_EQ(table[0].fileName, "a.wav");
  EXPECT_EQ(table[0].loopPoint, 1000);
  EXPECT_EQ(table[5].fileName, "b.wav");
  EXPECT_EQ(table[5].start, 250);
  EXPECT_EQ(table[2].fileName, "d.wav");
  for (int row : {1, 3, 4}) {
    EXPECT_EQ(table[row].fileName, "") << row;
    EXPECT_EQ(table[row].loopPoint, 0) << row;
    EXPECT_EQ(table[row].start, 0) << row;
  }
  EXPECT_EQ(refused, 2);  // the row indexes -1 and 100000
  EXPECT_EQ(bgm.GetCurrentIndex(), -1);
}

TEST(MusicChannelTable, MissingTableStartsNoWorker) {
  zeltest::TempDir dir;
  CBGMChannel bgm;
  EXPECT_EQ(bgm.LoadTable(), 1);
  EXPECT_FALSE(bgm.IsWorkerRunning());
  EXPECT_TRUE(bgm.GetTable().empty());
  bgm.Play(0, 0, true);  // no rows: ignored
  EXPECT_TRUE(bgm.IsQueueEmpty());
}

TEST(MusicChannelTable, TableStartsTheWorker) {
  zeltest::TempDir dir;
  dir.Write("system/BGMDATA.txt", "#bgm 0 0 0 \"a.wav\"\n");
  CBGMChannel bgm;
  EXPECT_EQ(bgm.LoadTable(), 0);
  EXPECT_TRUE(bgm.IsWorkerRunning());
}

TEST_F(MusicChannel, PlayingTheRowThatPlaysDoesNotRestartIt) {
  bgm.Play(0, 0, true);
  EXPECT_EQ(bgm.GetCurrentIndex(), 0);
  bgm.Tick();
  ASSERT_EQ(Channels(), V{At("a.wav", 10000)});
  EXPECT_TRUE(bgm.GetChannels()[0].loop);
  sound.Render(4410);
  // The empty queue shows that nothing was requested, and the position, 100 ms after 4410 frames
  // at 44100 a second, did not go back to 0.
  bgm.Play(0, 0, true);
  EXPECT_TRUE(bgm.IsQueueEmpty());
  EXPECT_GE(bgm.GetChannels()[0].position, 100);

  bgm.Play(5, 0, false);  // start from the row, no loop
  EXPECT_EQ(bgm.GetCurrentIndex(), 5);
  bgm.Tick();
  auto state = bgm.GetChannels().at(0);
  EXPECT_EQ(state.name, "b.wav");
  EXPECT_EQ(state.position, 250);
  EXPECT_FALSE(state.loop);

  bgm.Stop();
  EXPECT_EQ(bgm.GetCurrentIndex(), -1);
  EXPECT_EQ(bgm.GetName(), "");
  bgm.Tick();
  EXPECT_FALSE(bgm.IsPlaying());
  // A start of 0 took the row's own 250 above; a nonzero one replaces it. Stop() cleared the
  // current row, or this call would count as a repeat.
  bgm.Play(5, 400, false);  // after Stop the same row starts again, here from 400 ms
  EXPECT_EQ(bgm.GetCurrentIndex(), 5);
  bgm.Tick();
  EXPECT_TRUE(bgm.IsPlaying());
  EXPECT_EQ(bgm.GetChannels().at(0).position, 400);

  // Rows from scripts and saves outside the table are ignored.
  for (int row : {6, 99, -1, -100000}) {
    // A fresh capture per row keeps an earlier row's message from passing for this one's. Row 6 is
    // the first index past the six rows.
    LogCapture log;
    bgm.Play(row, 0, true);
    EXPECT_TRUE(log.Has(".\\shell\\ZelBGMChannel")) << row;
    EXPECT_TRUE(bgm.IsQueueEmpty()) << row;
    EXPECT_EQ(bgm.GetCurrentIndex(), 5) << row;
  }
}

TEST_F(MusicChannel, PlayTrackCrossFadesAndFadesOut) {
  bgm.Play(0, 0, true);
  bgm.Tick();
  // Here the fade length in ticks comes first and the row second, unlike Play().
  bgm.PlayTrack(2, 5, 0, true);
  EXPECT_EQ(bgm.GetCurrentIndex(), 5);
  bgm.Tick();
  auto channels = bgm.GetChannels();
  ASSERT_EQ(channels.size(), 2u);
  EXPECT_TRUE(channels[0].fadingOut);
  EXPECT_EQ(channels[1].name, "b.wav");
  EXPECT_EQ(channels[1].position, 250);
  EXPECT_TRUE(channels[1].loop);  // the row's loop point 0
  Ticks(3);
  EXPECT_EQ(Channels(), V{At("b.wav", 10000)});

  bgm.PlayTrack(2, 6, 0, true);  // beyond the table: nothing
  EXPECT_TRUE(bgm.IsQueueEmpty());
  EXPECT_EQ(bgm.GetCurrentIndex(), 5);

  // Row -1 asks for a fade-out with nothing to follow, whereas Play() refuses the same number.
  bgm.PlayTrack(2, -1, 0, true);
  EXPECT_EQ(bgm.GetCurrentIndex(), -1);
  Ticks(2);  // the message's tick and one fade step
  EXPECT_EQ(Channels(), V{At("b.wav", 5000)});
  bgm.Tick();
  EXPECT_EQ(Channels(), V{At("b.wav", 0)});
  bgm.Tick();
  EXPECT_TRUE(bgm.GetChannels().empty());
  EXPECT_FALSE(bgm.IsPlaying());
}

TEST_F(MusicChannel, VolumeRunsAtHalfScale) {
  bgm.Play(0, 0, true);
  bgm.SetVolume(10000);
  bgm.Tick();
  EXPECT_EQ(bgm.GetVolume(), 5000);
  EXPECT_EQ(Channels(), V{At("a.wav", 5000)});
  // Halving is done in integers, so 1 becomes 0.
  bgm.SetVolume(1);
  bgm.Tick();
  EXPECT_EQ(bgm.GetVolume(), 0);
  bgm.SetVolume(8000);
  bgm.Fade(50, 0);
  // One tick carries out both requests: 8000 becomes 4000, and the fade to 50 percent with no
  // duration makes it 2000.
  bgm.Tick();
  EXPECT_EQ(bgm.GetVolume(), 2000);
  EXPECT_EQ(Channels(), V{At("a.wav", 2000)});
}

TEST_F(MusicChannel, MuteSilencesEveryPieceAndNewOnes) {
  bgm.Play(0, 0, true);
  bgm.Tick();
  // Unlike the queued requests, muting takes effect without a tick; the volumes beneath it are
  // kept and come back on unmuting.
  bgm.SetMute(true);
  EXPECT_EQ(Channels(), V{At("a.wav", 0)});
  EXPECT_EQ(bgm.GetVolume(), 0);
  bgm.PlayTrack(2, 5, 0, true);  // messages and fades go on, silently
  Ticks(4);
  EXPECT_EQ(Channels(), V{At("b.wav", 0)});
  bgm.Play(2, 0, true);
  bgm.Tick();
  EXPECT_EQ(Channels(), V{At("d.wav", 0)});
  bgm.SetMute(false);
  EXPECT_EQ(Channels(), V{At("d.wav", 10000)});

  // A piece stopped while muted comes back at its volume when resumed after unmuting.
  bgm.Fade(50, 0);
  bgm.Tick();
  bgm.SetMute(true);
  bgm.Stop();
  bgm.Tick();
  bgm.SetMute(false);
  bgm.Resume();
  bgm.Tick();
  EXPECT_TRUE(bgm.IsPlaying());
  EXPECT_EQ(Channels(), V{At("d.wav", 5000)});
  bgm.SetMute(false);  // unchanged: nothing
  EXPECT_EQ(Channels(), V{At("d.wav", 5000)});
}

}  // namespace

TEST_F(MusicChannel, FirstEditionReplaysTheSameFileAndKeepsNoRow) {
  ZelSDK::ScopedEdition edition(ZelSDK::EditionId::First);
  EXPECT_EQ(bgm.GetPosition(), 0);  // nothing plays
  bgm.Play(0, 0, true);
  bgm.Tick();
  sound.Render(4410);
  EXPECT_GE(bgm.GetPosition(), 100);
  EXPECT_EQ(bgm.GetName(), "");  // the player remembers no name
  EXPECT_EQ(bgm.GetCurrentIndex(), -1);
  bgm.Play(0, 0, true);  // the same file starts again
  EXPECT_FALSE(bgm.IsQueueEmpty());
  bgm.Tick();
  ASSERT_EQ(Channels(), V{At("a.wav", 10000)});
  EXPECT_EQ(bgm.GetPosition(), 0);

  // The position is the first piece's that is not fading out.
  bgm.PlayTrack(4, 5, 0, true);
  bgm.Tick();
  ASSERT_EQ(bgm.GetChannels().size(), 2u);
  EXPECT_TRUE(bgm.GetChannels()[0].fadingOut);
  EXPECT_EQ(bgm.GetPosition(), 250);
  EXPECT_EQ(bgm.GetCurrentIndex(), -1);
  bgm.PlayTrack(4, 6, 0, true);  // beyond the table: nothing
  EXPECT_TRUE(bgm.IsQueueEmpty());

  bgm.Stop();
  EXPECT_EQ(bgm.GetCurrentIndex(), -1);
  bgm.Tick();
  EXPECT_FALSE(bgm.IsPlaying());
  bgm.Resume();
  bgm.Tick();
  EXPECT_TRUE(bgm.IsPlaying());
  bgm.PlayTrack(4, -1, 0, true);  // fades everything out
  // One tick for the request, four fade steps and one to remove the pieces; with nothing left the
  // position reads 0.
  Ticks(6);
  EXPECT_EQ(bgm.GetPosition(), 0);
}
