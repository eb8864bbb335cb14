#pragma once
// The adventure scene's screen modes: 0 plain, 1 to 3 blur (the previous frame's picture laid over the new
// one plainly, zoomed about a centre, or shaken and zoomed at random), 4 Yugami strips, 5 Wave ripple.
// While a mode runs, the scene's layers are drawn into a 640x480 render target and the screen shows that
// picture through the mode. A mode whose render textures or depth surface cannot be made is not entered:
// the failure is logged and the screen stays in mode 0.
#include <functional>

#include "Auxiliary/ZelTween.h"
#include "Graphic/ZelTextuerTemporary.h"
#include "scene/adv/ZelWaveRipple.h"
#include "scene/adv/ZelYugamiMesh.h"

namespace ZelSDK {
class CRenderDevice;
}

namespace ZelGame {

// What the resume data keeps of the screen modes, and what starts them again.
struct AdvScreenModeState {
  int screenMode = 0;
  int yugamiCounter = 0;
  float yugamiAngle = 0.0f;      // radians
  float yugamiSpeed = 0.0f;      // the speed tween's target (radians per boundary line)
  float yugamiAmplitude = 0.0f;  // the amplitude tween's target (pixels)
  int blurAlpha = 127;           // the blur alpha tween's target
  int blurBlendMode = 0;
  int blurCentreX = 320, blurCentreY = 240;
  float waveValue = 0.0f;
  int waveAlphaStart = 255, waveAlphaEnd = 255, waveAlphaDuration = 0, waveAlphaElapsed = 0;
};

class CAdvScreenMode {
 public:
  enum Mode { kPlain = 0, kBlur = 1, kBlurZoom = 2, kBlurShake = 3, kYugami = 4, kWave = 5 };
  static constexpr int kWidth = 640, kHeight = 480, kYugamiSpacing = 10;
  static constexpr float kWaveFactor = 0.1f;

  // Each Begin ends the running mode first. 0; 1 when a render texture or depth surface cannot be made
  // (logged, mode 0).
  int BeginBlur(int kind);
  int BeginYugami(float angle, float speed, float amplitude, int frames);
  int BeginWave(float value);
  void EndBlur();
  void EndYugami();
  void EndWave();
  // Ends whichever mode runs; the screen is plain afterwards.
  void EndScreenMode();

  // The screen-mode part of the layer step: the Yugami counter and tweens (the mode ends once the
  // amplitude has arrived at a target of 0 or less), the Wave surface, counter and alpha, the blur alpha.
  void Step();
  // Draws the screen: `drawLayers` draws the scene's layers to whatever target is set. `still`: the scene
  // is in its system menu or backlog, and a blur shows its last picture unchanged.
  void Draw(ZelSDK::CRenderDevice& device, bool still, const std::function<void()>& drawLayers);

  // --- the commands' parts
  void SetBlurCentre(int x, int y) { m_blurCentreX = x, m_blurCentreY = y; }
  void SetBlurBlendMode(int mode) { m_blurBlendMode = mode; }
  // Jumps the blur alpha to the value; BlurAlphaTo moves it from where it stands.
  void SetBlurAlpha(uint8_t value) { m_blurAlpha.Set(value, value, 0); }
  void BlurAlphaTo(uint8_t value, int frames) { m_blurAlpha.Set(m_blurAlpha.GetValue(), value, frames); }
  void YugamiSpeedTo(float speed, int frames) { m_yugamiSpeed.Set(m_yugamiSpeed.GetValue(), speed, frames); }
  void YugamiAmplitudeTo(float amplitude, int frames) {
    m_yugamiAmplitude.Set(m_yugamiAmplitude.GetValue(), amplitude, frames);
  }
  void WaveAlphaTo(uint8_t value, int frames) { m_waveAlpha.Set(m_waveAlpha.GetValue(), value, frames); }
  // A drop on the Wave surface (only in the Wave mode); false when ignored.
  bool WaveDrop(float x, float y, float strength);

  // --- the resume data: the state to save, and a restore that starts the saved mode again (Yugami over 0
  // frames, or plain when its amplitude is 0 or less; Wave with its alpha tween, elapsed at most the
  // duration) and sets the blur values.
  AdvScreenModeState GetState() const;
  void Restore(const AdvScreenModeState& state);

  // --- access
  int GetMode() const { return m_mode; }
  int BlurBlendMode() const { return m_blurBlendMode; }
  int BlurFrameCounter() const { return m_blurCounter; }
  int BlurCentreX() const { return m_blurCentreX; }
  int BlurCentreY() const { return m_blurCentreY; }
  const ZelSDK::CTweenByte& BlurAlpha() const { return m_blurAlpha; }
  const ZelSDK::CTextuerTemporary& BlurTexture(int i) const { return m_blurTextures[i & 1]; }
  const ZelSDK::CSurfaceTemporary& DepthSurface() const { return m_depth; }
  float YugamiAngle() const { return m_yugamiAngle; }
  int YugamiFrames() const { return m_yugamiFrames; }
  int YugamiCounter() const { return m_yugamiCounter; }
  const ZelSDK::CTweenFloat& YugamiSpeed() const { return m_yugamiSpeed; }
  const ZelSDK::CTweenFloat& YugamiAmplitude() const { return m_yugamiAmplitude; }
  CYugamiMesh& Yugami() { return m_yugami; }
  CWaveRipple& Wave() { return m_wave; }
  const ZelSDK::CTweenByte& WaveAlpha() const { return m_waveAlpha; }
  int WaveCounter() const { return m_waveCounter; }
  float WaveValue() const { return m_waveValue; }

 private:
  // The depth surface at the texture's own size (a depth surface smaller than its target cannot be used).
  int MakeDepth(const ZelSDK::CTextuerTemporary& texture);
  // Draws the layers into the texture with the depth surface on black, with the viewport 640x480, and goes
  // back to the back buffer and the viewport it had. false when the texture has no surface to draw into.
  bool RenderLayers(ZelSDK::CRenderDevice& device, const ZelSDK::CTextuerTemporary& texture,
                    const std::function<void()>& drawLayers);
  void DrawBlur(ZelSDK::CRenderDevice& device, bool still, const std::function<void()>& drawLayers);

  int m_mode = kPlain;
  ZelSDK::CSurfaceTemporary m_depth;  // the running mode's depth surface

  int m_blurCounter = 0;
  ZelSDK::CTextuerTemporary m_blurTextures[2];
  ZelSDK::CTweenByte m_blurAlpha{{127, 127, 0, 0}};
  int m_blurBlendMode = 0;
  int m_blurCentreX = 320, m_blurCentreY = 240;

  CYugamiMesh m_yugami;
  float m_yugamiAngle = 0.0f;
  ZelSDK::CTweenFloat m_yugamiSpeed;
  ZelSDK::CTweenFloat m_yugamiAmplitude;
  int m_yugamiFrames = 0;
  int m_yugamiCounter = 0;

  CWaveRipple m_wave;
  ZelSDK::CTweenByte m_waveAlpha{{255, 255, 0, 0}};
  int m_waveCounter = 0;
  float m_waveValue = 0.0f;
};

}  // namespace ZelGame
