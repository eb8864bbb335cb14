#pragma once
// Helpers of the timeline effects' tests: building an effect of a known class through the factory, running
// it to a frame, and comparing a recorded quad with a cut as the effects' tables state it (picture, texel
// rectangle, position, hot spot, scale, angle about z, alpha).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/game/scene/adv/LayerEffect/EffectTestSupport.h"

namespace zeltest {

template <class Effect>
std::shared_ptr<Effect> BuildAs(int number, std::initializer_list<int> args) {
  auto effect = std::dynamic_pointer_cast<Effect>(BuildEffect(number, EffectArgs(args)));
  EXPECT_TRUE(effect) << "effect " << number;
  return effect;
}

// Runs the effect's updates until it has had `target` of them; `frame` counts them.
template <class Effect>
void RunTo(Effect& effect, int& frame, int target) {
  for (; frame < target; ++frame) effect.Update();
}

struct Cut {
  std::string picture;
  ZelSDK::Rect rect;
  Vector2 pos;
  Vector2 hot;
  Vector2 scale{1.0f, 1.0f};
  float angle = 0.0f;
  int alpha = 255;
};

// The texture cache compares ASCII letters of names without case.
inline std::string Folded(std::string name) {
  for (char& ch : name)
    if (ch >= 'A' && ch <= 'Z') ch = char(ch - 'A' + 'a');
  return name;
}

inline void ExpectCut(const DecodedQuad& q, const Cut& c, const std::string& what) {
  EXPECT_EQ(Folded(q.picture), Folded(c.picture)) << what;
  EXPECT_NEAR(q.texels.left, float(c.rect.left), 0.01f) << what;
  EXPECT_NEAR(q.texels.top, float(c.rect.top), 0.01f) << what;
  EXPECT_NEAR(q.texels.right, float(c.rect.right), 0.01f) << what;
  EXPECT_NEAR(q.texels.bottom, float(c.rect.bottom), 0.01f) << what;
  EXPECT_EQ(int(q.alpha), c.alpha) << what;
  const auto corners = ExpectedCorners(c.pos, c.hot, float(c.rect.right - c.rect.left),
                                       float(c.rect.bottom - c.rect.top), c.scale, c.angle);
  for (size_t i = 0; i < 4; ++i) {
    // Large scales (far-off strokes) carry the float error of their size.
    const float tolerance = 0.02f + 2e-6f * (std::abs(corners[i].x) + std::abs(corners[i].y));
    EXPECT_NEAR(q.corners[i].x, corners[i].x, tolerance) << what << " corner " << i;
    EXPECT_NEAR(q.corners[i].y, corners[i].y, tolerance) << what << " corner " << i;
  }
}

// A loose picture named in UTF-8 (the game folder's file names), for a name the effect gives in Shift-JIS.
inline void WriteNamedPicture(const char8_t* utf8Path, int width, int height, uint32_t argb = 0xFF808080u) {
  WriteEffectPicture(reinterpret_cast<const char*>(utf8Path), width, height, argb);
}

inline std::string FrameName(int number, int frame) {
  return std::to_string(number) + " frame " + std::to_string(frame);
}

}  // namespace zeltest
