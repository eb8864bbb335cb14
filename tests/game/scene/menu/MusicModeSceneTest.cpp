#include <gtest/gtest.h>

#include "game/scene/menu/MenuSceneSupport.h"
#include "scene/menu/ZelSceneBGM.h"

using namespace ZelGame;
using namespace menutest;

namespace {

// The track list's items: page 0 in two columns of 12, page 1 as its own table.
ZelSDK::GUIPoint TrackPoint(int k) { return {(k < 12 ? 43 : 326) + 20, 91 + 22 * (k % 12) + 8}; }
constexpr ZelSDK::GUIPoint kStop{200, 400}, kPlay{240, 400}, kPause{280, 400};
constexpr ZelSDK::GUIPoint kPrevious{166, 401}, kNext{325, 401}, kPage1{500, 60}, kPage2{575, 60};

class MusicMode : public MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    // Rows of the tracks the tests play, each a file of its own, and the title music of row 9.
    std::string table = "#bgm 9 0 0 \"bgm\\title.wav\"\n";
    for (int row : {1, 2, 24, 25, 35}) {
      const std::string file = "bgm/t" + std::to_string(row) + ".wav";
      dir.Write(file, soundtest::RampWave(44100, 44100, 1));
      table += "#bgm " + std::to_string(row) + " 0 0 \"bgm\\t" + std::to_string(row) + ".wav\"\n";
    }
    dir.Write("system/BGMDATA.txt", table);
    ASSERT_EQ(app.GetBGMChannel().LoadTable(), 0);
    WritePicture(dir, "system/BGM/BG.bmp", 640, 480, 0xFF101010u);
    WritePicture(dir, "system/BGM/parts01.png", 300, 280, 0xFF808080u);
    WritePicture(dir, "system/BGM/ButtonPage1.png", 512, 480, 0xFF204080u);
    WritePicture(dir, "system/BGM/ButtonPage2.png", 512, 300, 0xFF402080u);
  }
  void Hear(std::initializer_list<int> rows) {
    for (int row : rows) app.GetSystemData().SetBGMHeard(row);
  }
  CSceneBGMImpl& Bgm() { return ImplOf<CSceneBGMImpl>(); }
  bool TrackEnabled(int k) { return Bgm().GetTrackList().GetItem(k)->IsEnabled(); }
  // The names of the pieces playing after a tick.
  std::vector<std::string> Pieces() {
    MusicTicks(1);
    std::vector<std::string> out;
    for (const auto& c : app.GetBGMChannel().GetChannels())
      if (c.playing) out.push_back(c.name);
    return out;
  }
};

}  // namespace

// 38 tracks in display order; a page holds 24 or 14; a track is enabled by its row's heard bit.
TEST_F(MusicMode, TrackTableAndPagesFollowTheHeardBits) {
  ASSERT_EQ(CSceneBGMImpl::kTrackRows[29], 35);
  ASSERT_EQ(CSceneBGMImpl::kTrackRows[30], 30);
  ASSERT_EQ(CSceneBGMImpl::kTrackRows[35], 51);
  ASSERT_EQ(CSceneBGMImpl::kTrackRows[36], 53);
  ASSERT_EQ(CSceneBGMImpl::kTrackRows[37], 52);
  Hear({1, 24, 35});
  Start<CSceneBGM>();
  EXPECT_EQ(Bgm().GetTrackList().GetCount(), 24);
  EXPECT_TRUE(TrackEnabled(0));
  EXPECT_FALSE(TrackEnabled(1));
  EXPECT_TRUE(TrackEnabled(23));
  EXPECT_FALSE(Bgm().GetPageButton(0).IsEnabled());
  EXPECT_TRUE(Bgm().GetPageButton(1).IsEnabled());
  ClickAt(kPage2);
  EXPECT_EQ(Bgm().GetPage(), 1);
  EXPECT_EQ(Bgm().GetTrackList().GetCount(), 14);
  EXPECT_TRUE(TrackEnabled(5));  // track 29 plays row 35
  EXPECT_FALSE(TrackEnabled(0));
  EXPECT_EQ(Bgm().GetTrackList().GetSelected(), -1);  // the current track is on the other page
  // A track not heard is drawn blank from the parts picture; the page label names page 2.
  const auto drawn = Draw();
  const auto* parts = Texture("system\\BGM\\parts01.png");
  int blanks = 0;
  for (const Drawn& d : drawn)
    if (d.texture == parts && SameRect(d.src, {0, 250, 125, 275})) ++blanks;
  EXPECT_EQ(blanks, 13);
  EXPECT_TRUE(SameRect(drawn.back().src, {240, 150, 300, 180}));
  EXPECT_EQ(drawn.back().x, 520);
  ClickAt(kPage1);
  EXPECT_EQ(Bgm().GetTrackList().GetSelected(), 0);
}

// Play starts a track at once; another track while playing cross-fades over 60 frames; pause stops the
// stream and a second pause resumes it; stop disables pause.
TEST_F(MusicMode, PlayCrossFadePauseResumeAndStop) {
  Hear({1, 2});
  app.GetBGMChannel().Play(9, 0, true);
  MusicTicks(1);
  Start<CSceneBGM>();
  // The music fades out as the scene opens.
  MusicTicks(61);
  EXPECT_TRUE(Pieces().empty());
  EXPECT_FALSE(Bgm().GetTransport().GetItem(CSceneBGMImpl::kPause)->IsEnabled());
  StopSounds();
  ClickAt(TrackPoint(0));
  EXPECT_EQ(Bgm().GetPlayState(), CSceneBGMImpl::kPlaying);
  EXPECT_EQ(Bgm().GetTransport().GetSelected(), CSceneBGMImpl::kPlay);
  EXPECT_EQ(Pieces(), std::vector<std::string>{"bgm\\t1.wav"});
  EXPECT_EQ(Music(), std::vector<std::string>{"bgm\\t1.wav 1.00"});  // at once, no fade
  ClickAt(TrackPoint(1));
  EXPECT_EQ(Bgm().GetCurrentTrack(), 1);
  MusicTicks(31);
  EXPECT_EQ(Music(), (std::vector<std::string>{"bgm\\t1.wav out 0.50", "bgm\\t2.wav 0.50"}));
  MusicTicks(40);
  EXPECT_EQ(Pieces(), std::vector<std::string>{"bgm\\t2.wav"});

  ClickAt(kPause);
  EXPECT_EQ(Bgm().GetPlayState(), CSceneBGMImpl::kPaused);
  EXPECT_TRUE(Pieces().empty());
  ClickAt(kPause);
  EXPECT_EQ(Bgm().GetPlayState(), CSceneBGMImpl::kPlaying);
  EXPECT_EQ(Bgm().GetTransport().GetSelected(), CSceneBGMImpl::kPlay);
  EXPECT_EQ(Pieces(), std::vector<std::string>{"bgm\\t2.wav"});
  ClickAt(kPlay);  // already playing: nothing changes
  EXPECT_EQ(Pieces(), std::vector<std::string>{"bgm\\t2.wav"});
  ClickAt(kStop);
  EXPECT_EQ(Bgm().GetPlayState(), CSceneBGMImpl::kStopped);
  EXPECT_TRUE(Pieces().empty());
  EXPECT_FALSE(Bgm().GetTransport().GetItem(CSceneBGMImpl::kPause)->IsEnabled());
  // No control but back plays a system sound.
  EXPECT_FALSE(Playing(0));
  EXPECT_FALSE(Playing(1));
  // Pause from stopped plays the current track.
  Bgm().GetTransport().SetItemState(CSceneBGMImpl::kPause, true, true);
  ClickAt(kPause);
  EXPECT_EQ(Bgm().GetPlayState(), CSceneBGMImpl::kPlaying);
}

// The steps search for a heard track and switch the page; a stepped track plays only while the player
// plays or is paused; with nothing heard the steps do nothing.
TEST_F(MusicMode, StepsFindHeardTracksAcrossPages) {
  Hear({1, 24, 25});  // tracks 0, 23 and 24
  Start<CSceneBGM>();
  ClickAt(kNext);
  EXPECT_EQ(Bgm().GetCurrentTrack(), 23);
  EXPECT_EQ(Bgm().GetPage(), 0);
  EXPECT_EQ(Bgm().GetPlayState(), CSceneBGMImpl::kStopped);
  MusicTicks(1);
  EXPECT_TRUE(Pieces().empty());
  ClickAt(kPlay);
  EXPECT_EQ(Pieces(), std::vector<std::string>{"bgm\\t24.wav"});
  ClickAt(kNext);
  EXPECT_EQ(Bgm().GetCurrentTrack(), 24);
  EXPECT_EQ(Bgm().GetPage(), 1);
  EXPECT_EQ(Bgm().GetTrackList().GetSelected(), 0);
  ClickAt(kNext);  // no later heard track
  EXPECT_EQ(Bgm().GetCurrentTrack(), 24);
  ClickAt(kPrevious);
  EXPECT_EQ(Bgm().GetCurrentTrack(), 23);
  EXPECT_EQ(Bgm().GetPage(), 0);
  ClickAt(kPrevious);
  ClickAt(kPrevious);
  EXPECT_EQ(Bgm().GetCurrentTrack(), 0);
}

TEST_F(MusicMode, NothingHeardDisablesTheListAndTheSteps) {
  Start<CSceneBGM>();
  for (int k = 0; k < 24; ++k) EXPECT_FALSE(TrackEnabled(k)) << k;
  ClickAt(kNext);
  ClickAt(TrackPoint(3));
  EXPECT_EQ(Bgm().GetCurrentTrack(), 0);
  EXPECT_EQ(Bgm().GetPlayState(), CSceneBGMImpl::kStopped);
  EXPECT_FALSE(scene->IsFinished());
  // Back: sound 1, and the music is left as it is.
  app.GetBGMChannel().Play(9, 0, true);
  MusicTicks(1);
  Frame(10, 10, false, true);
  EXPECT_TRUE(scene->IsFinished());
  EXPECT_TRUE(Playing(1));
  EXPECT_EQ(Pieces(), std::vector<std::string>{"bgm\\title.wav"});
}
