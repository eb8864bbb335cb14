// The camera: the canvas seen one to one, the projection's elements and the lazily rebuilt view.
#include <gtest/gtest.h>

#include <cmath>

#include "Graphic/ZelCamera.h"

using namespace ZelSDK;

namespace {

// Viewport pixel of a world point through view and projection, for a viewport of w x h at the origin.
void Project(CCamera& camera, Vector3 p, float w, float h, float& sx, float& sy) {
  Matrix vp;
  plat::D3DXMatrixMultiply(&vp, &camera.GetViewMatrix(), &camera.GetProjectionMatrix());
  const float x = p.x * vp._11 + p.y * vp._21 + p.z * vp._31 + vp._41;
  const float y = p.x * vp._12 + p.y * vp._22 + p.z * vp._32 + vp._42;
  const float ww = p.x * vp._14 + p.y * vp._24 + p.z * vp._34 + vp._44;
  sx = (x / ww + 1.0f) * 0.5f * w;
  sy = (1.0f - y / ww) * 0.5f * h;
}

TEST(Camera, InitShowsTheCanvasOneToOneWithYUp) {
  CCamera camera;
  camera.Init(640, 480, 1.0f, 1000.0f);
  EXPECT_FLOAT_EQ(camera.GetEye().x, 320.0f);
  EXPECT_FLOAT_EQ(camera.GetEye().y, 240.0f);
  EXPECT_NEAR(camera.GetEye().z, -415.6922f, 1e-3);
  const struct {
    Vector3 world;
    float sx, sy;
  } cases[] = {{{0, 480, 0}, 0, 0}, {{640, 0, 0}, 640, 480}, {{320, 240, 0}, 320, 240}, {{100, 380, 0}, 100, 100}};
  for (const auto& c : cases) {
    float sx, sy;
    Project(camera, c.world, 640, 480, sx, sy);
    EXPECT_NEAR(sx, c.sx, 1e-3) << c.world.x << "," << c.world.y;
    EXPECT_NEAR(sy, c.sy, 1e-3) << c.world.x << "," << c.world.y;
  }
  const Matrix& p = camera.GetProjectionMatrix();
  const float f = 1.0f / std::tan(1.0471976f / 2);
  EXPECT_NEAR(p._11, f / (320.0f / 240.0f), 1e-5);
  EXPECT_NEAR(p._22, f, 1e-5);
  EXPECT_NEAR(p._33, 1000.0f / 999.0f, 1e-5);
  EXPECT_FLOAT_EQ(p._34, 1.0f);
  EXPECT_NEAR(p._43, -1000.0f / 999.0f, 1e-5);
  EXPECT_FLOAT_EQ(p._44, 0.0f);
}

TEST(Camera, OddSizesUseTheTruncatedHalves) {
  CCamera camera;
  camera.Init(641, 481, 1.0f, 1000.0f);
  EXPECT_FLOAT_EQ(camera.GetEye().x, 320.0f);
  EXPECT_FLOAT_EQ(camera.GetEye().y, 240.0f);
  EXPECT_NEAR(camera.GetProjectionMatrix()._11, 1.0f / std::tan(1.0471976f / 2) / (320.0f / 240.0f), 1e-5);
}

TEST(Camera, TheViewIsRebuiltOnlyWhenAskedForAfterAChange) {
  CCamera camera;
  camera.Init(640, 480, 1.0f, 1000.0f);
  const Matrix& cached = camera.GetViewMatrix();
  const float before = cached._11;
  camera.SetUp({2, 0, 0});  // stored normalised
  EXPECT_FLOAT_EQ(camera.GetUp().x, 1.0f);
  EXPECT_EQ(cached._11, before);  // not rebuilt yet
  camera.GetViewMatrix();
  EXPECT_NE(cached._11, before);
  // A point on the canvas now lands rotated: x up means the canvas's x axis points up on screen.
  float sx, sy;
  Project(camera, {420, 240, 0}, 640, 480, sx, sy);
  EXPECT_NEAR(sx, 320.0f, 1e-3);
  EXPECT_LT(sy, 240.0f);
}

}  // namespace
