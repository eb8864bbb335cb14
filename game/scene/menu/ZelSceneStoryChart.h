#pragma once
// The story chart (scene id 10): the story's chapters as 28 nodes joined by connector pieces. Only the
// chapters read are shown; the node under the pointer shows its caption picture, and a click asks whether
// to play the story from that chapter. Yes hands the node to the scene manager, which restarts the story
// there; back (its button or a right click) returns to the extra menu. The music is faded out when the
// scene hands its output.
#include <memory>

#include "GUI/ZelGUIButton.h"
#include "GUI/ZelGUIControlManager.h"
#include "Graphic/ZelFont.h"
#include "Graphic/ZelTextuerImage.h"
#include "scene/menu/ZelMenuImageButtonListener.h"
#include "scene/menu/ZelMenuScene.h"
#include "shell/ZelSceneWrapper.h"

namespace ZelGame {

class CSystemData;

// A node: its connector pieces, then its icon centred on the node (its hover cell while hovering). The
// icon's kind and the shape it is hit in follow from the node number.
class StoryChart_ButtonListener final : public ZelSDK::CGUIButton::Listener {
 public:
  enum Shape { kSquare, kSmallSquare, kCircle, kDiamond };
  // flagTable 0: each connector piece tests its own chapter flag table; 1 or 2: every piece tests that
  // table (the chart whose nodes follow the first table reads its pieces from it too).
  void SetUp(int node, const CSystemData* data, int flagTable = 0);
  bool HitTest(ZelSDK::GUIPoint point) override;
  void OnEnter() override { m_hover = true; }
  void OnLeave() override { m_hover = false; }
  void Draw(ZelSDK::GUIPoint position, ZelSDK::CRenderDevice* device) override;

  static int IconKind(int node);
  static Shape HitShape(int node);
  static bool InShape(Shape shape, int x, int y);
  // The icon's normal and hover cells.
  static ZelSDK::Rect IconRect(int kind, bool hover);

 private:
  ZelSDK::CTextuerImage m_parts;
  int m_node = 0;
  int m_flagTable = 0;
  bool m_hover = false;
  const CSystemData* m_data = nullptr;
};

class StoryChart_ButtonListener2 final : public CMenuImageButtonListener {
 public:
  StoryChart_ButtonListener2() : CMenuImageButtonListener(true) {}
};

class CSceneStoryChartImpl final : public CMenuScene {
 public:
  static constexpr int kNodeCount = 28;
  static constexpr int kFirstNodeId = 3;
  struct NodeRow {
    int id, x, y, node;
  };
  static const NodeRow kNodes[kNodeCount];
  static const MenuButtonRow kBackRow[1];
  static const MenuButtonRow kDialogRows[2];
  enum State { kBrowsing = 0, kAsking = 1 };

  int Init(CGameApplication* application, CSceneBase* wrapper, const std::shared_ptr<CSceneInputBase>& input);
  void GetOutput(std::shared_ptr<CSceneOutputBase>& output);
  void Update();
  void Draw(ZelSDK::CRenderDevice* device);
  void OnGuiEvent(int id, int event) override;
  // The chart's output for the chosen node's control id (-1 none): {0, 0}, or {its node number, 1}; the
  // music fades out as the chart hands it.
  static void MakeOutput(CGameApplication* application, int chosen, std::shared_ptr<CSceneOutputBase>& output);
  // The 28 node buttons added to the chart: each shown and enabled when its chapter flag of table
  // `nodeTable` (1 or 2) is set, its look's pieces testing `pieceTable` (0: each piece its own table).
  static void BuildNodes(ZelSDK::CGUIControlManager& chart, ZelSDK::CGUIButton (&nodes)[kNodeCount],
                         const CSystemData& data, int nodeTable, int pieceTable);
  static bool IsChapterRead(const CSystemData& data, int table, int chapter);

  int GetState() const { return m_state; }
  int GetChosen() const { return m_chosen; }
  const ZelSDK::CTextuerImage& GetCaption() const { return m_caption; }
  ZelSDK::CGUIButton& GetNode(int index) { return m_nodeButtons[index]; }

 private:
  ZelSDK::CTextuerImage m_background;
  ZelSDK::CTextuerImage m_parts;
  ZelSDK::CTextuerImage m_caption;
  ZelSDK::CGUIControlManager m_chart;
  ZelSDK::CGUIButton m_nodeButtons[kNodeCount];
  ZelSDK::CGUIButton m_back[1];
  ZelSDK::CGUIControlManager m_dialog;
  ZelSDK::CGUIButton m_dialogButtons[2];
  std::shared_ptr<ZelSDK::IFont> m_font;
  int m_state = kBrowsing;
  int m_chosen = -1;
};

using CSceneStoryChart = CSceneWrapper<CSceneStoryChartImpl>;

}  // namespace ZelGame
