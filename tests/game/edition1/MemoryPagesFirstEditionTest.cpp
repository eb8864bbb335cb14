// The first edition's scene replay: the choice of one of five standing characters and its replay list.
#include <gtest/gtest.h>

#include "edition1/ZelSceneMemoryFirstEdition.h"
#include "edition1/ZelSceneRecordsFirstEdition.h"
#include "game/edition1/BonusPagesSupport.h"
#include "scene/menu/ZelSceneMenuRecords.h"

using namespace ZelGame;
using namespace menutest;

namespace {

class ReplayPages : public bonustest::FirstEditionPageTest {
 protected:
  void SetUp() override {
    FirstEditionPageTest::SetUp();
    WritePicture(dir, "system/ExtraBG.bmp", 640, 480, 0xFF202020u);
    WritePicture(dir, "system/memory/parts01.png", 512, 256, 0xFF404040u);
    WritePicture(dir, "system/Memory2/parts01.png", 512, 512, 0xFF505050u);
    WriteStands("memory", 5);
    for (int c = 1; c <= 5; ++c) WritePicture(dir, Name("system/Memory2/Chara%02d.png", c), 512, 512, 0xFF600000u + c);
    for (int c = 0; c < kMemoryListWordCount; ++c)
      WritePicture(dir, Name("system/Memory2/menu_%s.png", kMemoryListWords[c]), 312, 320, 0xFF700000u + c);
    WritePicture(dir, "system/Memory2/menu_etc1.png", 312, 320, 0xFF7000FFu);
  }
  const ZelSDK::ITextuerBuffer* StandOf(int character, int look) { return Stand("memory", character, look); }
  CSceneMemory1Impl& Choice() { return ImplOf<CSceneMemory1Impl>(); }
  CSceneMemory2Impl& List() { return ImplOf<CSceneMemory2Impl>(); }
  const CMenuImageButtonListener* Entry(int k) {
    return dynamic_cast<const CMenuImageButtonListener*>(List().GetSlot(k).GetListener());
  }
};

}  // namespace

// The five characters at their positions in row order (enabled: 03, disabled: 01), the back button, then
// the header and footer strips stretched to the screen.
TEST_F(ReplayPages, ChoiceDrawsTheCharactersThenTheStrips) {
  Start<CSceneMemory1>();
  const auto drawn = Draw();
  ASSERT_EQ(drawn.size(), 9u);
  EXPECT_EQ(drawn[0].texture, Texture("system\\ExtraBG.bmp"));
  const struct {
    int x, look;
  } rows[5] = {{-50, 3}, {100, 1}, {230, 3}, {383, 3}, {490, 1}};
  for (int r = 0; r < 5; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(drawn[1 + r].texture, StandOf(r + 1, rows[r].look));
    EXPECT_EQ(drawn[1 + r].x, rows[r].x);
    EXPECT_TRUE(SameRect(drawn[1 + r].src, {0, 0, 160, 400}));
    EXPECT_EQ(Choice().GetCharacter(r).IsEnabled(), rows[r].look == 3);
    EXPECT_TRUE(Choice().GetCharacter(r).IsVisible());
  }
  EXPECT_EQ(drawn[6].x, 430);
  EXPECT_EQ(drawn[6].y, 400);
  EXPECT_TRUE(SameRect(drawn[6].src, {0, 150, 200, 175}));
  const ZelSDK::Rect strips[2] = {{0, 0, 512, 64}, {0, 100, 512, 147}};
  for (int s = 0; s < 2; ++s) {
    EXPECT_EQ(drawn[7 + s].texture, Texture("system\\memory\\parts01.png"));
    EXPECT_TRUE(SameRect(drawn[7 + s].src, strips[s]));
    EXPECT_EQ(drawn[7 + s].y, s == 0 ? 0 : 432);
    EXPECT_FLOAT_EQ(drawn[7 + s].scale.x, 1.25f);
    EXPECT_FLOAT_EQ(drawn[7 + s].scale.y, 1.0f);
  }
}

// Hovering the disabled second character changes nothing; hovering an enabled one shows its 02 picture,
// drawn after its neighbours and before the back button.
TEST_F(ReplayPages, TheHoveredCharacterIsDrawnOverItsNeighbours) {
  Start<CSceneMemory1>();
  const auto before = Draw();
  Frame(170, 300);  // only the second character's body (120..220)
  Frame(171, 300);
  const auto still = Draw();
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(still[i].texture, before[i].texture) << i;

  Frame(450, 300);  // the fourth character (403..503), overlapping the fifth's picture
  auto drawn = Draw();
  EXPECT_EQ(drawn[4].texture, StandOf(5, 1));
  EXPECT_EQ(drawn[5].texture, StandOf(4, 2));
  EXPECT_EQ(drawn[5].x, 383);
  EXPECT_TRUE(SameRect(drawn[6].src, {0, 150, 200, 175}));

  Frame(20, 300);  // the first character: it comes last, the fourth keeps its place and its 03 again
  drawn = Draw();
  EXPECT_EQ(drawn[4].texture, StandOf(4, 3));
  EXPECT_EQ(drawn[5].texture, StandOf(1, 2));
  EXPECT_EQ(drawn[5].x, -50);
  EXPECT_EQ(drawn[6].x, 430);
}

TEST_F(ReplayPages, ChoiceResultsAndSounds) {
  // The control ids stand for characters 0, 2, 4, 1, 3 and back (5).
  const int expected[6] = {0, 2, 4, 1, 3, 5};
  for (int id = 0; id <= 5; ++id) {
    SCOPED_TRACE(id);
    Start<CSceneMemory1>();
    StopSounds();
    Choice().OnGuiEvent(id, ZelSDK::kGUIEventClick);
    EXPECT_TRUE(scene->IsFinished());
    EXPECT_EQ(Playing(1), id == 5);
    EXPECT_EQ(Playing(0), id != 5);
    EXPECT_EQ(dynamic_cast<CSceneMemoryOutput&>(*Output()).entry, expected[id]);
  }
  // By the pointer: the third character, the back button; the disabled second one and the right
  // button do nothing.
  const struct {
    int x, y, result;
  } clicks[] = {{300, 300, 2}, {500, 410, 5}, {170, 300, -1}};
  for (const auto& c : clicks) {
    SCOPED_TRACE(c.x);
    Start<CSceneMemory1>();
    Frame(c.x, c.y, false, true);
    Click(c.x, c.y);
    ASSERT_EQ(scene->IsFinished(), c.result >= 0);
    if (c.result >= 0) {
      EXPECT_EQ(dynamic_cast<CSceneMemoryOutput&>(*Output()).entry, c.result);
    }
  }
}

// Characters 0..3: two entries of their own list picture at y 180 and 230, no page tabs.
TEST_F(ReplayPages, ListOfTheFirstFourCharacters) {
  for (int c = 0; c < 4; ++c) {
    SCOPED_TRACE(c);
    Start<CSceneMemory2>(std::make_shared<CSceneMemory2Input>(c));
    EXPECT_EQ(List().GetCharacter(), c);
    EXPECT_EQ(List().GetCharacterPicture().GetTextuerBuffer().get(), Texture(Name("system\\Memory2\\Chara%02d.png", c + 1)));
    EXPECT_FALSE(List().GetPages().IsVisible());
    EXPECT_FALSE(List().GetPages().IsEnabled());
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(List().GetSlot(k).IsVisible(), k < 2) << k;
      EXPECT_EQ(List().GetSlot(k).IsEnabled(), k < 2) << k;
    }
    EXPECT_EQ(Entry(0)->GetPicture().GetTextuerBuffer().get(),
              Texture(Name("system\\Memory2\\menu_%s.png", kMemoryListWords[c])));
    EXPECT_TRUE(SameRect(Entry(0)->GetNormalRect(), {0, 0, 312, 32}));
    EXPECT_TRUE(SameRect(Entry(1)->GetHoverRect(), {0, 288, 312, 320}));
    EXPECT_EQ(List().GetSlot(0).GetPosition().y, 180);
    EXPECT_EQ(List().GetSlot(1).GetPosition().y, 230);
    EXPECT_EQ(List().GetSlot(1).GetPosition().x, 270);
  }
  // Drawn: background, the character picture with its feet at (120, 480), the controls, the strips.
  const auto drawn = Draw();
  ASSERT_EQ(drawn.size(), 7u);
  EXPECT_EQ(drawn[1].x, 120);
  EXPECT_EQ(drawn[1].y, 480);
  EXPECT_TRUE(SameRect(drawn[6].src, {0, 96, 512, 147}));
}

// The fifth character: five entries and two tabs; the second tab shows three, its last two slots hidden.
TEST_F(ReplayPages, TheFifthCharactersTwoPages) {
  Start<CSceneMemory2>(std::make_shared<CSceneMemory2Input>(4));
  ASSERT_TRUE(List().GetPages().IsVisible());
  EXPECT_EQ(List().GetPages().GetCount(), 2);
  EXPECT_EQ(List().GetPages().GetSelected(), 0);
  const int ys[5] = {80, 130, 180, 230, 280};
  const int strips[5] = {0, 32, 0, 32, 32};
  for (int k = 0; k < 5; ++k) {
    EXPECT_TRUE(List().GetSlot(k).IsVisible()) << k;
    EXPECT_EQ(List().GetSlot(k).GetPosition().y, ys[k]) << k;
    EXPECT_EQ(Entry(k)->GetNormalRect().top, strips[k]) << k;
    EXPECT_EQ(Entry(k)->GetPicture().GetTextuerBuffer().get(), Texture("system\\Memory2\\menu_etc1.png"));
  }
  Click(305, 405);  // the second tab
  EXPECT_FALSE(scene->IsFinished());
  EXPECT_EQ(List().GetPages().GetSelected(), 1);
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(List().GetSlot(k).IsVisible(), k < 3) << k;
    EXPECT_EQ(List().GetSlot(k).IsEnabled(), k < 3) << k;
  }
  Frame(254, 405);  // the pointer leaves the second tab, then comes over the first
  Click(255, 405);
  EXPECT_TRUE(List().GetSlot(4).IsVisible());
  EXPECT_EQ(List().GetPages().GetSelected(), 0);
}

TEST_F(ReplayPages, AnEntryOrBackEndsTheList) {
  const struct {
    int x, y, result;
    unsigned sound;
  } clicks[] = {{280, 235, 0, 0}, {440, 405, -1, 1}};
  for (const auto& c : clicks) {
    SCOPED_TRACE(c.result);
    Start<CSceneMemory2>(std::make_shared<CSceneMemory2Input>(1));
    Frame(10, 10, false, true);  // the right button is no way back here
    EXPECT_FALSE(scene->IsFinished());
    StopSounds();
    Click(c.x, c.y);
    EXPECT_TRUE(scene->IsFinished());
    EXPECT_TRUE(Playing(c.sound));
    EXPECT_FALSE(Playing(1 - c.sound));
    EXPECT_EQ(dynamic_cast<CSceneMemory2Output&>(*Output()).result, c.result);
  }
}

// No input (a direct start) or a character without a list shows the first character.
TEST_F(ReplayPages, AMissingOrUnknownCharacterShowsTheFirst) {
  const std::shared_ptr<CSceneInputBase> inputs[] = {nullptr, std::make_shared<CSceneMemory2Input>(7),
                                                     std::make_shared<CSceneMemory2Input>(-1),
                                                     std::make_shared<CSceneGraphics2Input>(3, 0)};
  for (const auto& in : inputs) {
    Start<CSceneMemory2>(in);
    EXPECT_EQ(List().GetCharacter(), 0);
    EXPECT_EQ(Entry(0)->GetPicture().GetTextuerBuffer().get(), Texture(Name("system\\Memory2\\menu_%s.png", kMemoryListWords[0])));
    EXPECT_FALSE(List().GetPages().IsVisible());
  }
}
