#pragma once
// One sword-flash burst of effect 052: a first streak sweeps over the screen, a second streak opens, two
// spark bursts fly out and the screen flashes white. Three presets (A, B, C) differ in placement, timing
// and in how C draws its second streak (through a world matrix of its own, additively).
#include <cstdint>

#include "Auxiliary/ZelTween.h"
#include "Graphic/ZelTextuerImage.h"
#include "scene/adv/LayerEffect/ZelSparkEmitter.h"

namespace ZelGame {

class CSparkBurst {
 public:
  struct Preset;

  // Load the picture and take preset A, B or C.
  void Init1();
  void Init2();
  void Init3();
  // Set the tweens of preset A, B or C and start both spark bursts.
  void Reset1();
  void Reset2();
  void Reset3();
  // One frame of preset A, B or C, then the counter + 1.
  void Update1() { Step(); }
  void Update2() { Step(); }
  void Update3() { Step(); }
  void Draw1(ZelSDK::CRenderDevice& device) { DrawStreaks(device); }
  void Draw2(ZelSDK::CRenderDevice& device) { DrawStreaks(device); }
  void Draw3(ZelSDK::CRenderDevice& device) { DrawStreaks(device); }

  int32_t Counter() const { return counter_; }
  const ZelSDK::CTweenFloat& Sweep() const { return sweep_; }
  const ZelSDK::CTweenFloat& Opening() const { return opening_; }
  const ZelSDK::CTweenByte& Flash() const { return flash_; }
  const CSparkEmitter& FirstSparks() const { return firstSparks_; }
  const CSparkEmitter& SecondSparks() const { return secondSparks_; }

 private:
  void Reset(const Preset& preset);
  void Step();
  void DrawStreaks(ZelSDK::CRenderDevice& device);

  ZelSDK::CTextuerImage picture_;
  ZelSDK::CTweenFloat sweep_;
  ZelSDK::CTweenFloat stretch_;
  CSparkEmitter firstSparks_;
  ZelSDK::CTweenFloat opening_;
  CSparkEmitter secondSparks_;
  ZelSDK::CTweenByte flash_;
  int32_t counter_ = 0;
  const Preset* preset_ = nullptr;
};

}  // namespace ZelGame
