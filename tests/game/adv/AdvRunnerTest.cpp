// The line runner: read marks, the skip flag, the page look-ahead, the auto timer, the commands of the
// control flow, and the stop of a script that never waits.
#include <gtest/gtest.h>

#include "AdvSceneFixture.h"
#include "Auxiliary/ZelEdition.h"
#include "support/CapturedLog.h"

using namespace ZelGame;
using zeltest::AdvSceneTest;
using ZelSDK::EditionId;
using ZelSDK::ScopedEdition;

namespace {

using Runner = AdvSceneTest;

TEST_F(Runner, MarksEveryTokenItTakesAsRead) {
  Start("A<LW>B<PW>C");
  EXPECT_EQ(scene->m_mode, CSceneAdvImpl::kModeText);
  EXPECT_EQ(scene->m_tokenCounter, 1);
  ASSERT_TRUE(RunUntilMode(CSceneAdvImpl::kModeLineWait));
  EXPECT_TRUE(Data().IsLineRead(kScript, 0));
  EXPECT_TRUE(Data().IsLineRead(kScript, 1));
  EXPECT_FALSE(Data().IsLineRead(kScript, 2));
  EXPECT_EQ(PageText(), "A");
  Click();  // the page is kept after a line wait
  EXPECT_EQ(scene->m_mode, CSceneAdvImpl::kModeText);
  EXPECT_EQ(PageText(), "AB");
  EXPECT_TRUE(Data().IsLineRead(kScript, 2));
}

TEST_F(Runner, TheSkipFlagFollowsTheOptionsControlSkipModeAndTheNextTokensReadMark) {
  struct Case {
    const char* name;
    bool skipUnread, skipReadText, control, skipMode, nextRead;
    int skip, skipModeAfter;
  };
  const Case cases[] = {
      {"skip-unread with Ctrl", true, false, true, false, false, 1, 0},
      {"skip-unread in skip mode", true, false, false, true, false, 1, 1},
      {"skip-unread alone ends skip mode", true, false, false, false, true, 0, 0},
      {"read-text skip on a read token", false, true, false, false, true, 1, 0},
      {"read-text skip on an unread token", false, true, false, false, false, 0, 0},
      {"Ctrl on a read token", false, false, true, false, true, 1, 0},
      {"Ctrl on an unread token", false, false, true, false, false, 0, 0},
      {"skip mode stops before an unread token", false, false, false, true, false, 0, 1},
      {"skip mode goes on over a read token", false, false, false, true, true, 1, 1},
      {"nothing", false, false, false, false, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Data().SetDefaults();
    Data().SetSkipUnread(c.skipUnread);
    Data().SetSkipReadText(c.skipReadText);
    // The message token is token 1; the flag is decided by token 2's mark.
    if (c.nextRead) Data().SetLineRead(kScript, 2);
    Hold(kControl, c.control);
    Frame(false);
    Start("<Calc 1 1>Text<PW>", kScript, 0, c.skipMode);
    EXPECT_EQ(scene->m_skip, c.skip);
    EXPECT_EQ(scene->m_skipMode, c.skipModeAfter);
    Hold(kControl, false);
  }
}

TEST_F(Runner, APageIsMeasuredOnceFromAllItsMessageTokens) {
  Start("<Name ソ>Hello<Calc 1 1>World<Name x><PW>Next<PW>");
  // The last name of the look-ahead ("x", 1 byte) and both texts (10 bytes): 11 x 12 pixels about x = 320.
  EXPECT_EQ(scene->TextWindow().GetOriginX(), 320 - 11 * 12 / 2);
  EXPECT_EQ(scene->TextWindow().GetOriginY(), 430 - 24 / 2);
  EXPECT_EQ(PageText(), "Hello");
  ASSERT_TRUE(RunUntilMode(CSceneAdvImpl::kModePageWait));
  EXPECT_EQ(PageText(), "HelloWorld");
  // Appending did not measure again.
  EXPECT_EQ(scene->TextWindow().GetOriginX(), 320 - 11 * 12 / 2);
  EXPECT_EQ(scene->TextWindow().GetName(), "x");
  Click();
  EXPECT_EQ(PageText(), "Next");
  EXPECT_EQ(scene->TextWindow().GetOriginX(), 320 - 5 * 12 / 2);  // the name "x" stays
}

TEST_F(Runner, TheLookAheadEndsAtNWOnlyInTheSecondEdition) {
  for (EditionId id : {EditionId::Second, EditionId::First}) {
    ScopedEdition edition(id);
    Start("AB<NW>CDEF<PW>");
    const int bytes = id == EditionId::Second ? 2 : 6;
    EXPECT_EQ(scene->TextWindow().GetOriginX(), 320 - bytes * 12 / 2);
  }
}

TEST_F(Runner, TheAutoTimerCountsTheCharactersOfTheToken) {
  Data().SetTextSpeed(4);
  Data().SetAutoSpeed(20);
  Start("ソソab<PW>", kScript, 1);
  EXPECT_EQ(scene->m_autoTimer, 4 * 4 + 20 + 30);
  Start("ソソab<PW>", kScript, 0);
  EXPECT_EQ(scene->m_autoTimer, -1);
  // "<Text>": a multi-speaker page from its whole groups, the timer from its longest text.
  Start("<Text A ソソソ 0 v BB xy 0 v C>", kScript, 1);
  EXPECT_EQ(scene->m_mode, CSceneAdvImpl::kModeText);
  EXPECT_TRUE(scene->TextWindow().IsMultiMode());
  EXPECT_EQ(scene->TextWindow().GetBacklogNames(), (std::vector<std::string>{"A", "BB"}));
  EXPECT_EQ(scene->m_autoTimer, 3 * 4 + 20 + 30);
  EXPECT_EQ(scene->TextWindow().GetMultiReveal().end, 6);
  EXPECT_EQ(scene->TextWindow().GetMultiReveal().duration, 6 * 4);
}

TEST_F(Runner, AScriptOfCommandsThatDoNotStopEndsOnItsFirstFrame) {
  Start("<Calc 1 2><Name x><NW><VoiceLoad><VoicePlay><EndIf><Label a><Unknown 1><Calc>");
  EXPECT_FALSE(Finished());
  EXPECT_EQ(scene->Flags().GetNumber(1), 2);
  Frame();
  EXPECT_TRUE(Finished());
  // A missing script counts as ended.
  Start("", kScript);
  dir.Write("script/script202.txt", "");
  std::filesystem::remove(dir.path() / "script/script202.txt");
  Start("A", 203);
  std::filesystem::remove(dir.path() / "script/script203.txt");
  owner = std::make_unique<ZelSDK::IScene>();
  scene = std::make_unique<CSceneAdvImpl>();
  zeltest::CapturedLog log;
  scene->Init(app.get(), owner.get(), std::make_shared<CSceneAdvInput>(203));
  EXPECT_TRUE(log.HasPrefix("スクリプトが開けません"));
  Frame();
  EXPECT_TRUE(Finished());
}

TEST_F(Runner, AScriptThatLoopsWithoutWaitingStopsEveryHundredThousandTokens) {
  zeltest::CapturedLog log;
  Start("<Label a><Calc 1 [1]+1><Jump a>");
  // After the first pass two tokens a round (the jump's search reads the label itself).
  const int first = scene->Flags().GetNumber(1);
  EXPECT_EQ(first, CSceneAdvImpl::kTokensPerCall / 2);
  EXPECT_TRUE(scene->m_runnerPaused);
  Frame();  // goes on in place of the mode's step
  EXPECT_EQ(scene->Flags().GetNumber(1), first + CSceneAdvImpl::kTokensPerCall / 2);
  EXPECT_FALSE(Finished());
  int stops = 0;
  for (const auto& line : log.lines) stops += line.message.find("トークンを実行しました") != std::string::npos;
  EXPECT_EQ(stops, 1);
  // The window stays responsive: Space still hides it.
  Press(kSpace);
  EXPECT_EQ(scene->m_mode, CSceneAdvImpl::kModeHidden);
}

TEST_F(Runner, IfSkipsItsBlockWithTheBlocksInsideItWithoutReadMarks) {
  Start("<Calc 5 0><If [5]>A<if 1>B<ENDIF>C<EndIf>D<PW>");
  EXPECT_EQ(PageText(), "D");
  EXPECT_EQ(scene->m_tokenCounter, 9);
  EXPECT_TRUE(Data().IsLineRead(kScript, 1));
  for (int token = 2; token <= 7; ++token) EXPECT_FALSE(Data().IsLineRead(kScript, token)) << token;
  EXPECT_TRUE(Data().IsLineRead(kScript, 8));
  Start("<If 2>A<EndIf>B<PW>", 202);
  EXPECT_EQ(PageText(), "A");
  // A block that reaches the end of the script: reading stops, the next call finds the end.
  Start("<If 0>A<If 1>", 203);
  EXPECT_FALSE(Finished());
  Frame();
  EXPECT_TRUE(Finished());
}

TEST_F(Runner, JumpSearchesOnThenFromTheStartWithTheTokenCounterRestarting) {
  Start("<Calc 1 0><Label top><Calc 1 [1]+1><If [1]<2><Jump top><EndIf>End<PW>");
  EXPECT_EQ(scene->Flags().GetNumber(1), 2);
  EXPECT_EQ(PageText(), "End");
  EXPECT_EQ(scene->m_tokenCounter, 7);  // "End" is token 6 again
  EXPECT_TRUE(Data().IsLineRead(kScript, 6));
  // Forwards: the first matching label after the jump; labels match exactly.
  Start("<Jump b>A<Label B>B<PW><Label b>C<PW>", 202);
  EXPECT_EQ(PageText(), "C");
  EXPECT_EQ(scene->m_tokenCounter, 7);
}

TEST_F(Runner, AMissingLabelIsLoggedAndReadingGoesOnAfterTheJump) {
  zeltest::CapturedLog log;
  Start("<Jump nowhere>A<PW>");
  EXPECT_TRUE(log.HasPrefix("ラベルが見つかりません nowhere"));
  EXPECT_EQ(PageText(), "A");
  EXPECT_EQ(scene->m_tokenCounter, 2);
  zeltest::CapturedLog none;
  Start("<Jump DEBUG_end>B<PW><Label DEBUG_end>C", 202);
  EXPECT_EQ(PageText(), "B");
  EXPECT_FALSE(none.HasPrefix("ラベルが見つかりません"));
}

TEST_F(Runner, WaitWaitsItsFramesUnlessItIsZeroOrEffectsAreSkipped) {
  Start("<Wait 0>A<PW>");
  EXPECT_EQ(scene->m_mode, CSceneAdvImpl::kModeText);
  Start("<Wait 3>A<PW>", 202);
  EXPECT_EQ(scene->m_mode, CSceneAdvImpl::kModeWait);
  Frames(2);
  EXPECT_EQ(scene->m_mode, CSceneAdvImpl::kModeWait);
  Click();  // a click does not end the wait
  EXPECT_EQ(PageText(), "A");
  EXPECT_EQ(scene->m_mode, CSceneAdvImpl::kModeText);
  Data().SetEffectsEnabled(false);
  Start("<Wait 30>B<PW>", 203);
  EXPECT_EQ(PageText(), "B");
}

TEST_F(Runner, ExitMemoryFlagAndEndingMode) {
  zeltest::CapturedLog log;
  Start("<MemoryFlag 3><MemoryFlag 32><EndingMode ON>A<PW><EndingMode off><Exit>B");
  EXPECT_TRUE(Data().IsMemoryUnlocked(3));
  EXPECT_TRUE(log.HasPrefix("回想番号が範囲外です 32"));
  EXPECT_EQ(scene->m_endingMode, 1);
  ASSERT_TRUE(RunUntilMode(CSceneAdvImpl::kModePageWait));
  Click();
  EXPECT_EQ(scene->m_endingMode, 0);
  EXPECT_TRUE(Finished());
  EXPECT_TRUE(scene->TextWindow().IsEmpty());
}

TEST_F(Runner, CommandsWithTooFewArgumentsDoNothing) {
  Start("<Calc 1><Calc 2 7><TEXTWINDOW><TEXTWINDOW 5><TEXTSPEED -1><Font 8 16>A<PW>");
  EXPECT_EQ(scene->Flags().Get(1).GetKind(), ZelSDK::CDataValue::kString);
  EXPECT_EQ(scene->Flags().GetNumber(2), 7);
  EXPECT_EQ(scene->TextWindow().GetFrameType(), 1);
  EXPECT_EQ(scene->TextWindow().GetSpeed(), Data().GetTextSpeed());
  EXPECT_EQ(scene->TextWindow().CharWidth(), 8);
  // A flag outside the table is logged and left alone.
  zeltest::CapturedLog log;
  Start("<Calc 500 1><Calc -1 1>A", 202);
  EXPECT_TRUE(log.HasPrefix("フラグ番号が範囲外です 500"));
}

}  // namespace
