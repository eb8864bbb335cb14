#pragma once
// The handlers of the script commands, one per row of the command table, grouped by subject into the
// files ZelAdvCommandsText.cpp (the text window), ZelAdvCommandsLayer.cpp (layers and the camera),
// ZelAdvCommandsScreen.cpp (the screen modes), ZelAdvCommandsSound.cpp (voices, music and sound effects),
// ZelAdvCommandsControl.cpp (flags, branches, waits), ZelAdvCommandsMenu.cpp (choices) and
// ZelAdvCommandsPreload.cpp (preloading).
//
// A handler gets the scene and the split command (element 0 the tag, then the arguments; the table has
// already checked that the command has its required number of arguments) and returns true when reading
// stops for this frame. The scene's argument helpers (CSceneAdvImpl::Number, Duration, PictureNumber)
// evaluate the arguments.
#include <string>
#include <vector>

namespace ZelGame {

class CSceneAdvImpl;

using CommandArgs = std::vector<std::string>;
using AdvCommandHandler = bool (*)(CSceneAdvImpl& scene, const CommandArgs& args);

struct CAdvCommands {
  // --- text window
  static bool TextWindow(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool TextSpeed(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool LW(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool PW(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool NW(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool Text(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool Name(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool Font(CSceneAdvImpl& scene, const CommandArgs& args);

  // --- layers and camera ("<Load>" runs LoadBG)
  static bool LoadBG(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool LoadBG2(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool LoadAnimation(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool Create(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool SnapShot(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool SpriteLoad(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool SpriteChange(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool SetBGMask(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool ZanzoBegin(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool ZanzoEnd(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool Effect(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool Erase(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool Offset(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool Scroll(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool ScrollEx(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool Scale(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool ColorR(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool ColorG(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool ColorB(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool Alpha(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool Rotate(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool DefaultRotate(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool BltMode(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool LayerReset(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool LayerSkip(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool LayerState(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool EyeAnim(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool EyeBlink(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool Camera(CSceneAdvImpl& scene, const CommandArgs& args);

  // --- screen modes
  static bool Blur(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool BlurAlpha(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool Yugami(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool YugamiEnd(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool YugamiSpeed(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool WaveBegin(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool WavePos(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool WaveAlpha(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool WaveEnd(CSceneAdvImpl& scene, const CommandArgs& args);

  // --- voices, music and sound effects
  static bool Voice(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool VoiceLoad(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool VoicePlay(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool BgmPlay(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool BgmStop(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool BgmFade(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool BgmVolume(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool SELoad(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool SEStream(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool SEPlay(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool SEStop(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool SEFadeIn(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool SEFadeOut(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool SEVolume(CSceneAdvImpl& scene, const CommandArgs& args);
  // The voice part of "<Text>": the enabled voices of its groups, with their lip-sync.
  static void TextVoices(CSceneAdvImpl& scene, const CommandArgs& args);

  // --- flags, branches, waits, choices, preloading
  static bool Calc(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool If(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool EndIf(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool MenuStart(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool MenuAdd(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool MenuEnd(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool Jump(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool Label(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool Exit(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool Wait(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool LoadCache(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool MemoryFlag(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool EndingMode(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool ThreadEffect(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool ThreadLoad(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool ThreadClear(CSceneAdvImpl& scene, const CommandArgs& args);
  static bool ThreadWait(CSceneAdvImpl& scene, const CommandArgs& args);
  // The pictures "<ThreadEffect>" queues for an effect with its first two arguments.
  static std::vector<std::string> ThreadEffectPictures(int effect, int first, int second);
  // A row that does nothing (the first edition's "<LayerEffect>").
  static bool Nothing(CSceneAdvImpl& scene, const CommandArgs& args);
};

}  // namespace ZelGame
