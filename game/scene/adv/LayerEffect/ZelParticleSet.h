#pragma once
// Short white streaks that fly out of one point, each fading over its own life.
#include <vector>

#include "Auxiliary/ZelTween.h"
#include "Graphic/ZelTextuerImage.h"
#include "Graphic/ZelVideoCardDriver.h"
#include "scene/adv/LayerEffect/ZelSparkParams.h"

namespace ZelSDK {
class CRenderDevice;
}

namespace ZelGame {

class CParticleSet {
 public:
  struct Particle {
    ZelSDK::Vector3 position;
    ZelSDK::Vector3 velocity;
    ZelSDK::CTweenByte alpha;
  };

  // Loads "adv\effect\kiri\maru.png" and makes the particles (a negative count makes none). Random draws
  // per particle: speed, direction x, y, z, life.
  void Init(const SparkParams& p);
  void Update();
  // One strip of six triangles per particle; nothing while the picture is missing.
  void Draw(ZelSDK::CRenderDevice& device);

  const std::vector<Particle>& Particles() const { return particles_; }

 private:
  ZelSDK::CTextuerImage picture_;
  std::vector<Particle> particles_;
  float width_ = 0.0f;
};

}  // namespace ZelGame
