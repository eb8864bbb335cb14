/*
 * Draws one choice button, a picture with a caption centred on it, and tells whether a point lies
 * on it.
 */
#include "scene/adv/ZelSelectMenuButton.h"

#include "Auxiliary/ZelEdition.h"
#include "Graphic/ZelFont.h"
#include "Graphic/ZelRenderDevice.h"

namespace ZelGame {

// The hundreds of the id pick the caption colour: 0 to 99 give set 0, 205 gives 2. A locked item's
// -1 also gives 0, as integer division drops the fraction.
CSelectMenuButton::CSelectMenuButton(const std::string& caption, int id, std::shared_ptr<ZelSDK::IFont> font)
    : m_caption(caption), m_font(std::move(font)), m_colourSet(id / 100) {
  m_picture.Load(kPicture);  // a missing picture is logged by the texture cache
}

// The point is measured from the button's centre: a width of 400 accepts x from -200 to 199.
bool CSelectMenuButton::HitTest(ZelSDK::GUIPoint point) {
  const int w = m_picture.GetWidth(), h = m_picture.GetHeight();
  return point.x >= -w / 2 && point.x < w / 2 && point.y >= -h / 2 && point.y < h / 2;
}

ZelSDK::Color CSelectMenuButton::CaptionColour() const {
  if (m_highlighted) return ZelSDK::Color{255, 255, 0, 255};  // cyan
  if (m_colourSet == 0 || ZelSDK::Edition().advChoiceCaptionsWhite) return ZelSDK::Color{255, 255, 255, 255};
  return ZelSDK::Color{0, 0, 255, 255};  // red
}

void CSelectMenuButton::Draw(ZelSDK::GUIPoint position, ZelSDK::CRenderDevice* device) {
  if (!device) return;
  const float x = static_cast<float>(position.x), y = static_cast<float>(position.y);
  const ZelSDK::Rect whole{0, 0, m_picture.GetWidth(), m_picture.GetHeight()};
  device->DrawTexture({x, y}, m_picture, whole,
                      {static_cast<float>(m_picture.GetWidth() / 2), static_cast<float>(m_picture.GetHeight() / 2)},
                      255);
  if (!m_font) return;
  const int halfWidth = m_font->GetWidth();
  // Each byte counts as one half width, so a double-byte character takes two: 12 bytes at 10
  // pixels start 60 left of the centre.
  const float left = x - static_cast<float>(static_cast<int>(m_caption.size()) * halfWidth / 2);
  const float top = y - static_cast<float>(m_font->GetHeight() / 2);
  device->DrawText({left, top}, m_font, CaptionColour(), m_caption, -1, 0);
}

}  // namespace ZelGame
