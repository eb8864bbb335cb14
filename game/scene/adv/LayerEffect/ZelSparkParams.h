#pragma once
// The set-up record that an effect fills for a particle set or a spark emitter.
#include <cstdint>

#include "Graphic/ZelVideoCardDriver.h"

namespace ZelGame {

struct SparkParams {
  float x = 0.0f, y = 0.0f, z = 0.0f;  // where every particle starts
  float size = 0.0f;                   // particle set: streak width in pixels; spark emitter: scale (half-size 128 x size)
  int32_t count = 0;
  int32_t dirXMin = 0, dirXMax = 0, dirYMin = 0, dirYMax = 0, dirZMin = 0, dirZMax = 0;
  int32_t speedMin = 0, speedMax = 0;  // thousandths of a pixel per frame
  int32_t lifeMin = 0, lifeMax = 0;    // frames
  uint8_t trailMode = 0;               // spark emitter only
  uint8_t glow = 0;                    // spark emitter only
};

// One particle's random start: speed (thousandths), then the direction x, y and z (normalised; no
// direction for a zero vector), then the life. The velocity is direction x speed.
struct SparkStart {
  ZelSDK::Vector3 velocity;
  int32_t life;
};
SparkStart DrawSparkStart(const SparkParams& p);

}  // namespace ZelGame
