#pragma once
// Effect 041, the waterfall burst: a shaking close-up over a backdrop, a spinning ring of light and white
// flashes, then three waterfall columns each pouring five animated streams with a splash, under a world
// matrix scaled by the column; the screen closes in dark blue, and the blue fades out after frame 100.
#include <cstdint>

#include "Auxiliary/ZelTween.h"
#include "Graphic/ZelTextuerImage.h"
#include "Graphic/ZelVideoCardDriver.h"
#include "scene/adv/LayerEffect/ZelEffectInit.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffectBase.h"

namespace ZelGame {

// One stream of a column: its scale and alpha tracks, and its frame among the five stream pictures.
struct WaterfallStream {
  ZelSDK::CKeyframeTrackFloat scaleX, scaleY;
  ZelSDK::CKeyframeTrack alpha;
  ZelSDK::CTweenInt frame;
};

class WaterfallColumn {
 public:
  static constexpr int kStreams = 5;

  // Loads the sheet and the stream pictures and sets every track to its start.
  void Init();
  void Update();
  void Draw(ZelSDK::CRenderDevice& device, const ZelSDK::Vector3& shake) const;

  int32_t Counter() const { return counter_; }
  const WaterfallStream& Stream(int i) const { return streams_[i]; }
  const ZelSDK::CKeyframeTrackFloat& ColumnScale() const { return scale_; }
  // True when the stream has started, its alpha is not 0 and its frame tween still runs.
  bool StreamShows(int i) const;

 private:
  ZelSDK::CTextuerImage sheet_;
  ZelSDK::CTextuerImage frames_[5];
  int32_t counter_ = 0;
  ZelSDK::CKeyframeTrackFloat drop_, scale_;
  WaterfallStream streams_[kStreams];
  ZelSDK::CTweenFloat splash_;
};

class CLayerDrawEffect041 : public ILayerDrawEffect {
 public:
  static constexpr int kColumns = 3;

  int Init(const EffectInit& v);
  int Update() override;
  void Draw(ZelSDK::CRenderDevice& device) override;

  int Phase() const { return phase_; }
  uint32_t Counter() const { return counter_; }
  const WaterfallColumn& Column(int i) const { return columns_[i]; }
  // The close-up's scale as drawn: the tween's value while it runs, 1 once it has run out.
  float CloseUpScale() const;
  // The ring shows from the tenth frame until its size track has run out.
  bool RingShows() const;

 private:
  bool ColumnStarted(int i) const;

  int phase_ = 0;
  ZelSDK::CTextuerImage sheet_;
  uint32_t counter_ = 0;
  ZelSDK::CKeyframeTrackFloat ringSize_;
  ZelSDK::CTweenFloat ringAngle_;
  ZelSDK::CTweenFloat closeUp_;
  ZelSDK::CKeyframeTrack whiteFlash_;
  ZelSDK::CTweenByte overlay_;
  float jitterX_ = 0.0f, jitterY_ = 0.0f, depth_ = 0.0f;
  ZelSDK::Vector3 shake_{};
  WaterfallColumn columns_[kColumns];
};

}  // namespace ZelGame
