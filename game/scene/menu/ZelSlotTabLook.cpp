/*
 * Draws a round page tab from one of three picture cells and hit-tests it; the hover flag counts
 * only while the tab is not checked.
 */
#include "scene/menu/ZelSlotTabLook.h"

#include "Graphic/ZelRenderDevice.h"

namespace ZelGame {

void CSlotTabLook::SetUp(const std::string& picture, const ZelSDK::Rect& normal, const ZelSDK::Rect& selected,
                         const ZelSDK::Rect& hover) {
  m_normal = normal;
  m_selected = selected;
  m_hoverRect = hover;
  m_hover = false;
  m_picture.Load(picture);
}

bool CSlotTabLook::HitTest(ZelSDK::GUIPoint pos, bool) {
  const int dx = pos.x - 16;
  const int dy = pos.y - 16;
  // The edge itself misses: (16, 0) gives 256 and fails, while (16, 1) gives 225 and hits.
  return dx * dx + dy * dy < 256;
}

void CSlotTabLook::Draw(ZelSDK::GUIPoint pos, ZelSDK::CRenderDevice* device, bool checked) {
  if (!device) return;
  const bool enabled = !GetOwner() || GetOwner()->IsEnabled();
  const ZelSDK::Rect& shown = checked ? m_selected : m_hover ? m_hoverRect : m_normal;
  device->DrawTexture({static_cast<float>(pos.x), static_cast<float>(pos.y)}, m_picture, shown, {0.0f, 0.0f},
                      enabled ? 255 : 128);
}

}  // namespace ZelGame
