/*
 * Turns a parameter record into one random velocity and life, for particle sets and spark emitters
 * alike.
 */
#include "scene/adv/LayerEffect/ZelSparkParams.h"

#include "Auxiliary/ZelRandom.h"
#include "scene/adv/LayerEffect/ZelEffectPlane.h"

namespace ZelGame {

SparkStart DrawSparkStart(const SparkParams& p) {
  using ZelSDK::RandomRange;
  const float speed = float(RandomRange(p.speedMin, p.speedMax)) * 0.001f;
  // Separate statements fix the sequence of random draws; a speed draw of 15000 has become 15
  // pixels per frame.
  const float dx = float(RandomRange(p.dirXMin, p.dirXMax));
  const float dy = float(RandomRange(p.dirYMin, p.dirYMax));
  const float dz = float(RandomRange(p.dirZMin, p.dirZMax));
  const ZelSDK::Vector3 d = NormalisedOrZero({dx, dy, dz});
  return {{d.x * speed, d.y * speed, d.z * speed}, RandomRange(p.lifeMin, p.lifeMax)};
}

}  // namespace ZelGame
