// Commands of the screen modes (blur, Yugami, Wave).
#include <algorithm>
#include <cstdint>

#include "scene/adv/ZelAdvCommands.h"
#include "scene/adv/ZelSceneAdvImpl.h"

namespace ZelGame {
namespace {

// Pi / 180. Scripts give angles in whole degrees or thousandths of a degree, the screen mode takes
// radians.
constexpr float kRadiansPerDegree = 0.017453292f;

// percent x 255 / 100 in 64 bits, held to the byte range of the blur and Wave alphas.
uint8_t PercentToByte(int percent) { return uint8_t(std::clamp<int64_t>(int64_t(percent) * 255 / 100, 0, 255)); }

}  // namespace

// Ends the current screen mode before starting a blur, so a kind that matches none of the three
// constants just switches the mode off. The centre goes back to (320, 240) each time and does not
// carry over from an earlier blur.
bool CAdvCommands::Blur(CSceneAdvImpl& scene, const CommandArgs& args) {
  CAdvScreenMode& screen = scene.m_screen;
  screen.EndScreenMode();
  screen.SetBlurCentre(320, 240);
  const int kind = scene.Number(args, 1);
  if (kind == CAdvScreenMode::kBlurZoom || kind == CAdvScreenMode::kBlurShake) {
    // The centre needs both coordinates; with just one given the default stays. It is set before
    // BeginBlur.
    if (args.size() > 3) screen.SetBlurCentre(scene.Number(args, 2), scene.Number(args, 3));
    screen.BeginBlur(kind);
  } else if (kind == CAdvScreenMode::kBlur) {
    screen.BeginBlur(kind);
  }
  // 127 is what PercentToByte gives for 50 percent (50 * 255 / 100, rounded down). BlurAlpha can
  // move it afterwards.
  screen.SetBlurAlpha(127);
  return false;
}

bool CAdvCommands::BlurAlpha(CSceneAdvImpl& scene, const CommandArgs& args) {
  scene.m_screen.BlurAlphaTo(PercentToByte(scene.Number(args, 1)), scene.Duration(args, 2));
  return false;
}

// The values are an angle in degrees, a speed in thousandths of a degree, an amplitude in
// thousandths and a duration. A speed of 500 is half a degree, about 0.0087 radians.
bool CAdvCommands::Yugami(CSceneAdvImpl& scene, const CommandArgs& args) {
  scene.m_screen.BeginYugami(float(scene.Number(args, 1)) * kRadiansPerDegree,
                             float(scene.Number(args, 2)) * 0.001f * kRadiansPerDegree,
                             float(scene.Number(args, 3)) * 0.001f, scene.Duration(args, 4));
  return false;
}

// Brings the amplitude to zero over the duration; the mode itself is not ended here.
bool CAdvCommands::YugamiEnd(CSceneAdvImpl& scene, const CommandArgs& args) {
  scene.m_screen.YugamiAmplitudeTo(0.0f, scene.Duration(args, 1));
  return false;
}

// Uses the same unit as the second value of Yugami, so both commands must keep the same scaling.
bool CAdvCommands::YugamiSpeed(CSceneAdvImpl& scene, const CommandArgs& args) {
  scene.m_screen.YugamiSpeedTo(float(scene.Number(args, 1)) * 0.001f * kRadiansPerDegree, scene.Duration(args, 2));
  return false;
}

bool CAdvCommands::WaveBegin(CSceneAdvImpl& scene, const CommandArgs& args) {
  scene.m_screen.BeginWave(float(scene.Number(args, 1)) * 0.001f);
  return false;
}

// The position is passed unscaled, the third value in thousandths: 250 becomes 0.25.
bool CAdvCommands::WavePos(CSceneAdvImpl& scene, const CommandArgs& args) {
  scene.m_screen.WaveDrop(float(scene.Number(args, 1)), float(scene.Number(args, 2)),
                          float(scene.Number(args, 3)) * 0.001f);
  return false;
}

bool CAdvCommands::WaveAlpha(CSceneAdvImpl& scene, const CommandArgs& args) {
  scene.m_screen.WaveAlphaTo(PercentToByte(scene.Number(args, 1)), scene.Duration(args, 2));
  return false;
}

// The mode test keeps EndWave from being called while a blur or Yugami is on.
bool CAdvCommands::WaveEnd(CSceneAdvImpl& scene, const CommandArgs&) {
  if (scene.m_screen.GetMode() == CAdvScreenMode::kWave) scene.m_screen.EndWave();
  return false;
}

}  // namespace ZelGame
