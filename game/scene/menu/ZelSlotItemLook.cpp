/*
 * Draws one save slot from one of three sources, chosen by m_hasThumbnail and m_cell: its own
 * thumbnail file, a cell of the shared chapter picture, or the empty-slot piece.
 */
#include "scene/menu/ZelSlotItemLook.h"

#include "Graphic/ZelRenderDevice.h"
#include "shell/ZelSaveData.h"

namespace ZelGame {

CSlotItemLook::CSlotItemLook(const std::string& framePicture) { m_frame.Load(framePicture); }

void CSlotItemLook::SetFromThumbnail(int slot) {
  m_hasThumbnail = true;
  // With m_hasThumbnail set, cell -1 tells Draw that the picture is a thumbnail file rather than
  // the chapter sheet.
  m_cell = -1;
  m_thumbnail.Release();
  m_thumbnail.Load(MakeThumbnailPath(slot));
}

void CSlotItemLook::SetFromCell(int cell) {
  m_thumbnail.Release();
  if (cell < 0 || cell >= kChapterCells) {
    Clear();
    return;
  }
  m_hasThumbnail = true;
  m_cell = cell;
  m_thumbnail.Load(kChapterPictures);
}

void CSlotItemLook::Clear() {
  m_hasThumbnail = false;
  m_cell = -1;
  m_thumbnail.Release();
}

bool CSlotItemLook::HitTest(ZelSDK::GUIPoint pos, bool) { return pos.x >= 0 && pos.x < 84 && pos.y >= 0 && pos.y < 63; }

void CSlotItemLook::Draw(ZelSDK::GUIPoint pos, ZelSDK::CRenderDevice* device, bool checked) {
  if (!device) return;
  // A look without an owner is drawn as enabled.
  const uint8_t alpha = !GetOwner() || GetOwner()->IsEnabled() ? 255 : 128;
  const ZelSDK::Vector2 at{static_cast<float>(pos.x), static_cast<float>(pos.y)};
  const ZelSDK::Vector2 frameAt{static_cast<float>(pos.x - 3), static_cast<float>(pos.y - 3)};
  if (m_hasThumbnail && m_cell == -1) {
    device->DrawTexture(at, m_thumbnail, {0, 0, 84, 63}, {0.0f, 0.0f}, alpha);
  } else if (m_hasThumbnail) {
    // Cells run down the sheet seven to a column: cell 9 is column 1, row 2, so its corner is (90,
    // 140).
    const int left = 90 * (m_cell / 7);
    const int top = 70 * (m_cell % 7);
    device->DrawTexture(at, m_thumbnail, {left, top, left + 85, top + 64}, {0.0f, 0.0f}, alpha);
  } else {
    device->DrawTexture(at, m_frame, {0, 240, 84, 303}, {0.0f, 0.0f}, alpha);
  }
  // The frame piece is 88x69, placed 3 pixels up and left so that it surrounds the item.
  if (checked) device->DrawTexture(frameAt, m_frame, {120, 240, 208, 309}, {0.0f, 0.0f}, alpha);
  if (m_protect == 1) device->DrawTexture(frameAt, m_frame, {240, 240, 328, 309}, {0.0f, 0.0f}, alpha);
}

}  // namespace ZelGame
