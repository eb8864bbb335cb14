/*
 * Runs one screen effect at a time, built on render textures and a single depth surface that the
 * modes share, which is why a mode must be ended before the next is begun. Begin makes the
 * resources and sets the mode last; Step moves counters and tweens; Draw sends the layers into a
 * texture and then puts that picture on the screen. Blur swaps two textures so that each picture
 * can carry the one before it. GetState and Restore carry the settings across a resume, with
 * Restore going through the same Begin calls.
 */
#include "scene/adv/ZelAdvScreenMode.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Auxiliary/ZelRandom.h"
#include "Auxiliary/ZelWarningLog.h"
#include "Graphic/ZelRenderDevice.h"
#include "Graphic/ZelSurfaceBuffer.h"

namespace ZelGame {
namespace {

const char* const kSource = "scene\\adv\\ZelAdvScreenMode";
const ZelSDK::Rect kScreenRect{0, 0, CAdvScreenMode::kWidth, CAdvScreenMode::kHeight};

// One step of elapsed for a tween that is still running; a template because the float and byte
// tweens are separate types.
template <typename Tween>
void StepTween(Tween& t) {
  if (t.IsRunning()) ++t.elapsed;
}

float Finite(float v) { return std::isfinite(v) ? v : 0.0f; }

// Clamps before narrowing, so 300 becomes 255 instead of wrapping to 44.
uint8_t ToByte(int v) { return uint8_t(std::clamp(v, 0, 255)); }

}  // namespace

int CAdvScreenMode::MakeDepth(const ZelSDK::CTextuerTemporary& texture) {
  if (m_depth.Create(texture.GetWidth(), texture.GetHeight(), ZelSDK::D16) == 0) return 0;
  ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, __LINE__), 0, "画面効果の深度バッファを作れません");
  return 1;
}

int CAdvScreenMode::BeginBlur(int kind) {
  EndScreenMode();
  // The old mode has already been ended here, so an unknown kind leaves the screen plain, without
  // a log.
  if (kind < kBlur || kind > kBlurShake) return 1;
  for (ZelSDK::CTextuerTemporary& texture : m_blurTextures)
    if (texture.CreateRenderTarget(kWidth, kHeight, ZelSDK::R8G8B8) != 0) {
      ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, __LINE__), 0, "ブラーの描画先を作れません");
      // Also releases the first texture when only the second one failed.
      EndBlur();
      return 1;
    }
  if (MakeDepth(m_blurTextures[0]) != 0) {
    EndBlur();
    return 1;
  }
  // 0 means there is no previous picture yet, so the first blurred frame is drawn without an
  // overlay.
  m_blurCounter = 0;
  m_mode = kind;
  return 0;
}

int CAdvScreenMode::BeginYugami(float angle, float speed, float amplitude, int frames) {
  EndScreenMode();
  m_yugamiAngle = CYugamiMesh::NormaliseAngle(angle);
  // The depth surface takes its size from the mesh's picture, so Build has to succeed first; the
  // || keeps that order.
  if (m_yugami.Build(kWidth, kHeight, kYugamiSpacing, m_yugamiAngle) != 0 || MakeDepth(m_yugami.Picture()) != 0) {
    EndYugami();
    return 1;
  }
  speed = Finite(speed);
  m_yugamiSpeed.Set(speed, speed, 0);
  // The distortion grows from 0 to the target over the given frames.
  m_yugamiAmplitude.Set(0.0f, Finite(amplitude), frames);
  m_yugamiFrames = frames;
  m_yugamiCounter = 0;
  m_mode = kYugami;
  return 0;
}

int CAdvScreenMode::BeginWave(float value) {
  EndScreenMode();
  value = Finite(value);
  if (m_wave.Begin(kWidth, kHeight, value) != 0 || MakeDepth(m_wave.Picture()) != 0) {
    EndWave();
    return 1;
  }
  m_waveAlpha.Set(255, 255, 0);
  m_waveCounter = 0;
  m_waveValue = value;
  m_mode = kWave;
  return 0;
}

void CAdvScreenMode::EndBlur() {
  for (ZelSDK::CTextuerTemporary& texture : m_blurTextures) texture.Release();
  m_depth.Release();
  m_mode = kPlain;
}

void CAdvScreenMode::EndYugami() {
  m_yugami.Clear();
  m_depth.Release();
  m_mode = kPlain;
}

void CAdvScreenMode::EndWave() {
  m_wave.End();
  m_depth.Release();
  m_mode = kPlain;
}

void CAdvScreenMode::EndScreenMode() {
  switch (m_mode) {
    case kBlur:
    case kBlurZoom:
    case kBlurShake:
      EndBlur();
      break;
    case kYugami:
      EndYugami();
      break;
    case kWave:
      EndWave();
      break;
    default:
      m_mode = kPlain;
      break;
  }
}

void CAdvScreenMode::Step() {
  if (m_mode == kYugami) {
    // The speed is tested before its tween steps, so the counter follows the speed of the frame
    // just shown and stands still at 0 or below.
    if (m_yugamiSpeed.GetValue() > 0.0f) ++m_yugamiCounter;
    StepTween(m_yugamiSpeed);
    // The amplitude moves while its tween runs, whatever the frames of the <Yugami> that started the mode
    // were; once it has arrived at 0 or below, the mode ends.
    StepTween(m_yugamiAmplitude);
    // Requiring the tween to have stopped and looking at its target keeps alive a mode whose
    // amplitude is still rising from 0.
    if (!m_yugamiAmplitude.IsRunning() && m_yugamiAmplitude.end <= 0.0f) EndYugami();
  } else if (m_mode == kWave) {
    m_wave.Step(kWaveFactor);
    ++m_waveCounter;
    StepTween(m_waveAlpha);
  }
  // Runs in every mode, so a blur alpha tween goes on even while no blur is shown.
  StepTween(m_blurAlpha);
}

bool CAdvScreenMode::WaveDrop(float x, float y, float strength) {
  return m_mode == kWave && m_wave.Drop(x, y, strength);
}

// Returns false before changing any device state, so the caller can still draw the layers to the
// current target. On success the texture is still the render target; Draw and DrawBlur then
// restore the back buffer and the viewport.
bool CAdvScreenMode::RenderLayers(ZelSDK::CRenderDevice& device, const ZelSDK::CTextuerTemporary& texture,
                                  const std::function<void()>& drawLayers) {
  ZelSDK::IVideoCardDriver* d = device.GetDriver().get();
  std::shared_ptr<ZelSDK::ISurfaceBuffer> target;
  if (!d || !m_depth.GetSurface() || ZelSDK::GetTopSurface(texture.GetTextuerBuffer(), target) != 0 || !target)
    return false;
  device.SetRenderTarget(target, m_depth.GetSurface(), 1);
  d->SetViewport(ZelSDK::Viewport{0, 0, kWidth, kHeight, 0.0f, 1.0f});
  d->ClearTarget(ZelSDK::Color{0, 0, 0, 255}, nullptr, 0);
  d->ClearDepth(1.0f, nullptr, 0);
  drawLayers();
  return true;
}

void CAdvScreenMode::Draw(ZelSDK::CRenderDevice& device, bool still, const std::function<void()>& drawLayers) {
  ZelSDK::IVideoCardDriver* d = device.GetDriver().get();
  if (!d || m_mode == kPlain) {
    drawLayers();
    return;
  }
  // Plain was handled above, so this test catches just the three blur kinds.
  if (m_mode <= kBlurShake) {
    DrawBlur(device, still, drawLayers);
    return;
  }
  ZelSDK::CTextuerTemporary& picture = m_mode == kYugami ? m_yugami.Picture() : m_wave.Picture();
  const ZelSDK::Viewport kept = d->GetViewport();
  if (!RenderLayers(device, picture, drawLayers)) {
    drawLayers();  // no picture to draw into (a device reset that failed): the layers as they are
    return;
  }
  device.ResetRenderTarget();
  d->SetViewport(kept);
  if (m_mode == kYugami) {
    m_yugami.Draw(m_yugamiCounter, m_yugamiSpeed.GetValue(), m_yugamiAmplitude.GetValue(), device);
  } else {
    m_wave.Draw(device);
    // Lays the undistorted picture over the ripple with the inverse of the wave alpha: 255 gives
    // 0, ripple alone; 55 gives 200, mostly the flat picture.
    device.DrawTexture({0, 0}, picture, kScreenRect, {0, 0}, uint8_t(255 - m_waveAlpha.GetValue()));
  }
}

void CAdvScreenMode::DrawBlur(ZelSDK::CRenderDevice& device, bool still, const std::function<void()>& drawLayers) {
  ZelSDK::IVideoCardDriver* d = device.GetDriver().get();
  // The counter's parity picks the roles: at 7, texture 1 is drawn and texture 0 is the last
  // picture. The finished picture, overlay included, is the next frame's previous one, so older
  // frames linger through it.
  const ZelSDK::CTextuerTemporary& current = m_blurTextures[m_blurCounter & 1];
  const ZelSDK::CTextuerTemporary& previous = m_blurTextures[(m_blurCounter + 1) & 1];
  // Under the system menu or the backlog the last picture stands still (once there is one).
  if (still && m_blurCounter > 0) {
    // The counter is not advanced here, so the same texture is shown again until the menu or
    // backlog closes.
    device.DrawTexture({0, 0}, previous, kScreenRect, {0, 0}, 255);
    return;
  }
  const ZelSDK::Viewport kept = d->GetViewport();
  if (!RenderLayers(device, current, drawLayers)) {
    drawLayers();
    return;
  }
  device.SetBlendMode(m_blurBlendMode);
  if (m_blurCounter != 0) {
    const uint8_t alpha = m_blurAlpha.GetValue();
    const ZelSDK::Vector2 centre{float(m_blurCentreX), float(m_blurCentreY)};
    if (m_mode == kBlur) {
      device.DrawTexture({0, 0}, previous, kScreenRect, {0, 0}, alpha);
    } else if (m_mode == kBlurZoom) {
      // The centre is passed as both the screen position and the picture's own point, so it stays
      // put while the rest moves outwards: with centre x 320, a pixel at 420 lands at 430.
      device.DrawTextureScale(centre, previous, kScreenRect, {1.1f, 1.1f}, centre, alpha);
    } else {
      const float dx = float(ZelSDK::RandomRange(-5, 5)), dy = float(ZelSDK::RandomRange(-5, 5));
      const float s = float(ZelSDK::RandomRange(1000, 1100)) / 1000.0f;
      device.DrawTextureScale({centre.x + dx, centre.y + dy}, previous, kScreenRect, {s, s}, centre, alpha);
    }
  }
  // Must come before the copy to the back buffer, or the finished picture would be blended with
  // the script's mode as well.
  device.SetBlendMode(0);
  device.ResetRenderTarget();
  d->SetViewport(kept);
  device.DrawTexture({0, 0}, current, kScreenRect, {0, 0}, 255);
  // Advanced only after a complete picture, which makes the texture just drawn the previous one.
  ++m_blurCounter;
}

// Yugami and the blur alpha are saved by their targets, so a speed halfway from 0 to 2 resumes at
// 2. The wave alpha keeps its whole tween and resumes midway.
AdvScreenModeState CAdvScreenMode::GetState() const {
  AdvScreenModeState s;
  s.screenMode = m_mode;
  s.yugamiCounter = m_yugamiCounter;
  s.yugamiAngle = m_yugamiAngle;
  s.yugamiSpeed = m_yugamiSpeed.end;
  s.yugamiAmplitude = m_yugamiAmplitude.end;
  s.blurAlpha = m_blurAlpha.end;
  s.blurBlendMode = m_blurBlendMode;
  s.blurCentreX = m_blurCentreX;
  s.blurCentreY = m_blurCentreY;
  s.waveValue = m_waveValue;
  s.waveAlphaStart = m_waveAlpha.start;
  s.waveAlphaEnd = m_waveAlpha.end;
  s.waveAlphaDuration = m_waveAlpha.duration;
  s.waveAlphaElapsed = m_waveAlpha.elapsed;
  return s;
}

void CAdvScreenMode::Restore(const AdvScreenModeState& s) {
  EndScreenMode();
  switch (s.screenMode) {
    case kBlur:
    case kBlurZoom:
    case kBlurShake:
      BeginBlur(s.screenMode);
      break;
    case kYugami:
      // An amplitude of 0 or less would be ended by the next Step, so the mode is not begun. The
      // counter is set after BeginYugami because that call zeroes it.
      if (Finite(s.yugamiAmplitude) > 0.0f && BeginYugami(s.yugamiAngle, s.yugamiSpeed, s.yugamiAmplitude, 0) == 0)
        m_yugamiCounter = s.yugamiCounter;
      break;
    case kWave:
      if (BeginWave(s.waveValue) == 0) {
        // A negative duration is raised to 0 first, since the clamp of elapsed below needs an
        // upper bound no lower than 0.
        const int duration = std::max(s.waveAlphaDuration, 0);
        m_waveAlpha.Set(ToByte(s.waveAlphaStart), ToByte(s.waveAlphaEnd), duration);
        m_waveAlpha.elapsed = std::clamp(s.waveAlphaElapsed, 0, duration);
      }
      break;
    default:
      break;
  }
  // These are set whatever mode was restored, even if its Begin failed; BeginBlur leaves them
  // alone, so the order does not matter to it.
  SetBlurAlpha(ToByte(s.blurAlpha));
  m_blurBlendMode = s.blurBlendMode;
  m_blurCentreX = s.blurCentreX;
  m_blurCentreY = s.blurCentreY;
}

}  // namespace ZelGame
