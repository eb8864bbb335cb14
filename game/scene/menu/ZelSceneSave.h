#pragma once
// The save scene (scene id 4): opened over the adventure scene, or inside the save check. A click on an
// empty slot saves into it; saving over a slot and deleting one ask first. The slot shown last is
// remembered in the system data.
#include <memory>
#include <string>

#include "scene/menu/ZelDimmedButtonLook.h"
#include "scene/menu/ZelSlotListScene.h"
#include "shell/ZelSceneWrapper.h"

namespace ZelGame {

class Save_ButtonListener final : public CDimmedButtonLook {};
class Save_RadioButtonListener final : public CSlotTabLook {};
class Save_RadioButtonListener2 final : public CSlotItemLook {
 public:
  using CSlotItemLook::CSlotItemLook;
};
class Save_BoxListener final : public CCommentBoxLook {
 public:
  using CCommentBoxLook::CCommentBoxLook;
};
class Save_FepListener final : public CCommentFepLook {
 public:
  using CCommentFepLook::CCommentFepLook;
};

class CSceneSaveImpl final : public CSlotListScene {
 public:
  enum State { kAskOverwrite = 2, kAskDelete = 3 };
  static const MenuButtonRow kDialogRows[2];

  CSceneSaveImpl();
  // The input's comment and thumbnail cell (-1: the screen's thumbnail); without an input, neither.
  int Init(CGameApplication* application, CSceneBase* wrapper, const std::shared_ptr<CSceneInputBase>& input);
  // Remembers the selected slot and pops the cursor kind.
  void GetOutput(std::shared_ptr<CSceneOutputBase>& output);
  void Update();
  void Draw(ZelSDK::CRenderDevice* device);
  void OnGuiEvent(int id, int event) override;

  int GetThumbnailCell() const { return m_cell; }
  const ZelSDK::CTextuerImage& GetQuickSavePicture() const { return m_quickSave; }

 private:
  void OnBack() override;
  void OnSavePressed();
  void SaveHere();

  std::string m_proposed;
  int m_cell = -1;
  ZelSDK::CTextuerImage m_quickSave;
};

using CSceneSave = CSceneWrapper<CSceneSaveImpl>;

}  // namespace ZelGame
