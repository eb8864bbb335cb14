// Sprites of a sprite file drawn through the render device, frame by frame, in screen space and in 3D.
#include <gtest/gtest.h>

#include "Graphic/ZelSpriteFile.h"
#include "RenderDeviceFixture.h"
#include "support/TempDir.h"

using namespace ZelSDK;
using namespace zeltest;

namespace {

class SpriteDrawTest : public RenderDeviceTest {
 protected:
  void SetUp() override {
    RenderDeviceTest::SetUp();
    CreateWindowed();
    // A 16x16 picture: red in columns 0..7, green in 8..15.
    std::vector<uint32_t> px(256);
    for (int i = 0; i < 256; ++i) px[size_t(i)] = (i % 16) < 8 ? 0xFFFF0000u : 0xFF00FF00u;
    ASSERT_TRUE(WritePng((dir_.path() / "s.png").string(), 16, 16, px));
    dir_.Write("s.txt",
               "#filename s.png\n#rect 0 0 0 4 4\n#rect 1 8 0 12 4\n"
               "#sprite 0 2 2 0 0 0\n#sprite 1 2 2 0 0 1\n"
               "#sprite 2 0 0 0 0 0 10 0 1\n"
               "#animation 0 0 2 1 1 loop 0\n");
    ASSERT_EQ(sprite_.Load("s.txt"), 0);
  }
  void TearDown() override {
    sprite_.Release();
    RenderDeviceTest::TearDown();
  }
  // The colour at a canvas pixel after drawing the current sprite in screen space.
  std::vector<uint32_t> DrawScreen(const Vector2& pos, uint8_t alpha) {
    device_.RenderBegin();
    Clear();
    EXPECT_EQ(device_.DrawSpriteScreen(pos, sprite_.GetSprite(), alpha), 0);
    device_.Flip();
    return ReadBack();
  }

  TempDir dir_;
  CSpriteFile sprite_;
};

TEST_F(SpriteDrawTest, AnAnimationShowsItsSpritesFrameByFrameAroundTheCentre) {
  sprite_.SetAnimation(0);
  const uint32_t red = 0xFFFF0000u, green = 0xFF00FF00u;
  const uint32_t want[] = {red, red, red, green, red, red, green};
  for (size_t frame = 0; frame < std::size(want); ++frame) {
    auto px = DrawScreen({50, 60}, 255);
    // The 4x4 rectangle around its centre (2, 2): pixels 48..51 by 58..61.
    EXPECT_EQ(At(px, 48, 58), want[frame]) << frame;
    EXPECT_EQ(At(px, 51, 61), want[frame]) << frame;
    EXPECT_EQ(At(px, 47, 58) & 0xFFFFFF, 0u) << frame;
    EXPECT_EQ(At(px, 52, 61) & 0xFFFFFF, 0u) << frame;
    EXPECT_EQ(At(px, 51, 62) & 0xFFFFFF, 0u) << frame;
    sprite_.Step();
  }
}

TEST_F(SpriteDrawTest, ScreenSpaceDrawsOnlyTheFirstRectangleAnd3DDrawsThemAllWithTheGivenAlpha) {
  sprite_.SetAnimation(0);
  // Sprite 2 has two rectangles: red at (0, 0) and green at (10, 0), centre (0, 0).
  SPRITEDRAW two = sprite_.GetSprite();
  two.vertices = &sprite_.GetFile()->sprites[2];
  device_.RenderBegin();
  Clear();
  ASSERT_EQ(device_.DrawSpriteScreen({100, 100}, two, 128), 0);
  device_.Flip();
  auto px = ReadBack();
  EXPECT_NEAR(Red(At(px, 100, 100)), 128, 1);
  EXPECT_EQ(At(px, 103, 103) & 0xFF00, 0u);
  EXPECT_EQ(At(px, 111, 101) & 0xFFFFFF, 0u) << "the second rectangle is not drawn in screen space";

  // In 3D the sprite's y points up: (100, 380) is canvas (100, 100), and both rectangles are drawn.
  device_.RenderBegin();
  Clear();
  ASSERT_EQ(device_.DrawSprite({100, 380, 0}, two, 255), 0);
  device_.Flip();
  px = ReadBack();
  EXPECT_EQ(Red(At(px, 100, 100)), 255);
  EXPECT_EQ(Red(At(px, 103, 103)), 255);
  EXPECT_EQ(Green(At(px, 111, 101)), 255);
  EXPECT_EQ(At(px, 104, 101) & 0xFFFFFF, 0u);

  // Scaled by 2 about the sprite's centre.
  device_.RenderBegin();
  Clear();
  ASSERT_EQ(device_.DrawSpriteScale({200, 380, 0}, sprite_.GetSprite(), {2, 2}, 255), 0);
  device_.Flip();
  px = ReadBack();
  // Covered 196..203 (edge pixels blend with the neighbouring texels under linear filtering).
  EXPECT_GT(Red(At(px, 196, 96)), 0);
  EXPECT_GT(Red(At(px, 203, 103)), 0);
  EXPECT_EQ(Red(At(px, 198, 98)), 255);
  EXPECT_EQ(At(px, 195, 96) & 0xFFFFFF, 0u);
  EXPECT_EQ(At(px, 204, 103) & 0xFFFFFF, 0u);

  // The vertex list of the file is not changed by the alpha of a draw.
  EXPECT_EQ(sprite_.GetFile()->sprites[2][0].color, 0xFFFFFFFFu);
  SPRITEDRAW empty;
  EXPECT_EQ(device_.DrawSpriteScreen({0, 0}, empty, 255), 0);
}


// In 3D the given alpha replaces the vertices' own, in screen space it multiplies it; the scale of the
// rotating call acts before the rotation.
TEST_F(SpriteDrawTest, The3DAlphaReplacesTheVertexAlphaAndTheScaleActsBeforeTheRotation) {
  sprite_.SetAnimation(0);
  // Sprite 0 with its vertices at half alpha.
  std::vector<SPRITEVERTEX> half = sprite_.GetFile()->sprites[0];
  for (SPRITEVERTEX& v : half) v.color = 0x80FFFFFFu;
  SPRITEDRAW faded = sprite_.GetSprite();
  faded.vertices = &half;
  device_.RenderBegin();
  Clear();
  ASSERT_EQ(device_.DrawSprite({100, 380, 0}, faded, 255), 0);
  device_.Flip();
  EXPECT_EQ(Red(At(ReadBack(), 100, 100)), 255) << "3D: the alpha of the call stands";
  device_.RenderBegin();
  Clear();
  ASSERT_EQ(device_.DrawSpriteScreen({100, 100}, faded, 255), 0);
  device_.Flip();
  EXPECT_NEAR(Red(At(ReadBack(), 100, 100)), 128, 1) << "screen: vertex alpha times the call's";

  // Sprite 2 spans x 0..14 (rectangles at 0 and 10) and y 0..-4 from its centre. Scaled by (2, 1) it spans
  // x 0..28; a quarter turn then stands it up: 4 wide, 28 tall, resting on the position.
  SPRITEDRAW two = sprite_.GetSprite();
  two.vertices = &sprite_.GetFile()->sprites[2];
  device_.RenderBegin();
  Clear();
  ASSERT_EQ(device_.DrawSpriteRotateScale({300, 240, 0}, two, {2, 1}, kPi / 2, {0, 0, 1}, 255), 0);
  device_.Flip();
  const Box b = LitBox(ReadBack(), 640, 480);
  EXPECT_EQ(b.right - b.left, 4);
  EXPECT_EQ(b.bottom - b.top, 28);
  EXPECT_EQ(b.left, 300);
  EXPECT_EQ(b.bottom, 240);
}

}  // namespace
