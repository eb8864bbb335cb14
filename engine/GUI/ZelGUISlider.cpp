/*
 * A press on the thumb starts a drag and its release ends it; in between, pointer moves are turned
 * into a value, and SetValue puts the thumb on that value's mark. Outside a drag, moves only drive
 * the hover state, which thumb and track share. SetRange and SetSliderListener do not move the
 * thumb, so call SetValue after them to place it.
 */
#include "GUI/ZelGUISlider.h"

#include <algorithm>

namespace ZelSDK {

CGUISlider::CGUISlider() {
  m_thumb.SetId(0);
  m_thumb.SetEventFunction([this](int id, int event) { OnThumbEvent(id, event); });
}

void CGUISlider::SetRange(int n) { m_steps = n > 1 ? static_cast<unsigned int>(n - 1) : 0; }

void CGUISlider::SetSliderListener(std::shared_ptr<Listener> listener) {
  m_track = std::move(listener);
  if (m_track) m_track->m_owner = this;
}

GUIRect CGUISlider::TrackRect() const {
  GUIRect rect;
  if (m_track) m_track->GetTrackRect(rect);
  return rect;
}

void CGUISlider::SetValue(unsigned int value) {
  // Also keeps the divisions below from dividing by zero.
  if (m_steps == 0) return;
  value = std::min(value, m_steps);
  const GUIRect r = TrackRect();
  // With a track from 10 to 110 and 4 steps, value 3 lands at 10 + 100 * 3 / 4 = 85.
  const int64_t x = r.left + static_cast<int64_t>(r.right - r.left) * value / m_steps;
  const int64_t y = r.top + static_cast<int64_t>(r.bottom - r.top) * value / m_steps;
  m_thumb.SetPosition(static_cast<int>(x), static_cast<int>(y));
  m_value = value;
}

void CGUISlider::UpdateSlot() {
  if (m_track) m_track->Update(m_value);
  m_thumb.Update();
}

void CGUISlider::DrawSlot(GUIPoint pos, CRenderDevice* device) {
  if (m_track) m_track->Draw(pos, device, m_value);
  m_thumb.Draw(pos, device);
}

bool CGUISlider::HitTestSlot(GUIPoint pos) { return TrackHit(pos) || m_thumb.HitTest(pos); }

void CGUISlider::OnThumbEvent(int id, int event) {
  if (id != 0) return;
  switch (event) {
    case kGUIEventLeave: m_hover = false; break;
    case kGUIEventEnter: m_hover = true; break;
    case kGUIEventPress: m_dragging = true; break;
    case kGUIEventRelease: m_dragging = false; break;
    default: return;  // the thumb's click is not the slider's
  }
  Fire(event);
}

void CGUISlider::OnMouseMoveSlot(GUIPoint pos) {
  if (!m_dragging) {
    // The thumb goes first because its events may change m_hover, which is read next.
    m_thumb.OnMouseMove(pos);
    if (m_hover) {
      if (!TrackHit(pos)) {
        m_hover = false;
        Fire(kGUIEventLeave);
      }
    } else if (TrackHit(pos)) {
      m_hover = true;
      Fire(kGUIEventEnter);
    }
    return;
  }
  if (m_steps == 0) return;
  // Each value is taken from half a step before its mark; a horizontal track follows x, a vertical one y.
  const GUIRect r = TrackRect();
  const int64_t steps = m_steps;
  const int64_t width = static_cast<int64_t>(r.right) - r.left;
  const int64_t height = static_cast<int64_t>(r.bottom) - r.top;
  // For a width of 100 and 4 steps the shift is 12: x = 12 gives 24 * 4 / 100 = 0, x = 13 gives 1.
  const int64_t hx = std::max<int64_t>(r.left, std::min<int64_t>(r.right, pos.x + width / steps / 2));
  const int64_t hy = std::max<int64_t>(r.top, std::min<int64_t>(r.bottom, pos.y + (height / steps) / 2));
  const int64_t vx = width == 0 ? 0 : (hx - r.left) * steps / width;
  const int64_t vy = height == 0 ? 0 : steps * (hy - r.top) / height;
  // An axis without extent gives 0, so the maximum picks the other one.
  const int64_t v = std::clamp<int64_t>(std::max(vx, vy), 0, steps);
  if (static_cast<unsigned int>(v) != m_value) {
    SetValue(static_cast<unsigned int>(v));
    Fire(kGUIEventValueChanged);
  }
}

}  // namespace ZelSDK
