#pragma once
// Anything that hears window messages: the top-level window, the input drivers, the IME driver and the
// movie player. A listener registers with the application context for one window or for all.
#include "platform/win32/Types.h"

namespace ZelSDK {

using plat::HWND;
using plat::LPARAM;
using plat::UINT;
using plat::WPARAM;

// One message as the window procedure hands it to listeners.
struct WindowMessage {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

class CWindowMessageListener {
 public:
  CWindowMessageListener() = default;
  virtual ~CWindowMessageListener();
  CWindowMessageListener(const CWindowMessageListener&) = delete;
  CWindowMessageListener& operator=(const CWindowMessageListener&) = delete;

  // True passes the message on; false stops it (the window procedure then answers 0).
  virtual bool OnMessage(const WindowMessage& message) = 0;

  // Registers with the current context for the window (null: every window).
  void Register(HWND window);
  void Unregister();

  bool IsRegistered() const { return m_registered; }
  HWND GetRegisteredWindow() const { return m_window; }

 private:
  bool m_registered = false;
  HWND m_window = nullptr;
};

}  // namespace ZelSDK
