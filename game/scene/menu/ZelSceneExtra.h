#pragma once
// The extra menu (scene id 9), the hub of the bonus scenes: CG mode, scene replay, music mode, story
// chart and character data, and a back button to the title. A right click anywhere is the back button.
// It plays the title's music, so going between the title, this menu and the bonus scenes keeps it on.
// The edition profile names its background and whether header and footer strips frame the buttons.
#include <memory>

#include "GUI/ZelGUIButton.h"
#include "GUI/ZelGUIControlManager.h"
#include "Graphic/ZelTextuerImage.h"
#include "scene/menu/ZelMenuImageButtonListener.h"
#include "scene/menu/ZelMenuScene.h"
#include "shell/ZelSceneWrapper.h"

namespace ZelGame {

// The extra menu's buttons keep their hover look through a change of state.
class Extra_ButtonListener final : public CMenuImageButtonListener {
 public:
  Extra_ButtonListener() : CMenuImageButtonListener(false) {}
};

class CSceneExtraImpl final : public CMenuScene {
 public:
  static constexpr int kButtonCount = 6;
  static constexpr int kBackButton = 5;
  static const MenuButtonRow kRows[kButtonCount];

  int Init(CGameApplication* application, CSceneBase* wrapper, const std::shared_ptr<CSceneInputBase>& input);
  void GetOutput(std::shared_ptr<CSceneOutputBase>& output);
  void Update();
  void Draw(ZelSDK::CRenderDevice* device);
  void OnGuiEvent(int id, int event) override;

  int GetSelection() const { return m_selection; }
  ZelSDK::CGUIButton& GetButton(int index) { return m_buttons[index]; }

 private:
  int m_selection = kBackButton;
  ZelSDK::CTextuerImage m_background;
  ZelSDK::CTextuerImage m_parts;
  ZelSDK::CGUIControlManager m_controls;
  ZelSDK::CGUIButton m_buttons[kButtonCount];
};

using CSceneExtra = CSceneWrapper<CSceneExtraImpl>;

}  // namespace ZelGame
