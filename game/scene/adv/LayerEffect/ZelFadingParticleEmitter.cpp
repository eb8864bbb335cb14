/*
 * Emits drifting particles that fade in, fly until they pass an end bound, fade out and are
 * removed. Init turns a preset number or a list of values into one Config, and InitConfig then
 * seeds the emitter with particles already aged, as if it had been running for a while. Each
 * Update moves and ages the live particles before it spawns new ones, and Draw gathers them all
 * into one vertex list for a single draw call.
 */
#include "scene/adv/LayerEffect/ZelFadingParticleEmitter.h"

#include <algorithm>

#include "Auxiliary/ZelFastTrig.h"
#include "Auxiliary/ZelRandom.h"
#include "Graphic/ZelRenderDevice.h"
#include "scene/adv/LayerEffect/ZelEffectSpawn.h"
#include "scene/adv/LayerEffect/ZelEffectTimeline.h"

namespace ZelGame {

using ZelSDK::RandomRange;

namespace {

constexpr float kStraightDown = -1.5707964f;

struct Preset {
  int32_t number;
  // box[0] and box[2] bound the starting x. In mode 0 box[1] is the starting y, box[3] the lower
  // end, and z is picked between box[4] and box[5]. In mode 1 y is picked between box[3] and
  // box[1], and box[4] and box[5] are the z limits of the flight.
  int32_t box[6];
  float speed, size;
  int32_t interval, preRun;
  uint8_t alpha;
};
const Preset kPresets[] = {
    {0, {-200, 800, 840, 0, 0, 200}, 1.0f, 0.25f, -10, 1000, 255},
    {1, {-400, 800, 1040, 0, 300, 500}, 1.0f, 0.25f, -10, 1000, 255},
    {2, {120, 500, 520, 130, -200, -200}, 1.6f, 0.5f, -240, 1000, 255},
    {10, {-200, 740, 840, -200, 200, 200}, 1.0f, 0.4f, -10, 1000, 102},
    {11, {-100, 540, 740, 0, 0, 0}, 1.0f, 0.5f, -10, 1000, 204},
    {12, {-100, 600, 740, 0, 0, 0}, 3.0f, 1.0f, -60, 300, 255},
};

}  // namespace

int CFadingParticleEmitter::Init(const EffectInit& v) {
  if (v.form == 1) return InitPreset(v.Int(0));
  Config c;
  for (int i = 0; i < 6; ++i) c.box[i] = v.Int(size_t(i));
  c.speed = v.Float(6);
  c.angle = v.Float(7);
  c.size = v.Float(8);
  c.interval = v.Int(9);
  c.mode = v.Int(10);
  c.preRun = v.Int(11);
  c.alpha = v.form == 13 ? uint8_t(v.Int(12)) : 255;
  return InitConfig(c);
}

int CFadingParticleEmitter::InitPreset(int32_t preset) {
  for (const Preset& p : kPresets) {
    if (p.number != preset) continue;
    Config c;
    std::copy(std::begin(p.box), std::end(p.box), c.box);
    c.speed = p.speed;
    c.angle = kStraightDown;
    c.size = p.size;
    c.interval = p.interval;
    c.mode = 0;
    c.preRun = p.preRun;
    c.alpha = p.alpha;
    return InitConfig(c);
  }
  return 0;  // no such preset: nothing loaded, nothing emitted
}

int64_t CFadingParticleEmitter::PreRunSpawns(int32_t preRun, int32_t interval) {
  if (interval >= 0 || preRun == 0) return 0;
  const int64_t frames = preRun < 0 ? kDefaultPreRun : preRun, step = -int64_t(interval);
  // Rounds up so that a last partial step still counts: 1000 frames at interval -240 give 1239 /
  // 240 = 5 spawns, aged 1000, 760, 520, 280 and 40.
  return (frames + step - 1) / step;  // ages frames, frames - step, ... while above 0
}

int CFadingParticleEmitter::InitConfig(const Config& config) {
  picture_.Load(pictureName_);
  // The config has to be stored before the pre-run below, because Spawn reads its box, speed and
  // mode from config_.
  config_ = config;
  if (!form_.emitterAlpha) config_.alpha = 255;
  if (form_.onlyNegativePreRun && config_.preRun > 0) config_.preRun = 0;
  counter_ = 0;
  particles_.clear();
  const int64_t spawns = PreRunSpawns(config_.preRun, config_.interval);
  if (spawns > 0) {
    const int64_t frames = config_.preRun < 0 ? kDefaultPreRun : config_.preRun, step = -int64_t(config_.interval);
    // at most the youngest 20,000 spawns, at the ages they would have had
    const int64_t first = std::max<int64_t>(0, spawns - int64_t(kEffectMaxLiveObjects));
    if (first > 0) limitLog_.Note(effectNumber_, "pre-run spawns", spawns, int64_t(kEffectMaxLiveObjects));
    for (int64_t k = first; k < spawns; ++k) Spawn(frames - k * step);
  }
  return 0;
}

bool CFadingParticleEmitter::PastEnd(const Particle& p) const {
  // A rising particle ends above y 1000; box[3] ends only the others. Modes other than 0 and 1
  // have no end here, so their particles leave only through the FarOffScreen test in Update.
  if (config_.mode == 0) return config_.angle > 0.0f ? p.position.y > 1000.0f : p.position.y < float(config_.box[3]);
  if (config_.mode == 1) return p.position.z <= float(config_.box[4]) || p.position.z >= float(config_.box[5]);
  return false;
}

void CFadingParticleEmitter::Spawn(int64_t age) {
  Particle p;
  const Config& c = config_;
  if (c.mode == 0) {
    p.position = {float(RandomRange(c.box[0], c.box[2])), float(c.box[1]), float(RandomRange(c.box[4], c.box[5]))};
    // The random term reaches 10000 * 0.000017453292 = 0.1745 radians, a spread of 10 degrees to
    // either side.
    const float direction = c.angle + float(RandomRange(-10000, 10000)) * 0.000017453292f;
    p.velocity = {c.speed * ZelSDK::FastCos(direction), c.speed * ZelSDK::FastSin(direction), 0.0f};
  } else if (c.mode == 1) {
    p.position = {float(RandomRange(c.box[0], c.box[2])), float(RandomRange(c.box[3], c.box[1])),
                  float(c.speed < 0.0f ? c.box[4] : c.box[5])};
    p.velocity = {0.0f, c.speed * ZelSDK::FastCos(c.angle), c.speed * ZelSDK::FastSin(c.angle)};
  }
  const float a = float(age);
  // Places an aged particle in one step where that many frames of straight flight would have taken
  // it; age 0 leaves it at its start.
  p.position = {p.position.x + a * p.velocity.x, p.position.y + a * p.velocity.y, p.position.z + a * p.velocity.z};
  if (form_.swaying) {
    // the sway and the fade-in as far on as the particle's age; it turns to flying at its first update
    p.sway.Set(-0.1f * c.size, 0.1f * c.size, kSwayFrames);
    p.sway.elapsed = int32_t(age % kSwayFrames);
    p.alpha.Set(0, 255, kFadeFrames);
    p.alpha.elapsed = int32_t(std::min<int64_t>(age, kFadeFrames));
    p.state = kFadingIn;
  } else if (age > 59) {
    p.alpha.Set(255, 255, 0);
    p.state = kFlying;
  } else {
    p.alpha.Set(0, 255, kFadeFrames);
    p.alpha.elapsed = int32_t(age);
    p.state = kFadingIn;
  }
  // An aged particle already beyond its bound is dropped here instead of appearing there and
  // fading out. Preset 12 falls about 3 a frame from y 600, so its ages 300 and 240 end below 0
  // and are dropped, while 180, 120 and 60 join.
  bool joins = true;
  if (c.mode == 0) joins = !(p.position.y < float(c.box[3]));
  if (c.mode == 1) joins = p.position.z >= float(c.box[4]) && p.position.z <= float(c.box[5]);
  if (joins && particles_.size() < kEffectMaxLiveObjects) particles_.push_back(p);
}

int CFadingParticleEmitter::Update() {
  StepAndRemove(particles_, [this](Particle& p) {
    p.position = {p.position.x + p.velocity.x, p.position.y + p.velocity.y, p.position.z + p.velocity.z};
    if (form_.swaying) {
      // The sway is added to x on every frame, so it acts as a sideways speed of at most 0.1 *
      // size, not as an offset from a fixed path.
      if (config_.mode == 0 || config_.mode == 1) p.position.x += p.sway.GetValue();
      StepSwinging(p.sway);
    }
    bool removed = false;
    if (p.state == kFadingIn) {
      if (p.alpha.elapsed < INT32_MAX) ++p.alpha.elapsed;
      if (!p.alpha.IsRunning()) p.state = kFlying;
    } else if (p.state == kFlying) {
      // Only a flying particle is tested, so one that crosses the bound during its fade-in
      // completes that first, and the fade-out starts from full alpha without a jump.
      if (PastEnd(p)) {
        p.alpha.Set(255, 0, kFadeFrames);
        p.state = kFadingOut;
      }
    } else {
      if (p.alpha.elapsed < INT32_MAX) ++p.alpha.elapsed;
      removed = !p.alpha.IsRunning();
    }
    // one whose end is never met (rising at angle 0, say) goes once it is far off screen
    return removed || FarOffScreen(p.position.x, p.position.y);
  });
  // Spawning comes after the moves, so a new particle stays at its starting point until the next
  // update.
  SpawnByRate(config_.interval, counter_, particles_.size(), limitLog_, effectNumber_, [this] { Spawn(0); });
  StepFrame(counter_);
  return 0;
}

void CFadingParticleEmitter::Draw(ZelSDK::CRenderDevice& device) {
  ZelSDK::ITextuerBuffer* texture = picture_.GetTextuerBuffer().get();
  if (particles_.empty() || !texture || texture->GetWidth() <= 0 || texture->GetHeight() <= 0) return;
  const float W = float(picture_.GetWidth()) * config_.size, H = float(picture_.GetHeight()) * config_.size;
  // The texture may be larger than the picture in it: a picture 100 wide in a texture 128 wide
  // gives tu = 0.78125, which keeps the unused part out of the quad.
  const float tu = float(picture_.GetWidth()) / float(texture->GetWidth());
  const float tv = float(picture_.GetHeight()) / float(texture->GetHeight());
  vertices_.clear();
  vertices_.reserve(particles_.size() * 6);
  for (const Particle& p : particles_) {
    // The particle's fade is scaled by the emitter's alpha: with preset 10's 102, a fade value of
    // 127 gives 127 * 102 / 255 = 50.
    const uint32_t colour = WhiteWithAlpha(uint8_t(unsigned(p.alpha.GetValue()) * config_.alpha / 255u));
    const float l = p.position.x - W / 2, r = p.position.x + W / 2, t = p.position.y + H / 2,
                b = p.position.y - H / 2, z = p.position.z;
    const EffectVertex tl{l, t, z, colour, 0.0f, 0.0f}, tr{r, t, z, colour, tu, 0.0f}, bl{l, b, z, colour, 0.0f, tv},
        br{r, b, z, colour, tu, tv};
    vertices_.insert(vertices_.end(), {tl, tr, bl, tr, bl, br});
  }
  if (additive_) device.SetBlendMode(1);
  // The corners already hold their final positions, so the world matrix moves nothing. Six
  // vertices per particle make two triangles, hence the count times 2.
  DrawEffectPrimitives(device, texture, EffectTranslation(0.0f, 0.0f, 0.0f), vertices_.data(), kEffectTriangleList,
                       int(particles_.size()) * 2);
}

}  // namespace ZelGame
