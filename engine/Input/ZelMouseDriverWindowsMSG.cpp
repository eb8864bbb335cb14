/*
 * Merges two sources into one mouse state: GetState polls the position and two buttons, while
 * OnMessage keeps the middle button and wheel in members that GetState copies out.
 */
#include "Input/ZelMouseDriverWindowsMSG.h"

#include "platform/win32/InputState.h"
#include "platform/win32/Messages.h"

namespace ZelSDK {

int CMouseDriverWindowsMSG::Init() {
  m_axes.assign(3, 0);
  m_buttons.assign(3, false);
  m_displayCount = 0;
  Register(nullptr);
  return 0;
}

void CMouseDriverWindowsMSG::GetState(std::vector<int32_t>& axes, std::vector<bool>& buttons) {
  axes = m_axes;
  plat::POINT p{0, 0};
  // When the position can't be read, axes 0 and 1 come out as 0, since m_axes never stores a
  // position.
  if (plat::GetCursorPos(&p)) {
    plat::ScreenToClient(m_window, &p);
    axes[0] = p.x;
    axes[1] = p.y;
  }
  m_buttons[0] = (plat::GetAsyncKeyState(plat::VK_LBUTTON) & 0x8000) != 0;
  m_buttons[1] = (plat::GetAsyncKeyState(plat::VK_RBUTTON) & 0x8000) != 0;
  buttons = m_buttons;
}

// The system call lowers a counter by one and returns it: from 0 it gives -1, which IsCursorShown
// reports as hidden.
void CMouseDriverWindowsMSG::HideCursor() { m_displayCount = plat::ShowCursor(0); }

void CMouseDriverWindowsMSG::ShowCursor() { m_displayCount = plat::ShowCursor(1); }

bool CMouseDriverWindowsMSG::OnMessage(const WindowMessage& message) {
  switch (message.message) {
    case plat::WM_MBUTTONDOWN:
    case plat::WM_MBUTTONUP:
      m_buttons[2] = (message.wParam & plat::MK_MBUTTON) != 0;
      break;
    case plat::WM_MOUSEWHEEL:
      m_axes[2] += plat::HiWordSigned(message.wParam);
      break;
    default:
      break;
  }
  return true;
}

}  // namespace ZelSDK
