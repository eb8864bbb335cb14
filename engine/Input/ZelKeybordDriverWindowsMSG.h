#pragma once
// The keyboard driver over window messages: one bit per virtual-key code, set by WM_KEYDOWN and cleared
// by WM_KEYUP; losing the activation clears every bit, so no key stays held after switching away.
// System keys (WM_SYSKEYDOWN / WM_SYSKEYUP) are not seen.
#include "Auxiliary/Windows/ZelWindowMessageListener.h"
#include "Input/ZelInputDriver.h"

namespace ZelSDK {

class CKeybordDriverWindowsMSG : public CWindowMessageListener, public IKeybordDriver {
 public:
  int Init() override;
  void Release() override {}
  void GetState(std::vector<bool>& keys) override { keys = m_keys; }
  int GetKeyCount() override { return static_cast<int>(m_keys.size()); }
  bool OnMessage(const WindowMessage& message) override;

 private:
  std::vector<bool> m_keys;
};

}  // namespace ZelSDK
