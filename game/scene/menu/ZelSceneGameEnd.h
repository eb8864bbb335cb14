#pragma once
// The game-end confirmation (scene id 15): a yes/no dialog over the adventure scene (from its system
// menu) or over any scene (the window's close box). Yes ends the program through the quit message and
// leaves the dialog open until then; no closes it.
#include <memory>

#include "scene/menu/ZelMenuDialog.h"
#include "scene/menu/ZelMenuImageButtonListener.h"
#include "shell/ZelSceneWrapper.h"

namespace ZelGame {

// The dialog's buttons lose their hover look when their state changes.
class GameEnd_ButtonListener final : public CMenuImageButtonListener {
 public:
  GameEnd_ButtonListener() : CMenuImageButtonListener(true) {}
};

class CSceneGameEndImpl final : public CMenuDialog {
 public:
  // The input's dim flag (a missing input dims nothing).
  int Init(CGameApplication* application, CSceneBase* wrapper, const std::shared_ptr<CSceneInputBase>& input);
  // No output; the cursor kind pushed at the start is popped.
  void GetOutput(std::shared_ptr<CSceneOutputBase>& output);
  void Draw(ZelSDK::CRenderDevice* device);
  void OnGuiEvent(int id, int event) override;
};

using CSceneGameEnd = CSceneWrapper<CSceneGameEndImpl>;

}  // namespace ZelGame
