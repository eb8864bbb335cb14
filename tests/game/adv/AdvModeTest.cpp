// The adventure scene's wait states driven by keys and clicks: text, wait, line and page waits, the
// hidden window; the end of skipping, CanSkipLine, auto mode, and the output with the story flags.
#include <gtest/gtest.h>

#include "AdvSceneFixture.h"
#include "Auxiliary/ZelEdition.h"

using namespace ZelGame;
using zeltest::AdvSceneTest;
using ZelSDK::EditionId;
using ZelSDK::ScopedEdition;

namespace {

using Modes = AdvSceneTest;

TEST_F(Modes, TextRevealsAndAClickOrEnterShowsTheWholePageAndGoesOn) {
  Data().SetTextSpeed(3);
  for (int how = 0; how < 2; ++how) {
    Start("abcdef<LW>g<PW>", kScript, 1);
    Frames(2);
    EXPECT_FALSE(scene->TextWindow().IsDone());
    if (how == 0) Click();
    else Press(kEnter);
    // The whole page is shown at once and the runner goes on to the line wait in the same frame.
    EXPECT_EQ(scene->m_mode, CSceneAdvImpl::kModeLineWait);
    EXPECT_EQ(scene->TextWindow().GetCurrentRun(), 1);
    EXPECT_EQ(scene->m_auto, 0);  // a click turns auto mode off
  }
  // Without input the page is revealed by itself, then the runner goes on.
  Start("abc<LW>", 202);
  ASSERT_TRUE(RunUntilMode(CSceneAdvImpl::kModeLineWait, 30));
}

TEST_F(Modes, LineAndPageWaitsGoOnWithAClickThePageWaitEmptiesTheWindow) {
  Data().SetTextSpeed(0);
  Start("A<LW>B<PW>C<PW>");
  ASSERT_TRUE(RunUntilMode(CSceneAdvImpl::kModeLineWait, 10));
  Frames(5);  // waits for the player
  EXPECT_EQ(scene->m_mode, CSceneAdvImpl::kModeLineWait);
  Press(kEnter);
  ASSERT_TRUE(RunUntilMode(CSceneAdvImpl::kModePageWait, 10));
  EXPECT_EQ(PageText(), "AB");
  Click();
  EXPECT_EQ(PageText(), "C");
  ASSERT_TRUE(RunUntilMode(CSceneAdvImpl::kModePageWait, 10));
  // A right click is no advance.
  Click(true);
  EXPECT_EQ(PageText(), "C");
  Click();
  EXPECT_TRUE(Finished());
}

TEST_F(Modes, SpaceHidesTheWindowAndAClickOrAKeyBringsItBack) {
  Data().SetTextSpeed(0);
  Start("A<PW>B<PW>");
  ASSERT_TRUE(RunUntilMode(CSceneAdvImpl::kModePageWait, 10));
  for (int how = 0; how < 4; ++how) {
    Press(kSpace);
    EXPECT_EQ(scene->m_mode, CSceneAdvImpl::kModeHidden);
    EXPECT_EQ(scene->m_previousMode, CSceneAdvImpl::kModePageWait);
    Frames(3);
    EXPECT_EQ(scene->m_mode, CSceneAdvImpl::kModeHidden);
    if (how == 0) Click();
    else if (how == 1) Click(true);
    else Press(how == 2 ? kEnter : kSpace);
    EXPECT_EQ(scene->m_mode, CSceneAdvImpl::kModePageWait);
    EXPECT_EQ(PageText(), "A");  // the click that shows the window does not advance
  }
  // Space in a wait (mode 1) does nothing.
  Start("<Wait 5>A", 202);
  Press(kSpace);
  EXPECT_EQ(scene->m_mode, CSceneAdvImpl::kModeWait);
}

TEST_F(Modes, SkipEndsWithAClickOrWhenCtrlIsLetGoAndNothingElseHappensThatFrame) {
  Data().SetTextSpeed(0);
  Data().SetSkipUnread(true);
  Hold(kControl, true);
  Frame(false);
  Start("A<PW>B<PW>C<PW>D<PW>");
  EXPECT_EQ(scene->m_skip, 1);
  Frame();  // skipping: the page goes by in one frame per wait
  EXPECT_EQ(scene->m_skip, 1);
  const std::string before = PageText();
  Hold(kControl, false);
  Frame();
  EXPECT_EQ(scene->m_skip, 0);
  EXPECT_EQ(scene->m_skipMode, 0);
  EXPECT_EQ(PageText(), before);
  // In skip mode a click ends it.
  Start("A<PW>B<PW>C<PW>", 202, 0, 1);
  EXPECT_EQ(scene->m_skip, 1);
  Click();
  EXPECT_EQ(scene->m_skip, 0);
  EXPECT_EQ(scene->m_skipMode, 0);
}

TEST_F(Modes, CanSkipLineNeedsSkipModeOrCtrlAndAReadTokenOrTheSkipUnreadOption) {
  Data().SetTextSpeed(5);
  Start("AAAA<PW>B<PW>");
  EXPECT_FALSE(scene->CanSkipLine());
  scene->m_skipMode = 1;
  EXPECT_FALSE(scene->CanSkipLine());  // token 1 was never read
  Data().SetLineRead(kScript, 1);
  EXPECT_TRUE(scene->CanSkipLine());
  scene->m_skipMode = 0;
  Hold(kControl, true);
  Frame(false);
  EXPECT_TRUE(scene->CanSkipLine());
  Hold(kControl, false);
  Frame(false);
  Data().SetSkipUnread(true);
  scene->m_skipMode = 1;
  Start("AAAA<PW>B<PW>", 202, 0, 0);
  scene->m_skipMode = 1;
  EXPECT_TRUE(scene->CanSkipLine());
  // Held over a read page, the text is shown whole and the page wait goes by in the next frame.
  Frame();
  EXPECT_EQ(scene->m_mode, CSceneAdvImpl::kModePageWait);
  Frame();
  EXPECT_EQ(PageText(), "B");
}

TEST_F(Modes, AutoModeGoesOnWhenItsTimerRunsOutAndRTogglesIt) {
  Data().SetTextSpeed(0);
  Data().SetAutoSpeed(0);
  Start("ab<PW>c<PW>", kScript, 1);
  EXPECT_EQ(scene->m_autoTimer, 30);
  ASSERT_TRUE(RunUntilMode(CSceneAdvImpl::kModePageWait, 5));
  int frames = 0;
  while (PageText() == "ab" && frames < 100) {
    Frame();
    ++frames;
  }
  EXPECT_EQ(PageText(), "c");
  EXPECT_GE(frames, 28);
  EXPECT_LE(frames, 31);
  // R: off with banner 4, on with banner 3 and a timer of 60.
  Press('R');
  EXPECT_EQ(scene->m_auto, 0);
  EXPECT_EQ(app->GetNoticeBanner().GetType(), 4);
  Press('R');
  EXPECT_EQ(scene->m_auto, 1);
  EXPECT_EQ(app->GetNoticeBanner().GetType(), 3);
  EXPECT_EQ(scene->m_autoTimer, 59);  // set to 60, then the page wait counted this frame
  // In ending mode R does nothing.
  scene->m_endingMode = 1;
  Press('R');
  EXPECT_EQ(scene->m_auto, 1);
  {
    ScopedEdition first(EditionId::First);
    scene->m_endingMode = 0;
    app->GetNoticeBanner().Show(0);
    Press('R');
    EXPECT_EQ(scene->m_auto, 0);
    EXPECT_EQ(app->GetNoticeBanner().GetType(), 0);
  }
}

TEST_F(Modes, TheOutputCarriesTheBytesAndTheStoryFlagsGoBack) {
  for (EditionId id : {EditionId::Second, EditionId::First}) {
    ScopedEdition edition(id);
    const int count = id == EditionId::Second ? 210 : 200;
    app->GetStoryProgress().Clear();
    app->GetStoryProgress().SetFlag(5, 42);
    Start("<Calc 100 [105]+1><Calc 299 7><Calc 309 9><Calc 310 3>A<PW>", kScript, 1, 0);
    EXPECT_EQ(scene->Flags().GetNumber(105), 42);
    EXPECT_EQ(scene->Flags().GetNumber(3), 1);
    EXPECT_EQ(scene->Flags().GetNumber(4), 0);
    std::shared_ptr<CSceneOutputBase> output;
    scene->MakeOutput(output);
    auto out = std::dynamic_pointer_cast<CSceneAdvOutput>(output);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->type, 0);
    EXPECT_EQ(out->autoMode, 1);
    EXPECT_EQ(out->replay, 0);
    EXPECT_EQ(app->GetStoryProgress().GetFlagCount(), count);
    EXPECT_EQ(app->GetStoryProgress().GetFlag(0), 43);
    EXPECT_EQ(app->GetStoryProgress().GetFlag(199), 7);
    EXPECT_EQ(app->GetStoryProgress().GetFlag(209), id == EditionId::Second ? 9 : 0);
  }
}

TEST_F(Modes, ChapterFlagsSetFlagsAtTheStartInTheSecondEditionOnly) {
  Data().SetChapterFlag(17);
  Data().SetChapterFlag(22);
  Start("A<PW>");
  EXPECT_EQ(scene->Flags().GetNumber(155), 1);
  EXPECT_EQ(scene->Flags().GetNumber(158), 0);  // the story flag copied in
  EXPECT_EQ(scene->Flags().GetNumber(159), 1);
  ScopedEdition first(EditionId::First);
  Start("A<PW>", 202);
  EXPECT_EQ(scene->Flags().GetNumber(155), 0);
  EXPECT_EQ(scene->Flags().GetNumber(159), 0);
}

}  // namespace
