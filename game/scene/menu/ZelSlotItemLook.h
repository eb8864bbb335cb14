#pragma once
// A save slot of the save and load scenes: an 84x63 item showing the slot's screen thumbnail (its
// thumbnail file), a chapter's cell of the chapter pictures, or the empty-slot look; the selection frame
// and the protect mark are drawn over it. Half alpha while the slots are disabled.
#include <string>

#include "GUI/ZelGUIRadioButton.h"
#include "Graphic/ZelTextuerImage.h"

namespace ZelGame {

class CSlotItemLook : public ZelSDK::RadioButtonItemListener {
 public:
  static constexpr const char* kChapterPictures = "system\\ScenarioThumb.png";
  static constexpr int kChapterCells = 20;

  explicit CSlotItemLook(const std::string& framePicture);

  // The slot's thumbnail file. The picture held before is let go first, so that a thumbnail written
  // since is read again rather than shared from the texture cache.
  void SetFromThumbnail(int slot);
  // Cell c of the chapter pictures; a cell outside 0..19 shows the empty-slot look.
  void SetFromCell(int cell);
  void Clear();
  void SetProtect(int protect) { m_protect = protect; }

  bool HasThumbnail() const { return m_hasThumbnail; }
  int GetCell() const { return m_cell; }
  int GetProtect() const { return m_protect; }
  const ZelSDK::CTextuerImage& GetThumbnail() const { return m_thumbnail; }

  bool HitTest(ZelSDK::GUIPoint pos, bool checked) override;
  void OnEnter(bool) override { m_hover = true; }
  void OnLeave(bool) override { m_hover = false; }
  void Draw(ZelSDK::GUIPoint pos, ZelSDK::CRenderDevice* device, bool checked) override;

 private:
  ZelSDK::CTextuerImage m_frame;
  ZelSDK::CTextuerImage m_thumbnail;
  int m_cell = -1;
  bool m_hasThumbnail = false;
  bool m_hover = false;  // kept for the pointer; the look does not change with it
  int m_protect = 0;
};

}  // namespace ZelGame
