/*
 * Steps and draws one layer, passing its transition and parameters to whichever draw object is
 * attached. Update moves the transition, old afterimages and parameters before taking a new
 * afterimage, so an image records this frame's values and starts fading in the next.
 */
#include "scene/adv/ZelLayer.h"

#include <algorithm>
#include <cstdint>

#include "Auxiliary/ZelEdition.h"
#include "Graphic/ZelRenderDevice.h"

namespace ZelGame {

CLayer::CLayer() { m_param.SetOffset(0.0f, 480.0f); }

// Images already in the list stay there and go on fading in Update, but Draw shows nothing until a
// draw object is attached.
void CLayer::Reset() {
  m_afterimageInterval = 0;
  m_draw.reset();
  m_kind = kLayerEmpty;
  m_transition.Clear();
  m_play = 1;
  m_visible = 1;
  m_age = 0;
}

int CLayer::Install(int kind, std::shared_ptr<CLayerDraw> draw, int loadResult) {
  // A failed load attaches nothing, so the layer stays as it was before this call.
  if (loadResult != 0) return 1;
  m_draw = std::move(draw);
  m_kind = kind;
  return 0;
}

void CLayer::Attach(int kind, std::shared_ptr<CLayerDraw> draw) {
  m_draw = std::move(draw);
  m_kind = m_draw ? kind : kLayerEmpty;
}

void CLayer::BeginAfterimages(int interval, int count) {
  m_afterimageInterval = interval;
  m_afterimageCount = count;
  // Counting from 0 makes the next playing Update take the first image.
  m_afterimageCounter = 0;
}

void CLayer::Update() {
  if (!m_play) return;
  m_transition.Step();
  for (auto it = m_afterimages.begin(); it != m_afterimages.end();) {
    if (it->IsFading()) {
      it->Step();
      ++it;
    } else {
      it = m_afterimages.erase(it);
    }
  }
  m_param.Step();
  const int interval = m_afterimageInterval;
  // With interval 2 and count 5, images are taken at counter 0, 2, 4 and so on, each fading over 2
  // * 4 = 8 frames.
  if (interval > 0 && m_afterimageCounter % interval == 0) {
    // interval x (count - 1) in 64 bits: large script values must not wrap into a short or negative fade.
    const int64_t frames = std::clamp<int64_t>(int64_t(interval) * (int64_t(m_afterimageCount) - 1), INT32_MIN,
                                               INT32_MAX);
    CLayerAfterimage image;
    image.Take(m_param.GetDrawParam(), static_cast<int>(frames));
    m_afterimages.push_back(image);
    // Room is made after adding, so a count of 5 leaves 4 images and a count of 1 removes even the
    // new one.
    while (!m_afterimages.empty() && static_cast<int64_t>(m_afterimages.size()) >= m_afterimageCount)
      m_afterimages.pop_front();
  }
  if (m_draw) m_draw->Update();
  ++m_age;
  // The counter only matters modulo the interval; wrapping it to 0 keeps an endless trail from overflowing.
  m_afterimageCounter = m_afterimageCounter == INT32_MAX ? 0 : m_afterimageCounter + 1;
}

bool CLayer::Draw(ZelSDK::CRenderDevice& device, int pass) {
  if (!m_visible || !m_draw) return false;
  device.SetBlendMode(m_param.blendMode);
  const bool alphaOnly = !ZelSDK::Edition().afterimageFadesColour;
  for (const CLayerAfterimage& image : m_afterimages) m_draw->Draw(m_transition, image.Current(alphaOnly), device, pass);
  return m_draw->Draw(m_transition, m_param.GetDrawParam(), device, pass);
}

}  // namespace ZelGame
