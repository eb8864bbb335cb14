/*
 * Turns pointer moves, presses and releases into the button's four states, calling the listener
 * directly and sending events through Fire. The gates of CGUIControl reach the pointer slots only
 * while the button is enabled, with positions relative to it. A press that is dragged out, back in
 * and released fires 2, 3, 2, 3, 100. Without a listener no position hits, so a button in kNormal
 * stays there.
 */
#include "GUI/ZelGUIButton.h"

namespace ZelSDK {

CGUIButton& CGUIButton::operator=(const CGUIButton& other) {
  if (this != &other) {
    CGUIControl::operator=(other);
    m_listener = other.m_listener;
    m_state = other.m_state;
  }
  return *this;
}

// The listener's owner is a plain pointer to the button that set it last; copying a button shares
// the listener and leaves that pointer alone.
void CGUIButton::SetListener(std::shared_ptr<Listener> listener) {
  m_listener = std::move(listener);
  if (m_listener) m_listener->m_owner = this;
}

void CGUIButton::UpdateSlot() {
  if (m_listener) m_listener->Update();
}

void CGUIButton::DrawSlot(GUIPoint pos, CRenderDevice* device) {
  if (m_listener) m_listener->Draw(pos, device);
}

bool CGUIButton::HitTestSlot(GUIPoint pos) { return m_listener && m_listener->HitTest(pos); }

void CGUIButton::OnStateSlot(bool enabled, bool visible) {
  if (m_listener) m_listener->OnState(enabled, visible);
}

void CGUIButton::OnFocusSlot(bool focused) {
  if (m_listener) m_listener->OnFocus(focused);
}

// Listener calls come before the event. Moves and presses store the new state before firing, releases
// after, so a handler that looks at the button sees it as the table leaves it.
void CGUIButton::OnMouseMoveSlot(GUIPoint pos) {
  const bool hit = HitTestSlot(pos);
  switch (m_state) {
    case kNormal:
      if (hit) {
        if (m_listener) m_listener->OnEnter();
        m_state = kHover;
        Fire(kGUIEventEnter);
      }
      break;
    case kHover:
      if (!hit) {
        if (m_listener) m_listener->OnLeave();
        m_state = kNormal;
        Fire(kGUIEventLeave);
      }
      break;
    case kPressedInside:
      if (!hit) {
        if (m_listener) m_listener->OnRelease();
        m_state = kPressedOutside;
        Fire(kGUIEventRelease);
      }
      break;
    case kPressedOutside:
      if (hit) {
        if (m_listener) m_listener->OnPress();
        m_state = kPressedInside;
        Fire(kGUIEventPress);
      }
      break;
    default:
      break;
  }
}

void CGUIButton::OnPressSlot(GUIPoint pos) {
  // Only a button already in kHover takes a press, so the move that brings the pointer over it has
  // to arrive first.
  if (m_state != kHover || !HitTestSlot(pos)) return;
  if (m_listener) m_listener->OnPress();
  m_state = kPressedInside;
  Fire(kGUIEventPress);
}

void CGUIButton::OnReleaseSlot(GUIPoint pos) {
  const bool hit = HitTestSlot(pos);
  if (m_state == kPressedInside) {
    if (hit) {
      if (m_listener) {
        m_listener->OnRelease();
        m_listener->OnClick();
        // The pointer is still over the button, so the listener is told of the hover again,
        // without an Enter event.
        m_listener->OnEnter();
      }
      Fire(kGUIEventRelease);
      Fire(kGUIEventClick);
      m_state = kHover;
    } else {
      if (m_listener) {
        m_listener->OnRelease();
        m_listener->OnLeave();
      }
      Fire(kGUIEventRelease);
      m_state = kNormal;
    }
  } else if (m_state == kPressedOutside) {
    if (m_listener) m_listener->OnRelease();
    Fire(kGUIEventRelease);
    // Even when the position hits, a release from kPressedOutside is no click: the state becomes
    // kNormal and the next move over the button enters it anew.
    if (!hit) {
      if (m_listener) m_listener->OnLeave();
      Fire(kGUIEventLeave);
    }
    m_state = kNormal;
  }
}

}  // namespace ZelSDK
