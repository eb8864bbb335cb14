#pragma once
// The flat colours of the adventure scene's menu pictures, shared with the tests that look for them on
// the screen.
#include <cstdint>

namespace zeldemo {

// system\menuwin001.png, the choice button: its size is the button's hit box.
constexpr int kChoiceButtonWidth = 320, kChoiceButtonHeight = 44;
constexpr uint32_t kChoiceButtonFill = 0xFF203C78u;
// The ten system-menu buttons of system\adv\parts01.png, normal and highlighted.
uint32_t SystemMenuButtonTint(int button, bool highlighted);
// system\adv\parts02.png, the picture of the system menu's picture button.
constexpr int kMenuPictureWidth = 400, kMenuPictureHeight = 240;
constexpr uint32_t kMenuPictureFill = 0xFF3C8C50u;

}  // namespace zeldemo
