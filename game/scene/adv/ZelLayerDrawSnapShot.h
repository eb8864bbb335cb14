#pragma once
// Draw kind 4: a picture of the screen captured into a render texture, drawn as a 640x480 background.
// It is not carried in save data.
#include <memory>

#include "scene/adv/ZelLayerDraw.h"

namespace ZelSDK {
class CTextuerTemporary;
}

namespace ZelGame {

class CLayerDrawSnapShot : public CLayerDraw {
 public:
  // `widenX` (the settings' snapshot option) widens the x scale by 0.0005 against a seam at the edge.
  void SetPicture(const std::shared_ptr<ZelSDK::CTextuerTemporary>& texture, bool widenX);
  const std::shared_ptr<ZelSDK::CTextuerTemporary>& GetPicture() const { return m_picture; }
  bool IsWidened() const { return m_widenX; }

  bool Draw(const CEraseTransition& transition, const LayerDrawParam& param, ZelSDK::CRenderDevice& device,
            int pass) override;

 private:
  std::shared_ptr<ZelSDK::CTextuerTemporary> m_picture;
  bool m_widenX = false;
};

}  // namespace ZelGame
