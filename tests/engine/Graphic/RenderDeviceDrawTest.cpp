// Where the render device's drawing calls put their pixels: read back from the back buffer under Mesa.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "Graphic/ZelTextuerImage.h"
#include "RenderDeviceFixture.h"

using namespace ZelSDK;
using namespace zeltest;

namespace {

std::vector<uint32_t> Solid(int w, int h, uint32_t c) { return std::vector<uint32_t>(size_t(w) * size_t(h), c); }

void ExpectNear(uint32_t got, int r, int g, int b, int tolerance, const std::string& what) {
  EXPECT_NEAR(Red(got), r, tolerance) << what;
  EXPECT_NEAR(Green(got), g, tolerance) << what;
  EXPECT_NEAR(Blue(got), b, tolerance) << what;
}

TEST_F(RenderDeviceTest, ScreenSpaceTexturesLandOnTheirHotSpotWithAlphaScaleAndRotation) {
  CreateWindowed();
  auto picture = MakeTexture(5, 3, Gradient(5, 3));
  auto white = MakeTexture(8, 4, Solid(8, 4, 0xFFFFFFFFu));

  // Position and hot spot: texel (2, 1) sits on pixel (100, 50).
  device_.RenderBegin();
  Clear();
  ASSERT_EQ(device_.DrawTexture({100, 50}, *picture, Rect{0, 0, 5, 3}, {2, 1}, 255), 0);
  device_.Flip();
  auto px = ReadBack();
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) ASSERT_EQ(At(px, 98 + x, 49 + y), Gradient(5, 3)[size_t(y * 5 + x)]) << x << "," << y;
  Box b = LitBox(px, 640, 480);
  EXPECT_EQ(b.left, 98);
  EXPECT_EQ(b.right, 103);
  EXPECT_EQ(b.top, 49);
  EXPECT_EQ(b.bottom, 52);

  // Alpha: the picture at 25%, 50%, 75% over black.
  for (int alpha : {64, 128, 192}) {
    device_.RenderBegin();
    Clear();
    ASSERT_EQ(device_.DrawTexture({10, 10}, *picture, Rect{1, 1, 3, 2}, {0, 0}, uint8_t(alpha)), 0);
    device_.Flip();
    px = ReadBack();
    const uint32_t texel = Gradient(5, 3)[6];
    ExpectNear(At(px, 10, 10), Red(texel) * alpha / 255, Green(texel) * alpha / 255, Blue(texel) * alpha / 255, 2,
               "alpha " + std::to_string(alpha));
    EXPECT_EQ(At(px, 12, 10) & 0xFFFFFF, 0u) << "the source rectangle is two texels wide";
  }

  // Scale: the scaled hot spot stays on the position.
  device_.RenderBegin();
  Clear();
  ASSERT_EQ(device_.DrawTextureScale({200, 100}, *white, Rect{0, 0, 8, 4}, {2, 3}, {1, 1}, 255), 0);
  device_.Flip();
  px = ReadBack();
  b = LitBox(px, 640, 480);
  EXPECT_EQ(b.left, 198);
  EXPECT_EQ(b.top, 97);
  EXPECT_EQ(b.right, 198 + 16);
  EXPECT_EQ(b.bottom, 97 + 12);

  // Rotation by a quarter turn about the hot spot: an 8x4 picture becomes 4 wide and 8 tall, with the hot
  // spot (its top-left corner) still on the position.
  device_.RenderBegin();
  Clear();
  ASSERT_EQ(device_.DrawTextureScaleRotate({300, 200}, *white, Rect{0, 0, 8, 4}, {1, 1}, kPi / 2, {0, 0, 1},
                                           {0, 0}, 255),
            0);
  device_.Flip();
  px = ReadBack();
  b = LitBox(px, 640, 480);
  EXPECT_EQ(b.right - b.left, 4);
  EXPECT_EQ(b.bottom - b.top, 8);
  EXPECT_TRUE(b.left == 300 || b.right == 300) << b.left << " " << b.right;
  EXPECT_TRUE(b.top == 200 || b.bottom == 200) << b.top << " " << b.bottom;

  // An image without texture draws nothing.
  EXPECT_EQ(device_.DrawTexture({0, 0}, CTextuerImage(), Rect{0, 0, 1, 1}, {0, 0}, 255), 1);
  EXPECT_EQ(device_.DrawTexture3D({0, 0, 0}, CTextuerImage(), Rect{0, 0, 1, 1}, {0, 0, 0}, 255), 1);
}

TEST_F(RenderDeviceTest, EachBlendModeCombinesAColourRectangleWithTheTarget) {
  CreateWindowed();
  const Color background{0x40, 0x80, 0xC0, 0xFF};  // B, G, R
  const Color source{0xF0, 0x60, 0x20, 0x99};
  const float sa = 0x99 / 255.0f;
  const float s[3] = {0x20 / 255.0f, 0x60 / 255.0f, 0xF0 / 255.0f};  // R, G, B
  const float d[3] = {0xC0 / 255.0f, 0x80 / 255.0f, 0x40 / 255.0f};
  auto expect = [&](int mode, int c) -> float {
    switch (mode) {
      case 0: return s[c] * sa + d[c] * (1 - sa);
      case 1: return std::min(1.0f, s[c] * sa + d[c]);
      case 3: return d[c] * s[c];
      case 4: return s[c] * (1 - s[c]) + d[c] * (1 - sa);
    }
    return 0;
  };
  for (int mode : {0, 1, 3, 4}) {
    device_.RenderBegin();
    Clear(background);
    device_.SetBlendMode(mode);
    device_.FillRect({20.7f, 30.2f}, {10, 5}, source, source, source, source);
    device_.SetBlendMode(0);
    device_.Flip();
    auto px = ReadBack();
    const uint32_t got = At(px, 25, 32);
    ExpectNear(got, int(std::lround(expect(mode, 0) * 255)), int(std::lround(expect(mode, 1) * 255)),
               int(std::lround(expect(mode, 2) * 255)), 2, "mode " + std::to_string(mode));
    // The integer part of the position: columns 20..29, rows 30..34.
    EXPECT_NE(At(px, 20, 30), At(px, 19, 30)) << mode;
    EXPECT_NE(At(px, 29, 34), At(px, 30, 34)) << mode;
    EXPECT_NE(At(px, 29, 34), At(px, 29, 35)) << mode;
    EXPECT_EQ(At(px, 19, 30), 0xFF000000u | background.Word()) << mode;
  }
  // Corner colours of a gradient rectangle.
  device_.RenderBegin();
  Clear();
  const Color red{0, 0, 255, 255}, green{0, 255, 0, 255}, blue{255, 0, 0, 255}, white{255, 255, 255, 255};
  device_.FillRectBounds(100, 100, 200, 150, red, green, blue, white);
  device_.Flip();
  auto px = ReadBack();
  ExpectNear(At(px, 100, 100), 255, 0, 0, 8, "top-left");
  ExpectNear(At(px, 199, 100), 0, 255, 0, 8, "top-right");
  ExpectNear(At(px, 100, 149), 0, 0, 255, 8, "bottom-left");
  ExpectNear(At(px, 199, 149), 255, 255, 255, 8, "bottom-right");
}

TEST_F(RenderDeviceTest, QuadsIn3DUnderTheCameraHangDownFromTheirHotSpotOneToOne) {
  CreateWindowed();
  auto picture = MakeTexture(5, 3, Gradient(5, 3));
  // The plane z = 0 is the canvas with y up: (100, 380) is canvas pixel (100, 100).
  device_.RenderBegin();
  Clear();
  ASSERT_EQ(device_.DrawTexture3D({100, 380, 0}, *picture, Rect{0, 0, 5, 3}, {0, 0, 0}, 255), 0);
  device_.Flip();
  auto px = ReadBack();
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) {
      const uint32_t want = Gradient(5, 3)[size_t(y * 5 + x)];
      ExpectNear(At(px, 100 + x, 100 + y), Red(want), Green(want), Blue(want), 2,
                 std::to_string(x) + "," + std::to_string(y));
    }
  Box b = LitBox(px, 640, 480);
  EXPECT_EQ(b.left, 100);
  EXPECT_EQ(b.top, 100);
  EXPECT_EQ(b.right, 105);
  EXPECT_EQ(b.bottom, 103);

  // The device's world matrix acts first, in the quad's own frame, so its shift is scaled as well; the
  // scale keeps the hot spot on the position.
  auto white = MakeTexture(4, 4, Solid(4, 4, 0xFFFFFFFFu));
  Matrix shift;
  plat::D3DXMatrixTranslation(&shift, 50, -20, 0);
  device_.SetWorldMatrix(shift);
  device_.RenderBegin();
  Clear();
  ASSERT_EQ(device_.DrawTexture3DScale({100, 380, 0}, *white, Rect{0, 0, 4, 4}, {2, 3}, {2, 2, 0}, 255), 0);
  device_.Flip();
  px = ReadBack();
  b = LitBox(px, 640, 480);
  // Quad x -2..2 shifted by 50, scaled by 2: 96..104 from 100; y 2..-2 shifted by -20, scaled by 3:
  // -54..-66 from 380, which is canvas rows 154..166.
  EXPECT_EQ(b.left, 196);
  EXPECT_EQ(b.top, 154);
  EXPECT_EQ(b.right, 204);
  EXPECT_EQ(b.bottom, 166);
  Matrix identity;
  plat::D3DXMatrixIdentity(&identity);
  device_.SetWorldMatrix(identity);

  // A quarter turn about z: x of the quad goes to y (up on the canvas).
  device_.RenderBegin();
  Clear();
  ASSERT_EQ(device_.DrawTexture3DRotate({300, 240, 0}, *white, Rect{0, 0, 4, 2}, kPi / 2, {0, 0, 1},
                                        {0, 0, 0}, 255),
            0);
  device_.Flip();
  px = ReadBack();
  b = LitBox(px, 640, 480);
  EXPECT_EQ(b.right - b.left, 2);
  EXPECT_EQ(b.bottom - b.top, 4);
  EXPECT_EQ(b.left, 300);
  EXPECT_EQ(b.bottom, 240);

  // Colour and alpha modulation through the quad's corner colours, at 50% alpha over black.
  const Color half{255, 0, 255, 128};  // magenta
  device_.RenderBegin();
  Clear();
  Matrix at;
  plat::D3DXMatrixTranslation(&at, 399.5f, 380.5f, 0);
  driver_->SetWorldMatrix(0, at);
  ASSERT_EQ(device_.DrawTextureQuad3D(white->get(), Rect{0, 0, 4, 4}, {0, 0, 0}, half, half, half, half), 0);
  device_.Flip();
  px = ReadBack();
  ExpectNear(At(px, 401, 101), 128, 0, 128, 2, "modulated");
  EXPECT_FALSE(driver_->IsLighting());

  // An untextured 3D rectangle, rotated and scaled.
  device_.RenderBegin();
  Clear();
  const Color green{0, 255, 0, 255};
  device_.FillRect3D({320, 240, 0}, {10, 6}, {2, 1}, 0, {0, 0, 1}, {0, 0, 0}, green, green, green, green);
  device_.Flip();
  px = ReadBack();
  b = LitBox(px, 640, 480);
  EXPECT_EQ(b.left, 320);
  EXPECT_EQ(b.top, 240);
  EXPECT_EQ(b.right, 340);
  EXPECT_EQ(b.bottom, 246);
  ExpectNear(At(px, 330, 243), 0, 255, 0, 0, "fill");
}

TEST_F(RenderDeviceTest, DrawingIntoARenderTargetAndBackToTheScreen) {
  CreateWindowed();
  auto buffer = driver_->CreateTextuerBuffer();
  ASSERT_EQ(buffer->Create(64, 32, A8R8G8B8, true, 1), 0);
  std::shared_ptr<ISurfaceBuffer> surface;
  ASSERT_EQ(buffer->GetSurface(surface, 0), 0);
  HeldTexture target(buffer);
  device_.RenderBegin();
  Clear();
  // Keeping the viewport that the new target brings (the whole target).
  device_.SetRenderTarget(surface, nullptr, 1);
  driver_->ClearTarget(Color{0, 0, 0, 255}, nullptr, 0);
  const Color blue{255, 0, 0, 255};
  device_.FillRect({4, 2}, {8, 6}, blue, blue, blue, blue);
  device_.ResetRenderTarget();
  EXPECT_EQ(driver_->GetViewport().right, 640);
  ASSERT_EQ(device_.DrawTexture({300, 200}, target, Rect{0, 0, 64, 32}, {0, 0}, 255), 0);
  device_.Flip();
  auto px = ReadBack();
  Box b = LitBox(px, 640, 480);
  EXPECT_EQ(b.left, 304);
  EXPECT_EQ(b.top, 202);
  EXPECT_EQ(b.right, 312);
  EXPECT_EQ(b.bottom, 208);
  EXPECT_EQ(At(px, 305, 203), 0xFF0000FFu);

  // Without the keep byte the viewport in force before is set again.
  device_.SetRenderTarget(surface, nullptr, 0);
  EXPECT_EQ(driver_->GetViewport().right, 640);
  device_.ResetRenderTarget();
}

}  // namespace

// The scale acts on the quad before its rotation: a 4x2 quad scaled by (2, 1) and turned a quarter about z
// becomes 2 wide and 8 tall (turning first and scaling after would give 4 by 4). The same holds for the
// rotation about z of the transform call and for the untextured rectangle.
TEST_F(RenderDeviceTest, TheScaleActsBeforeTheRotationIn3D) {
  CreateWindowed();
  auto white = MakeTexture(4, 2, Solid(4, 2, 0xFFFFFFFFu));
  const Color c{255, 255, 255, 255};
  struct Case {
    const char* what;
    std::function<int()> draw;
  };
  const Case cases[] = {
      {"rotate scale",
       [&] {
         return device_.DrawTexture3DRotateScale({300, 240, 0}, *white, Rect{0, 0, 4, 2}, {2, 1}, kPi / 2,
                                                 {0, 0, 1}, {0, 0, 0}, 255);
       }},
      {"transform",
       [&] {
         return device_.DrawTexture3DTransform({300, 240, 0}, *white, Rect{0, 0, 4, 2}, {2, 1}, 0, 0, kPi / 2,
                                               {0, 0, 0}, 255);
       }},
      {"fill",
       [&] {
         return device_.FillRect3D({300, 240, 0}, {4, 2}, {2, 1}, kPi / 2, {0, 0, 1}, {0, 0, 0}, c, c, c, c);
       }},
  };
  for (const Case& k : cases) {
    device_.RenderBegin();
    Clear();
    ASSERT_EQ(k.draw(), 0) << k.what;
    device_.Flip();
    const Box b = LitBox(ReadBack(), 640, 480);
    EXPECT_EQ(b.right - b.left, 2) << k.what;
    EXPECT_EQ(b.bottom - b.top, 8) << k.what;
    EXPECT_EQ(b.left, 300) << k.what;
    EXPECT_EQ(b.bottom, 240) << k.what;
  }
}
