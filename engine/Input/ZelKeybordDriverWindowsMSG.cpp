/*
 * Keeps the key bits current from window messages; until Init sizes the vector, every key code
 * fails the range test and is ignored.
 */
#include "Input/ZelKeybordDriverWindowsMSG.h"

#include "platform/win32/Messages.h"

namespace ZelSDK {

int CKeybordDriverWindowsMSG::Init() {
  m_keys.assign(256, false);
  Register(nullptr);
  return 0;
}

bool CKeybordDriverWindowsMSG::OnMessage(const WindowMessage& message) {
  switch (message.message) {
    case plat::WM_ACTIVATEAPP:
      // Clears on either direction of the switch, as a key-up sent to another application never
      // arrives here.
      m_keys.assign(m_keys.size(), false);
      break;
    case plat::WM_KEYDOWN:
    case plat::WM_KEYUP:
      if (message.wParam < m_keys.size()) m_keys[message.wParam] = message.message == plat::WM_KEYDOWN;
      break;
    default:
      break;
  }
  return true;
}

}  // namespace ZelSDK
