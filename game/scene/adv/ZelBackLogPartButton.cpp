/*
 * Draws a control from one of two rectangles of a shared picture, chosen by the flag that OnPress
 * and OnRelease switch.
 */
#include "scene/adv/ZelBackLogPartButton.h"

#include "Graphic/ZelRenderDevice.h"

namespace ZelGame {

CBackLogPartButton::CBackLogPartButton(const ZelSDK::Rect& normal, const ZelSDK::Rect& pressed)
    : m_normal(normal), m_pressedRect(pressed) {
  m_picture.Load(kPicture);  // a missing picture is logged by the texture cache
}

// The normal rectangle sets the hit area even while pressed; a 16-pixel width accepts x from 0 to
// 15.
bool CBackLogPartButton::HitTest(ZelSDK::GUIPoint point) {
  return point.x >= 0 && point.y >= 0 && point.x < m_normal.right - m_normal.left &&
         point.y < m_normal.bottom - m_normal.top;
}

void CBackLogPartButton::Draw(ZelSDK::GUIPoint position, ZelSDK::CRenderDevice* device) {
  if (!device) return;
  device->DrawTexture({static_cast<float>(position.x), static_cast<float>(position.y)}, m_picture,
                      m_pressed ? m_pressedRect : m_normal, {0.0f, 0.0f}, 255);
}

}  // namespace ZelGame
