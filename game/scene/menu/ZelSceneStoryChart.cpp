/*
 * Shows 28 chapter nodes as image buttons and turns a click on one, once confirmed, into the
 * scene's output record. Init fills two control managers, one for the nodes and the back button
 * and one for the yes/no question, and m_state decides which of them Update runs. Clicks from both
 * reach OnGuiEvent, so their control ids share one number range. m_chosen keeps the control id of
 * the clicked node, and MakeOutput translates it to a node number when the output is asked for.
 * The node look draws itself from the node number and from chapter flags read at each draw.
 */
#include "scene/menu/ZelSceneStoryChart.h"

#include <cstdio>
#include <cstdlib>

#include "Graphic/ZelRenderDevice.h"
#include "scene/menu/ZelSceneMenuRecords.h"
#include "scene/menu/ZelStoryChartPieces.h"
#include "shell/ZelGameApplication.h"
#include "shell/ZelSystemData.h"

namespace ZelGame {
namespace {

constexpr const char* kPartsPicture = "system\\StoryChart\\parts01.png";
constexpr int kFade = 60;
constexpr int kLastNodeWithSound = 22;  // the nodes of ids 23 to 30 ask without a sound
constexpr int kIconSize = 50;

// A negative flag number means no flag and counts as not set, so a connector piece with a single
// condition can leave its other flag negative. A table value other than 1 reads the second table.
bool FlagSet(const CSystemData& data, int table, int flag) {
  if (flag < 0) return false;
  return (table == 1 ? data.GetChapterFlag(flag) : data.GetChapterFlag2(flag)) != 0;
}

}  // namespace

// Columns are control id, x, y and node number. The ids run from 3 to 30 without a gap, which the
// range test and the caption numbering in OnGuiEvent rely on. The node number is a different
// value: it picks the chapter flag, icon and hit shape, so control 10 is node 9.
const CSceneStoryChartImpl::NodeRow CSceneStoryChartImpl::kNodes[kNodeCount] = {
    {3, 65, 220, 0},    {4, 143, 220, 1},   {5, 222, 220, 2},   {6, 300, 220, 3},   {7, 380, 220, 4},
    {8, 460, 220, 5},   {9, 540, 220, 6},   {10, 300, 67, 9},   {11, 380, 67, 10},  {12, 380, 320, 14},
    {13, 460, 320, 15}, {14, 460, 170, 20}, {15, 540, 170, 21}, {16, 460, 270, 26}, {17, 540, 270, 27},
    {18, 380, 370, 18}, {19, 460, 370, 19}, {20, 460, 120, 24}, {21, 540, 120, 25}, {22, 460, 80, 13},
    {23, 423, 54, 11},  {24, 423, 80, 12},  {25, 580, 157, 22}, {26, 580, 183, 23}, {27, 580, 209, 7},
    {28, 580, 235, 8},  {29, 500, 306, 16}, {30, 500, 332, 17},
};

// Ids 0 to 2 belong to back, yes and no; the nodes start at 3 because OnGuiEvent tells the buttons
// apart by id alone.
const MenuButtonRow CSceneStoryChartImpl::kBackRow[1] = {{0, 440, 400, 160, 240, 354, 267, 160, 280, 354, 307}};
const MenuButtonRow CSceneStoryChartImpl::kDialogRows[2] = {
    {1, 240, 255, 200, 140, 270, 170, 200, 180, 270, 210},  // yes
    {2, 325, 255, 320, 140, 390, 170, 320, 180, 390, 210},  // no
};

// --- node look

int StoryChart_ButtonListener::IconKind(int node) {
  // Nodes 7, 11, 16 and 22 have no case of their own and take kind 8.
  switch (node) {
    case 0: return 0;
    case 1: return 1;
    case 2: return 2;
    case 3: return 4;
    case 9: return 3;
    case 18: return 10;
    case 4: case 10: case 14: return 5;
    case 5: case 15: case 20: return 6;
    case 6: case 21: return 7;
    case 8: case 12: case 17: case 23: return 9;
    case 13: case 19: case 24: case 26: return 11;
    case 25: case 27: return 12;
    default: return 8;
  }
}

// The nodes left to the default, 2 to 6, 10, 15 and 21, are hit as diamonds.
StoryChart_ButtonListener::Shape StoryChart_ButtonListener::HitShape(int node) {
  switch (node) {
    case 0: case 1: case 9: case 14: case 18: case 19: case 20: return kSquare;
    case 7: case 8: case 11: case 12: case 16: case 17: case 22: case 23: return kSmallSquare;
    case 13: case 24: case 25: case 26: case 27: return kCircle;
    default: return kDiamond;
  }
}

// x and y are offsets from the node's centre. The square covers -15 to 14 on both axes, the small
// square -11 to 10, and the circle has radius 14 with its edge left out: 14 * 14 = 196 fails the
// test.
bool StoryChart_ButtonListener::InShape(Shape shape, int x, int y) {
  switch (shape) {
    case kSquare: return x >= -15 && x < 15 && y >= -15 && y < 15;
    case kSmallSquare: return x >= -11 && x <= 10 && y >= -11 && y <= 10;
    case kCircle: return x * x + y * y < 196;
    case kDiamond:
    default:
      if (std::abs(x) > 18 || std::abs(y) > 18) return false;
      // The two axes reach the full 18 pixels, but off the axes the sum must stay below 18: (18,
      // 0) and (9, 8) hit, (9, 9) misses.
      return x == 0 || y == 0 || std::abs(x) + std::abs(y) < 18;
  }
}

ZelSDK::Rect StoryChart_ButtonListener::IconRect(int kind, bool hover) {
  if (kind >= 0 && kind <= 4) {
    // Kinds 0 to 4 are stacked in the sheet's left column, each with its hover cell below the
    // normal one. Kind 2 starts at y 200, or at 250 while hovering.
    const int top = 100 * kind + (hover ? kIconSize : 0);
    return {0, top, kIconSize, top + kIconSize};
  }
  // Kinds 5 to 12: the normal cell's top-left corner; the hover cell is beside it.
  static constexpr int kCells[8][2] = {{150, 350}, {150, 400}, {150, 450}, {250, 350},
                                       {250, 400}, {250, 450}, {350, 350}, {350, 400}};
  // A kind outside 0 to 12 falls back to kind 8. Kind 10 uses entry 5, {250, 450}, and its hover
  // cell starts at x 300.
  const int* cell = kCells[(kind >= 5 && kind <= 12 ? kind : 8) - 5];
  const int left = cell[0] + (hover ? kIconSize : 0);
  return {left, cell[1], left + kIconSize, cell[1] + kIconSize};
}

// Only the pointer to the system data is kept, so the data has to outlive this look. Draw reads
// the flags through it each time, and a flag set later changes the connectors without another
// SetUp.
void StoryChart_ButtonListener::SetUp(int node, const CSystemData* data, int flagTable) {
  m_node = node;
  m_flagTable = flagTable;
  m_data = data;
  m_hover = false;
  m_parts.Load(kPartsPicture);
}

bool StoryChart_ButtonListener::HitTest(ZelSDK::GUIPoint point) { return InShape(HitShape(m_node), point.x, point.y); }

void StoryChart_ButtonListener::Draw(ZelSDK::GUIPoint position, ZelSDK::CRenderDevice* device) {
  if (!device) return;
  if (m_data) {
    // The pieces carry screen positions of their own and ignore `position`; moving a node in
    // kNodes does not move its connectors.
    size_t count = 0;
    const StoryChartPiece* pieces = GetStoryChartPieces(count);
    for (size_t i = 0; i < count; ++i) {
      const StoryChartPiece& piece = pieces[i];
      if (piece.node != m_node) continue;
      const int table = m_flagTable != 0 ? m_flagTable : piece.flagTable;
      // Either flag is enough to draw the reached version, for a connector that can be arrived at
      // in two ways. A piece with neither flag set is still drawn, in its plain version.
      const bool reached = FlagSet(*m_data, table, piece.flag) || FlagSet(*m_data, table, piece.otherFlag);
      if (reached)
        device->DrawTexture({float(piece.reachedX), float(piece.reachedY)}, m_parts, piece.reached, {0, 0}, 255);
      else
        device->DrawTexture({float(piece.plainX), float(piece.plainY)}, m_parts, piece.plain, {0, 0}, 255);
    }
  }
  // Half the icon size as origin puts the icon's centre on the position, which matches the
  // centre-based offsets of InShape.
  const float half = kIconSize / 2.0f;
  device->DrawTexture({float(position.x), float(position.y)}, m_parts, IconRect(IconKind(m_node), m_hover),
                      {half, half}, 255);
}

// --- scene

bool CSceneStoryChartImpl::IsChapterRead(const CSystemData& data, int table, int chapter) {
  return FlagSet(data, table, chapter);
}

void CSceneStoryChartImpl::BuildNodes(ZelSDK::CGUIControlManager& chart, ZelSDK::CGUIButton (&nodes)[kNodeCount],
                                      const CSystemData& data, int nodeTable, int pieceTable) {
  for (int i = 0; i < kNodeCount; ++i) {
    const NodeRow& row = kNodes[i];
    auto look = std::make_shared<StoryChart_ButtonListener>();
    look->SetUp(row.node, &data, pieceTable);
    nodes[i].SetListener(look);
    nodes[i].SetPosition(row.x, row.y);
    // The node number doubles as the flag number in the chapter flag table. An unread chapter's
    // button is still added, hidden and disabled, so array indexes and ids stay aligned with
    // kNodes.
    const bool read = IsChapterRead(data, nodeTable, row.node);
    nodes[i].SetState(read, read);
    chart.Add(row.id, &nodes[i]);
  }
}

int CSceneStoryChartImpl::Init(CGameApplication* application, CSceneBase* wrapper,
                               const std::shared_ptr<CSceneInputBase>& input) {
  (void)input;
  if (!Attach(application, wrapper)) return 1;
  m_background.Load("system\\StoryChart\\bg.bmp");
  m_parts.Load(kPartsPicture);
  BindControls(m_chart);
  BindControls(m_dialog);
  // The nodes follow the second flag table, while 0 lets each connector piece use the table named
  // in its own row.
  BuildNodes(m_chart, m_nodeButtons, application->GetSystemData(), 2, 0);
  BuildButtons<StoryChart_ButtonListener2>(m_chart, m_back, kBackRow, kPartsPicture);
  BuildButtons<StoryChart_ButtonListener2>(m_dialog, m_dialogButtons, kDialogRows, kPartsPicture);
  m_state = kBrowsing;
  m_chosen = -1;
  application->GetRenderDevice().CreateFontByIndex(m_font, 0, 6, 12);
  // The cursor kind is set rather than pushed, so GetOutput has nothing to pop.
  application->GetMouse().SetCursorKind(0);
  return 0;
}

void CSceneStoryChartImpl::MakeOutput(CGameApplication* application, int chosen,
                                      std::shared_ptr<CSceneOutputBase>& output) {
  auto result = std::make_shared<CSceneStoryChartOutput>();
  // No row has id -1, so without a choice the record keeps its defaults. Control 13 gives entry 15
  // and chosen 1.
  for (const NodeRow& row : kNodes) {
    if (row.id == chosen) {
      result->entry = row.node;
      result->chosen = 1;
    }
  }
  output = result;
  if (application) application->GetBGMChannel().PlayTrack(kFade, -1, 0, true);
}

void CSceneStoryChartImpl::GetOutput(std::shared_ptr<CSceneOutputBase>& output) {
  MakeOutput(m_application, m_chosen, output);
}

void CSceneStoryChartImpl::Update() {
  if (!m_application) return;
  if (m_state == kBrowsing) {
    // A right press ends the scene while browsing, but with the question open it only closes the
    // question. Both branches return at once, so no controls are updated in that call.
    if (IsRightPressed()) {
      m_chosen = -1;
      Finish(kSoundCancel);
      return;
    }
    m_chart.Update();
    return;
  }
  if (IsRightPressed()) {
    m_chosen = -1;
    m_state = kBrowsing;
    PlaySound(kSoundCancel);
    return;
  }
  m_dialog.Update();
}

void CSceneStoryChartImpl::Draw(ZelSDK::CRenderDevice* device) {
  if (!m_application || !device) return;
  DrawScreenPicture(device, m_background);
  m_chart.Draw(device);
  // The caption is drawn only while a picture is loaded; it is absent until the pointer first
  // enters a node.
  if (m_caption.GetTextuerBuffer())
    device->DrawTexture({25.0f, 292.0f}, m_caption, {0, 0, m_caption.GetWidth(), m_caption.GetHeight()}, {0, 0}, 255);
  if (m_state != kAsking) return;
  // The chart is drawn first, so the dimming covers it and leaves the question box and its buttons
  // bright.
  DimScreen(device);
  DrawPiece(device, m_parts, 210, 180, 200, 0, 424, 128);
  m_dialog.Draw(device);
}

void CSceneStoryChartImpl::OnGuiEvent(int id, int event) {
  const bool node = id >= kFirstNodeId && id < kFirstNodeId + kNodeCount;
  switch (event) {
    case ZelSDK::kGUIEventEnter:
      if (node) {
        char name[64];
        // Caption files are numbered from 1 in id order: control 3 loads text01.png and control 30
        // loads text28.png.
        std::snprintf(name, sizeof name, "system\\StoryChart\\text%02d.png", id - 2);
        m_caption.Load(name);
      }
      break;
    case ZelSDK::kGUIEventLeave:
      // While the question is open the caption is kept, so the chosen chapter's text stays visible
      // behind it.
      if (m_state == kBrowsing) m_caption.Release();
      break;
    case ZelSDK::kGUIEventClick:
      if (id == 0) {
        // m_chosen needs no reset here: each path into browsing sets it to -1, so back reports no
        // node.
        Finish(kSoundCancel);
      } else if (id == 1) {
        // Yes keeps m_chosen as it is, because GetOutput reads it after the scene has finished.
        if (m_wrapper) m_wrapper->SetFinished();
      } else if (id == 2) {
        m_chart.Invalidate();
        m_chosen = -1;
        m_state = kBrowsing;
      } else if (node) {
        m_dialog.Invalidate();
        m_state = kAsking;
        m_chosen = id;
        if (id <= kLastNodeWithSound) PlaySound(kSoundDecide);
      }
      break;
    default:
      break;
  }
}

}  // namespace ZelGame
