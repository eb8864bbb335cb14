/*
 * Launches sparks from one point, slows them by a tenth per frame and gathers the visible ones
 * into a single triangle list. Init sets the pictures and random starts and then runs Update
 * itself, so the first draw already shows the sparks spread out. Finished sparks stay in the list,
 * and Draw passes over those whose alpha is 0.
 */
#include "scene/adv/LayerEffect/ZelSparkEmitter.h"

#include <algorithm>

#include "Graphic/ZelRenderDevice.h"
#include "scene/adv/LayerEffect/ZelEffectLimits.h"
#include "scene/adv/LayerEffect/ZelEffectPlane.h"

namespace ZelGame {

using ZelSDK::Vector3;

// A colour other than 0 or 1 leaves the pictures as they were, so an emitter that was set up
// before keeps its earlier ones.
void CSparkEmitter::Init(const SparkParams& p, int colour) {
  if (colour == 0) {
    sparkPicture_.Load("adv\\effect\\青火花.png");
    glowPicture_.Load("adv\\effect\\汎用青Oグラデ.png");
  } else if (colour == 1) {
    sparkPicture_.Load("adv\\effect\\黄火花.png");
    glowPicture_.Load("adv\\effect\\汎用黄グラデ.png");
  }
  position_ = {p.x, p.y, p.z};
  size_ = p.size;
  trailMode_ = p.trailMode;
  glow_ = p.glow;
  glowAlpha_.Set(255, 0, 20);
  frame_ = 0;
  const size_t count = LimitedObjectCount(p.count, "sparks");
  sparks_.assign(count, Spark{});
  for (Spark& spark : sparks_) {
    const SparkStart start = DrawSparkStart(p);
    spark.velocity = start.velocity;
    spark.alpha.Set(255, 0, start.life);
    spark.trail.Set(4.0f, 0.0f, start.life);
    spark.position = position_;
    spark.trailPoint = {position_.x - 4.0f * spark.velocity.x, position_.y - 4.0f * spark.velocity.y,
                        position_.z - 4.0f * spark.velocity.z};
  }
  // Three updates carry a spark 1 + 0.9 + 0.81 = 2.71 times its start velocity, so at speed 10 it
  // first shows 27.1 from the origin. frame_ is 3 by then, so the glow's fade is three frames in
  // as well.
  for (int i = 0; i < 3; ++i) Update();
}

int CSparkEmitter::Update() {
  if (frame_ < INT32_MAX) ++frame_;
  glowAlpha_.elapsed = frame_;
  for (Spark& spark : sparks_) {
    spark.position.x += spark.velocity.x;
    spark.position.y += spark.velocity.y;
    spark.position.z += spark.velocity.z;
    // The trail point uses the velocity of this move, before the slowdown below. The factor runs
    // from 4 to 0 over the spark's life, so the distance shrinks to nothing.
    const float t = spark.trail.GetValue();
    spark.trailPoint = {spark.position.x - t * spark.velocity.x, spark.position.y - t * spark.velocity.y,
                        spark.position.z - t * spark.velocity.z};
    spark.velocity = {spark.velocity.x * 0.9f, spark.velocity.y * 0.9f, spark.velocity.z * 0.9f};
    if (spark.trail.elapsed < INT32_MAX) ++spark.trail.elapsed;
    if (spark.alpha.elapsed < INT32_MAX) ++spark.alpha.elapsed;
  }
  return 0;
}

uint8_t CSparkEmitter::GlowAlpha() const { return glowAlpha_.GetValue(); }

namespace {

// A square of half-size h centred on c, as two triangles with u and v from 0 to 1 across it.
void AddSquare(std::vector<EffectVertex>& out, const Vector3& c, float h, uint32_t colour) {
  const EffectVertex tl{c.x - h, c.y + h, c.z, colour, 0.0f, 0.0f};
  const EffectVertex tr{c.x + h, c.y + h, c.z, colour, 1.0f, 0.0f};
  const EffectVertex bl{c.x - h, c.y - h, c.z, colour, 0.0f, 1.0f};
  const EffectVertex br{c.x + h, c.y - h, c.z, colour, 1.0f, 1.0f};
  // Both triangles run the same way round, so culling would treat the two halves alike.
  out.insert(out.end(), {tl, tr, bl, tr, br, bl});
}

}  // namespace

void CSparkEmitter::Draw(ZelSDK::CRenderDevice& device) {
  device.SetBlendMode(1);
  const float h = 128.0f * size_;
  std::vector<EffectVertex> vertices;
  // With trails, 30 sparks need 30 x 13 x 6 = 2340 vertices; reserving them up front avoids
  // regrowth while the list fills.
  vertices.reserve(sparks_.size() * 6 * (trailMode_ ? kTrailSquares : 1));
  for (const Spark& spark : sparks_) {
    const uint8_t a = spark.alpha.GetValue();
    if (a == 0) continue;
    const uint32_t colour = WhiteWithAlpha(a);
    if (!trailMode_) {
      AddSquare(vertices, spark.position, h, colour);
      continue;
    }
    const Vector3 back = {spark.position.x - spark.trailPoint.x, spark.position.y - spark.trailPoint.y,
                          spark.position.z - spark.trailPoint.z};
    for (int k = 0; k < kTrailSquares; ++k) {
      // f stops at 12/13, so the first square sits on the spark and the full offset is not
      // reached.
      const float f = float(k) / float(kTrailSquares);
      AddSquare(vertices, {spark.position.x + back.x * f, spark.position.y + back.y * f, spark.position.z + back.z * f},
                h, colour);
    }
  }
  if (!vertices.empty())
    DrawEffectPrimitives(device, sparkPicture_.GetTextuerBuffer().get(), EffectTranslation(-0.5f, 0.5f, 0.0f),
                         vertices.data(), kEffectTriangleList, int(vertices.size() / 3));
  // The glow stays at the burst's origin while the sparks fly on; 256 texels at scale 3 make it
  // 768 wide.
  if (glow_)
    device.DrawTexture3DScale({position_.x, position_.y, position_.z}, glowPicture_, {0, 0, 256, 256}, {3.0f, 3.0f},
                              {128.0f, 128.0f, 0.0f}, glowAlpha_.GetValue());
  device.SetBlendMode(0);
}

}  // namespace ZelGame
