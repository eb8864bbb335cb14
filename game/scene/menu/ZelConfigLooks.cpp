/*
 * Supplies hit tests and drawing for the configuration controls; HitTest works relative to the
 * control, Draw at the position it is given. The SetUp methods store source rectangles, whose
 * sizes also serve as hit areas for the pressed-look button and the track, while the thumb and the
 * font entries use fixed boxes. The enabled state is asked for at each draw, so no look keeps a
 * copy that could go stale.
 */
#include "scene/menu/ZelConfigLooks.h"

#include "Auxiliary/ZelStringSJIS.h"
#include "Graphic/ZelRenderDevice.h"

namespace ZelGame {
namespace {

ZelSDK::Vector2 At(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }
int Width(const ZelSDK::Rect& r) { return r.right - r.left; }
int Height(const ZelSDK::Rect& r) { return r.bottom - r.top; }

}  // namespace

// Walks from the start because a trail byte can have the value of an ordinary character, so the
// bytes around the cut alone do not tell where a character begins.
std::string CutSJIS(const std::string& text, size_t bytes) {
  size_t kept = 0;
  while (kept < text.size()) {
    // A lead byte that ends the text has no partner and counts as a single byte.
    const bool pair = ZelSDK::IsLeadByteSJIS(static_cast<unsigned char>(text[kept])) && kept + 1 < text.size();
    const size_t n = pair ? 2 : 1;
    // With a limit of 18 and 17 bytes kept, a pair would reach 19, so the result has 17 bytes.
    if (kept + n > bytes) break;
    kept += n;
  }
  return text.substr(0, kept);
}

// --- buttons

void Config_ButtonListener2::SetUp(const std::string& picture, const ZelSDK::Rect& normal,
                                   const ZelSDK::Rect& pressed) {
  m_normal = normal;
  m_pressed = pressed;
  m_picture.Load(picture);
}

bool Config_ButtonListener2::HitTest(ZelSDK::GUIPoint point) {
  // Uses the normal size even while the pressed rectangle is drawn, so the hit area does not
  // change during a press.
  return point.x >= 0 && point.y >= 0 && point.x < Width(m_normal) && point.y < Height(m_normal);
}

void Config_ButtonListener2::Draw(ZelSDK::GUIPoint position, ZelSDK::CRenderDevice* device) {
  if (!device) return;
  const bool pressed = GetOwner() && GetOwner()->GetButtonState() == ZelSDK::CGUIButton::kPressedInside;
  device->DrawTexture(At(position.x, position.y), m_picture, pressed ? m_pressed : m_normal, {0.0f, 0.0f}, 255);
}

// --- sliders

void Config_SliderListener::SetUp(const std::string& picture, const ZelSDK::Rect& bar, bool vertical, int from,
                                  int to) {
  m_bar = bar;
  m_vertical = vertical;
  m_from = from;
  m_to = to;
  if (!picture.empty()) m_picture.Load(picture);
}

bool Config_SliderListener::HitTest(ZelSDK::GUIPoint pos) {
  // An empty bar, not the state of the picture, is what switches off both hit test and drawing.
  if (Width(m_bar) <= 0 || Height(m_bar) <= 0) return false;
  // Rounds towards zero like the offset in Draw, so hit area and picture coincide: height 15 gives
  // rows -7 to 7 in both.
  const int top = -Height(m_bar) / 2;
  return pos.x >= 0 && pos.x < Width(m_bar) && pos.y >= top && pos.y < top + Height(m_bar);
}

void Config_SliderListener::GetTrackRect(ZelSDK::GUIRect& rect) {
  // The track has extent along one axis only; the other stays at 0, the slider's own position.
  if (m_vertical)
    rect = {0, m_from, 0, m_to};
  else
    rect = {m_from, 0, m_to, 0};
}

void Config_SliderListener::Draw(ZelSDK::GUIPoint pos, ZelSDK::CRenderDevice* device, unsigned int) {
  if (!device || Width(m_bar) <= 0 || Height(m_bar) <= 0) return;
  const bool enabled = !GetOwner() || GetOwner()->IsEnabled();
  device->DrawTexture(At(pos.x, pos.y - Height(m_bar) / 2), m_picture, m_bar, {0.0f, 0.0f}, enabled ? 255 : 128);
}

void Config_SliderButtonListener::SetUp(const std::string& picture, const ZelSDK::Rect& thumb,
                                        const ZelSDK::CGUIControl* slider) {
  m_thumb = thumb;
  // Kept as a plain pointer and read at each draw, so the slider must outlive this look's drawing.
  // Null counts as enabled.
  m_slider = slider;
  m_picture.Load(picture);
}

bool Config_SliderButtonListener::HitTest(ZelSDK::GUIPoint point) {
  return point.x >= -8 && point.x < 8 && point.y >= -6 && point.y < 6;
}

void Config_SliderButtonListener::Draw(ZelSDK::GUIPoint position, ZelSDK::CRenderDevice* device) {
  if (!device) return;
  const bool enabled = !m_slider || m_slider->IsEnabled();
  device->DrawTexture(At(position.x - Width(m_thumb) / 2, position.y - Height(m_thumb) / 2), m_picture, m_thumb,
                      {0.0f, 0.0f}, enabled ? 255 : 128);
}

// --- items

void CConfigItemLook::Draw(ZelSDK::GUIPoint pos, ZelSDK::CRenderDevice* device, bool checked) {
  SetAlpha(!GetOwner() || GetOwner()->IsEnabled() ? 255 : 128);
  RadioButtonItemImage::Draw(pos, device, checked);
}

CFontCheckButtonListener::CFontCheckButtonListener(ZelSDK::CRenderDevice& device, const std::string& face)
    : m_label(CutSJIS(face, kLabelBytes)) {
  // Asks for the font by the full face name; only the label is cut.
  device.CreateFont(m_font, face, 8, 16);
}

bool CFontCheckButtonListener::HitTest(ZelSDK::GUIPoint pos, bool) {
  return pos.x >= 0 && pos.x < 140 && pos.y >= 0 && pos.y < 16;
}

void CFontCheckButtonListener::Draw(ZelSDK::GUIPoint pos, ZelSDK::CRenderDevice* device, bool checked) {
  if (!device) return;
  if (checked) {
    const ZelSDK::Color bar{136, 148, 0, 255};  // blue, green, red, alpha
    // The bar is as wide as the longest label: 18 bytes at 8 pixels each make 144.
    device->FillRect(At(pos.x, pos.y), {144.0f, 16.0f}, bar, bar, bar, bar);
  }
  device->DrawText(At(pos.x, pos.y), m_font, ZelSDK::Color{255, 255, 255, 255}, m_label, -1, 0);
}

}  // namespace ZelGame
