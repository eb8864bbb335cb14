#pragma once
// The typed-character driver: every WM_CHAR byte goes to the callback (a double-byte Shift-JIS character
// arrives as two messages, lead byte first).
#include "Auxiliary/Windows/ZelWindowMessageListener.h"
#include "Input/ZelInputDriver.h"

namespace ZelSDK {

class CCharCodeDriverWindows : public CWindowMessageListener, public ICharCodeDriver {
 public:
  int Init() override;
  void Release() override {}
  void SetCallback(std::function<void(unsigned int)> callback) override { m_callback = std::move(callback); }
  bool OnMessage(const WindowMessage& message) override;

 private:
  std::function<void(unsigned int)> m_callback;
};

}  // namespace ZelSDK
