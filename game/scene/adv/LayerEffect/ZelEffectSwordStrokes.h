#pragma once
// Blade pieces moved across the screen on linear tweens: effect 022's three sword strokes with a flash
// copy behind each, effect 029's speed streaks over a backdrop in a 17-frame loop, and effect 032's two
// blades sliding into place over a backdrop.
#include <cstdint>
#include <vector>

#include "Auxiliary/ZelTween.h"
#include "Graphic/ZelTextuerImage.h"
#include "scene/adv/LayerEffect/ZelEffectInit.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectBase.h"

namespace ZelGame {

struct SwordStroke {
  float angle = 0.0f;
  ZelSDK::CTweenFloat offsetX, offsetY;
  ZelSDK::CKeyframeTrackFloat size;
  ZelSDK::CTweenFloat x, y;
  float flashScaleX = 0.0f, flashScaleY = 0.0f;
  float scaleX = 0.0f, scaleY = 0.0f;
  const uint8_t* flash = nullptr;
  int32_t flashLength = 0;
  int32_t start = -1;  // -1: the stroke is off
};

// The moving state of effect 022: its three strokes and its frame counter.
struct SwordStrokeState {
  int32_t counter = 0;
  SwordStroke strokes[3];
};

// Effect 022's strokes over the state it is given: the second edition's object holds its own, the first
// edition's shares one state among all its instances.
class CSwordStrokeEffect : public ILayerDrawEffect {
 public:
  // (variant): 0 all three strokes in turn, 1 to 3 that stroke alone, any other value no stroke.
  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

  int32_t Counter() const { return state_.counter; }
  const SwordStroke& Stroke(int i) const { return state_.strokes[i]; }

 protected:
  // The state is only bound here, not read: a derived class may pass a member not yet constructed.
  explicit CSwordStrokeEffect(SwordStrokeState& state) : state_(state) {}

 private:
  ZelSDK::CTextuerImage blade_;
  SwordStrokeState& state_;
};

class CLayerDrawEffect022 : public CSwordStrokeEffect {
 public:
  CLayerDrawEffect022() : CSwordStrokeEffect(own_) {}

 private:
  SwordStrokeState own_;
};

struct SpeedStreak {
  ZelSDK::CTweenFloat x, y;
  int32_t piece = 0;
  float angle = 0.0f;
  float scale = 0.0f;
};

class CLayerDrawEffect029 : public ILayerDrawEffect {
 public:
  static constexpr int32_t kCycleFrames = 17;

  // (picture): 0 or 1 choose the sheet; any other value draws with no picture.
  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

  const std::vector<SpeedStreak>& Streaks() const { return streaks_; }
  int32_t CycleFrame() const { return cycle_; }

 private:
  ZelSDK::CTextuerImage sheet_;
  std::vector<SpeedStreak> streaks_;
  int32_t spawn_ = 0;
  int32_t cycle_ = 0;
};

class CLayerDrawEffect032 : public ILayerDrawEffect {
 public:
  static constexpr int32_t kSlideFrames = 9;

  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

 private:
  ZelSDK::CTextuerImage sheet_;
  ZelSDK::CTweenFloat x1_, y1_, x2_, y2_;
};

}  // namespace ZelGame
