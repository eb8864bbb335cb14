#pragma once
// Draw kind 1: a background picture under the layer's world transform, optionally shown through a mask
// picture that its alpha drives as a rule-picture wipe.
#include <string>

#include "Graphic/ZelTextuerImage.h"
#include "scene/adv/ZelLayerDraw.h"

namespace ZelGame {

class CLayerDrawBG : public CLayerDraw {
 public:
  // 0, or 1 when the picture cannot be loaded (the cache logs it; the kind then has no picture).
  int LoadPicture(const std::string& path);
  // 0, or 1 when the mask cannot be loaded (the kind is then without mask).
  int SetMask(const std::string& path);
  void ClearMask() { m_mask.Release(); }
  // Lets go of the picture (a frame animation between frames).
  void ReleasePicture() { m_picture.Release(); }
  int GetWidth() const { return m_picture.GetWidth(); }
  int GetHeight() const { return m_picture.GetHeight(); }
  const ZelSDK::CTextuerImage& GetPicture() const { return m_picture; }
  const ZelSDK::CTextuerImage& GetMask() const { return m_mask; }

  bool Draw(const CEraseTransition& transition, const LayerDrawParam& param, ZelSDK::CRenderDevice& device,
            int pass) override;
  // The picture's path; the mask is not saved.
  int Load(const ZelSDK::CDataTag& tag, int firstIndex) override;
  int Save(ZelSDK::CDataTag& tag) override;

 private:
  ZelSDK::CTextuerImage m_picture;
  ZelSDK::CTextuerImage m_mask;
};

}  // namespace ZelGame
