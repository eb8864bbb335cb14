#include <gtest/gtest.h>

#include "Auxiliary/ZelEdition.h"
#include "edition1/ZelSceneBGMFirstEdition.h"
#include "edition1/ZelSceneStoryChartFirstEdition.h"
#include "game/scene/menu/MenuSceneSupport.h"
#include "scene/menu/ZelSceneCharaData.h"
#include "scene/menu/ZelSceneExtra.h"
#include "scene/menu/ZelSceneMenuRecords.h"
#include "shell/ZelSystemData.h"
#include "support/CapturedLog.h"

using namespace ZelGame;
using namespace menutest;
using ZelSDK::EditionId;

namespace {

// The first edition's profile from before the application is made until after it is gone.
struct FirstEditionScope {
  ZelSDK::ScopedEdition edition{EditionId::First};
};

class FirstEditionMenu : public FirstEditionScope, public MenuSceneTest {};

// --- music mode

using Bgm = CSceneBGMFirstEditionImpl;
constexpr ZelSDK::GUIPoint kStop{117, 390}, kPlay{155, 390}, kPause{195, 390};
constexpr ZelSDK::GUIPoint kPrevious{86, 396}, kNext{241, 396}, kBack{460, 410};

class MusicModeFirst : public FirstEditionMenu {
 protected:
  void SetUp() override {
    FirstEditionMenu::SetUp();
    // Rows 1 to 3 (tracks 0 to 2) with loop points and starts of their own; row 3 is long and starts at
    // 83 seconds. Rows 4 and above are not in the table.
    dir.Write("bgm/t1.wav", soundtest::RampWave(8000 * 2, 8000, 1));
    dir.Write("bgm/t2.wav", soundtest::RampWave(8000 * 2, 8000, 1));
    dir.Write("bgm/t3.wav", soundtest::RampWave(8000 * 90, 8000, 1));
    dir.Write("system/BGMDATA.txt",
              "#bgm 1 700 250 \"bgm\\t1.wav\"\n#bgm 2 0 0 \"bgm\\t2.wav\"\n#bgm 3 0 83000 \"bgm\\t3.wav\"\n");
    ASSERT_EQ(app.GetBGMChannel().LoadTable(), 0);
    WritePicture(dir, "system/BGM/BG.bmp", 640, 480, 0xFF101010u);
    WritePicture(dir, "system/BGM/parts01.png", 300, 280, 0xFF808080u);
    WritePicture(dir, "system/BGM/parts02.png", 512, 460, 0xFF204080u);
    Start<CSceneBGMFirstEdition>();
  }
  Bgm& Music() { return ImplOf<Bgm>(); }
  static ZelSDK::GUIPoint TrackPoint(int k) {
    const ZelSDK::GUIPoint at = Bgm::TrackPosition(k);
    return {at.x + 20, at.y + 8};
  }
  // The playing pieces after a tick: name and position.
  std::vector<ZelSDK::CSoundBGMPlayer::ChannelState> Pieces() {
    MusicTicks(1);
    std::vector<ZelSDK::CSoundBGMPlayer::ChannelState> out;
    for (const auto& c : app.GetBGMChannel().GetChannels())
      if (c.playing) out.push_back(c);
    return out;
  }
  std::string PlayingName() {
    const auto playing = Pieces();
    return playing.size() == 1 ? playing[0].name : playing.empty() ? "" : "several";
  }
  // The glyphs of the play time.
  int TimeGlyphs() { return GlyphsIn(298, 390, 360, 420); }
};

// 22 strips in two columns of 11; the selected track is drawn over a half-white bar; every track is
// enabled whatever the story heard.
TEST_F(MusicModeFirst, TracksStandInTwoColumnsAndTheSelectedOneIsBarred) {
  EXPECT_EQ(Music().GetTrackList().GetCount(), 22);
  const auto drawn = Draw();
  const auto* strips = Texture("system\\BGM\\parts02.png");
  for (int k = 0; k < 22; ++k) {
    SCOPED_TRACE(k);
    const int x = k < 11 ? 60 : 340, y = 90 + 23 * (k % 11);
    const Drawn* strip = At(drawn, x, y);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->texture, strips);
    EXPECT_TRUE(SameRect(strip->src, {0, 20 * k, 240, 20 * k + 20}));
    EXPECT_TRUE(Music().GetTrackList().GetItem(k)->IsEnabled());
  }
  int bars = 0;
  for (const Drawn& d : drawn) {
    if (d.texture) continue;
    ++bars;
    EXPECT_EQ(d.fill.left, 60.0f);
    EXPECT_EQ(d.fill.top, 90.0f);
    EXPECT_EQ(d.fill.right - d.fill.left, 250.0f);
    EXPECT_EQ(d.fill.bottom - d.fill.top, 20.0f);
    EXPECT_EQ(d.colour.r, 255);
    EXPECT_EQ(d.colour.g, 255);
    EXPECT_EQ(d.colour.b, 255);
    EXPECT_EQ(d.alpha, 128);
  }
  EXPECT_EQ(bars, 1);
  // The hover strip of track 13 under the pointer.
  Frame(TrackPoint(13).x - 1, TrackPoint(13).y);
  Frame(TrackPoint(13).x, TrackPoint(13).y);
  const auto hoverDrawn = Draw();
  const Drawn* hovered = At(hoverDrawn, 340, 90 + 23 * 2);
  ASSERT_NE(hovered, nullptr);
  EXPECT_TRUE(SameRect(hovered->src, {260, 260, 500, 280}));
}

// While stopped another track only selects; the same track again plays row k + 1 from the row's start
// with its loop point; while playing another track plays at once.
TEST_F(MusicModeFirst, StoppedSelectsAndTheSameTrackAgainPlaysItsRow) {
  MusicTicks(61);  // the opening fade
  ClickAt(TrackPoint(1));
  EXPECT_EQ(Music().GetCurrentTrack(), 1);
  EXPECT_EQ(Music().GetTrackList().GetSelected(), 1);
  EXPECT_EQ(Music().GetPlayState(), Bgm::kStopped);
  EXPECT_EQ(PlayingName(), "");
  ClickAt(TrackPoint(0));
  EXPECT_EQ(PlayingName(), "");
  ClickAt(TrackPoint(0));
  EXPECT_EQ(Music().GetPlayState(), Bgm::kPlaying);
  EXPECT_EQ(Music().GetPlayerControls().GetSelected(), Bgm::kPlay);
  EXPECT_TRUE(Music().GetPlayerControls().GetItem(Bgm::kPause)->IsEnabled());
  const auto playing = Pieces();
  ASSERT_EQ(playing.size(), 1u);
  EXPECT_EQ(playing[0].name, "bgm\\t1.wav");
  EXPECT_TRUE(playing[0].loop);
  EXPECT_GE(playing[0].position, 250);
  EXPECT_LT(playing[0].position, 400);
  ClickAt(TrackPoint(1));
  EXPECT_EQ(PlayingName(), "bgm\\t2.wav");
  // No control plays a system sound, back included; a right click is nothing.
  Frame(10, 10, false, true);
  Frame(10, 10);
  EXPECT_FALSE(scene->IsFinished());
  ClickAt(kBack);
  EXPECT_TRUE(scene->IsFinished());
  EXPECT_FALSE(Playing(0));
  EXPECT_FALSE(Playing(1));
  EXPECT_EQ(PlayingName(), "bgm\\t2.wav");  // left as it plays
}

// The steps wrap round the 22 tracks and play only while playing or paused.
TEST_F(MusicModeFirst, StepsWrapAndPlayOnlyWhileThePlayerRuns) {
  ClickAt(kPrevious);
  EXPECT_EQ(Music().GetCurrentTrack(), 21);
  EXPECT_EQ(Music().GetTrackList().GetSelected(), 21);
  EXPECT_EQ(Music().GetPlayState(), Bgm::kStopped);
  ClickAt(kNext);
  EXPECT_EQ(Music().GetCurrentTrack(), 0);
  MusicTicks(61);
  EXPECT_EQ(PlayingName(), "");
  ClickAt(kPlay);
  EXPECT_EQ(PlayingName(), "bgm\\t1.wav");
  ClickAt(kNext);
  EXPECT_EQ(Music().GetCurrentTrack(), 1);
  EXPECT_EQ(PlayingName(), "bgm\\t2.wav");
  ClickAt(kPause);
  ClickAt(kPrevious);
  EXPECT_EQ(Music().GetCurrentTrack(), 0);
  EXPECT_EQ(Music().GetPlayState(), Bgm::kPlaying);
  EXPECT_EQ(PlayingName(), "bgm\\t1.wav");
}

// Stop pauses the stream and disables pause; play starts the track; pause stops the playing piece and
// resumes a paused one where it stood; pause while stopped plays.
TEST_F(MusicModeFirst, StopPlayAndPauseDriveThePlayer) {
  MusicTicks(61);
  EXPECT_FALSE(Music().GetPlayerControls().GetItem(Bgm::kPause)->IsEnabled());
  EXPECT_TRUE(Music().GetPlayerControls().GetItem(Bgm::kPause)->IsVisible());
  ClickAt(kPlay);
  EXPECT_EQ(Music().GetPlayState(), Bgm::kPlaying);
  EXPECT_TRUE(Music().GetPlayerControls().GetItem(Bgm::kPause)->IsEnabled());
  EXPECT_EQ(PlayingName(), "bgm\\t1.wav");
  ClickAt(kPause);
  EXPECT_EQ(Music().GetPlayState(), Bgm::kPaused);
  EXPECT_EQ(PlayingName(), "");
  ASSERT_EQ(app.GetBGMChannel().GetChannels().size(), 1u);  // stopped, not released
  ClickAt(kPause);
  EXPECT_EQ(Music().GetPlayState(), Bgm::kPlaying);
  EXPECT_EQ(Music().GetPlayerControls().GetSelected(), Bgm::kPlay);
  EXPECT_EQ(PlayingName(), "bgm\\t1.wav");
  ClickAt(kStop);
  EXPECT_EQ(Music().GetPlayState(), Bgm::kStopped);
  EXPECT_FALSE(Music().GetPlayerControls().GetItem(Bgm::kPause)->IsEnabled());
  EXPECT_EQ(PlayingName(), "");
  Music().GetPlayerControls().SetItemState(Bgm::kPause, true, true);
  ClickAt(kPause);
  EXPECT_EQ(Music().GetPlayState(), Bgm::kPlaying);
  EXPECT_EQ(PlayingName(), "bgm\\t1.wav");
}

// The play time of the player's position: minutes and seconds, white at (300, 397); while paused it
// is hidden 30 frames of every 60.
TEST_F(MusicModeFirst, PlayTimeAndItsBlinkWhilePaused) {
  const struct {
    int ms;
    const char* text;
  } times[] = {{0, "00:00"}, {999, "00:00"}, {83000, "01:23"}, {3599999, "59:59"}, {6000000, "100:00"}, {-5, "00:00"}};
  for (const auto& t : times) EXPECT_EQ(Bgm::FormatTime(t.ms), t.text) << t.ms;
  EXPECT_EQ(Music().GetFont()->GetWidth(), 10);
  EXPECT_EQ(Music().GetFont()->GetHeight(), 20);
  EXPECT_EQ(TimeGlyphs(), 5);  // "00:00" while stopped
  EXPECT_EQ(GlyphsIn(298, 390, 360, 420, 0xFFFFFFFFu), 5);
  ClickAt(TrackPoint(2));
  ClickAt(TrackPoint(2));
  MusicTicks(1);
  EXPECT_EQ(Bgm::FormatTime(app.GetBGMChannel().GetPosition()), "01:23");
  ClickAt(kPause);
  ASSERT_EQ(Music().GetPlayState(), Bgm::kPaused);
  const int paused = Music().GetFrameCounter();
  std::vector<int> shown;
  for (int f = 0; f < 120; ++f) {
    shown.push_back(TimeGlyphs());
    Frame(-50, -50);
  }
  for (int f = 0; f < 120; ++f) {
    const bool visible = (paused + f) % 60 >= 30;
    EXPECT_EQ(shown[size_t(f)], visible ? 5 : 0) << f;
  }
  EXPECT_EQ(Bgm::FormatTime(app.GetBGMChannel().GetPosition()), "01:23");
  ClickAt(kPause);  // resumed: shown every frame
  for (int f = 0; f < 40; ++f) {
    Frame(-50, -50);
    ASSERT_EQ(TimeGlyphs(), 5) << f;
  }
}

// A track whose row the music table lacks plays nothing, logged by the channel; the scene goes on.
TEST_F(MusicModeFirst, ATrackWithoutARowPlaysNothing) {
  MusicTicks(61);
  zeltest::CapturedLog log;
  ClickAt(TrackPoint(15));
  ClickAt(TrackPoint(15));
  EXPECT_EQ(Music().GetPlayState(), Bgm::kPlaying);
  EXPECT_EQ(PlayingName(), "");
  EXPECT_TRUE(log.HasPrefix("BGM の行 16 は曲テーブルにありません"));
  // The player counts as playing: another track plays with one click.
  ClickAt(TrackPoint(2));
  EXPECT_EQ(PlayingName(), "bgm\\t3.wav");
}

// --- story chart

class StoryChartFirst : public FirstEditionMenu {
 protected:
  void SetUp() override {
    FirstEditionMenu::SetUp();
    WritePicture(dir, "system/StoryChart/bg.bmp", 640, 480, 0xFF101010u);
    WritePicture(dir, "system/StoryChart/parts01.png", 640, 500, 0xFF808080u);
  }
  CSceneStoryChartFirstEditionImpl& Chart() { return ImplOf<CSceneStoryChartFirstEditionImpl>(); }
  // Node rows by control id.
  static const CSceneStoryChartImpl::NodeRow& Node(int id) {
    return CSceneStoryChartImpl::kNodes[id - CSceneStoryChartImpl::kFirstNodeId];
  }
  void ClickNode(int id) { ClickAt({Node(id).x, Node(id).y}); }
  CSceneStoryChartOutput Result() { return dynamic_cast<CSceneStoryChartOutput&>(*Output()); }
};

TEST_F(StoryChartFirst, CaptionsOfEveryNode) {
  struct Case {
    int id;
    const char* first;
    const char* second;
  };
  const Case cases[] = {
      {3, "タイトル０１０１２３４５６７８９０１２３", "ストーリー０１"},
      {4, "タイトル０２", "ストーリー０２"},
      {12, "タイトル１０", "ストーリー１０"},
      {30, "タイトル２８", "ストーリー２８"},
      {2, "", ""},
      {31, "", ""},
  };
  for (const Case& c : cases) {
    std::string first, second;
    CSceneStoryChartFirstEditionImpl::Captions(c.id, first, second);
    EXPECT_EQ(first, c.first) << c.id;
    EXPECT_EQ(second, c.second) << c.id;
  }
}

// Nodes follow the first chapter flag table; hovering shows the two caption lines in white with the
// 5x10 font at (45, 318) and (45, 380); leaving empties them; the cursor kind is left alone.
TEST_F(StoryChartFirst, NodesByTheFirstTableAndHoverCaptions) {
  app.GetSystemData().SetChapterFlag(0);   // node id 3
  app.GetSystemData().SetChapterFlag(1);   // node id 4
  app.GetSystemData().SetChapterFlag2(2);  // the other table: node id 5 stays hidden
  app.GetMouse().SetCursorKind(3);
  Start<CSceneStoryChartFirstEdition>();
  EXPECT_EQ(app.GetMouse().GetCursorKind(), 3);
  EXPECT_TRUE(Chart().GetNode(0).IsVisible());
  EXPECT_TRUE(Chart().GetNode(1).IsEnabled());
  EXPECT_FALSE(Chart().GetNode(2).IsVisible());
  EXPECT_FALSE(Chart().GetNode(2).IsEnabled());
  EXPECT_EQ(Chart().GetFont()->GetWidth(), 5);
  EXPECT_EQ(Chart().GetFont()->GetHeight(), 10);
  EXPECT_EQ(GlyphsIn(0, 300, 640, 420), 0);
  Frame(Node(3).x, Node(3).y);
  EXPECT_EQ(Chart().GetCaption(0), "タイトル０１０１２３４５６７８９０１２３");
  EXPECT_EQ(Chart().GetCaption(1), "ストーリー０１");
  EXPECT_EQ(GlyphsIn(45, 318, 640, 330, 0xFFFFFFFFu), 20);
  EXPECT_EQ(GlyphsIn(45, 380, 640, 392, 0xFFFFFFFFu), 7);
  Frame(10, 10);
  EXPECT_EQ(Chart().GetCaption(0), "");
  EXPECT_EQ(Chart().GetCaption(1), "");
  EXPECT_EQ(GlyphsIn(0, 300, 640, 420), 0);
  // The node's connector pieces read the first table too: node 0 draws its reached piece toward node 1.
  const auto chart = Draw();
  const Drawn* piece = At(chart, 74, 210);
  ASSERT_NE(piece, nullptr);
  EXPECT_TRUE(SameRect(piece->src, {460, 0, 520, 20}));
}

// Ids 3 to 23 open the confirmation (the chart disabled and still drawn under the dimmed box); no closes
// it; yes gives the node's chapter; ids 24 to 30 only sound; back gives {0, 0}; no right-click back.
TEST_F(StoryChartFirst, ConfirmationYesNoAndTheSoundingNodes) {
  for (int chapter : {1, 12, 17}) app.GetSystemData().SetChapterFlag(chapter);  // ids 4, 24 and 30
  Start<CSceneStoryChartFirstEdition>();
  EXPECT_FALSE(Chart().GetDialogButton(0).IsVisible());
  StopSounds();
  ClickNode(24);
  EXPECT_FALSE(Chart().IsAsking());
  EXPECT_TRUE(Playing(0));
  StopSounds();
  ClickNode(30);
  EXPECT_FALSE(Chart().IsAsking());
  EXPECT_TRUE(Playing(0));
  StopSounds();
  ClickNode(4);
  ASSERT_TRUE(Chart().IsAsking());
  EXPECT_EQ(Chart().GetChosen(), 4);
  EXPECT_TRUE(Playing(0));
  EXPECT_FALSE(Chart().GetNode(1).IsEnabled());
  EXPECT_TRUE(Chart().GetNode(1).IsVisible());
  EXPECT_FALSE(Chart().GetBack().IsEnabled());
  EXPECT_TRUE(Chart().GetBack().IsVisible());
  EXPECT_TRUE(Chart().GetDialogButton(0).IsEnabled());
  EXPECT_TRUE(Chart().GetDialogButton(1).IsVisible());
  const auto drawn = Draw();
  bool node = false, dim = false, box = false;
  for (const Drawn& d : drawn) {
    node |= d.texture && d.x == Node(4).x && d.y == Node(4).y;
    dim |= !d.texture && d.alpha == 128 && d.fill.right - d.fill.left >= 640.0f;
    box |= d.texture && d.x == 210 && d.y == 180 && SameRect(d.src, {200, 0, 424, 128});
    EXPECT_FALSE(node && !dim && box);  // the box comes after the dimming, the nodes before it
  }
  EXPECT_TRUE(node && dim && box);
  // The right button neither closes the question nor the scene.
  Frame(10, 10, false, true);
  Frame(10, 10);
  EXPECT_TRUE(Chart().IsAsking());
  StopSounds();
  ClickAt({335, 265});  // no
  EXPECT_FALSE(Chart().IsAsking());
  EXPECT_EQ(Chart().GetChosen(), -1);
  EXPECT_TRUE(Playing(0));
  EXPECT_TRUE(Chart().GetNode(1).IsEnabled());
  EXPECT_TRUE(Chart().GetBack().IsEnabled());
  EXPECT_FALSE(Chart().GetDialogButton(0).IsVisible());
  EXPECT_FALSE(Chart().GetNode(2).IsVisible());  // a chapter not read stays hidden
  ClickNode(30);
  ClickNode(4);
  ASSERT_TRUE(Chart().IsAsking());
  StopSounds();
  ClickAt({250, 265});  // yes
  EXPECT_TRUE(scene->IsFinished());
  EXPECT_TRUE(Playing(0));
  EXPECT_EQ(Result().entry, 1);
  EXPECT_EQ(Result().chosen, 1);

  Start<CSceneStoryChartFirstEdition>();
  Frame(10, 10, false, true);
  EXPECT_FALSE(scene->IsFinished());
  StopSounds();
  ClickAt({450, 410});  // back
  EXPECT_TRUE(scene->IsFinished());
  EXPECT_TRUE(Playing(1));
  EXPECT_EQ(Result().entry, 0);
  EXPECT_EQ(Result().chosen, 0);
}

// --- extra menu

// The first edition draws "system\ExtraBG.bmp", then the header and footer strips widened by
// 1.259765625, then the buttons; the second edition its own background and no strips.
TEST_F(FirstEditionMenu, ExtraMenuBackgroundAndStripsInBothEditions) {
  WritePicture(dir, "system/ExtraBG.bmp", 640, 480, 0xFF202020u);
  WritePicture(dir, "system/Extra/bg.bmp", 640, 480, 0xFF303030u);
  WritePicture(dir, "system/Extra/parts01.png", 512, 425, 0xFF808080u);
  for (EditionId id : {EditionId::First, EditionId::Second}) {
    ZelSDK::ScopedEdition scoped(id);
    const bool first = id == EditionId::First;
    Start<CSceneExtra>();
    const auto drawn = Draw();
    ASSERT_EQ(drawn.size(), first ? 9u : 7u);
    EXPECT_EQ(drawn[0].texture, Texture(first ? "system\\ExtraBG.bmp" : "system\\Extra\\bg.bmp"));
    if (!first) continue;
    const ZelSDK::Rect strips[2] = {{0, 0, 512, 64}, {0, 100, 512, 164}};
    for (int i = 0; i < 2; ++i) {
      const Drawn& strip = drawn[size_t(1 + i)];
      EXPECT_EQ(strip.texture, Texture("system\\Extra\\parts01.png"));
      EXPECT_EQ(strip.x, -2);
      EXPECT_EQ(strip.y, i == 0 ? 0 : 432);
      EXPECT_TRUE(SameRect(strip.src, strips[i]));
      EXPECT_EQ(strip.scale.x, 1.259765625f);
      EXPECT_EQ(strip.scale.y, 1.0f);
    }
    EXPECT_EQ(drawn[3].x, 225);  // the buttons after them
    EXPECT_EQ(drawn[3].y, 120);
  }
}

// --- character data

class CharaDataFirst : public FirstEditionMenu {
 protected:
  void SetUp() override {
    FirstEditionMenu::SetUp();
    WritePicture(dir, "system/CharaData/bg.bmp", 640, 480, 0xFF101010u);
    WritePicture(dir, "system/CharaData/parts01.png", 500, 500, 0xFF808080u);
    WritePicture(dir, "system/CharaData/parts02.png", 1000, 700, 0xFF8080C0u);
    for (const char* page : {"0301", "0401", "0402"})
      WritePicture(dir, std::string("system/CharaData/chara") + page + ".png", 640, 480, 0xFF204020u);
  }
  CSceneCharaDataImpl& List() { return ImplOf<CSceneCharaDataImpl>(); }
  CSceneCharaData2Impl& Pages() { return ImplOf<CSceneCharaData2Impl>(); }
};

// Each of the two pages enables and shows its rows, locked ones included (drawn locked, and a click
// opens them), and disables and hides the other page's; the list keeps 39 rows.
TEST_F(CharaDataFirst, ListPagesEnableAllTheirRows) {
  app.GetSystemData().SetCharaPageUnlocked(4, 0);
  Start<CSceneCharaData>(std::make_shared<CSceneCharaDataInput>(0));
  for (int c = 0; c < CSceneCharaDataImpl::kCharaCount; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(List().GetEntry(c).IsEnabled(), c < 20);
    EXPECT_EQ(List().GetEntry(c).IsVisible(), c < 20);
  }
  const auto listDrawn = Draw();
  const Drawn* locked = At(listDrawn, 33, 89 + 49 * 3);
  ASSERT_NE(locked, nullptr);
  EXPECT_TRUE(SameRect(locked->src, {0, 400, 42, 442}));
  ClickAt({480, 60});  // page 2
  EXPECT_EQ(List().GetTab(), 1);
  for (int c = 0; c < CSceneCharaDataImpl::kCharaCount; ++c) {
    EXPECT_EQ(List().GetEntry(c).IsEnabled(), c >= 20) << c;
    EXPECT_EQ(List().GetEntry(c).IsVisible(), c >= 20) << c;
  }
  ClickAt({330, 60});
  ClickAt({60, 89 + 49 * 3 + 10});  // character 3, locked
  EXPECT_TRUE(scene->IsFinished());
  EXPECT_EQ(dynamic_cast<CSceneCharaDataOutput&>(*Output()).page, 3);
}

// Pages by "system\CharaData\chara%02d%02d.png"; the arrows drawn with their top-left corner at their
// positions and hit around them, in the second edition about their centres.
TEST_F(CharaDataFirst, PagePicturesAndArrowsFromTheirCorner) {
  Start<CSceneCharaData2>(std::make_shared<CSceneCharaData2Input>(3));
  EXPECT_EQ(Draw()[0].texture, Texture("system\\CharaData\\chara0301.png"));
  for (EditionId id : {EditionId::First, EditionId::Second}) {
    ZelSDK::ScopedEdition scoped(id);
    const bool first = id == EditionId::First;
    SCOPED_TRACE(first ? "first edition" : "second edition");
    for (int page : {0, 1}) app.GetSystemData().SetCharaPageUnlocked(4, page);  // the edition's own layout
    Start<CSceneCharaData2>(std::make_shared<CSceneCharaData2Input>(4));
    const auto onFirst = Draw();
    const Drawn* next = At(onFirst, 565, 148);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(SameRect(next->src, {240, 200, 280, 240}));
    EXPECT_EQ(next->hot.x, first ? 0.0f : 20.0f);
    EXPECT_EQ(next->hot.y, first ? 0.0f : 20.0f);
    ClickAt({560, 143});
    EXPECT_EQ(Pages().GetPage(), 1);
    const auto onSecond = Draw();
    const Drawn* previous = At(onSecond, 505, 148);
    ASSERT_NE(previous, nullptr);
    EXPECT_EQ(previous->hot.x, first ? 0.0f : 20.0f);
    if (first) {
      EXPECT_EQ(Draw()[0].texture, Texture("system\\CharaData\\chara0402.png"));
    }
    ClickAt({520, 160});  // beside the arrow's picture: outside its hit area
    EXPECT_EQ(Pages().GetPage(), 1);
  }
}

}  // namespace
