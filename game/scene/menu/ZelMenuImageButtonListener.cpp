/*
 * Keeps a button's hover flag and, through Shown, picks the one rectangle that both hit test and
 * drawing use, so the active area follows the visible look.
 */
#include "scene/menu/ZelMenuImageButtonListener.h"

#include "Graphic/ZelRenderDevice.h"

namespace ZelGame {

int CMenuImageButtonListener::SetUpButtonRects(const std::string& picture, const ZelSDK::Rect& normal,
                                               const ZelSDK::Rect& hover, const ZelSDK::Rect& selected) {
  m_normal = normal;
  m_hoverRect = hover;
  m_selected = selected;
  // A new set-up starts with the normal look until the next OnEnter.
  m_hover = false;
  return m_picture.Load(picture);
}

bool CMenuImageButtonListener::HitTest(ZelSDK::GUIPoint point) {
  const ZelSDK::Rect& r = Shown();
  return point.x >= 0 && point.y >= 0 && point.x < r.right - r.left && point.y < r.bottom - r.top;
}

void CMenuImageButtonListener::OnState(bool enabled, bool visible) {
  (void)enabled;
  (void)visible;
  // Any state report clears the flag, whatever its values.
  if (m_stateClearsHover) m_hover = false;
}

void CMenuImageButtonListener::Draw(ZelSDK::GUIPoint position, ZelSDK::CRenderDevice* device) {
  if (!device) return;
  device->DrawTexture({static_cast<float>(position.x), static_cast<float>(position.y)}, m_picture, Shown(),
                      {0.0f, 0.0f}, 255);
}

}  // namespace ZelGame
