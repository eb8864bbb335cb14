#pragma once
// The load scene (scene id 5): opened from the title or over the adventure scene. A second click on the
// selected slot, or the load button on an existing slot, hands the slot to the scene manager, which
// loads it. Item 20 is the quick save on every page; selecting it leaves the remembered slot alone.
#include <memory>

#include "scene/menu/ZelSceneMenuRecords.h"
#include "scene/menu/ZelDimmedButtonLook.h"
#include "scene/menu/ZelSlotListScene.h"
#include "shell/ZelSceneWrapper.h"

namespace ZelGame {

class Load_ButtonListener final : public CDimmedButtonLook {};
class Load_RadioButtonListener final : public CSlotTabLook {};
class Load_RadioButtonListener2 final : public CSlotItemLook {
 public:
  using CSlotItemLook::CSlotItemLook;
};
class Load_BoxListener final : public CCommentBoxLook {
 public:
  using CCommentBoxLook::CCommentBoxLook;
};
class Load_FepListener final : public CCommentFepLook {
 public:
  using CCommentFepLook::CCommentFepLook;
};

class CSceneLoadImpl final : public CSlotListScene {
 public:
  enum State { kAskDelete = 2 };
  static const MenuButtonRow kDialogRows[2];

  CSceneLoadImpl();
  // The input's value: 0 from the title (the back picture), 1 over the adventure scene (dimmed).
  int Init(CGameApplication* application, CSceneBase* wrapper, const std::shared_ptr<CSceneInputBase>& input);
  // {1, slot} to load, {0, 0} back; pops the cursor kind and remembers the slot (not the quick save's).
  void GetOutput(std::shared_ptr<CSceneOutputBase>& output);
  void Update();
  void Draw(ZelSDK::CRenderDevice* device);
  void OnGuiEvent(int id, int event) override;

  bool IsFromTitle() const { return m_fromTitle; }

 private:
  void OnBack() override;
  void LoadHere();

  CSceneLoadOutput m_output;
  bool m_fromTitle = false;
  ZelSDK::CTextuerImage m_background;
};

using CSceneLoad = CSceneWrapper<CSceneLoadImpl>;

}  // namespace ZelGame
