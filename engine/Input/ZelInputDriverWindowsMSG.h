#pragma once
// The input-driver factory over window messages: its drivers listen to the messages of every window
// through the application context; the mouse driver also reads the live pointer and the left and right
// buttons for the main window.
#include "Input/ZelInputDriver.h"
#include "platform/win32/Types.h"

namespace ZelSDK {

class CInputDriverWindowsMSG : public IInputDriver {
 public:
  explicit CInputDriverWindowsMSG(plat::HWND mainWindow) : m_window(mainWindow) {}
  std::shared_ptr<IKeybordDriver> CreateKeyboardDriver() override;
  std::shared_ptr<IMouseDriver> CreateMouseDriver() override;
  std::shared_ptr<ICharCodeDriver> CreateCharCodeDriver() override;

 private:
  plat::HWND m_window;
};

}  // namespace ZelSDK
