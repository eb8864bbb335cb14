/*
 * Drives the memory menu with a scripted pointer and checks which entries can be chosen, which
 * preview a hover shows and which number comes back. Textures are compared by address, which works
 * because the picture cache shares them. A choice gives the entry's number, leaving gives -1.
 */
#include <gtest/gtest.h>

#include "game/scene/menu/MenuSceneSupport.h"
#include "scene/menu/ZelSceneMemory.h"
#include "scene/menu/ZelSceneMenuRecords.h"

using namespace ZelGame;
using namespace menutest;

namespace {

class SceneReplay : public MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    WritePicture(dir, "system/Memory/parts01.bmp", 640, 480, 0xFF101010u);
    WritePicture(dir, "system/Memory/parts02.png", 500, 500, 0xFF808080u);
    WriteNumberedPictures(dir, "system/Memory/prev%02d.png", 0, 14, 256, 256);
  }
  CSceneMemoryImpl& Memory() { return ImplOf<CSceneMemoryImpl>(); }
  // The temporary output lives until the end of the expression, so the number is copied out in
  // time.
  int Chosen() { return dynamic_cast<CSceneMemoryOutput&>(*Output()).entry; }
  const ZelSDK::ITextuerBuffer* Preview() { return Memory().GetPreview().GetTextuerBuffer().get(); }
  const ZelSDK::ITextuerBuffer* PreviewOf(int entry) {
    char name[64];
    std::snprintf(name, sizeof name, "system\\Memory\\prev%02d.png", entry);
    return Texture(name);
  }
};

}  // namespace

TEST_F(SceneReplay, EntriesPreviewsAndAChoice) {
  app.GetSystemData().UnlockMemory(1);
  app.GetSystemData().UnlockMemory(9);
  Start<CSceneMemory>();
  // The title music is asked for at the start.
  EXPECT_EQ(app.GetBGMChannel().GetCurrentIndex(), 9);
  // GetEntry counts from 0, the unlock numbers from 1: index 0 is unlocked entry 1, index 1 is
  // locked entry 2.
  EXPECT_TRUE(Memory().GetEntry(0).IsEnabled());
  EXPECT_FALSE(Memory().GetEntry(1).IsEnabled());
  EXPECT_TRUE(Memory().GetEntry(1).IsVisible());
  EXPECT_EQ(Preview(), PreviewOf(0));
  EXPECT_EQ(CSceneMemoryImpl::RowAt(266 - 44, 124 - 32), 0);
  EXPECT_EQ(CSceneMemoryImpl::RowAt(266 + 50, 124), -1);
  // A locked entry draws the locked look; hovering it shows the blank preview, an unlocked one its own.
  const auto drawn = Draw();
  EXPECT_TRUE(SameRect(drawn[2].src, {400, 150, 500, 225}));
  EXPECT_EQ(drawn.back().x, 100);
  EXPECT_EQ(drawn.back().y, 250);
  Frame(270, 270);  // entry 9
  EXPECT_EQ(Preview(), PreviewOf(9));
  Frame(363, 124);  // entry 2, locked
  EXPECT_EQ(Preview(), PreviewOf(0));
  StopSounds();
  Click(363, 124);
  EXPECT_FALSE(scene->IsFinished());
  EXPECT_FALSE(Playing(0));
  // The first move lets the hovered entry 2 see the pointer leave; only the next one, inside
  // Click, reaches entry 9.
  Frame(266, 274);
  Click(267, 275);
  EXPECT_TRUE(scene->IsFinished());
  EXPECT_TRUE(Playing(0));
  EXPECT_EQ(Chosen(), 9);
  MusicTicks(200);
  EXPECT_TRUE(Music().empty());  // the music faded out for the replay
}

TEST_F(SceneReplay, BackButtonAndRightClickGiveMinusOne) {
  for (bool rightClick : {false, true}) {
    SCOPED_TRACE(rightClick);
    Start<CSceneMemory>();
    // The sounds outlast several frames, so without this the first pass's sound could satisfy the
    // second pass's check.
    StopSounds();
    if (rightClick) {
      Frame(10, 10, false, true);
    } else {
      Frame(500, 410);
      Click(501, 410);
    }
    EXPECT_TRUE(scene->IsFinished());
    EXPECT_TRUE(Playing(1));
    EXPECT_EQ(Chosen(), -1);
  }
}
