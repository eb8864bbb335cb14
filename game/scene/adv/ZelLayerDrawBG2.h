#pragma once
// Draw kind 8: a second background picture drawn in screen space (y down) with the layer's position,
// scale, angle and offset as its hot spot; it knows no wipes.
#include <string>

#include "Graphic/ZelTextuerImage.h"
#include "scene/adv/ZelLayerDraw.h"

namespace ZelGame {

class CLayerDrawBG2 : public CLayerDraw {
 public:
  int LoadPicture(const std::string& path);
  const ZelSDK::CTextuerImage& GetPicture() const { return m_picture; }

  bool Draw(const CEraseTransition& transition, const LayerDrawParam& param, ZelSDK::CRenderDevice& device,
            int pass) override;
  int Load(const ZelSDK::CDataTag& tag, int firstIndex) override;
  int Save(ZelSDK::CDataTag& tag) override;

 private:
  ZelSDK::CTextuerImage m_picture;
};

}  // namespace ZelGame
