/*
 * Builds a new driver on each call and returns it before Init; the keyboard and character drivers
 * receive messages only once their Init registers them, and only the mouse driver is given the
 * main window.
 */
#include "Input/ZelInputDriverWindowsMSG.h"

#include "Input/ZelCharCodeDriverWindows.h"
#include "Input/ZelKeybordDriverWindowsMSG.h"
#include "Input/ZelMouseDriverWindowsMSG.h"

namespace ZelSDK {

std::shared_ptr<IKeybordDriver> CInputDriverWindowsMSG::CreateKeyboardDriver() {
  return std::make_shared<CKeybordDriverWindowsMSG>();
}

std::shared_ptr<IMouseDriver> CInputDriverWindowsMSG::CreateMouseDriver() {
  return std::make_shared<CMouseDriverWindowsMSG>(m_window);
}

std::shared_ptr<ICharCodeDriver> CInputDriverWindowsMSG::CreateCharCodeDriver() {
  return std::make_shared<CCharCodeDriverWindows>();
}

}  // namespace ZelSDK
