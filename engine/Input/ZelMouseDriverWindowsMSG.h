#pragma once
// The mouse driver over window messages and the live pointer. The position (in the main window's client
// pixels, also outside the window) and the left and right buttons are read live in GetState; the middle
// button and the wheel follow the messages. The wheel axis adds up 120 per notch and is never reset.
#include "Auxiliary/Windows/ZelWindowMessageListener.h"
#include "Input/ZelInputDriver.h"

namespace ZelSDK {

class CMouseDriverWindowsMSG : public CWindowMessageListener, public IMouseDriver {
 public:
  explicit CMouseDriverWindowsMSG(HWND window) : m_window(window) {}
  int Init() override;
  void Release() override {}
  void GetState(std::vector<int32_t>& axes, std::vector<bool>& buttons) override;
  int GetAxisCount() override { return 3; }
  int GetButtonCount() override { return 3; }
  void HideCursor() override;
  void ShowCursor() override;
  bool IsCursorShown() override { return m_displayCount >= 0; }
  bool OnMessage(const WindowMessage& message) override;

 private:
  std::vector<int32_t> m_axes = std::vector<int32_t>(3, 0);
  std::vector<bool> m_buttons = std::vector<bool>(3, false);
  int32_t m_displayCount = 0;
  HWND m_window;
};

}  // namespace ZelSDK
