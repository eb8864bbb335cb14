/*
 * Plays a table of timed fades, one after another. Each Update either counts one frame of the
 * running fade or, once it has ended, takes the next row of kSteps, loads its picture if it names
 * one and starts its fade. Draw shows the current picture at the fade's present value. The scene
 * finishes when the table is used up or on a right click.
 */
#include "scene/menu/ZelSceneLogo.h"

#include <iterator>

#include "Auxiliary/ZelEdition.h"
#include "shell/ZelGameApplication.h"

namespace ZelGame {

// Step 7 has never existed: the recommendation's fade-out leads to the second warning (or, without it,
// to the black pause).
const CSceneLogoImpl::Step CSceneLogoImpl::kSteps[16] = {
    {1, "system\\logo\\warning.bmp", 0, 255, 60, false},
    {2, nullptr, 255, 255, 300, false},
    {3, nullptr, 255, 0, 60, false},
    {4, "system\\logo\\osusume.bmp", 0, 255, 60, false},
    {5, nullptr, 255, 255, 300, false},
    {6, nullptr, 255, 0, 60, false},
    {8, "system\\logo\\warning2.bmp", 0, 255, 60, true},
    {9, nullptr, 255, 255, 300, true},
    {10, nullptr, 255, 0, 60, true},
    {11, nullptr, 0, 0, 60, false},  // black pause
    {12, "system\\logo\\Tarnwick.bmp", 0, 255, 60, false},
    {13, nullptr, 255, 255, 120, false},
    {14, nullptr, 255, 0, 60, false},
    {15, "system\\logo\\Orvanel.bmp", 0, 255, 60, false},
    {16, nullptr, 255, 255, 120, false},
    {17, nullptr, 255, 0, 60, false},
};

int CSceneLogoImpl::Init(CGameApplication* application, CSceneBase* wrapper,
                         const std::shared_ptr<CSceneInputBase>& input) {
  (void)input;
  if (!Attach(application, wrapper)) return 1;
  application->GetBGMChannel().PlayTrack(10, -1, 0, false);
  m_step = 0;
  m_next = 0;
  m_fade.Set(0, 0, 60);  // a second of black before the first picture
  application->GetMouse().SetCursorKind(-1);
  return 0;
}

void CSceneLogoImpl::Update() {
  if (!m_application) return;
  if (IsRightPressed()) m_wrapper->SetFinished();  // the steps still run in this frame
  if (m_fade.IsRunning()) {
    ++m_fade.elapsed;
    return;
  }
  // Without the second warning the loop passes its three rows in one call, moving m_next from 6 to
  // 9, so they cost no frames. Counting the opening black, the fade lengths add up to 1440 frames
  // without that warning and 1860 with it.
  const bool secondWarning = ZelSDK::Edition().logoHasSecondWarning;
  while (m_next < std::size(kSteps) && kSteps[m_next].secondWarning && !secondWarning) ++m_next;
  if (m_next >= std::size(kSteps)) {
    m_wrapper->SetFinished();
    return;
  }
  const Step& step = kSteps[m_next++];
  if (step.picture) m_picture.Load(step.picture);
  m_step = step.number;
  m_fade.Set(step.from, step.to, step.frames);
}

void CSceneLogoImpl::Draw(ZelSDK::CRenderDevice* device) {
  if (!m_application) return;
  const uint8_t alpha = m_fade.GetValue();
  // At 0 nothing is drawn, which also covers the opening second, when no picture has been loaded
  // yet.
  if (alpha != 0) DrawScreenPicture(device, m_picture, alpha);
}

}  // namespace ZelGame
