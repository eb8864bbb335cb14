#include <gtest/gtest.h>

#include <thread>

#include "Auxiliary/ZelEdition.h"
#include "game/scene/menu/MenuSceneSupport.h"
#include "platform/win32/Messages.h"
#include "scene/menu/ZelSceneMenuRecords.h"
#include "scene/menu/ZelSceneMove.h"
#include "support/CapturedLog.h"
#include "tests/platform/dshow/MovieTestSupport.h"

using namespace ZelGame;
using namespace menutest;
using ZelSDK::EditionId;

namespace {

class MovieScene : public MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    plat::DiscardQueuedMessages();
    ASSERT_EQ(app.GetSoundTable().Load(10, "se\\system\\sys00.wav", false), 0);
  }
  void TearDown() override {
    scene.reset();
    MenuSceneTest::TearDown();
  }
  CSceneMoveImpl& Movie() { return ImplOf<CSceneMoveImpl>(); }
  void StartMovie(int number) { Start<CSceneMove>(std::make_shared<CSceneMoveInput>(number)); }
  // Waits (bounded) until the player holds a new frame.
  bool WaitForFrame() {
    for (int i = 0; i < 3000 && !Movie().GetPlayer().IsNewFrame(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return Movie().GetPlayer().IsNewFrame();
  }
  // The graph's notification as the window procedure hands it on (the test application has no window
  // for the graph to post to): the player reads the graph's events waiting.
  void PumpGraph() {
    Movie().GetPlayer().OnMessage(ZelSDK::WindowMessage{nullptr, ZelSDK::CMoviePlayer::kGraphEventMessage, 0, 0});
  }
  movietest::RunningClock clock;
  movietest::ScopedClock useClock{&clock};
};

}  // namespace

TEST(MovieSceneRules, FilesScalesAndVolumes) {
  EXPECT_EQ(CSceneMoveImpl::MovieFile(0), "opening320x240.ampg");
  EXPECT_EQ(CSceneMoveImpl::MovieFile(1), "yokoku.ampg");
  EXPECT_EQ(CSceneMoveImpl::MovieFile(2), "");
  EXPECT_FLOAT_EQ(CSceneMoveImpl::ScaleOf(320, 240), 2.0f);
  EXPECT_FLOAT_EQ(CSceneMoveImpl::ScaleOf(48, 64), 7.5f);
  EXPECT_FLOAT_EQ(CSceneMoveImpl::ScaleOf(64, 64), 10.0f);
  EXPECT_FLOAT_EQ(CSceneMoveImpl::ScaleOf(0, 240), 0.0f);
  struct Case {
    EditionId edition;
    int volume;
    bool enabled;
    int expected;
  };
  for (const Case& c : {Case{EditionId::Second, 8000, true, 6000}, Case{EditionId::Second, 8000, false, 0},
                        Case{EditionId::First, 8000, true, 4000}, Case{EditionId::First, 10000, false, 0}}) {
    ZelSDK::ScopedEdition edition(c.edition);
    EXPECT_EQ(CSceneMoveImpl::MovieVolume(c.volume, c.enabled), c.expected);
  }
}

// Movie 0 plays: its frames reach the frame texture and are drawn scaled about the centre; the music
// fades out over 10 frames and the cursor hides; Enter stops it at once with sound slot 10.
TEST_F(MovieScene, PlaysScaledAndEnterSkips) {
  movietest::CopyFixture("count_mpeg1.ampg", "opening320x240.ampg");
  movietest::ScopedNullSound quiet;
  app.GetBGMChannel().Play(9, 0, true);
  MusicTicks(1);
  app.GetMouse().SetCursorKind(0);
  StartMovie(0);
  ASSERT_FALSE(Movie().IsFailed());
  EXPECT_EQ(app.GetMouse().GetCursorKind(), -1);
  MusicTicks(6);
  EXPECT_EQ(Music(), std::vector<std::string>{"bgm\\title.wav out 0.50"});
  ASSERT_TRUE(WaitForFrame());
  const auto drawn = Draw();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].texture, Movie().GetFrameTexture().GetTextuerBuffer().get());
  EXPECT_EQ(drawn[0].x, 320);
  EXPECT_EQ(drawn[0].y, 240);
  EXPECT_TRUE(SameRect(drawn[0].src, {0, 0, 64, 48}));
  EXPECT_FLOAT_EQ(drawn[0].scale.x, 10.0f);
  EXPECT_FLOAT_EQ(drawn[0].scale.y, 10.0f);
  EXPECT_FLOAT_EQ(drawn[0].hot.x, 32.0f);
  EXPECT_FLOAT_EQ(drawn[0].hot.y, 24.0f);
  EXPECT_EQ(Movie().GetFrameTexture().GetWidth() >= 64, true);

  app.GetSoundTable().Play(10, 1);
  Frame(10, 10);
  EXPECT_FALSE(scene->IsFinished());
  Hold(13, true);
  Frame(10, 10);
  Hold(13, false);
  EXPECT_TRUE(scene->IsFinished());
  EXPECT_FALSE(Movie().GetPlayer().IsPlaying());
  EXPECT_FALSE(Playing(10));
}

// A taller-than-wide movie is scaled to the screen's height; the end of the movie finishes the scene.
TEST_F(MovieScene, TallMovieAndTheEnd) {
  movietest::CopyFixture("count_mpeg1_48x64.ampg", "opening320x240.ampg");
  movietest::ScopedNullSound quiet;
  StartMovie(0);
  ASSERT_FALSE(Movie().IsFailed());
  ASSERT_TRUE(WaitForFrame());
  const auto drawn = Draw();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_FLOAT_EQ(drawn[0].scale.x, 7.5f);
  EXPECT_FLOAT_EQ(drawn[0].hot.x, 24.0f);
  for (int i = 0; i < 5000 && !Movie().GetPlayer().IsFinished(); ++i) {
    PumpGraph();
    Draw();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(Movie().GetPlayer().IsFinished());
  Frame(10, 10);
  EXPECT_TRUE(scene->IsFinished());
}

// The movie's volume: three quarters of the music channel's, none with that channel off, half in the
// first edition.
TEST_F(MovieScene, VolumeFromTheMusicChannel) {
  movietest::CopyFixture("count_mpeg2_tone.ampg", "opening320x240.ampg");
  struct Case {
    EditionId edition;
    bool enabled;
    int32_t hundredths;
  };
  app.GetSystemData().SetVolume(1, 10000);
  for (const Case& c : {Case{EditionId::Second, true, -249}, Case{EditionId::Second, false, -10000},
                        Case{EditionId::First, true, -602}}) {
    ZelSDK::ScopedEdition edition(c.edition);
    movietest::ScopedSink sink;
    app.GetSystemData().SetChannelEnabled(1, c.enabled);
    StartMovie(0);
    ASSERT_FALSE(Movie().IsFailed());
    EXPECT_EQ(sink.state->volume, c.hundredths);
    scene.reset();
  }
}

// A missing movie, one the player cannot render (opened with a size of 0) and a number without a movie
// show the failure text until a right click or Enter; nothing is stopped.
TEST_F(MovieScene, FailuresShowTheTextUntilRightClickOrEnter) {
  dir.Write("opening320x240.ampg", "no movie here\n");
  zeltest::CapturedLog log;
  for (int number : {0, 1, 7}) {
    SCOPED_TRACE(number);
    StartMovie(number);
    EXPECT_TRUE(Movie().IsFailed());
    EXPECT_EQ(app.GetMouse().GetCursorKind(), -1);
    // The text alone (its glyphs come from the driver's font set, which this driver has not).
    for (const Drawn& d : Draw()) EXPECT_NE(d.texture, Movie().GetFrameTexture().GetTextuerBuffer().get());
    for (int i = 0; i < 5; ++i) Frame(10, 10);
    EXPECT_FALSE(scene->IsFinished());
    if (number == 1) {
      Hold(13, true);
      Frame(10, 10);
      Hold(13, false);
    } else {
      Frame(10, 10, false, true);
    }
    EXPECT_TRUE(scene->IsFinished());
  }
  EXPECT_TRUE(log.HasPrefix("ムービーを再生できません"));
}
