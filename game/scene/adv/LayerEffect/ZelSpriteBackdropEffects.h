#pragma once
// The sprite-set backdrops: an animated fire sprite of the shared sprite file between pictures of the
// effect's own folder. 048 and 064 to 067 are one family with two modes (0 the backdrop, 1 the warm
// light); 051 is a fixed composition of two sprite animations, cells of a picture sheet and a flicker.
#include <cstdint>

#include "Auxiliary/ZelTween.h"
#include "Graphic/ZelSpriteFile.h"
#include "Graphic/ZelTextuerImage.h"
#include "scene/adv/LayerEffect/ZelEffectInit.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectBase.h"

namespace ZelGame {

// How the members of the family differ.
struct SpriteBackdropLayout {
  const char* folder;  // "adv\effect\048" ...
  float spriteY, spriteScaleY;  // mode 0
  int32_t bg02Height;           // mode 0
  float lightX, lightScaleY;    // mode 1
};

// A sprite drawn half-transparent and then again additively at the same place, the blend set back to 0.
void DrawGlowingSprite(ZelSDK::CRenderDevice& device, const ZelSDK::CSpriteFile& sprite, const ZelSDK::Vector3& at,
                       const ZelSDK::Vector2& scale);

// Two players of the shared fire sprite file, on its animations 0 and 1.
void LoadFireSprites(ZelSDK::CSpriteFile& first, ZelSDK::CSpriteFile& second);

// The warm light over the screen: two additive gradient fills, the blend set back to 0.
void FillWarmLight(ZelSDK::CRenderDevice& device);

class CSpriteBackdropEffect : public ILayerDrawEffect {
 public:
  static constexpr const char* kSpriteFile = "adv\\effect\\008_009\\sprite.txt";

  // (mode): 0 the backdrop composition, 1 the warm light, other modes nothing.
  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

  int32_t Mode() const { return mode_; }
  const ZelSDK::CSpriteFile& BackdropSprite() const { return sprite0_; }
  const ZelSDK::CSpriteFile& LightSprite() const { return sprite1_; }

 protected:
  explicit CSpriteBackdropEffect(const SpriteBackdropLayout& layout) : layout_(layout) {}

 private:
  const SpriteBackdropLayout& layout_;
  ZelSDK::CTextuerImage bg01_;
  ZelSDK::CTextuerImage bg02_;
  ZelSDK::CSpriteFile sprite1_;
  ZelSDK::CSpriteFile sprite0_;
  ZelSDK::CTweenByte overlay_;
  int32_t mode_ = -1;
};

extern const SpriteBackdropLayout kBackdrop048, kBackdrop064, kBackdrop065, kBackdrop066, kBackdrop067;

class CLayerDrawEffect048 : public CSpriteBackdropEffect {
 public:
  CLayerDrawEffect048() : CSpriteBackdropEffect(kBackdrop048) {}
};
class CLayerDrawEffect064 : public CSpriteBackdropEffect {
 public:
  CLayerDrawEffect064() : CSpriteBackdropEffect(kBackdrop064) {}
};
class CLayerDrawEffect065 : public CSpriteBackdropEffect {
 public:
  CLayerDrawEffect065() : CSpriteBackdropEffect(kBackdrop065) {}
};
class CLayerDrawEffect066 : public CSpriteBackdropEffect {
 public:
  CLayerDrawEffect066() : CSpriteBackdropEffect(kBackdrop066) {}
};
class CLayerDrawEffect067 : public CSpriteBackdropEffect {
 public:
  CLayerDrawEffect067() : CSpriteBackdropEffect(kBackdrop067) {}
};

class CLayerDrawEffect051 : public ILayerDrawEffect {
 public:
  static constexpr int32_t kCellFrames = 32;

  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

  const ZelSDK::CTweenInt& Cell() const { return cell_; }
  const ZelSDK::CKeyframeTrack& Flicker() const { return flicker_; }
  uint32_t CellCycles() const { return cellCycles_; }

 private:
  void RestartFlicker();

  ZelSDK::CTextuerImage parts01_;
  ZelSDK::CTextuerImage parts02_;
  ZelSDK::CKeyframeTrack flicker_;
  ZelSDK::CSpriteFile first_;
  ZelSDK::CSpriteFile second_;
  ZelSDK::CTweenInt cell_;
  uint32_t cellCycles_ = 0;
  uint32_t counter_ = 0;
};

}  // namespace ZelGame
