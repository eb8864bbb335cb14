#pragma once
// The title (scene id 3): the title picture and five image buttons (new game, load, configuration, the
// extra menu and quit); the button clicked is the scene's result. The extra menu's button is disabled
// and hidden. The title music plays from here on; a new game fades it out.
#include <memory>

#include "GUI/ZelGUIButton.h"
#include "GUI/ZelGUIControlManager.h"
#include "Graphic/ZelTextuerImage.h"
#include "scene/menu/ZelMenuImageButtonListener.h"
#include "scene/menu/ZelMenuScene.h"
#include "shell/ZelSceneWrapper.h"

namespace ZelGame {

// The title's buttons keep their hover look through a change of state.
class Tittle_ButtonListener final : public CMenuImageButtonListener {
 public:
  Tittle_ButtonListener() : CMenuImageButtonListener(false) {}
};

class CSceneTittleImpl final : public CMenuScene {
 public:
  static constexpr int kButtonCount = 5;
  static const MenuButtonRow kRows[kButtonCount];

  int Init(CGameApplication* application, CSceneBase* wrapper, const std::shared_ptr<CSceneInputBase>& input);
  void GetOutput(std::shared_ptr<CSceneOutputBase>& output);
  void Update();
  void Draw(ZelSDK::CRenderDevice* device);
  void OnGuiEvent(int id, int event) override;

  int GetSelection() const { return m_selection; }
  ZelSDK::CGUIButton& GetButton(int index) { return m_buttons[index]; }
  ZelSDK::CGUIControlManager& GetControls() { return m_controls; }

 private:
  int m_selection = 0;
  ZelSDK::CTextuerImage m_background;
  ZelSDK::CTextuerImage m_parts;
  ZelSDK::CGUIControlManager m_controls;
  ZelSDK::CGUIButton m_buttons[kButtonCount];
};

using CSceneTittle = CSceneWrapper<CSceneTittleImpl>;

}  // namespace ZelGame
