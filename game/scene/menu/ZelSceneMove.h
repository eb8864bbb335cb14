#pragma once
// The movie scene (scene id 12): plays the opening (0) or the preview (1) full screen through the engine's
// movie player, scaled to fill the screen's width, or its height for a movie taller than wide, about the
// centre. Enter or a right click skips it; its end finishes the scene. A movie that cannot be played (a
// missing file, one no decoder renders, or one that opens with no picture size) does not stop the game:
// the scene shows why and waits for a right click or Enter.
#include <memory>
#include <string>

#include "Graphic/ZelFont.h"
#include "Graphic/ZelTextuerTemporary.h"
#include "Movie/ZelMoviePlayer.h"
#include "scene/menu/ZelMenuScene.h"
#include "shell/ZelSceneWrapper.h"

namespace ZelGame {

class CSceneMoveImpl final : public CMenuScene {
 public:
  static constexpr int kKeyEnter = 13;
  // The sound-effect slot stopped when the movie ends.
  static constexpr unsigned kStoppedSoundSlot = 10;
  static constexpr int kMusicFade = 10;

  ~CSceneMoveImpl() override;

  int Init(CGameApplication* application, CSceneBase* wrapper, const std::shared_ptr<CSceneInputBase>& input);
  void Update();
  void Draw(ZelSDK::CRenderDevice* device);

  // The file of a movie number; empty for a number without a movie.
  static std::string MovieFile(int number);
  // The scale that fills the screen: 480 / height for a movie taller than wide, else 640 / width.
  static float ScaleOf(int width, int height);
  // The volume of a movie: the music channel's volume scaled by the edition's share (0 with the music off).
  static int MovieVolume(int musicVolume, bool musicEnabled);

  bool IsFailed() const { return m_failed; }
  ZelSDK::CMoviePlayer& GetPlayer() { return m_player; }
  const ZelSDK::CTextuerTemporary& GetFrameTexture() const { return m_frame; }

 private:
  ZelSDK::CMoviePlayer m_player;
  ZelSDK::CTextuerTemporary m_frame;
  bool m_failed = true;
  int m_state = 0;
  std::shared_ptr<ZelSDK::IFont> m_font;
};

using CSceneMove = CSceneWrapper<CSceneMoveImpl>;

}  // namespace ZelGame
