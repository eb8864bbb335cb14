/*
 * Keeps the pointer and enabled state of a button as three flags and picks the picture rectangle
 * to draw from them. The event methods just set flags; Draw asks Shown for the rectangle each
 * time, so a change appears at the next drawing. SetUp must come before the first Draw, as it
 * loads the picture and clears the flags.
 */
#include "scene/menu/ZelMenuStateButtonListener.h"

#include "Graphic/ZelRenderDevice.h"

namespace ZelGame {

int CMenuStateButtonListener::SetUp(const std::string& picture, const Looks& looks, ZelSDK::GUIPoint hotSpot,
                                    const ZelSDK::Rect& hit) {
  m_looks = looks;
  m_hotSpot = hotSpot;
  m_hit = hit;
  m_hover = m_pressed = m_disabled = false;
  return m_picture.Load(picture);
}

// Left and top edges count as inside, right and bottom do not: with a hit rectangle of 0 to 30, x
// = 29 hits and x = 30 misses. The hot spot shifts the drawing but not this test.
bool CMenuStateButtonListener::HitTest(ZelSDK::GUIPoint point) {
  return point.x >= m_hit.left && point.x < m_hit.right && point.y >= m_hit.top && point.y < m_hit.bottom;
}

void CMenuStateButtonListener::OnState(bool enabled, bool visible) {
  (void)visible;
  m_disabled = !enabled;
}

// The order of the tests is the priority: disabled hides pressed, and pressed hides hover. The
// hidden flags keep their values and count again once the button is enabled.
const ZelSDK::Rect& CMenuStateButtonListener::Shown() const {
  if (m_disabled) return m_looks.disabled;
  if (m_pressed) return m_looks.pressed;
  return m_hover ? m_looks.hover : m_looks.normal;
}

void CMenuStateButtonListener::Draw(ZelSDK::GUIPoint position, ZelSDK::CRenderDevice* device) {
  if (!device) return;
  device->DrawTexture({static_cast<float>(position.x), static_cast<float>(position.y)}, m_picture, Shown(),
                      {static_cast<float>(m_hotSpot.x), static_cast<float>(m_hotSpot.y)}, 255);
}

}  // namespace ZelGame
