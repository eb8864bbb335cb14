/*
 * Starts the title and extra menus on plain pictures, feeds them mouse and key frames, and checks
 * what they draw, which choice they hand back and what they do to sound, music and cursor. A click
 * that is answered finishes the scene, so the loops start a new one for every choice. Sounds are
 * stopped before a click so that Playing() reports what that click set off, and music requests
 * show in Music() once MusicTicks() has stepped them.
 */
#include <gtest/gtest.h>

#include "Auxiliary/ZelEdition.h"
#include "game/scene/menu/MenuSceneSupport.h"
#include "scene/menu/ZelSceneExtra.h"
#include "scene/menu/ZelSceneMenuRecords.h"
#include "scene/menu/ZelSceneTittle.h"
#include "support/CapturedLog.h"

using namespace ZelGame;
using namespace menutest;
using ZelSDK::EditionId;

namespace {

class TitleScene : public MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    WritePicture(dir, "system/title/bg.bmp", 640, 480, 0xFF102040u);
    WritePicture(dir, "system/title/parts01.png", 390, 185, 0xFFC08020u);
    WritePicture(dir, "system/Extra/bg.bmp", 640, 480, 0xFF204010u);
    WritePicture(dir, "system/Extra/parts01.png", 390, 425, 0xFF2080C0u);
  }
  // The cast to a reference throws std::bad_cast when the scene handed back another output type,
  // so a wrong type fails the test instead of giving a meaningless number.
  int Choice() { return dynamic_cast<CSceneTittleOutput&>(*Output()).choice; }
  int ExtraChoice() { return dynamic_cast<CSceneExtraOutput&>(*Output()).choice; }
  // The background first, then one piece per visible button in row order.
  template <size_t N>
  void ExpectButtonsDrawn(const char* background, const char* parts, const MenuButtonRow (&rows)[N], int hidden,
                          int hovered) {
    const auto drawn = Draw();
    // One picture for the background plus one per row, less the hidden row; a negative hidden, as
    // the extra menu passes, subtracts nothing. The assertion also guards the drawn[at++] reads
    // below.
    ASSERT_EQ(drawn.size(), 1 + N - (hidden >= 0 ? 1 : 0));
    EXPECT_EQ(drawn[0].texture, Texture(background));
    EXPECT_TRUE(SameRect(drawn[0].src, {0, 0, 640, 480}));
    EXPECT_EQ(drawn[0].alpha, 255);
    size_t at = 1;
    for (const MenuButtonRow& row : rows) {
      // The hidden row is skipped without advancing at, so the rows after it still meet their own
      // pictures.
      if (row.id == hidden) continue;
      SCOPED_TRACE(row.id);
      const Drawn& d = drawn[at++];
      EXPECT_EQ(d.texture, Texture(parts));
      EXPECT_EQ(d.x, row.x);
      EXPECT_EQ(d.y, row.y);
      const ZelSDK::Rect look = row.id == hovered
                                    ? ZelSDK::Rect{row.hoverLeft, row.hoverTop, row.hoverRight, row.hoverBottom}
                                    : ZelSDK::Rect{row.normalLeft, row.normalTop, row.normalRight, row.normalBottom};
      EXPECT_TRUE(SameRect(d.src, look));
    }
  }
  // The title music's request: row 9 faded in over 60 frames from its loop point on.
  void ExpectTitleMusicFadingIn() {
    EXPECT_EQ(app.GetBGMChannel().GetCurrentIndex(), 9);
    // The first tick takes up the request and the next 30 are fade steps, so 30 of 60 gives 0.50.
    // The 30 ticks at the end complete the fade.
    MusicTicks(31);
    ASSERT_EQ(Music(), std::vector<std::string>{"bgm\\title.wav 0.50"});
    EXPECT_TRUE(app.GetBGMChannel().GetChannels()[0].loop);
    MusicTicks(30);
  }
};

}  // namespace

TEST_F(TitleScene, FourVisibleButtonsAtTheirRowsTheHiddenOneNeverAnswers) {
  Start<CSceneTittle>();
  CSceneTittleImpl& title = ImplOf<CSceneTittleImpl>();
  EXPECT_FALSE(title.GetButton(3).IsEnabled());
  EXPECT_FALSE(title.GetButton(3).IsVisible());
  ExpectButtonsDrawn("system\\title\\bg.bmp", "system\\title\\parts01.png", CSceneTittleImpl::kRows, 3, -1);
  Frame(230, 320);  // over the load button
  ExpectButtonsDrawn("system\\title\\bg.bmp", "system\\title\\parts01.png", CSceneTittleImpl::kRows, 3, 1);
  // The extra menu's place: no hover, no click, no sound.
  StopSounds();
  Click(230, 390);
  Frame(230, 390);
  EXPECT_FALSE(scene->IsFinished());
  EXPECT_FALSE(Playing(0));
  // No back action either.
  Hold(27, true);
  Frame(10, 10, false, true);
  Hold(27, false);
  Frame(10, 10);
  EXPECT_FALSE(scene->IsFinished());
  EXPECT_FALSE(Playing(1));
  ExpectTitleMusicFadingIn();
}

TEST_F(TitleScene, EachButtonGivesItsChoiceWithTheDecideSoundAndANewGameFadesTheMusicOut) {
  for (int id : {0, 1, 2, 4}) {
    SCOPED_TRACE(id);
    Start<CSceneTittle>();
    // One tick for the request and 60 fade steps bring the music to 1.00 before the click, so the
    // fade-out below starts from full volume.
    MusicTicks(61);
    StopSounds();
    const MenuButtonRow& row = CSceneTittleImpl::kRows[id];
    Click(row.x + 100, row.y + 10);
    EXPECT_TRUE(scene->IsFinished());
    EXPECT_EQ(Choice(), id);
    EXPECT_TRUE(Playing(0));
    EXPECT_FALSE(Playing(1));
    if (id == 0) {
      // The current row is given up at once, while the piece itself still has its fade to run.
      EXPECT_EQ(app.GetBGMChannel().GetCurrentIndex(), -1);
      MusicTicks(31);
      EXPECT_EQ(Music(), std::vector<std::string>{"bgm\\title.wav out 0.50"});
      // This makes 62 ticks in all: one for the request, 60 fade steps down to silence and one
      // that removes the finished piece.
      MusicTicks(31);
      EXPECT_TRUE(Music().empty());
    } else {
      EXPECT_EQ(app.GetBGMChannel().GetCurrentIndex(), 9);
      MusicTicks(1);
      EXPECT_EQ(Music(), std::vector<std::string>{"bgm\\title.wav 1.00"});
    }
  }
}

TEST_F(TitleScene, TheCursorIsKindZeroOnAnEmptiedStackOrPushedAndPoppedInTheFirstEdition) {
  for (EditionId edition : {EditionId::Second, EditionId::First}) {
    SCOPED_TRACE(static_cast<int>(edition));
    ZelSDK::ScopedEdition scoped(edition);
    ZelSDK::CMouseCursor& cursor = app.GetMouse();
    cursor.ClearCursorStack();
    cursor.SetCursorKind(2);
    // Kind 3 is now shown with 2 beneath it on the stack, so the two editions can be told apart by
    // what a later pop brings back.
    cursor.PushCursorKind(3);
    Start<CSceneTittle>();
    EXPECT_EQ(cursor.GetCursorKind(), 0);
    Click(300, 285);
    Output();
    cursor.PopCursorKind();
    // Second edition: the stack was emptied, nothing to return to. First: back to 3, then to 2.
    EXPECT_EQ(cursor.GetCursorKind(), edition == EditionId::Second ? 0 : 2);
  }
}

TEST_F(TitleScene, TheExtraMenuGivesSixChoicesAndARightClickAnywhereIsItsBackButton) {
  Start<CSceneExtra>();
  EXPECT_EQ(app.GetMouse().GetCursorKind(), 0);
  ExpectButtonsDrawn("system\\Extra\\bg.bmp", "system\\Extra\\parts01.png", CSceneExtraImpl::kRows, -1, -1);
  ExpectTitleMusicFadingIn();
  for (int id = 0; id < 6; ++id) {
    SCOPED_TRACE(id);
    Start<CSceneExtra>();
    StopSounds();
    const MenuButtonRow& row = CSceneExtraImpl::kRows[id];
    Click(row.x + 5, row.y + 20);
    EXPECT_TRUE(scene->IsFinished());
    EXPECT_EQ(ExtraChoice(), id);
    EXPECT_EQ(Playing(0), id != 5);
    EXPECT_EQ(Playing(1), id == 5);
  }
  // Escape does nothing; a right click anywhere, even over a button being clicked, is the back button.
  Start<CSceneExtra>();
  StopSounds();
  Hold(27, true);
  Frame(230, 125);
  Hold(27, false);
  // The left button goes down over button 0 and the menu waits. The next frame releases it with
  // the right button down, which would complete choice 0, but the back action wins and gives 5.
  Frame(230, 125, true);
  EXPECT_FALSE(scene->IsFinished());
  Frame(230, 125, false, true);
  EXPECT_TRUE(scene->IsFinished());
  EXPECT_EQ(ExtraChoice(), 5);
  EXPECT_TRUE(Playing(1));
  EXPECT_FALSE(Playing(0));
}

TEST_F(TitleScene, WithoutItsPicturesAMenuDrawsNothingAndItsButtonsStillAnswerByTheirRectangles) {
  std::filesystem::remove_all(dir.path() / "system");
  zeltest::CapturedLog log;
  Start<CSceneTittle>();
  EXPECT_TRUE(log.HasPrefix("system\\title\\bg.bmp"));
  EXPECT_TRUE(Draw().empty());
  // The quit button's normal look is 190 wide: its right edge answers, one pixel further does not.
  Click(225 + 190, 425);
  EXPECT_FALSE(scene->IsFinished());
  // The button spans x from 225 up to but not including 225 + 190 = 415, so 414 is its last
  // column.
  Click(225 + 189, 425);
  EXPECT_TRUE(scene->IsFinished());
  EXPECT_EQ(Choice(), 4);

  Start<CSceneExtra>();
  EXPECT_TRUE(Draw().empty());
  Click(230, 125);
  EXPECT_TRUE(scene->IsFinished());
  EXPECT_EQ(ExtraChoice(), 0);
}
