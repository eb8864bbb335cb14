/*
 * Moves a burst of particles at constant velocity and draws each one as a thin textured strip
 * stretched along its path. Init fills the list from one parameter record, Update moves and ages
 * it, and Draw builds the geometry afresh from position and velocity, so no strip is stored
 * between frames.
 */
#include "scene/adv/LayerEffect/ZelParticleSet.h"

#include <algorithm>

#include "Graphic/ZelRenderDevice.h"
#include "scene/adv/LayerEffect/ZelEffectLimits.h"
#include "scene/adv/LayerEffect/ZelEffectPlane.h"

namespace ZelGame {

using ZelSDK::Vector3;

void CParticleSet::Init(const SparkParams& p) {
  picture_.Load("adv\\effect\\kiri\\maru.png");
  width_ = p.size;
  const size_t count = LimitedObjectCount(p.count, "particles");
  particles_.assign(count, Particle{});
  for (Particle& particle : particles_) {
    particle.position = {p.x, p.y, p.z};
    const SparkStart start = DrawSparkStart(p);
    particle.velocity = start.velocity;
    particle.alpha.Set(255, 0, start.life);
  }
}

void CParticleSet::Update() {
  for (Particle& particle : particles_) {
    particle.position.x += particle.velocity.x;
    particle.position.y += particle.velocity.y;
    particle.position.z += particle.velocity.z;
    // The age stops at INT32_MAX, since one more step would overflow a signed int.
    if (particle.alpha.elapsed < INT32_MAX) ++particle.alpha.elapsed;
  }
}

void CParticleSet::Draw(ZelSDK::CRenderDevice& device) {
  ZelSDK::ITextuerBuffer* texture = picture_.GetTextuerBuffer().get();
  const float W = float(picture_.GetWidth());
  if (!texture || W <= 0.0f) return;
  // The 20 texels at each end of the picture go to the end caps: a width of 200 gives v of 0, 0.1,
  // 0.9 and 1.
  const float v[4] = {0.0f, 20.0f / W, (W - 20.0f) / W, 1.0f};
  const ZelSDK::Matrix world = EffectTranslation(0.0f, 0.0f, 0.0f);
  for (const Particle& particle : particles_) {
    const uint32_t colour = WhiteWithAlpha(particle.alpha.GetValue());
    const Vector3& head = particle.position;
    const Vector3 tail = {head.x - 6.0f * particle.velocity.x, head.y - 6.0f * particle.velocity.y,
                          head.z - 6.0f * particle.velocity.z};
    // Head and tail lie six frames of travel apart and each cap takes a tenth of that, so at speed
    // 10 the streak is 60 long with caps of 6.
    const Vector3 d = {(head.x - tail.x) * 0.1f, (head.y - tail.y) * 0.1f, (head.z - tail.z) * 0.1f};
    const Vector3 along[4] = {tail,
                              {tail.x + d.x, tail.y + d.y, tail.z + d.z},
                              {head.x - d.x, head.y - d.y, head.z - d.z},
                              head};
    EffectVertex strip[8];
    for (int k = 0; k < 4; ++k) {
      strip[2 * k] = {along[k].x, along[k].y, along[k].z, colour, 0.0f, v[k]};
      strip[2 * k + 1] = {along[k].x + width_, along[k].y, along[k].z, colour, 1.0f, v[k]};
    }
    DrawEffectPrimitives(device, texture, world, strip, kEffectTriangleStrip, 6);
  }
}

}  // namespace ZelGame
