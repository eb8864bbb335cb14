/*
 * Runs a column of picture buttons and keeps the player's choice as a number for the caller to
 * poll. Create ties the buttons to the control manager, whose events come back through OnEvent;
 * Open resets the result, Update takes the input and Draw paints the column. A choice does not
 * hide the menu, which stays visible until SetVisible(false).
 */
#include "scene/adv/ZelSystemMenuWindow.h"

#include "Auxiliary/ZelEdition.h"
#include "Graphic/ZelRenderDevice.h"
#include "Input/ZelKeyboard.h"
#include "Input/ZelMouse.h"
#include "scene/adv/ZelAdvKeys.h"
#include "scene/adv/ZelSystemMenuButtonListener.h"
#include "shell/ZelSystemSoundTable.h"

namespace ZelGame {
namespace {

constexpr int kButtonX = 470;
constexpr int kFirstButtonY = 20;
constexpr int kButtonSpacing = 28;
constexpr int kButtonWidth = 150;
constexpr int kButtonHeight = 25;
constexpr int kHighlightLeft = 180;
// Rows are 30 pixels apart in the picture but 28 on the screen, where the last button spans y 272
// to 297.
constexpr int kRowSpacing = 30;
// The result code of each button, top to bottom.
constexpr int kResults[CSystemMenuWindow::kButtonCount] = {1, 2, 3, 5, 6, 4, 8, 7, 9, 10};

}  // namespace

int CSystemMenuWindow::ResultOf(int button) {
  return button >= 0 && button < kButtonCount ? kResults[button] : kResultCancel;
}

// The three pointers are kept but not owned. The event handler captures this, so the window must
// stay at its address.
void CSystemMenuWindow::Create(ZelSDK::CKeyboard* keyboard, ZelSDK::CMouse* mouse, CSystemSoundTable* sounds) {
  m_keyboard = keyboard;
  m_mouse = mouse;
  m_sounds = sounds;
  m_manager.SetInput(keyboard, mouse, nullptr);
  m_manager.SetEventHandler([this](int id, int event) { OnEvent(id, event); });
  for (int i = 0; i < kButtonCount; ++i) {
    const int top = i * kRowSpacing;
    const ZelSDK::Rect normal{0, top, kButtonWidth, top + kButtonHeight};
    const ZelSDK::Rect highlight{kHighlightLeft, top, kHighlightLeft + kButtonWidth, top + kButtonHeight};
    m_looks[size_t(i)] = std::make_shared<CSystemMenuWindow_ButtonListener>(normal, highlight);
    m_buttons[size_t(i)] = std::make_unique<ZelSDK::CGUIButton>();
    m_buttons[size_t(i)]->SetListener(m_looks[size_t(i)]);
    m_buttons[size_t(i)]->SetPosition(kButtonX, kFirstButtonY + i * kButtonSpacing);
    // The index doubles as the control's id, by which OnEvent looks up kResults: id 3 gives 5.
    m_manager.Add(i, m_buttons[size_t(i)].get());
  }
  m_visible = false;
}

// Null outside 0 to 9 and before Create.
ZelSDK::CGUIButton* CSystemMenuWindow::Control(int button) const {
  return button >= 0 && button < kButtonCount ? m_buttons[size_t(button)].get() : nullptr;
}

CSystemMenuWindow_ButtonListener* CSystemMenuWindow::Look(int button) const {
  return button >= 0 && button < kButtonCount ? m_looks[size_t(button)].get() : nullptr;
}

void CSystemMenuWindow::Open(bool enableFirstTwo) {
  m_result = kResultOpen;
  m_visible = true;
  // The first edition's menu opens as it was: its buttons keep their states and the pointer its hover.
  if (!ZelSDK::Edition().systemMenuSetsButtons) return;
  for (int i = 0; i < 2; ++i)
    if (m_buttons[size_t(i)]) m_buttons[size_t(i)]->SetState(enableFirstTwo, enableFirstTwo);
  // Every button hears the pointer on the next update, wherever it went while the menu was closed.
  m_manager.Invalidate();
}

void CSystemMenuWindow::OnEvent(int id, int event) {
  if (event != ZelSDK::kGUIEventClick || id < 0 || id >= kButtonCount) return;
  m_result = kResults[id];
  if (m_sounds) m_sounds->Play(0, 1);
}

void CSystemMenuWindow::Update() {
  m_manager.Update();
  // Checked after the buttons, so a cancel in the same update replaces a clicked button's code
  // with 0.
  const bool cancel = (m_mouse && m_mouse->IsRightPressed()) || (m_keyboard && m_keyboard->IsPressed(AdvKey::kEscape));
  if (cancel) {
    m_result = kResultCancel;
    if (m_sounds) m_sounds->Play(1, 1);
  }
}

void CSystemMenuWindow::Draw(ZelSDK::CRenderDevice* device) {
  if (!m_visible || !device) return;
  const ZelSDK::Color black{0, 0, 0, 128};
  // The half-transparent black goes down first, or it would darken the buttons too.
  device->FillRect({0.0f, 0.0f}, {640.0f, 480.0f}, black, black, black, black);
  m_manager.Draw(device);
}

}  // namespace ZelGame
