#pragma once
// The save check (scene id 17): the story flow puts it at a chapter's end to offer saving. Yes runs a
// save scene inside it, saving with the chapter's picture (no screen thumbnail, no resume file); the
// check ends when that save scene ends. No ends it at once.
#include <memory>

#include "GUI/ZelGUIButton.h"
#include "GUI/ZelGUIControlManager.h"
#include "Graphic/ZelTextuerImage.h"
#include "scene/menu/ZelMenuImageButtonListener.h"
#include "scene/menu/ZelMenuScene.h"
#include "shell/ZelSceneWrapper.h"

namespace ZelGame {

class SaveCheck_ButtonListener final : public CMenuImageButtonListener {
 public:
  SaveCheck_ButtonListener() : CMenuImageButtonListener(true) {}
};

class CSceneSaveCheckImpl final : public CMenuScene {
 public:
  static constexpr int kButtonCount = 2;
  static const MenuButtonRow kRows[kButtonCount];
  enum State { kAsking = 0, kSaving = 1 };

  int Init(CGameApplication* application, CSceneBase* wrapper, const std::shared_ptr<CSceneInputBase>& input);
  // No output; pops the cursor kind where the edition pushed one, and the nested save scene's where its
  // own GetOutput was not called.
  void GetOutput(std::shared_ptr<CSceneOutputBase>& output);
  void Update();
  void Draw(ZelSDK::CRenderDevice* device);
  void OnGuiEvent(int id, int event) override;

  int GetState() const { return m_state; }
  CSceneBase* GetNested() const { return m_nested.get(); }
  // The chapter cell the nested save scene saves with.
  int ChapterCell() const;

 private:
  ZelSDK::CGUIControlManager m_controls;
  ZelSDK::CGUIButton m_buttons[kButtonCount];
  ZelSDK::CTextuerImage m_parts;
  ZelSDK::CTextuerImage m_background;
  std::shared_ptr<CSceneBase> m_nested;
  int m_state = kAsking;
};

using CSceneSaveCheck = CSceneWrapper<CSceneSaveCheckImpl>;

}  // namespace ZelGame
