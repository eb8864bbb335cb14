#pragma once
// Hand-drawn animations whose frames are cells of picture sheets: effect 030's 12-cell loop, effect 031's
// 23-step one-shot over three sheets, effect 042's shaking 15-cell loop over a backdrop with a flickering
// light, effect 043's character and background loops with the character's ghostly blinking, and effect
// 045's six-cell slash drawn three times in one of its layouts.
#include <cstdint>

#include "Auxiliary/ZelTween.h"
#include "Graphic/ZelTextuerImage.h"
#include "Graphic/ZelVideoCardDriver.h"
#include "scene/adv/LayerEffect/ZelEffectInit.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectBase.h"

namespace ZelGame {

class CLayerDrawEffect030 : public ILayerDrawEffect {
 public:
  static constexpr int32_t kLoopFrames = 26;

  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

  int32_t Cell() const { return cell_.GetValue(); }

 private:
  ZelSDK::CTextuerImage sheets_[2];
  ZelSDK::CTweenInt cell_;
  int32_t cycles_ = 0;
};

class CLayerDrawEffect031 : public ILayerDrawEffect {
 public:
  static constexpr uint32_t kSteps = 23;

  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

 private:
  ZelSDK::CTextuerImage sheets_[3];
  uint32_t counter_ = 0;
};

class CLayerDrawEffect042 : public ILayerDrawEffect {
 public:
  static constexpr int32_t kLoopFrames = 30;

  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

  ZelSDK::Vector3 Shake() const { return shake_; }

 private:
  ZelSDK::CTextuerImage cells_, backdrop_;
  uint32_t counter_ = 0;
  ZelSDK::Vector3 shake_{};
  ZelSDK::CTweenInt cell_;
  int32_t cycles_ = 0;
};

class CLayerDrawEffect043 : public ILayerDrawEffect {
 public:
  static constexpr int32_t kLoopFrames = 23;
  static constexpr uint8_t kBlinkLevel = 76;

  // (mode): 1 the character blinks like a ghost; any other mode draws it opaque.
  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

  uint8_t CharacterAlpha() const { return alpha_.GetValue(); }
  const ZelSDK::CTweenByte& AlphaTween() const { return alpha_; }

 private:
  void NextBlink();

  ZelSDK::CTextuerImage character_[2], background_[2];
  ZelSDK::CTweenInt characterFrame_, backgroundFrame_;
  int32_t characterCycles_ = 0, backgroundCycles_ = 0;
  ZelSDK::Vector3 shake_{};
  int32_t mode_ = 0;
  ZelSDK::CTweenByte alpha_;
};

class CLayerDrawEffect045 : public ILayerDrawEffect {
 public:
  // (layout, frames): frames 0 takes the layout's own length. A layout the edition does not have leaves
  // the slash empty.
  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

  int32_t Frames() const { return cell_.duration; }

 private:
  ZelSDK::CTextuerImage sheet_;
  ZelSDK::CTweenInt cell_;
  int32_t layout_ = -1;
};

}  // namespace ZelGame
