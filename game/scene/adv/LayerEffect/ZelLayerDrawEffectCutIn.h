#pragma once
// The light strips 010 and the cut-ins 011 and 012, composed of cells of one picture each drawn with an
// alpha from its window's table (ZelEffectWindow.h). 010 loops; 011 ends in a white-out that stays; 012
// ends after frame 37 and draws under a camera of its own (argument 0 or 1; 1 from behind, mirrored).
#include <cstdint>
#include <vector>

#include "Auxiliary/ZelTween.h"
#include "Graphic/ZelCamera.h"
#include "Graphic/ZelTextuerImage.h"
#include "scene/adv/LayerEffect/ZelEffectInit.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectBase.h"

namespace ZelGame {

class CLayerDrawEffect010 : public ILayerDrawEffect {
 public:
  struct Strip {
    int32_t x, y, z;
    float scaleX, scaleY;
    int32_t cell;                  // 0 to 2
    int32_t state;                 // 2 fading in, 1 fading out
    const uint8_t* timing;         // frame counts ending with 0
    uint32_t index;
    ZelSDK::CTweenByte alpha;
    float tilt;                    // radians
  };

  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

  const std::vector<Strip>& Strips() const { return strips_; }
  int32_t Frame() const { return frame_; }

 private:
  ZelSDK::CTextuerImage parts_;
  std::vector<Strip> strips_;
  int32_t frame_ = 0, wraps_ = 0;
};

class CLayerDrawEffect011 : public ILayerDrawEffect {
 public:
  // (mirror): 1 mirrors the cut-in left to right.
  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

 private:
  ZelSDK::CTextuerImage parts_;
  uint32_t frame_ = 0;
  ZelSDK::CTweenFloat zoom_;
  ZelSDK::CTweenByte whiteOut_;
  int32_t mirror_ = 0;
};

class CLayerDrawEffect012 : public ILayerDrawEffect {
 public:
  // (mode): 0 its own camera, 1 its own camera from behind the picture plane, others the scene's camera.
  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

  const ZelSDK::CCamera& Camera() const { return camera_; }

 private:
  ZelSDK::CTextuerImage parts_;
  ZelSDK::CCamera camera_;
  int32_t mode_ = 0;
  uint32_t frame_ = 0;
};

}  // namespace ZelGame
