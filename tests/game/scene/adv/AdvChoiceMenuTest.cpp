// The choice menu on its own and as the scene's choice mode.
#include <gtest/gtest.h>

#include "Auxiliary/ZelDataFileParser.h"
#include "Auxiliary/ZelEdition.h"
#include "game/scene/adv/AdvSceneSupport.h"
#include "scene/adv/ZelSelectMenu.h"
#include "scene/adv/ZelSelectMenuButton.h"
#include "support/CapturedLog.h"

using namespace ZelGame;
using advtest::AdvSceneTest;

namespace {

// Builds menus of up to five choices, directly or through script commands, and drives them with
// keys, clicks and pointer frames. Ending a menu in a script puts the scene in its choice mode and
// holds the commands after it. Choosing an item stores its id in flag 2, closes the menu and lets
// those commands run, so the tests read flags 2 and 10 to see what was chosen. The last test
// passes a menu through its save section into a second menu object.
constexpr int kDown = 40, kUp = 38, kReturn = 13;

const ZelSDK::Color kWhite{255, 255, 255, 255};
// The components stand in the order blue, green, red, alpha, so the 255 in third place makes this
// red, and cyan has 255 in the first two.
const ZelSDK::Color kRed{0, 0, 255, 255};
const ZelSDK::Color kCyan{255, 255, 0, 255};

class AdvChoiceMenuTest : public AdvSceneTest {
 protected:
  CSelectMenu& Menu() { return scene->SelectMenu(); }
  int Selected() { return Menu().GetSelection(); }
  // The middle one of three locked, as a script builds it.
  static constexpr const char* kThree =
      "<MenuStart><MenuAdd 20 go><MenuAdd><MenuAdd 150 stay><MenuEnd>"
      "<If [2]==150><Calc 10 1><EndIf><If [2]==20><Calc 10 2><EndIf><LW>";
};

TEST_F(AdvChoiceMenuTest, ButtonsStandOnTheRowOfTheirCount) {
  // Rows are 60 apart and centred on y 240: item i of n stands at 240 - 30 * (n - 1) + 60 * i, so
  // four items start at 150 and end at 330.
  const int rows[5][5] = {{240}, {210, 270}, {180, 240, 300}, {150, 210, 270, 330}, {120, 180, 240, 300, 360}};
  for (int n = 1; n <= 5; ++n) {
    Menu().Clear();
    for (int i = 0; i < n; ++i) Menu().AddItem(i, "x");
    Menu().Build();
    for (int i = 0; i < n; ++i) {
      ASSERT_NE(Menu().Control(i), nullptr);
      EXPECT_EQ(Menu().Control(i)->GetPosition().x, 320) << n;
      EXPECT_EQ(Menu().Control(i)->GetPosition().y, rows[n - 1][i]) << n << " " << i;
    }
    EXPECT_EQ(Menu().Control(n), nullptr);
  }
  // An empty menu builds no buttons.
  Menu().Clear();
  // The last round left five buttons, so building after a clear must also drop the old ones.
  Menu().Build();
  EXPECT_EQ(Menu().Control(0), nullptr);
}

TEST_F(AdvChoiceMenuTest, ASixthItemIsRefusedAndLogged) {
  zeltest::CapturedLog log;
  scene->ExecuteCommand("<MenuStart>");
  for (int i = 0; i < 6; ++i) scene->ExecuteCommand("<MenuAdd " + std::to_string(i) + " c>");
  EXPECT_EQ(Menu().Items().size(), 5u);
  // One line for six items: the first five are taken silently.
  EXPECT_EQ(log.lines.size(), 1u);
  // An item with an id and no caption is not a locked one.
  scene->ExecuteCommand("<MenuStart>");
  scene->ExecuteCommand("<MenuAdd 7>");
  // A count of one also shows that the second "<MenuStart>" dropped the five items left from the
  // first menu.
  ASSERT_EQ(Menu().Items().size(), 1u);
  EXPECT_EQ(Menu().Items()[0].id, 7);
  EXPECT_EQ(Menu().Items()[0].caption, "");
}

TEST_F(AdvChoiceMenuTest, KeysSkipTheLockedItemAndReturnChooses) {
  Script(kThree);
  ASSERT_EQ(Mode(), CSceneAdvImpl::kModeChoice);
  EXPECT_EQ(scene->m_choiceShown, 1);
  EXPECT_EQ(app.GetMouse().GetCursorKind(), 0);
  EXPECT_EQ(Menu().Items()[1].caption, "？？？");
  // -1 means nothing is selected yet, which is why the first press of Down lands on item 0 and not
  // on a later one.
  EXPECT_EQ(Selected(), -1);
  Press(kDown);
  EXPECT_EQ(Selected(), 0);
  Press(kDown);
  EXPECT_EQ(Selected(), 2);
  Press(kDown);  // nothing below
  EXPECT_EQ(Selected(), 2);
  Press(kUp);
  EXPECT_EQ(Selected(), 0);
  Press(kUp);  // the first enabled one stays
  EXPECT_EQ(Selected(), 0);
  EXPECT_TRUE(Menu().Button(0)->IsHighlighted());
  EXPECT_FALSE(Menu().Button(2)->IsHighlighted());
  // Still 0 because the conditions after "<MenuEnd>" wait until a choice is made.
  EXPECT_EQ(scene->Flags().GetNumber(10), 0);
  Press(kReturn);
  EXPECT_EQ(scene->Flags().GetNumber(2), 20);
  // With 20 in flag 2 the test for 150 fails and the one for 20 sets flag 10 to 2; "<LW>" then
  // leaves the scene in the line wait.
  EXPECT_EQ(scene->Flags().GetNumber(10), 2);
  EXPECT_EQ(scene->m_choiceShown, 0);
  EXPECT_EQ(Mode(), CSceneAdvImpl::kModeLineWait);
  EXPECT_EQ(app.GetMouse().GetCursorKind(), -1);
}

TEST_F(AdvChoiceMenuTest, AClickOnALockedItemDoesNothingAndOneOnAnItemChoosesIt) {
  Script(kThree);
  Click(320, 240);  // the locked middle button
  EXPECT_EQ(Mode(), CSceneAdvImpl::kModeChoice);
  EXPECT_EQ(Menu().GetResult(), -1);
  // The button's hot spot is (100, 20), so a centre at (320, 300) puts the corner at (220, 280),
  // and the corner pixel itself still counts as a hit.
  Click(320 - 100, 300 - 20);  // the top-left corner of the third button
  EXPECT_EQ(scene->Flags().GetNumber(2), 150);
  EXPECT_EQ(scene->Flags().GetNumber(10), 1);
  EXPECT_EQ(Mode(), CSceneAdvImpl::kModeLineWait);
}

TEST_F(AdvChoiceMenuTest, CaptionsAreRedFromOneHundredWhiteBelowAndCyanWhenHighlighted) {
  Script("<MenuStart><MenuAdd 150 A><MenuAdd 20 B><MenuAdd 199 C><MenuEnd>");
  EXPECT_TRUE(advtest::SameColour(Menu().Button(0)->CaptionColour(), kRed));
  EXPECT_TRUE(advtest::SameColour(Menu().Button(1)->CaptionColour(), kWhite));
  EXPECT_TRUE(advtest::SameColour(Menu().Button(2)->CaptionColour(), kRed));
  Frame(320, 180);  // the pointer over the first
  EXPECT_EQ(Selected(), 0);
  EXPECT_TRUE(advtest::SameColour(Menu().Button(0)->CaptionColour(), kCyan));
  Frame(320, 240);
  EXPECT_EQ(Selected(), 1);
  EXPECT_TRUE(advtest::SameColour(Menu().Button(0)->CaptionColour(), kRed));
  EXPECT_TRUE(advtest::SameColour(Menu().Button(1)->CaptionColour(), kCyan));
  // Moving the pointer off the buttons clears the selection, so the glyph counts below see the
  // plain colours: two red captions and one white.
  Frame(10, 10);
  EXPECT_EQ(Selected(), -1);

  // The captions are drawn in those colours over the button pictures, each centred on its row.
  const ZelSDK::ITextuerBuffer* picture = Texture(CSelectMenuButton::kPicture);
  const auto drawn = Draw();
  int pictures = 0;
  for (const advtest::Drawn& d : drawn) {
    if (d.texture == picture) {
      EXPECT_EQ(d.x, 320);
      EXPECT_FLOAT_EQ(d.hot.x, 100);
      EXPECT_FLOAT_EQ(d.hot.y, 20);
      ++pictures;
    }
  }
  EXPECT_EQ(pictures, 3);
  EXPECT_EQ(advtest::GlyphsInColour(*driver, kRed), 2);  // "A" and "C", one glyph each
  EXPECT_EQ(advtest::GlyphsInColour(*driver, kWhite), 1);

  ZelSDK::ScopedEdition first(ZelSDK::EditionId::First);
  // The same button, not rebuilt, now answers white for id 150: the edition is looked up when the
  // colour is asked for, and the first edition has no red captions.
  EXPECT_TRUE(advtest::SameColour(Menu().Button(0)->CaptionColour(), kWhite));
}

TEST_F(AdvChoiceMenuTest, AMenuSavedWhileOpenIsRebuiltWithItsLockedItems) {
  Script(kThree);
  ZelSDK::CDataTag tag;
  tag.SetName("selectmenu");
  Menu().Save(tag);
  // One value for the count, then an id and a caption for each of the three items: 1 + 3 * 2 = 7.
  ASSERT_EQ(tag.GetValueCount(), 7);

  CSelectMenu other;
  other.Init(&app.GetKeyboard(), &app.GetMouse(), nullptr);
  // This item must be gone after the load, which replaces the list instead of adding to it.
  other.AddItem(5, "old");
  other.Load(tag, 0);
  ASSERT_EQ(other.Items().size(), 3u);
  EXPECT_EQ(other.Items()[0].id, 20);
  EXPECT_EQ(other.Items()[0].caption, "go");
  EXPECT_EQ(other.Items()[1].id, -1);
  EXPECT_EQ(other.Items()[1].caption, "？？？");
  EXPECT_EQ(other.Items()[2].id, 150);
  // No call to Build comes before this: loading makes the buttons too, with the locked one
  // disabled but visible.
  EXPECT_TRUE(other.Control(0)->IsEnabled());
  EXPECT_FALSE(other.Control(1)->IsEnabled());
  EXPECT_TRUE(other.Control(1)->IsVisible());
  EXPECT_EQ(other.Control(2)->GetPosition().y, 300);
  EXPECT_EQ(other.GetResult(), -1);
}

}  // namespace
