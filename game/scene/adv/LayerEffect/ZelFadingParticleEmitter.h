#pragma once
// Effects 061 and 071: one emitter of pictures as particles from a box in the drawing plane, each
// fading in, flying straight and fading out, set by a preset or by twelve or thirteen values. 071 has
// its own picture and draws additively.
#include <cstdint>
#include <vector>

#include "Auxiliary/ZelTween.h"
#include "Graphic/ZelTextuerImage.h"
#include "Graphic/ZelVideoCardDriver.h"
#include "scene/adv/LayerEffect/ZelEffectInit.h"
#include "scene/adv/LayerEffect/ZelEffectLimits.h"
#include "scene/adv/LayerEffect/ZelEffectPlane.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectBase.h"

namespace ZelGame {

// What an emitter does beyond the plain one (the first edition's 061).
struct FadingParticleForm {
  bool swaying = false;             // particles sway sideways, and fade in by their own tweens whatever their age
  bool onlyNegativePreRun = false;  // a positive pre-run is ignored (a negative one still fills 600 frames)
  bool emitterAlpha = true;         // the configuration's alpha applies (else every emitter is opaque)
};

class CFadingParticleEmitter : public ILayerDrawEffect {
 public:
  enum State { kFadingIn = 0, kFlying = 1, kFadingOut = 2 };
  struct Particle {
    ZelSDK::Vector3 position{};
    ZelSDK::Vector3 velocity{};
    ZelSDK::CTweenByte alpha;
    int32_t state = kFadingIn;
    ZelSDK::CTweenFloat sway;  // sideways swing of a swaying emitter's particle
  };
  using Form = FadingParticleForm;
  // The full set-up (the presets give the same values).
  struct Config {
    int32_t box[6] = {};  // x min, y top, x max, y bottom, z near, z far
    float speed = 0.0f;
    float angle = 0.0f;
    float size = 0.0f;
    int32_t interval = 0;
    int32_t mode = 0;
    int32_t preRun = 0;
    uint8_t alpha = 255;
  };
  static constexpr int32_t kFadeFrames = 60;
  static constexpr int32_t kDefaultPreRun = 600;
  static constexpr int32_t kSwayFrames = 300;

  // With form 1 a preset; with form 12 or 13 the values (box, speed, angle, size, interval, mode, pre-run,
  // and with 13 the emitter alpha).
  int Init(const EffectInit& v);
  int InitPreset(int32_t preset);
  int InitConfig(const Config& config);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

  const std::vector<Particle>& Particles() const { return particles_; }
  const Config& Configuration() const { return config_; }
  int32_t Counter() const { return counter_; }
  // The number of spawns a pre-run of `frames` at the interval makes, before and after the limit.
  static int64_t PreRunSpawns(int32_t preRun, int32_t interval);

 protected:
  CFadingParticleEmitter(int effectNumber, const char* picture, bool additive, Form form = {})
      : effectNumber_(effectNumber), pictureName_(picture), additive_(additive), form_(form) {}

 private:
  void Spawn(int64_t age);
  bool PastEnd(const Particle& p) const;

  int effectNumber_;
  const char* pictureName_;
  bool additive_;
  Form form_;
  Config config_;
  ZelSDK::CTextuerImage picture_;
  int32_t counter_ = 0;
  std::vector<Particle> particles_;
  CEffectLimitLog limitLog_;
  std::vector<EffectVertex> vertices_;
};

class CLayerDrawEffect061 : public CFadingParticleEmitter {
 public:
  CLayerDrawEffect061() : CFadingParticleEmitter(61, "adv\\effect\\061\\parts01.png", false) {}
};

class CLayerDrawEffect071 : public CFadingParticleEmitter {
 public:
  CLayerDrawEffect071() : CFadingParticleEmitter(71, "adv\\effect\\071\\parts01.png", true) {}
};

}  // namespace ZelGame
