#pragma once
// The game-end confirmation (scene id 15): a yes/no dialog over the adventure scene (from its system
// menu) or over any scene (the window's close box). Yes ends the program through the quit message and
// leaves the dialog open until then; no closes it.
#include <memory>

#include "GUI/ZelGUIButton.h"
#include "GUI/ZelGUIControlManager.h"
#include "Graphic/ZelTextuerImage.h"
#include "scene/menu/ZelMenuImageButtonListener.h"
#include "scene/menu/ZelMenuScene.h"
#include "shell/ZelSceneWrapper.h"

namespace ZelGame {

// The dialog's buttons lose their hover look when their state changes.
class GameEnd_ButtonListener final : public CMenuImageButtonListener {
 public:
  GameEnd_ButtonListener() : CMenuImageButtonListener(true) {}
};

class CSceneGameEndImpl final : public CMenuScene {
 public:
  static constexpr int kButtonCount = 2;
  static const MenuButtonRow kRows[kButtonCount];

  // The input's dim flag (a missing input dims nothing).
  int Init(CGameApplication* application, CSceneBase* wrapper, const std::shared_ptr<CSceneInputBase>& input);
  void GetOutput(std::shared_ptr<CSceneOutputBase>& output);
  void Update();
  void Draw(ZelSDK::CRenderDevice* device);
  void OnGuiEvent(int id, int event) override;

  bool IsDimmed() const { return m_dim; }

 private:
  ZelSDK::CGUIControlManager m_controls;
  ZelSDK::CGUIButton m_buttons[kButtonCount];
  bool m_dim = false;
  ZelSDK::CTextuerImage m_parts;
};

using CSceneGameEnd = CSceneWrapper<CSceneGameEndImpl>;

}  // namespace ZelGame
