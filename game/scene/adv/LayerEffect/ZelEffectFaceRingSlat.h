#pragma once
// Fixed timelines of picture cuts that play once: effect 050's face with a beam and a flash (made only
// from a saved layer record), effect 053's two expanding rings with a disc, a white flash and a cell
// sequence, and effect 057's eleven slats that swing into place and the first of which then falls.
#include <cstdint>

#include "Auxiliary/ZelTween.h"
#include "Graphic/ZelTextuerImage.h"
#include "scene/adv/LayerEffect/ZelEffectInit.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectBase.h"

namespace ZelGame {

class CLayerDrawEffect050 : public ILayerDrawEffect {
 public:
  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

  float BeamValue() const { return beam_.GetValue(); }
  float FlashValue() const { return flash_.GetValue(); }

 private:
  ZelSDK::CTextuerImage face_, ring_, sheet_, flashSheet_;
  ZelSDK::CKeyframeTrackFloat beam_, flash_;
  uint32_t counter_ = 0;
};

class CLayerDrawEffect053 : public ILayerDrawEffect {
 public:
  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

 private:
  ZelSDK::CTextuerImage ring_, disc_, sheet_, backdrop_;
  ZelSDK::CKeyframeTrackFloat ring1Scale_;
  ZelSDK::CKeyframeTrack ring1Alpha_;
  ZelSDK::CKeyframeTrackFloat ring2Scale_;
  ZelSDK::CKeyframeTrack ring2Alpha_, discAlpha_, whiteAlpha_;
  uint32_t counter_ = 0;
};

class CLayerDrawEffect057 : public ILayerDrawEffect {
 public:
  static constexpr int kSlats = 11;

  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

  int32_t State() const { return state_; }
  float Swing(int slat) const { return swings_[slat].GetValue(); }
  float Drop(int slat) const { return drops_[slat].GetValue(); }

 private:
  ZelSDK::CTextuerImage sheet_;
  ZelSDK::CTweenFloat swings_[kSlats];
  ZelSDK::CTweenFloat drops_[kSlats];
  int32_t state_ = 0;
};

}  // namespace ZelGame
