/*
 * Offers a grid of 14 entries and reports the number of the clicked one, or -1 for back. Init
 * enables each button by its unlock flag, Update follows the pointer to choose the preview, and
 * OnGuiEvent turns clicks into the result. Hovering is worked out separately from the buttons, by
 * RowAt, so the preview also reacts to locked entries.
 */
#include "scene/menu/ZelSceneMemory.h"

#include <cstdio>

#include "Graphic/ZelRenderDevice.h"
#include "scene/menu/ZelSceneMenuRecords.h"
#include "shell/ZelGameApplication.h"

namespace ZelGame {
namespace {

constexpr const char* kPartsPicture = "system\\Memory\\parts02.png";
constexpr int kFade = 60;
constexpr int kTitleMusicRow = 9;

// The number is padded to two digits: entry 3 gives prev03.png, and 0 gives prev00.png, the one
// used when no unlocked entry is under the pointer.
std::string PreviewName(int entry) {
  char name[64];
  std::snprintf(name, sizeof name, "system\\Memory\\prev%02d.png", entry);
  return name;
}

}  // namespace

// Each row holds the id, the centre on the screen and two 100 by 75 areas of the parts picture.
// Centres lie 97 apart across and 75 down, four to a line.
const MenuButtonRow CSceneMemoryImpl::kEntryRows[kEntryCount] = {
    {1, 266, 124, 0, 225, 100, 300, 0, 0, 100, 75},       {2, 363, 124, 100, 225, 200, 300, 100, 0, 200, 75},
    {3, 460, 124, 200, 225, 300, 300, 200, 0, 300, 75},   {4, 557, 124, 300, 225, 400, 300, 300, 0, 400, 75},
    {5, 266, 199, 400, 225, 500, 300, 400, 0, 500, 75},   {6, 363, 199, 0, 300, 100, 375, 0, 75, 100, 150},
    {7, 460, 199, 100, 300, 200, 375, 100, 75, 200, 150}, {8, 557, 199, 200, 300, 300, 375, 200, 75, 300, 150},
    {9, 266, 274, 300, 300, 400, 375, 300, 75, 400, 150}, {10, 363, 274, 400, 300, 500, 375, 400, 75, 500, 150},
    {11, 460, 274, 0, 375, 100, 450, 0, 150, 100, 225},   {12, 557, 274, 100, 375, 200, 450, 100, 150, 200, 225},
    {13, 266, 349, 200, 375, 300, 450, 200, 150, 300, 225}, {14, 363, 349, 300, 375, 400, 450, 300, 150, 400, 225},
};

const MenuButtonRow CSceneMemoryImpl::kBackRow[1] = {{0, 430, 400, 0, 475, 200, 500, 200, 475, 400, 500}};

// The point is relative to the entry's centre. RowAt tests the same box in screen coordinates, so
// the two must be changed together or the preview and the click would disagree.
bool Memory_ButtonListener2::HitTest(ZelSDK::GUIPoint point) {
  return point.x >= -44 && point.x < 50 && point.y >= -32 && point.y < 38;
}

void Memory_ButtonListener2::Draw(ZelSDK::GUIPoint position, ZelSDK::CRenderDevice* device) {
  if (!device) return;
  const bool unlocked = GetOwner() && GetOwner()->IsEnabled();
  // A button without an owner is drawn as locked. The conditional yields a temporary Rect, which
  // the const reference keeps alive until the end of the method.
  const ZelSDK::Rect& look = !unlocked ? ZelSDK::Rect{400, 150, 500, 225} : IsHover() ? GetHoverRect() : GetNormalRect();
  device->DrawTexture({static_cast<float>(position.x), static_cast<float>(position.y)}, GetPicture(), look,
                      {50.0f, 37.0f}, 255);
}

// The boxes are smaller than the grid's spacing, so at most one row matches: entry 1 covers x 222
// to 315 and entry 2 starts at 319.
int CSceneMemoryImpl::RowAt(int x, int y) {
  for (int i = 0; i < kEntryCount; ++i) {
    const MenuButtonRow& row = kEntryRows[i];
    if (x >= row.x - 44 && x < row.x + 50 && y >= row.y - 32 && y < row.y + 38) return i;
  }
  return -1;
}

int CSceneMemoryImpl::Init(CGameApplication* application, CSceneBase* wrapper,
                           const std::shared_ptr<CSceneInputBase>& input) {
  (void)input;
  if (!Attach(application, wrapper)) return 1;
  m_background.Load("system\\Memory\\parts01.bmp");
  m_parts.Load(kPartsPicture);
  BindControls(m_controls);
  BuildButtons<Memory_ButtonListener2>(m_controls, m_entries, kEntryRows, kPartsPicture);
  for (int i = 0; i < kEntryCount; ++i)
    m_entries[i].SetState(application->GetSystemData().IsMemoryUnlocked(kEntryRows[i].id), true);
  BuildButtons<Memory_ButtonListener>(m_controls, m_back, kBackRow, kPartsPicture);
  application->GetMouse().SetCursorKind(0);
  m_chosen = -1;
  application->GetBGMChannel().PlayTrack(kFade, kTitleMusicRow, 0, true);
  // Row -1 goes with the blank preview loaded next, so the first Update loads nothing if the
  // pointer is on no entry.
  m_hoveredRow = -1;
  m_preview.Load(PreviewName(0));
  return 0;
}

void CSceneMemoryImpl::GetOutput(std::shared_ptr<CSceneOutputBase>& output) {
  auto result = std::make_shared<CSceneMemoryOutput>();
  result->entry = m_chosen;
  output = result;
}

void CSceneMemoryImpl::Update() {
  if (!m_application) return;
  // Checked before the controls are updated, so a right click wins over a button click in the same
  // frame.
  if (IsRightPressed()) {
    m_chosen = -1;
    Finish(kSoundCancel);
    return;
  }
  m_controls.Update();
  const ZelSDK::CMouseCursor& mouse = m_application->GetMouse();
  const int row = RowAt(mouse.GetX(), mouse.GetY());
  // The preview is loaded only when the row changes; without this test a file would be loaded each
  // frame.
  if (row == m_hoveredRow) return;
  const bool unlocked = row >= 0 && m_application->GetSystemData().IsMemoryUnlocked(kEntryRows[row].id);
  m_preview.Load(PreviewName(unlocked ? kEntryRows[row].id : 0));
  m_hoveredRow = row;
}

void CSceneMemoryImpl::Draw(ZelSDK::CRenderDevice* device) {
  if (!m_application) return;
  DrawScreenPicture(device, m_background);
  m_controls.Draw(device);
  if (device) device->DrawTexture({100.0f, 250.0f}, m_preview, {0, 0, 256, 256}, {128.0f, 128.0f}, 255);
}

void CSceneMemoryImpl::OnGuiEvent(int id, int event) {
  if (event != ZelSDK::kGUIEventClick) return;
  // Back leaves m_chosen at the -1 set by Init.
  if (id == 0) {
    Finish(kSoundCancel);
  } else if (id >= 1 && id <= kEntryCount) {
    m_application->GetBGMChannel().PlayTrack(kFade, -1, 0, true);
    m_chosen = id;
    Finish(kSoundDecide);
  }
}

}  // namespace ZelGame
