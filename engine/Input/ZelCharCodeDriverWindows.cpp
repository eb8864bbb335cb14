/*
 * Registers for window messages and passes each WM_CHAR code on at once, dropping it while no
 * callback is set.
 */
#include "Input/ZelCharCodeDriverWindows.h"

#include "platform/win32/Messages.h"

namespace ZelSDK {

int CCharCodeDriverWindows::Init() {
  Register(nullptr);
  return 0;
}

bool CCharCodeDriverWindows::OnMessage(const WindowMessage& message) {
  if (message.message == plat::WM_CHAR && m_callback) m_callback(message.wParam);
  return true;
}

}  // namespace ZelSDK
