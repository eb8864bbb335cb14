/*
 * Draws a menu button as a cut-out of the parts picture and tests the pointer against it, both
 * with the rectangle that Shown picks.
 */
#include "scene/adv/ZelSystemMenuButtonListener.h"

#include "Graphic/ZelRenderDevice.h"

namespace ZelGame {

CSystemMenuWindow_ButtonListener::CSystemMenuWindow_ButtonListener(const ZelSDK::Rect& normal,
                                                                   const ZelSDK::Rect& highlight)
    : m_normalRect(normal), m_highlightRect(highlight) {
  m_picture.Load(kPicture);  // a missing picture is logged by the texture cache
}

bool CSystemMenuWindow_ButtonListener::HitTest(ZelSDK::GUIPoint point) {
  // The point counts from the button's corner, and the far edges lie outside: a width of 150
  // accepts x 0 to 149.
  const ZelSDK::Rect& r = Shown();
  return point.x >= 0 && point.y >= 0 && point.x < r.right - r.left && point.y < r.bottom - r.top;
}

void CSystemMenuWindow_ButtonListener::Draw(ZelSDK::GUIPoint position, ZelSDK::CRenderDevice* device) {
  if (!device) return;
  device->DrawTexture({static_cast<float>(position.x), static_cast<float>(position.y)}, m_picture, Shown(),
                      {0.0f, 0.0f}, 255);
}

}  // namespace ZelGame
