#include "Auxiliary/Windows/ZelApplication.h"

#include "platform/win32/Messages.h"

namespace ZelSDK {

bool CApplication::PumpMessages(bool wait) {
  plat::MSG msg;
  while (plat::PeekMessageA(&msg, nullptr, 0, 0, plat::PM_REMOVE)) {
    // The quit message ends the pump at once; what was queued behind it stays queued.
    if (msg.message == plat::WM_QUIT) return false;
    plat::TranslateMessage(&msg);
    plat::DispatchMessageA(&msg);
  }
  if (wait) plat::WaitMessage();
  return true;
}

void CApplication::Quit() { plat::PostQuitMessage(0); }

}  // namespace ZelSDK
