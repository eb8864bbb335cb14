#pragma once
// The system menu over the adventure scene: ten picture buttons in a column at the right of the darkened
// screen. Its result says what the player chose: 11 while it is open, 0 when it was cancelled (right
// click or Escape), else the chosen button's code (1 save, 2 load, 3 configuration, 4 backlog, 5 skip,
// 6 auto, 7 picture, 8 hide the window, 9 title, 10 game end).
#include <array>
#include <memory>

#include "GUI/ZelGUIButton.h"
#include "GUI/ZelGUIControlManager.h"

namespace ZelSDK {
class CKeyboard;
class CMouse;
class CRenderDevice;
}  // namespace ZelSDK

namespace ZelGame {

class CSystemMenuWindow_ButtonListener;
class CSystemSoundTable;

class CSystemMenuWindow {
 public:
  static constexpr int kButtonCount = 10;
  static constexpr int kResultOpen = 11;
  static constexpr int kResultCancel = 0;

  CSystemMenuWindow() = default;
  CSystemMenuWindow(const CSystemMenuWindow&) = delete;
  CSystemMenuWindow& operator=(const CSystemMenuWindow&) = delete;

  void Create(ZelSDK::CKeyboard* keyboard, ZelSDK::CMouse* mouse, CSystemSoundTable* sounds);
  // Opens the menu; the save and load buttons are shown and usable only with enableFirstTwo.
  void Open(bool enableFirstTwo);
  void Update();
  void Draw(ZelSDK::CRenderDevice* device);
  int GetResult() const { return m_result; }
  bool IsVisible() const { return m_visible; }
  void SetVisible(bool visible) { m_visible = visible; }

  // The code of button i of the table (0 for an index outside it).
  static int ResultOf(int button);
  ZelSDK::CGUIButton* Control(int button) const;
  CSystemMenuWindow_ButtonListener* Look(int button) const;

 private:
  void OnEvent(int id, int event);

  std::array<std::unique_ptr<ZelSDK::CGUIButton>, kButtonCount> m_buttons;
  std::array<std::shared_ptr<CSystemMenuWindow_ButtonListener>, kButtonCount> m_looks;
  ZelSDK::CGUIControlManager m_manager;
  int m_result = kResultCancel;
  bool m_visible = false;
  ZelSDK::CKeyboard* m_keyboard = nullptr;
  ZelSDK::CMouse* m_mouse = nullptr;
  CSystemSoundTable* m_sounds = nullptr;
};

}  // namespace ZelGame
