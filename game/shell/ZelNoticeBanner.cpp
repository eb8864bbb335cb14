/*
 * Show picks a picture cell and sets the fade track, Update advances the track one step per call,
 * and Draw uses its value as alpha. Once the track has finished, Update puts the type back to 0.
 */
#include "shell/ZelNoticeBanner.h"

#include "Graphic/ZelRenderDevice.h"

namespace ZelSDK {

namespace {
// Pairs of alpha and frames since the previous key: 0 + 60 + 60 gives 120 frames in total.
const CKeyframeTrack::Key kBannerKeys[] = {{255, 0}, {255, 60}, {0, 60}};
const Rect kCells[] = {{0, 192, 224, 224}, {0, 224, 224, 256}, {0, 256, 224, 288}, {0, 288, 224, 320}};
}  // namespace

int CNoticeBanner::Load() {
  const int r = m_picture.Load(kPictureName);
  m_type = 0;
  return r;
}

void CNoticeBanner::Show(int type) {
  if (type == 0) {
    m_type = 0;
  } else if (type >= 1 && type <= 4) {
    m_type = type;
    m_track.SetKeys(kBannerKeys, 3);
  }
}

void CNoticeBanner::Update() {
  if (m_track.HasKeys() && !m_track.IsFinished())
    m_track.Step();
  else
    m_type = 0;
}

void CNoticeBanner::Draw(CRenderDevice& device) {
  if (!m_track.HasKeys() || m_track.IsFinished() || m_type < 1 || m_type > 4) return;
  // Types count from 1 and cells from 0: type 3 takes kCells[2], rows 256 to 288.
  device.DrawTexture({0.0f, 0.0f}, m_picture, kCells[m_type - 1], {0.0f, 0.0f}, m_track.GetValue());
}

}  // namespace ZelSDK
