/*
 * Steers one screen's input: an update either serves the control that has captured the pointer, or
 * updates the controls, then passes on the pointer and last the keys. m_focus names the control
 * that hears keys and, while m_pointerState is 1, the pointer. Slots and event handlers may remove
 * or destroy controls, so the loops that call them walk a copy and check each entry before use.
 * The pointer walk goes by ascending id, drawing by m_drawList.
 */
#include "GUI/ZelGUIControlManager.h"

#include <algorithm>
#include <utility>

#include "Auxiliary/ZelEdition.h"
#include "Input/ZelKeyboard.h"
#include "Input/ZelMouse.h"

namespace ZelSDK {

CGUIControlManager::~CGUIControlManager() {
  for (auto& [id, control] : m_controls) {
    control->m_event = nullptr;
    control->m_id = -1;
    control->m_manager = nullptr;
  }
}

void CGUIControlManager::SetInput(CKeyboard* keyboard, CMouse* mouse, IImeDriver* ime) {
  m_keyboard = keyboard;
  m_mouse = mouse;
  m_ime = ime;
  m_refresh = true;
}

void CGUIControlManager::SetEventHandler(GUIEventFunction function) {
  m_event = std::move(function);
  for (auto& [id, control] : m_controls) control->m_event = m_event;
}

void CGUIControlManager::Add(int id, CGUIControl* control) {
  if (!control) return;
  // Leaving the old manager first, which may be this one under another id, keeps a control in one
  // manager and once in the draw list.
  if (control->m_manager) control->m_manager->Remove(control->m_id);
  if (m_controls.count(id)) Remove(id);
  // Tested after the removals: when the only control is replaced under its id, the map is empty
  // again and the new one takes the focus.
  if (m_controls.empty()) m_focus = control;
  control->m_event = m_event;
  control->m_id = id;
  control->m_manager = this;
  m_controls[id] = control;
  m_drawList.push_back(control);
}

void CGUIControlManager::Remove(int id) {
  auto it = m_controls.find(id);
  if (it == m_controls.end()) return;
  CGUIControl* control = it->second;
  m_controls.erase(it);
  m_drawList.erase(std::remove(m_drawList.begin(), m_drawList.end(), control), m_drawList.end());
  // The manager never keeps a pointer to a control it no longer holds.
  if (m_focus == control) {
    m_focus = nullptr;
    // The control that would hear the release is gone, so the capture ends with it.
    m_pointerState = 0;
  }
  control->m_event = nullptr;
  control->m_id = -1;
  control->m_manager = nullptr;
}

void CGUIControlManager::SetFocus(int id) {
  if (id == -1) {
    if (m_focus) m_focus->SetFocus(false);
    return;
  }
  CGUIControl* control = GetControl(id);
  if (!control) return;
  if (m_focus) m_focus->SetFocus(false);
  m_focus = control;
  control->SetFocus(true);
}

void CGUIControlManager::BringToFront(int id) {
  CGUIControl* control = GetControl(id);
  if (!control) return;
  m_drawList.erase(std::remove(m_drawList.begin(), m_drawList.end(), control), m_drawList.end());
  m_drawList.push_back(control);
}

CGUIControl* CGUIControlManager::GetControl(int id) const {
  auto it = m_controls.find(id);
  return it == m_controls.end() ? nullptr : it->second;
}

// Compares addresses without reading through `control`, which may already be destroyed.
bool CGUIControlManager::StillAdded(int id, const CGUIControl* control) const {
  auto it = m_controls.find(id);
  return it != m_controls.end() && it->second == control;
}

void CGUIControlManager::Update() {
  if (!m_enabled) return;
  if (m_pointerState == 1) {
    // A press handler can remove the focused control just before UpdatePointer sets the state to
    // 1, which leaves a capture without a focus.
    if (!m_focus) {
      m_pointerState = 0;
    } else if (m_mouse) {
      const GUIPoint pos = GUIPoint{m_mouse->GetX(), m_mouse->GetY()} - m_origin;
      // The move goes before the release, so that the release meets a state that fits the final
      // position. It may also remove the control, hence the second test of m_focus.
      if (m_mouse->GetDeltaX() != 0 || m_mouse->GetDeltaY() != 0) m_focus->OnMouseMove(pos);
      if (m_focus && m_mouse->IsLeftReleased()) {
        m_focus->OnRelease(pos);
        m_pointerState = 0;
      }
    }
    return;
  }

  // Event handlers may remove or destroy controls: walk a copy and skip what has left.
  const std::vector<std::pair<int, CGUIControl*>> controls(m_controls.begin(), m_controls.end());
  for (const auto& [id, control] : controls)
    if (StillAdded(id, control)) control->Update();

  if (m_mouse && UpdatePointer()) return;  // a press on the focused control ends the update
  UpdateKeys();
}

bool CGUIControlManager::UpdatePointer() {
  const GUIPoint pos = GUIPoint{m_mouse->GetX(), m_mouse->GetY()} - m_origin;
  const bool refresh = m_refresh || m_mouse->GetDeltaX() != 0 || m_mouse->GetDeltaY() != 0;
  const bool pressed = m_mouse->IsLeftPressed();
  const bool focusedFirst = Edition().guiFocusedHitTestFirst;

  CGUIControl* skip = nullptr;
  if (focusedFirst && m_focus && m_focus->IsEnabled()) {
    CGUIControl* focus = m_focus;
    if (refresh) focus->OnMouseMove(pos);
    if (m_focus == focus && pressed && focus->HitTest(pos)) {
      focus->OnPress(pos);
      m_pointerState = 1;
      return true;
    }
    // The focused control has had its turn with this move, so the walk below leaves it out.
    skip = focus;
  }

  const std::vector<std::pair<int, CGUIControl*>> controls(m_controls.begin(), m_controls.end());
  for (const auto& [id, control] : controls) {
    if (control == skip || !StillAdded(id, control) || !control->IsEnabled()) continue;
    if (refresh) control->OnMouseMove(pos);
    if (!StillAdded(id, control)) continue;
    if (pressed && control->HitTest(pos)) {
      control->OnPress(pos);
      // A control removed by its own press gets neither the capture nor the focus.
      if (!StillAdded(id, control)) break;
      m_pointerState = 1;
      if (m_focus) m_focus->SetFocus(false);
      m_focus = control;
      control->SetFocus(true);
      break;
    }
  }
  m_refresh = false;
  // With false the update goes on to the keys, which reach a control that has just taken the focus
  // in the same frame.
  return false;
}

void CGUIControlManager::UpdateKeys() {
  if (!m_keyboard) return;
  // m_focus is tested again for each key, since a key handler may remove the focused control.
  for (int key = 0; key < 255 && m_focus; ++key)
    if (m_keyboard->IsRepeat(key, 2, 30)) m_focus->OnKey(key);
  if (m_focus && !m_keyboard->GetInputText().empty()) m_focus->OnText(m_keyboard->GetInputText());
}

void CGUIControlManager::Draw(CRenderDevice* device) {
  if (!m_visible) return;
  // The copy keeps this frame's order even when a control is brought to the front while drawing.
  const std::vector<CGUIControl*> list = m_drawList;
  for (CGUIControl* control : list)
    if (std::find(m_drawList.begin(), m_drawList.end(), control) != m_drawList.end()) control->Draw(m_origin, device);
}

}  // namespace ZelSDK
