/*
 * Passes calls on to the derived class's slots, testing the enabled flag for input and updates and
 * the visible flag for drawing. Drawing adds the control's position to the origin; pointer input
 * subtracts it, so a control at (10, 20) hears the point (15, 25) as (5, 5).
 */
#include "GUI/ZelGUIControl.h"

#include "GUI/ZelGUIControlManager.h"

namespace ZelSDK {

CGUIControl::CGUIControl(const CGUIControl& other)
    : m_id(other.m_id), m_position(other.m_position), m_enabled(other.m_enabled), m_visible(other.m_visible) {}

CGUIControl& CGUIControl::operator=(const CGUIControl& other) {
  if (this != &other) {
    m_id = other.m_id;
    m_position = other.m_position;
    m_enabled = other.m_enabled;
    m_visible = other.m_visible;
  }
  return *this;
}

CGUIControl::~CGUIControl() {
  // The derived part is already destroyed here, so Remove must not call a slot; it works on the
  // base fields only.
  if (m_manager) m_manager->Remove(m_id);
}

void CGUIControl::Update() {
  if (m_enabled) UpdateSlot();
}

void CGUIControl::Draw(GUIPoint origin, CRenderDevice* device) {
  if (m_visible) DrawSlot(origin + m_position, device);
}

bool CGUIControl::HitTest(GUIPoint pos) { return m_enabled && HitTestSlot(pos - m_position); }

void CGUIControl::OnPress(GUIPoint pos) {
  if (m_enabled) OnPressSlot(pos - m_position);
}

void CGUIControl::OnRelease(GUIPoint pos) {
  if (m_enabled) OnReleaseSlot(pos - m_position);
}

void CGUIControl::OnMouseMove(GUIPoint pos) {
  if (m_enabled) OnMouseMoveSlot(pos - m_position);
}

void CGUIControl::OnKey(int key) {
  if (m_enabled) OnKeySlot(key);
}

void CGUIControl::OnText(const std::string& text) {
  if (m_enabled) OnTextSlot(text);
}

void CGUIControl::SetFocus(bool focused) {
  m_focused = focused;
  // Not gated: a disabled control hears focus changes too, with the flag already stored.
  OnFocusSlot(focused);
}

void CGUIControl::SetState(bool enabled, bool visible) {
  m_enabled = enabled;
  m_visible = visible;
  OnStateSlot(enabled, visible);
}

}  // namespace ZelSDK
