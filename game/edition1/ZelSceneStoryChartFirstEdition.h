#pragma once
// The first edition's story chart (its scene id 13): the shared chart's 28 nodes, shown by the first
// chapter flag table, with two caption lines of text for the node under the pointer in place of caption
// pictures. A click on one of the first 21 nodes asks in a box of its own whether to play from that
// chapter (the chart stays drawn, its buttons disabled); the last seven nodes only sound. Yes hands the
// node's chapter to the scene manager; back returns to the extra menu. Neither a right click nor the
// cursor kind is this scene's business.
#include <memory>
#include <string>

#include "GUI/ZelGUIButton.h"
#include "GUI/ZelGUIControlManager.h"
#include "Graphic/ZelFont.h"
#include "Graphic/ZelTextuerImage.h"
#include "scene/menu/ZelMenuScene.h"
#include "scene/menu/ZelSceneStoryChart.h"
#include "shell/ZelSceneWrapper.h"

namespace ZelGame {

class CSceneStoryChartFirstEditionImpl final : public CMenuScene {
 public:
  static constexpr int kNodeCount = CSceneStoryChartImpl::kNodeCount;
  static constexpr int kFirstNodeId = CSceneStoryChartImpl::kFirstNodeId;
  static constexpr int kLastAskingNodeId = 23;  // the nodes of ids 24 to 30 only sound
  enum Control { kBack = 0, kYes = 1, kNo = 2 };

  // The two caption lines of the node of control id `id` (3 to 30), Shift-JIS; empty for other ids.
  static void Captions(int id, std::string& first, std::string& second);

  int Init(CGameApplication* application, CSceneBase* wrapper, const std::shared_ptr<CSceneInputBase>& input);
  void GetOutput(std::shared_ptr<CSceneOutputBase>& output);
  void Update();
  void Draw(ZelSDK::CRenderDevice* device);
  void OnGuiEvent(int id, int event) override;

  bool IsAsking() const { return m_asking; }
  int GetChosen() const { return m_chosen; }
  const std::string& GetCaption(int line) const { return line == 0 ? m_caption1 : m_caption2; }
  const std::shared_ptr<ZelSDK::IFont>& GetFont() const { return m_font; }
  ZelSDK::CGUIButton& GetNode(int index) { return m_nodeButtons[index]; }
  ZelSDK::CGUIButton& GetBack() { return m_back[0]; }
  ZelSDK::CGUIButton& GetDialogButton(int index) { return m_dialogButtons[index]; }

 private:
  void SetChartEnabled(bool enabled);

  ZelSDK::CTextuerImage m_background;
  ZelSDK::CTextuerImage m_parts;
  ZelSDK::CGUIControlManager m_chart;
  ZelSDK::CGUIButton m_nodeButtons[kNodeCount];
  ZelSDK::CGUIButton m_back[1];
  std::string m_caption1;
  std::string m_caption2;
  ZelSDK::CGUIControlManager m_dialog;
  ZelSDK::CGUIButton m_dialogButtons[2];
  std::shared_ptr<ZelSDK::IFont> m_font;
  bool m_asking = false;
  int m_chosen = -1;
};

using CSceneStoryChartFirstEdition = CSceneWrapper<CSceneStoryChartFirstEditionImpl>;

}  // namespace ZelGame
