#pragma once
// The small notice shown at the top left of the screen after a quick save, a quick load and the adventure
// scene's auto-mode toggle: one 224x32 cell of a picture, shown at full alpha for 60 frames and faded out
// over the next 60.
#include <cstdint>

#include "Auxiliary/ZelTween.h"
#include "Graphic/ZelTextuerImage.h"

namespace ZelSDK {

class CRenderDevice;

class CNoticeBanner {
 public:
  // The picture's load result (0 loaded); without its picture the banner draws nothing.
  int Load();
  // 0 hides the banner; 1 quick save, 2 quick load, 3 and 4 the two states of the toggle; other values
  // change nothing.
  void Show(int type);
  // Once per frame before the scenes.
  void Update();
  // Once per drawn frame after the scenes.
  void Draw(CRenderDevice& device);

  int GetType() const { return m_type; }
  const CKeyframeTrack& GetTrack() const { return m_track; }

  static constexpr const char* kPictureName = "system\\GameEnd\\parts01.png";

 private:
  CTextuerImage m_picture;
  int32_t m_type = 0;
  CKeyframeTrack m_track;
};

}  // namespace ZelSDK
