// Sprite files: parsing into rectangles, vertex lists and animations, the shared cache, playing frame by
// frame forwards and backwards, and files that would read outside their lists.
#include <gtest/gtest.h>

#include "Graphic/ZelSpriteFile.h"
#include "Graphic/ZelSurfaceBuffer.h"
#include "Graphic/ZelTextuerBuffer.h"
#include "RenderDeviceFixture.h"
#include "support/CapturedLog.h"
#include "support/TempDir.h"

using namespace ZelSDK;

namespace {

// A device for the pictures' textures, and 256x128 pictures beside the sprite files.
class SpriteFileTest : public zeltest::RenderDeviceTest {
 protected:
  void SetUp() override {
    RenderDeviceTest::SetUp();
    CreateWindowed();
  }
  void Picture(const std::string& name) {
    ASSERT_TRUE(zeltest::WritePng((dir.path() / name).string(), 256, 128, std::vector<uint32_t>(256 * 128, ~0u)));
  }

  zeltest::TempDir dir;
};

TEST_F(SpriteFileTest, RecordsBuildRectanglesVerticesAndAnimations) {
  dir.Write("cursor/arrow.txt",
            "#FileName \"arrow.png\"\n"
            "#rect 1 64 32 96 48\n"
            "#rect 0 0 0 16 8\n"
            "#sprite 2 10 4 0 0 0 20 8 1\n"
            "#animation 0 2 5 0 0 1 3 \"loop\" 0\n"
            "#unknown 1 2 3\n");
  Picture("cursor/arrow.png");
  CSpriteFile sprite;
  ASSERT_EQ(sprite.Load("cursor\\arrow.txt"), 0);
  const SPRITEFILE& f = *sprite.GetFile();
  EXPECT_EQ(f.picture.GetName(), "cursor\\arrow.png");
  ASSERT_EQ(f.rects.size(), 2u);
  EXPECT_EQ(f.rects[1].left, 64);
  EXPECT_EQ(f.rects[1].bottom, 48);
  ASSERT_EQ(f.sprites.size(), 3u);
  EXPECT_TRUE(f.sprites[0].empty());
  ASSERT_EQ(f.sprites[2].size(), 12u);
  // First rectangle placed at (0, 0) around the centre (10, 4): x -10..6, y 4..-4 (y up).
  const SPRITEVERTEX* v = f.sprites[2].data();
  const float want[6][4] = {{-10, 4, 0, 0},          {6, 4, 16 / 256.0f, 0},           {-10, -4, 0, 8 / 128.0f},
                            {6, 4, 16 / 256.0f, 0}, {-10, -4, 0, 8 / 128.0f}, {6, -4, 16 / 256.0f, 8 / 128.0f}};
  for (int i = 0; i < 6; ++i) {
    EXPECT_FLOAT_EQ(v[i].x, want[i][0]) << i;
    EXPECT_FLOAT_EQ(v[i].y, want[i][1]) << i;
    EXPECT_FLOAT_EQ(v[i].z, 0.0f);
    EXPECT_EQ(v[i].color, 0xFFFFFFFFu);
    EXPECT_FLOAT_EQ(v[i].u, want[i][2]) << i;
    EXPECT_FLOAT_EQ(v[i].v, want[i][3]) << i;
  }
  // Second rectangle (32x16 at texel 64, 32) placed at (20, 8): x 10..42, y -4..-20.
  EXPECT_FLOAT_EQ(v[6].x, 10);
  EXPECT_FLOAT_EQ(v[6].y, -4);
  EXPECT_FLOAT_EQ(v[11].x, 42);
  EXPECT_FLOAT_EQ(v[11].y, -20);
  EXPECT_FLOAT_EQ(v[11].u, 96 / 256.0f);
  EXPECT_FLOAT_EQ(v[11].v, 48 / 128.0f);
  // The step with 0 frames is dropped; the jump is kept.
  ASSERT_EQ(f.animations.size(), 1u);
  ASSERT_EQ(f.animations[0].size(), 3u);
  EXPECT_EQ(f.animations[0][0].sprite, 2);
  EXPECT_EQ(f.animations[0][0].frames, 5);
  EXPECT_EQ(f.animations[0][1].sprite, 1);
  EXPECT_EQ(f.animations[0][1].frames, 3);
  EXPECT_EQ(f.animations[0][2].sprite, -1);
  EXPECT_EQ(f.animations[0][2].frames, 0);
  EXPECT_TRUE(sprite.IsStopped());
}

TEST_F(SpriteFileTest, AnimationsPlayFrameByFrameJumpBackAndStepBackwards) {
  dir.Write("a.txt",
            "#filename a.png\n#rect 0 0 0 4 4\n"
            "#sprite 0 0 0 0 0 0\n#sprite 1 0 0 0 0 0\n#sprite 2 0 0 0 0 0\n"
            "#animation 0 0 2 1 1 loop 0\n"
            "#animation 1 1 2 2 1\n");
  Picture("a.png");
  CSpriteFile s;
  ASSERT_EQ(s.Load("a.txt"), 0);
  s.SetAnimation(0);
  // Step 0 is current for one call more than its count; a jump's target is current at once.
  std::vector<int> sprites{s.GetSpriteIndex()};
  for (int i = 0; i < 7; ++i) {
    s.Step();
    sprites.push_back(s.GetSpriteIndex());
  }
  EXPECT_EQ(sprites, (std::vector<int>{0, 0, 0, 1, 0, 0, 1, 0}));
  EXPECT_FALSE(s.IsStopped());

  // Animation 1 runs out and stops; stepping back from there shows its last step.
  s.SetAnimation(1);
  EXPECT_EQ(s.GetFramesLeft(), 2);
  s.Advance(3);
  EXPECT_EQ(s.GetSpriteIndex(), 2);
  EXPECT_EQ(s.GetFramesLeft(), 0);
  s.Step();
  EXPECT_TRUE(s.IsStopped());
  s.Step();
  EXPECT_TRUE(s.IsStopped());
  s.Advance(-1);
  EXPECT_FALSE(s.IsStopped());
  EXPECT_EQ(s.GetStepIndex(), 1);
  EXPECT_EQ(s.GetSpriteIndex(), 2);
  EXPECT_EQ(s.GetFramesLeft(), 0);
  s.Advance(-1);  // frames left climbs back to the step's count
  EXPECT_EQ(s.GetFramesLeft(), 1);
  s.Advance(-1);  // then the previous step at its last frame
  EXPECT_EQ(s.GetStepIndex(), 0);
  EXPECT_EQ(s.GetSpriteIndex(), 1);
  EXPECT_EQ(s.GetFramesLeft(), 0);
  s.Advance(-5);
  EXPECT_EQ(s.GetStepIndex(), 0);
  EXPECT_EQ(s.GetFramesLeft(), 2);
  ASSERT_NE(s.GetSprite().vertices, nullptr);
  EXPECT_EQ(s.GetSprite().vertices->size(), 6u);
}

TEST_F(SpriteFileTest, HoldersOfOneNameShareTheFileUntilTheLastLetsGo) {
  dir.Write("b.txt", "#filename b.png\n#rect 0 0 0 4 4\n#sprite 0 0 0 0 0 0\n");
  Picture("b.png");
  const size_t before = CSpriteFile::CacheSize();
  {
    CSpriteFile a, b;
    ASSERT_EQ(a.Load("b.txt"), 0);
    ASSERT_EQ(b.Load("B.TXT"), 0);
    EXPECT_EQ(a.GetFile(), b.GetFile());
    EXPECT_EQ(b.GetFileName(), "B.TXT");
    EXPECT_EQ(CSpriteFile::CacheSize(), before + 1);
    a.Release();
    EXPECT_EQ(CSpriteFile::CacheSize(), before + 1);
    CSpriteFile c(b);
    b.Release();
    EXPECT_EQ(CSpriteFile::CacheSize(), before + 1);
  }
  EXPECT_EQ(CSpriteFile::CacheSize(), before);
  CSpriteFile again;
  ASSERT_EQ(again.Load("b.txt"), 0);
  EXPECT_EQ(CSpriteFile::CacheSize(), before + 1);
}

TEST_F(SpriteFileTest, BadFilesFailOrSkipWhatWouldReadOutsideTheirLists) {
  zeltest::CapturedLog log;
  dir.Write("empty.txt", "#filename \"\"\n");
  dir.Write("missing.txt", "#filename missing.png\n");
  dir.Write("odd.txt",
            "#sprite 0 0 0 0 0 0\n"  // before the picture: skipped
            "#filename o.png\n"
            "#rect -1 0 0 4 4\n#rect 99999999 0 0 4 4\n#rect 0 0 0 4 4\n"
            "#sprite 1 0 0 0 0 7 0 0 0 5 5\n"  // rectangle 7 is missing; the last triplet reads 0 for its index
            "#sprite 5000 0 0 0 0 0\n"
            "#animation 0 1 1 jump 9\n"      // a jump past the steps ends the animation
            "#animation 1 \"j\" 0\n"          // a jump as the first step: nothing to show
            "#animation 3 4 2\n");            // a sprite without vertices
  Picture("o.png");
  CSpriteFile s;
  EXPECT_EQ(s.Load("nothere.txt"), 1);
  EXPECT_EQ(s.Load("empty.txt"), 1);
  EXPECT_EQ(s.Load("missing.txt"), 1);
  EXPECT_FALSE(s.IsLoaded());
  EXPECT_TRUE(s.GetFileName().empty());
  ASSERT_EQ(s.Load("odd.txt"), 0);
  const SPRITEFILE& f = *s.GetFile();
  EXPECT_EQ(f.rects.size(), 1u);
  ASSERT_EQ(f.sprites.size(), 2u);
  EXPECT_TRUE(f.sprites[0].empty());
  EXPECT_EQ(f.sprites[1].size(), 12u);
  EXPECT_FALSE(log.lines.empty());

  s.SetAnimation(0);
  EXPECT_EQ(s.GetSpriteIndex(), 1);
  s.Step();
  s.Step();
  EXPECT_TRUE(s.IsStopped());
  s.SetAnimation(1);
  EXPECT_TRUE(s.IsStopped());
  s.SetAnimation(2);  // never given
  EXPECT_TRUE(s.IsStopped());
  s.SetAnimation(77);  // beyond the list
  EXPECT_TRUE(s.IsStopped());
  s.Advance(-3);
  s.Advance(3);
  s.SetAnimation(3);
  EXPECT_EQ(s.GetSpriteIndex(), 4);
  ASSERT_NE(s.GetSprite().vertices, nullptr);
  EXPECT_TRUE(s.GetSprite().vertices->empty());

  CSpriteFile none;
  none.SetAnimation(0);
  none.Step();
  none.Advance(-2);
  EXPECT_TRUE(none.IsStopped());
  EXPECT_TRUE(none.GetSprite().vertices->empty());
}

}  // namespace
