// The first edition's CG gallery: the choice of character, the thumbnail pages and the placeholder viewer.
#include <gtest/gtest.h>

#include "edition1/ZelSceneGraphicsFirstEdition.h"
#include "edition1/ZelSceneMemoryFirstEdition.h"
#include "edition1/ZelSceneRecordsFirstEdition.h"
#include "game/edition1/BonusPagesSupport.h"

using namespace ZelGame;
using namespace menutest;

namespace {

// Drives the three gallery scenes through the menu fixture: a test starts a scene, sends it
// pointer frames and clicks, then checks the draw list, the sounds and the output object. SetUp
// writes the pictures as solid colours, so a draw is recognised by its texture pointer and source
// rectangle, not by its pixels. The helpers that reach into a scene work on the one started last,
// so Start has to come before them. The last test needs no running scene and only asks the
// edition's scene table for objects.
class GalleryPages : public bonustest::FirstEditionPageTest {
 protected:
  void SetUp() override {
    FirstEditionPageTest::SetUp();
    WritePicture(dir, "system/ExtraBG.bmp", 640, 480, 0xFF202020u);
    WritePicture(dir, "system/Graphics1/parts01.png", 512, 256, 0xFF404040u);
    WritePicture(dir, "system/Graphics2/parts01.png", 512, 512, 0xFF505050u);
    WritePicture(dir, "system/Graphics3/parts01.png", 256, 128, 0xFF606060u);
    WritePicture(dir, "adv/bg/bg001a.bmp", 640, 480, 0xFF303030u);
    WriteStands("Graphics1", 6);
    WriteDigits("Graphics1");
    WriteDigits("Graphics3");
    // Character pictures are numbered from 1, while the thumbnail sheets below count character and
    // page from 0: character 2 has Chara03.png, and its second page is thumb21.png.
    for (int c = 1; c <= 6; ++c) WritePicture(dir, Name("system/Graphics2/Chara%02d.png", c), 512, 512, 0xFF600000u + c);
    // Page count of each character. The tab counts and page limits expected by the tests below
    // rest on these numbers.
    const int pages[6] = {1, 2, 3, 3, 3, 2};
    for (int c = 0; c < 6; ++c)
      for (int p = 0; p < pages[c]; ++p)
        WritePicture(dir, Name("system/Graphics2/thumb%d", c) + Name("%d.png", p), 400, 400, 0xFF800000u + c * 8 + p);
  }
  CSceneGraphics1Impl& Choice() { return ImplOf<CSceneGraphics1Impl>(); }
  CSceneGraphics2Impl& Thumbs() { return ImplOf<CSceneGraphics2Impl>(); }
  // The cast is to a reference, so a listener of another type throws and fails the test instead of
  // giving a null pointer.
  const Graphics2_ThumbnailListener& Cell(int k) {
    return dynamic_cast<const Graphics2_ThumbnailListener&>(*Thumbs().GetThumbnail(k).GetListener());
  }
  int ShownPageTabs() {
    int n = 0;
    // IsVisible adds 0 or 1, so n counts the tabs shown; hidden tabs stay in the list and keep
    // their indexes.
    for (int i = 0; i < Thumbs().GetPageTabs().GetCount(); ++i) n += Thumbs().GetPageTabs().GetItem(i)->IsVisible();
    return n;
  }
  void StartThumbs(int character, int page) {
    Start<CSceneGraphics2>(std::make_shared<CSceneGraphics2Input>(character, page));
  }
  // The digits drawn from the number sprite picture: their x positions and the digit of each.
  std::vector<std::pair<int, int>> Digits(const std::vector<Drawn>& drawn, const char* folder) {
    const ZelSDK::ITextuerBuffer* sheet = Texture(Name("system\\%s\\NumberSprite.png", folder));
    std::vector<std::pair<int, int>> out;
    // WriteDigits lays the digits out 10 pixels wide from the left, so a source rectangle starting
    // at 30 is the digit 3. The result keeps the drawing order.
    for (const Drawn& d : drawn)
      if (d.texture == sheet) out.emplace_back(d.x, d.src.left / 10);
    return out;
  }
};

using DigitList = std::vector<std::pair<int, int>>;

}  // namespace

TEST_F(GalleryPages, ChoiceRowsAndTheNumber) {
  Start<CSceneGraphics1>();
  for (int r = 0; r < 6; ++r) {
    SCOPED_TRACE(r);
    // Rows 1 and 4 cannot be chosen but are still shown.
    const bool enabled = r != 1 && r != 4;
    EXPECT_EQ(Choice().GetCharacter(r).IsEnabled(), enabled);
    EXPECT_TRUE(Choice().GetCharacter(r).IsVisible());
  }
  const auto drawn = Draw();
  // Rows count from 0 and the pictures from 1, and the stands start at index 1 of the draw list,
  // so row r is drawn[r + 1]. An enabled row at rest uses look 3 and a disabled one look 1.
  EXPECT_EQ(drawn[1].texture, Stand("Graphics1", 1, 3));
  EXPECT_EQ(drawn[1].x, -80);
  EXPECT_EQ(drawn[2].texture, Stand("Graphics1", 2, 1));
  EXPECT_EQ(drawn[6].texture, Stand("Graphics1", 6, 3));
  EXPECT_TRUE(SameRect(drawn[9].src, {0, 100, 512, 147}));
  // 100 from the digit sprites, left-aligned at (520, 10), after everything else.
  EXPECT_EQ(Digits(drawn, "Graphics1"), (DigitList{{520, 1}, {530, 0}, {540, 0}}));
  EXPECT_EQ(drawn.back().y, 10);

  Frame(0, 300);  // the first character is raised over the others, under the back button
  const auto hovered = Draw();
  // With the first stand raised, the second moves from index 2 to index 1, and the first takes
  // index 6, the last of the six stand places, now with look 2.
  EXPECT_EQ(hovered[1].texture, Stand("Graphics1", 2, 1));
  EXPECT_EQ(hovered[6].texture, Stand("Graphics1", 1, 2));
  EXPECT_EQ(hovered[6].x, -80);
  EXPECT_TRUE(SameRect(hovered[7].src, {0, 150, 200, 175}));
}

TEST_F(GalleryPages, ChoiceResults) {
  // Back reports character 6, one past the last row, along with its flag. Sound 0 goes with a
  // choice and sound 1 with back.
  const struct {
    int x, y, character, back;
    unsigned sound;
  } clicks[] = {{0, 300, 0, 0, 0}, {250, 300, 2, 0, 0}, {380, 300, 3, 0, 0}, {600, 300, 5, 0, 0},
                {500, 410, 6, 1, 1}};
  for (const auto& c : clicks) {
    SCOPED_TRACE(c.character);
    Start<CSceneGraphics1>();
    // This frame over the target must leave the scene open; only the click below may finish it.
    Frame(c.x, c.y, false, true);
    EXPECT_FALSE(scene->IsFinished());
    // Silences whatever the frame above may have started, so that Playing tells only of the click.
    StopSounds();
    Click(c.x, c.y);
    ASSERT_TRUE(scene->IsFinished());
    EXPECT_TRUE(Playing(c.sound));
    EXPECT_FALSE(Playing(1 - c.sound));
    // The pointer is kept in a local because out refers to the object behind it.
    const auto output = Output();
    const auto& out = dynamic_cast<CSceneGraphics1Output&>(*output);
    EXPECT_EQ(out.character, c.character);
    EXPECT_EQ(out.back, c.back);
  }
  // A new scene is needed because the last case of the loop left its own finished.
  Start<CSceneGraphics1>();
  Click(150, 300);  // the disabled second character
  EXPECT_FALSE(scene->IsFinished());
}

TEST_F(GalleryPages, PageTabsAndSheetsFollowTheCharacter) {
  // The two digits of a sheet name are character and page, so character 4 on page 2 shows
  // thumb42.png. The tabs value is that character's page count.
  const struct {
    int character, page, tabs;
    const char* sheet;
  } cases[] = {{0, 0, 1, "system\\Graphics2\\thumb00.png"}, {2, 1, 3, "system\\Graphics2\\thumb21.png"},
               {4, 2, 3, "system\\Graphics2\\thumb42.png"}, {5, 1, 2, "system\\Graphics2\\thumb51.png"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sheet);
    StartThumbs(c.character, c.page);
    EXPECT_EQ(ShownPageTabs(), c.tabs);
    EXPECT_EQ(Thumbs().GetCharacterTabs().GetSelected(), c.character);
    EXPECT_EQ(Thumbs().GetPageTabs().GetSelected(), c.page);
    // Cell 15 is the last of the grid, so the sheet has been handed on to the end of the cells.
    EXPECT_EQ(Cell(15).GetSheet().GetTextuerBuffer().get(), Texture(c.sheet));
    EXPECT_EQ(Thumbs().GetCharacterPicture().GetTextuerBuffer().get(),
              Texture(Name("system\\Graphics2\\Chara%02d.png", c.character + 1)));
  }
  // A character tab shows that character's first page; a page tab its page.
  StartThumbs(2, 2);
  // Character 3 also has a page 2, so ending on page 0 shows that the tab resets the page and does
  // not merely limit it to the new character's count.
  Click(420, 60);  // character 3's tab
  EXPECT_FALSE(scene->IsFinished());
  EXPECT_EQ(Thumbs().GetCharacterTabs().GetSelected(), 3);
  EXPECT_EQ(Thumbs().GetPageTabs().GetSelected(), 0);
  EXPECT_EQ(Cell(0).GetSheet().GetTextuerBuffer().get(), Texture("system\\Graphics2\\thumb30.png"));
  Click(285, 425);  // page 2's tab, near its circle's centre
  EXPECT_EQ(Thumbs().GetPageTabs().GetSelected(), 1);
  EXPECT_EQ(Cell(0).GetSheet().GetTextuerBuffer().get(), Texture("system\\Graphics2\\thumb31.png"));
  Click(203, 52);  // the corner of character 0's tab, outside its hit area
  EXPECT_EQ(Thumbs().GetCharacterTabs().GetSelected(), 3);
  Click(621, 60);  // character 5's tab, past the hit area's right end
  EXPECT_EQ(Thumbs().GetCharacterTabs().GetSelected(), 3);
  // Only 7 pixels right of and 8 below the corner that missed above, this point is inside the hit
  // area.
  Click(210, 60);  // character 0: one page, so the other page tabs go
  EXPECT_EQ(ShownPageTabs(), 1);
}

// One question of the record for every cell: any of pictures 0, 1 and 2 seen (the read marks of script
// 0's first lines) unlocks every thumbnail of every page.
TEST_F(GalleryPages, ThumbnailsLockedUntilOneOfTheFirstPicturesIsSeen) {
  StartThumbs(1, 1);
  auto drawn = Draw();
  int locked = 0;
  // The locked picture is 92x70, the size of a thumbnail, and is drawn once for each of the 16
  // cells.
  for (const Drawn& d : drawn) locked += SameRect(d.src, {250, 350, 342, 420});
  EXPECT_EQ(locked, 16);
  for (int k = 0; k < 16; ++k) EXPECT_FALSE(Thumbs().GetThumbnail(k).IsEnabled()) << k;
  Click(230, 100);
  EXPECT_FALSE(scene->IsFinished());

  // The page is started again after the mark is set, so the test does not depend on a running page
  // noticing the change.
  app.GetSystemData().SetLineRead(0, 1);
  StartThumbs(1, 1);
  drawn = Draw();
  const ZelSDK::ITextuerBuffer* sheet = Texture("system\\Graphics2\\thumb11.png");
  // These pointers go into drawn and are valid only until it is assigned again for the hover check
  // below.
  std::vector<const Drawn*> cells;
  for (const Drawn& d : drawn)
    if (d.texture == sheet) cells.push_back(&d);
  ASSERT_EQ(cells.size(), 16u);
  for (int k = 0; k < 16; ++k) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(SameRect(cells[size_t(k)]->src, Graphics2_ThumbnailListener::Cell(k)));
    // Cells fill row by row, four to a row. Cell 6 is column 2 of row 1, so it lies at 220 + 194 =
    // 414 and 90 + 76 = 166.
    EXPECT_EQ(cells[size_t(k)]->x, 220 + 97 * (k % 4));
    EXPECT_EQ(cells[size_t(k)]->y, 90 + 76 * (k / 4));
  }
  EXPECT_TRUE(SameRect(Graphics2_ThumbnailListener::Cell(6), {200, 100, 292, 170}));
  // The pointer over thumbnail 6 frames it 5 pixels up and left.
  Frame(420, 180);
  drawn = Draw();
  bool framed = false;
  // Cell 6 lies at (414, 166), which puts the frame at (409, 161). The frame is 100x80 around a
  // 92x70 thumbnail, so it also reaches past the right and bottom edges.
  for (const Drawn& d : drawn) framed |= SameRect(d.src, {250, 250, 350, 330}) && d.x == 409 && d.y == 161;
  EXPECT_TRUE(framed);
  StopSounds();
  Click(420, 180);
  ASSERT_TRUE(scene->IsFinished());
  EXPECT_TRUE(Playing(0));
  const auto output = Output();
  const auto& out = dynamic_cast<CSceneGraphics2Output&>(*output);
  EXPECT_EQ(out.character, 1);
  EXPECT_EQ(out.page, 1);
  // The index counts within the page, so the seventh thumbnail of page 1 is 6 and not 22.
  EXPECT_EQ(out.index, 6);
  EXPECT_EQ(out.back, 0);
}

TEST_F(GalleryPages, BackLeavesForTheFirstCharacterWhateverIsShown) {
  StartThumbs(3, 2);
  EXPECT_EQ(Output(), nullptr);  // no output before a choice
  Frame(10, 10, false, true);
  EXPECT_FALSE(scene->IsFinished());
  StopSounds();
  Click(440, 410);
  ASSERT_TRUE(scene->IsFinished());
  EXPECT_TRUE(Playing(1));
  const auto output = Output();
  const auto& out = dynamic_cast<CSceneGraphics2Output&>(*output);
  // The input was character 3 on page 2, and neither comes back. Since 0, 0, 0 is also what the
  // very first thumbnail gives, only the back flag tells the two apart.
  EXPECT_EQ(out.character, 0);
  EXPECT_EQ(out.page, 0);
  EXPECT_EQ(out.index, 0);
  EXPECT_EQ(out.back, 1);
}

// No input, a character outside 0..5 or a page at or past its count reads as 0.
TEST_F(GalleryPages, BadInputReadsAsTheFirstCharacterAndPage) {
  // The page is checked against the character's own count: page 1 is refused for character 0,
  // which has one page, but kept for character 5, which has two. A bad page leaves a good
  // character as it is.
  const struct {
    std::shared_ptr<CSceneInputBase> in;
    int character, page;
  } cases[] = {{nullptr, 0, 0},
               {std::make_shared<CSceneGraphics2Input>(6, 0), 0, 0},
               {std::make_shared<CSceneGraphics2Input>(-1, 0), 0, 0},
               {std::make_shared<CSceneGraphics2Input>(2, 3), 2, 0},
               {std::make_shared<CSceneGraphics2Input>(0, 1), 0, 0},
               {std::make_shared<CSceneGraphics2Input>(5, -4), 5, 0},
               {std::make_shared<CSceneGraphics2Input>(5, 1), 5, 1}};
  for (const auto& c : cases) {
    Start<CSceneGraphics2>(c.in);
    EXPECT_EQ(Thumbs().GetCharacterTabs().GetSelected(), c.character);
    EXPECT_EQ(Thumbs().GetPageTabs().GetSelected(), c.page);
    // The expected name comes from the scene's own SheetName, so this checks which sheet is
    // chosen; the spelled-out names are compared in the page tab test.
    EXPECT_EQ(Cell(0).GetSheet().GetTextuerBuffer().get(),
              Texture(CSceneGraphics2Impl::SheetName(c.character, c.page)));
  }
}

TEST_F(GalleryPages, ViewerShowsItsPlaceholder) {
  Start<CSceneGraphics3>(std::make_shared<CSceneGraphics3Input>(4, 2, 9));
  const auto drawn = Draw();
  EXPECT_EQ(drawn[0].texture, Texture("adv\\bg\\bg001a.bmp"));
  EXPECT_TRUE(SameRect(drawn[0].src, {0, 0, 640, 480}));
  EXPECT_TRUE(SameRect(drawn[1].src, {0, 0, 200, 25}));
  EXPECT_EQ(drawn[1].x, 425);
  // 0 ending at 585, the slash at (583, 12), 0 from 605.
  EXPECT_EQ(Digits(drawn, "Graphics3"), (DigitList{{575, 0}, {605, 0}}));
  bool slash = false;
  for (const Drawn& d : drawn) slash |= SameRect(d.src, {200, 0, 225, 25}) && d.x == 583 && d.y == 12;
  EXPECT_TRUE(slash);

  // The two steps only sound; back leaves, for the first page of the first character.
  for (int x : {440, 570}) {
    // Stopped before each click, so that the second step cannot pass on the sound of the first.
    StopSounds();
    Click(x, 455);
    EXPECT_FALSE(scene->IsFinished());
    EXPECT_TRUE(Playing(0));
  }
  Frame(10, 10, false, true);
  EXPECT_FALSE(scene->IsFinished());
  StopSounds();
  Click(505, 455);
  ASSERT_TRUE(scene->IsFinished());
  EXPECT_TRUE(Playing(1));
  const auto output = Output();
  const auto& out = dynamic_cast<CSceneGraphics3Output&>(*output);
  // The input was 4, 2, 9, so these zeros are not simply the input handed back.
  EXPECT_EQ(out.character, 0);
  EXPECT_EQ(out.page, 0);
  EXPECT_EQ(out.index, 0);
}

// The first edition's scene table makes the pages under their ids.
TEST(FirstEditionPages, TheSceneTableMakesThePagesUnderTheirIds) {
  // Has to outlive every call of made, because the table is looked up for the current edition each
  // time.
  ZelSDK::ScopedEdition edition(ZelSDK::EditionId::First);
  // Scene ids start at 1 and the table at 0, so id 6 is classes[5]. An entry of another class
  // makes the casts below give null.
  const auto made = [](int id) { return SceneTableOfEdition().classes[id - 1].make(); };
  EXPECT_NE(std::dynamic_pointer_cast<CSceneGraphics1>(made(6)), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<CSceneGraphics2>(made(7)), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<CSceneGraphics3>(made(8)), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<CSceneMemory1>(made(10)), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<CSceneMemory2>(made(11)), nullptr);
}
