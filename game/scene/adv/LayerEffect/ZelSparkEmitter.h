#pragma once
// Sparks that burst out of one point and slow down, blue or yellow, drawn additively in one call with an
// optional trail of squares behind each and an optional glow that fades over the first 20 frames.
#include <vector>

#include "Auxiliary/ZelTween.h"
#include "Graphic/ZelTextuerImage.h"
#include "Graphic/ZelVideoCardDriver.h"
#include "scene/adv/LayerEffect/ZelSparkParams.h"

namespace ZelSDK {
class CRenderDevice;
}

namespace ZelGame {

class CSparkEmitter {
 public:
  struct Spark {
    ZelSDK::Vector3 position;
    ZelSDK::Vector3 trailPoint;
    ZelSDK::Vector3 velocity;
    ZelSDK::CTweenByte alpha;
    ZelSDK::CTweenFloat trail;
  };
  static constexpr int kTrailSquares = 13;

  // colour 0 blue, 1 yellow, other values load no pictures. Random draws per spark: speed, direction
  // x, y, z, life. Runs three updates, so the sparks start three frames out.
  void Init(const SparkParams& p, int colour);
  int Update();
  void Draw(ZelSDK::CRenderDevice& device);

  const std::vector<Spark>& Sparks() const { return sparks_; }
  int32_t Frame() const { return frame_; }
  uint8_t GlowAlpha() const;

 private:
  ZelSDK::CTextuerImage sparkPicture_;
  float size_ = 0.0f;
  ZelSDK::Vector3 position_{};
  uint8_t trailMode_ = 0;
  uint8_t glow_ = 0;
  ZelSDK::CTextuerImage glowPicture_;
  ZelSDK::CTweenByte glowAlpha_;
  int32_t frame_ = 0;
  std::vector<Spark> sparks_;
};

}  // namespace ZelGame
