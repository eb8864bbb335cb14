#pragma once
// The go-to-title confirmation (scene id 16): a yes/no dialog over the adventure scene whose answer the
// scene manager reads. In a scene replay it asks its second question (back to the replay menu).
#include <memory>

#include "scene/menu/ZelMenuDialog.h"
#include "scene/menu/ZelMenuImageButtonListener.h"
#include "shell/ZelSceneWrapper.h"

namespace ZelGame {

// The dialog's buttons lose their hover look when their state changes.
class GotoTittle_ButtonListener final : public CMenuImageButtonListener {
 public:
  GotoTittle_ButtonListener() : CMenuImageButtonListener(true) {}
};

class CSceneGotoTittleImpl final : public CMenuDialog {
 public:
  // The input's dim flag and replay flag (a missing input: neither).
  int Init(CGameApplication* application, CSceneBase* wrapper, const std::shared_ptr<CSceneInputBase>& input);
  void GetOutput(std::shared_ptr<CSceneOutputBase>& output);
  void Draw(ZelSDK::CRenderDevice* device);
  void OnGuiEvent(int id, int event) override;

  bool GetAnswer() const { return m_answer; }
  int GetCaptionVariant() const { return m_caption; }

 private:
  bool m_answer = false;
  int m_caption = 0;  // 0 the question, 1 the scene replay's question
};

using CSceneGotoTittle = CSceneWrapper<CSceneGotoTittleImpl>;

}  // namespace ZelGame
