/*
 * Runs a chart of chapter nodes with a yes/no box over it, taking node layout, read checks and
 * output building from CSceneStoryChartImpl. Two control managers share OnGuiEvent, and m_asking
 * picks the one that Update serves. Clicking an asking node stores its id in m_chosen and swaps
 * the enabled buttons through SetChartEnabled; No undoes both, while Yes finishes with the id kept
 * for GetOutput. Hovering over a node changes only the captions.
 */
#include "edition1/ZelSceneStoryChartFirstEdition.h"

#include "Graphic/ZelRenderDevice.h"
#include "shell/ZelGameApplication.h"
#include "shell/ZelSystemData.h"

namespace ZelGame {
namespace {

constexpr const char* kPartsPicture = "system\\StoryChart\\parts01.png";
constexpr int kFirstTable = 1;
const char* const kFullWidthDigits[10] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};

// Needs n of 0 or more and keeps the last two digits: 7 gives ０７, 28 gives ２８. The digits come
// from a table because each is a multi-byte string, not one char.
std::string TwoDigits(int n) { return std::string(kFullWidthDigits[n / 10 % 10]) + kFullWidthDigits[n % 10]; }

bool IsNode(int id) {
  return id >= CSceneStoryChartImpl::kFirstNodeId &&
         id < CSceneStoryChartImpl::kFirstNodeId + CSceneStoryChartImpl::kNodeCount;
}

}  // namespace

void CSceneStoryChartFirstEditionImpl::Captions(int id, std::string& first, std::string& second) {
  first.clear();
  second.clear();
  if (!IsNode(id)) return;
  // Node ids start at 3 but the numbers shown at 1, so id 4 gives タイトル０２ and ストーリー０２, and id 30
  // ends with ２８.
  const int n = id - 2;
  first = id == kFirstNodeId ? std::string("タイトル０１０１２３４５６７８９０１２３") : "タイトル" + TwoDigits(n);
  second = "ストーリー" + TwoDigits(n);
}

int CSceneStoryChartFirstEditionImpl::Init(CGameApplication* application, CSceneBase* wrapper,
                                           const std::shared_ptr<CSceneInputBase>& input) {
  (void)input;
  if (!Attach(application, wrapper)) return 1;
  m_background.Load("system\\StoryChart\\bg.bmp");
  m_parts.Load(kPartsPicture);
  // Both managers report to OnGuiEvent, so their ids must not overlap: 0 is back, 1 and 2 the box,
  // and nodes start at 3.
  BindControls(m_chart);
  BindControls(m_dialog);
  CSceneStoryChartImpl::BuildNodes(m_chart, m_nodeButtons, application->GetSystemData(), kFirstTable, kFirstTable);
  BuildButtons<StoryChart_ButtonListener2>(m_chart, m_back, CSceneStoryChartImpl::kBackRow, kPartsPicture);
  BuildButtons<StoryChart_ButtonListener2>(m_dialog, m_dialogButtons, CSceneStoryChartImpl::kDialogRows,
                                           kPartsPicture);
  for (ZelSDK::CGUIButton& button : m_dialogButtons) button.SetState(false, false);
  m_asking = false;
  m_chosen = -1;
  application->GetRenderDevice().CreateFontByIndex(m_font, 0, 5, 10);
  return 0;
}

void CSceneStoryChartFirstEditionImpl::SetChartEnabled(bool enabled) {
  // Nodes of chapters not read stay hidden and disabled; the others keep being drawn.
  const CSystemData& data = m_application->GetSystemData();
  for (int i = 0; i < kNodeCount; ++i) {
    if (!m_nodeButtons[i].IsVisible()) continue;
    const int chapter = CSceneStoryChartImpl::kNodes[i].node;
    // The read flag is checked again so that closing the box doesn't enable a node whose chapter
    // is unread. Button i and kNodes[i] must keep the same order.
    m_nodeButtons[i].SetState(enabled && CSceneStoryChartImpl::IsChapterRead(data, kFirstTable, chapter), true);
  }
  m_back[0].SetState(enabled, true);
  for (ZelSDK::CGUIButton& button : m_dialogButtons) button.SetState(!enabled, !enabled);
}

void CSceneStoryChartFirstEditionImpl::GetOutput(std::shared_ptr<CSceneOutputBase>& output) {
  CSceneStoryChartImpl::MakeOutput(m_application, m_chosen, output);
}

void CSceneStoryChartFirstEditionImpl::Update() {
  if (!m_application) return;
  if (m_asking)
    m_dialog.Update();
  else
    m_chart.Update();
}

void CSceneStoryChartFirstEditionImpl::Draw(ZelSDK::CRenderDevice* device) {
  if (!m_application || !device) return;
  DrawScreenPicture(device, m_background);
  m_chart.Draw(device);
  const ZelSDK::Color white{255, 255, 255, 255};
  if (!m_caption1.empty()) device->DrawText({45.0f, 318.0f}, m_font, white, m_caption1, -1, 0);
  if (!m_caption2.empty()) device->DrawText({45.0f, 380.0f}, m_font, white, m_caption2, -1, 0);
  if (!m_asking) return;
  // Dimmed after the chart and before the box, so that only what lies behind the box darkens.
  DimScreen(device);
  DrawPiece(device, m_parts, 210, 180, 200, 0, 424, 128);
  m_dialog.Draw(device);
}

void CSceneStoryChartFirstEditionImpl::OnGuiEvent(int id, int event) {
  if (!m_application) return;
  switch (event) {
    case ZelSDK::kGUIEventEnter:
      if (IsNode(id)) Captions(id, m_caption1, m_caption2);
      break;
    case ZelSDK::kGUIEventLeave:
      if (IsNode(id)) {
        m_caption1.clear();
        m_caption2.clear();
      }
      break;
    case ZelSDK::kGUIEventClick:
      if (id == kBack) {
        Finish(kSoundCancel);
      } else if (id == kYes && m_asking) {
        Finish(kSoundDecide);
      } else if (id == kNo && m_asking) {
        // The node must be forgotten here: a later back click finishes with m_chosen as it stands.
        m_chosen = -1;
        m_asking = false;
        SetChartEnabled(true);
        m_chart.Invalidate();
        PlaySound(kSoundDecide);
      } else if (IsNode(id) && id <= kLastAskingNodeId) {
        // Ids 3 to 23 come here; 24 to 30 fall to the wider test below, so this one has to stand
        // first.
        m_chosen = id;
        m_asking = true;
        SetChartEnabled(false);
        m_dialog.Invalidate();
        PlaySound(kSoundDecide);
      } else if (IsNode(id)) {
        PlaySound(kSoundDecide);
      }
      break;
    default:
      break;
  }
}

}  // namespace ZelGame
