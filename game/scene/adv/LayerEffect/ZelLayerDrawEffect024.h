#pragma once
// Effect 024: a face seen through a cloak that flies apart. Two black panels swing open like doors and are
// gone after their fourth step, five cloak pieces appear one every 4 frames and fade, a cloth unfolds and
// then sends out a shock ring every 40 frames, and four textured half bands spin round the face in 3D,
// drawn with clockwise culling. Every piece shares one tilt of 20 degrees and one depth that recedes from
// -200 to -100 over the first 25 frames. The effect never ends by itself.
#include <cstdint>
#include <vector>

#include "Auxiliary/ZelTween.h"
#include "Graphic/ZelTextuerImage.h"
#include "scene/adv/LayerEffect/ZelEffectInit.h"
#include "scene/adv/LayerEffect/ZelEffectPlane.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectBase.h"

namespace ZelGame {

class CLayerDrawEffect024 : public ILayerDrawEffect {
 public:
  // A black door hinged at its top-left (hinge 1) or top-right (hinge 0) corner; state 4 is gone.
  struct SwingPanel {
    int32_t state = 0;
    ZelSDK::CTweenFloat angle;
    uint8_t hinge = 0;
  };
  // The cloth and its mask, unfolding by two scale steps, then the pulsing shock ring (state 3).
  struct FlutterCloth {
    ZelSDK::CTextuerImage cloth, mask, ring;
    ZelSDK::CTweenFloat xScale, yScale, ringSize;
    int32_t ringCycles = 0;
    int32_t state = 0;
  };
  struct CloakPiece {
    int32_t rect = 0;  // index into the cloak picture's five rectangles
    int32_t state = 0;  // 0 waiting, 1 shown, 2 fading out
    ZelSDK::CTweenByte alpha;
  };
  struct CloakPieces {
    ZelSDK::CTextuerImage picture;
    std::vector<CloakPiece> pieces;
    uint32_t counter = 0;
    // How many pieces take part: one more every 4 frames, all five from frame 16.
    size_t VisibleCount() const;
  };
  // A band round a unit cylinder, spun about its own y axis and tilted about its axis; the half band is the
  // only kind the effect builds.
  struct RingBand {
    ZelSDK::CTextuerImage picture;
    std::vector<EffectVertex> full;  // 65 steps round the circle, 130 vertices
    std::vector<EffectVertex> half;  // 32 steps over half of it, 64 vertices
    int32_t kind = 0;                // 0 half band, 1 full band
    int32_t startFrame = 0;
    ZelSDK::Vector3 position{}, axis{};
    float tilt = 0.0f;
    float radius = 0.0f, halfHeight = 0.0f;
    ZelSDK::CTweenFloat spin;  // its elapsed count is the cycle frame
    int32_t cycles = 0;
  };

  static constexpr int kPanels = 2;
  static constexpr int kBands = 4;
  static constexpr float kTilt = 0.34906587f;  // 20 degrees, about (0, 0, 1)

  // No values: loads the pictures, sets every piece to its start and returns 0.
  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

  int32_t Frame() const { return frame_; }
  float Depth() const { return depth_.GetValue(); }
  const SwingPanel& Panel(int i) const { return panels_[i]; }
  const FlutterCloth& Cloth() const { return cloth_; }
  const CloakPieces& Cloak() const { return cloak_; }
  const RingBand& Band(int i) const { return bands_[i]; }
  // The world matrix a band is drawn with: scale (r, h, r), the spin about y, the tilt about its axis, then
  // the move to its position.
  static ZelSDK::Matrix BandWorld(const RingBand& band);

 private:
  ZelSDK::CTextuerImage face_;
  int32_t frame_ = 0;
  ZelSDK::CTweenFloat depth_;
  SwingPanel panels_[kPanels];
  FlutterCloth cloth_;
  CloakPieces cloak_;
  RingBand bands_[kBands];
};

}  // namespace ZelGame
