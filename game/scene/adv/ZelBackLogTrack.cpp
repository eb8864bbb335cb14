#include "scene/adv/ZelBackLogTrack.h"

#include "Graphic/ZelRenderDevice.h"
#include "scene/adv/ZelBackLogPartButton.h"

namespace ZelGame {
namespace {

const ZelSDK::Rect kTrack{480, 0, 496, 480};

}  // namespace

CBackLogTrack::CBackLogTrack() { m_picture.Load(CBackLogPartButton::kPicture); }

// The track answers the pointer only along the knob's run: the close button and the arrows lie over its
// ends.
bool CBackLogTrack::HitTest(ZelSDK::GUIPoint point) {
  return point.x >= 0 && point.x < kTrack.right - kTrack.left && point.y >= kKnobTop && point.y < kKnobBottom + kKnobHeight;
}

void CBackLogTrack::Draw(ZelSDK::GUIPoint position, ZelSDK::CRenderDevice* device, unsigned int) {
  if (!device) return;
  device->DrawTexture({static_cast<float>(position.x), static_cast<float>(position.y)}, m_picture, kTrack,
                      {0.0f, 0.0f}, 255);
}

}  // namespace ZelGame
