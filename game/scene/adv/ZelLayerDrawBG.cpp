/*
 * Loads a background picture and an optional mask, and hands both to the shared picture drawing.
 * Draw needs only the picture; without a mask it passes null. A save record holds just the
 * picture's name, from which Load fetches the picture again.
 */
#include "scene/adv/ZelLayerDrawBG.h"

#include "Auxiliary/ZelDataFileParser.h"
#include "Auxiliary/ZelEdition.h"
#include "Auxiliary/ZelWarningLog.h"
#include "scene/adv/ZelEraseTransition.h"
#include "scene/adv/ZelLayerPictureDraw.h"

namespace ZelGame {
namespace {

const char* const kSource = "scene/adv/CLayerDrawBG";

}  // namespace

int CLayerDrawBG::LoadPicture(const std::string& path) {
  if (m_picture.Load(path) != 0) return 1;
  // The first edition notes a background beyond 1024 pixels (which older cards cannot hold); it is used.
  if (ZelSDK::Edition().bgWarnsAbove1024 && (m_picture.GetWidth() > 1024 || m_picture.GetHeight() > 1024))
    ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, 48), 0, "画像のおおきさが1024を超えてます %s", path.c_str());
  return 0;
}

int CLayerDrawBG::SetMask(const std::string& path) { return m_mask.Load(path) == 0 ? 0 : 1; }

bool CLayerDrawBG::Draw(const CEraseTransition& transition, const LayerDrawParam& param,
                        ZelSDK::CRenderDevice& device, int) {
  if (!m_picture.IsLoaded()) return false;
  const LayerPicture picture{m_picture.GetTextuerBuffer().get(), m_picture.GetWidth(), m_picture.GetHeight()};
  const LayerPicture mask{m_mask.GetTextuerBuffer().get(), m_mask.GetWidth(), m_mask.GetHeight()};
  // The last argument is the x scale to use, which for this kind is the layer's own.
  DrawLayerPicture(device, transition, param, picture, m_mask.IsLoaded() ? &mask : nullptr, param.scaleX);
  return false;
}

int CLayerDrawBG::Load(const ZelSDK::CDataTag& tag, int firstIndex) {
  std::string path;
  tag.GetString(path, firstIndex, "");
  // The load result is dropped: a missing picture still restores with 0, and Draw then skips it.
  LoadPicture(path);
  return 0;
}

int CLayerDrawBG::Save(ZelSDK::CDataTag& tag) {
  tag.AddString(m_picture.GetName());
  return 0;
}

}  // namespace ZelGame
