#pragma once
// The logo scene (scene id 11), the program's first: after a second of black, full-screen pictures one
// after another (the warnings, the recommendation, the partner's and the maker's logos), each fading in
// from black, holding and fading out. A right click skips the rest; the title follows.
#include <memory>

#include "Auxiliary/ZelTween.h"
#include "Graphic/ZelTextuerImage.h"
#include "scene/menu/ZelMenuScene.h"
#include "shell/ZelSceneWrapper.h"

namespace ZelGame {

class CSceneLogoImpl final : public CMenuScene {
 public:
  // One step of the show: the picture it loads (null: the picture stays) and its fade.
  struct Step {
    int number;
    const char* picture;
    uint8_t from, to;
    int frames;
    bool secondWarning;  // a step of the second warning, which not every edition shows
  };
  static const Step kSteps[16];

  int Init(CGameApplication* application, CSceneBase* wrapper, const std::shared_ptr<CSceneInputBase>& input);
  void Update();
  void Draw(ZelSDK::CRenderDevice* device);

  // 0 during the first black second, then the number of the step that runs.
  int GetStep() const { return m_step; }
  const ZelSDK::CTweenByte& GetFade() const { return m_fade; }
  const ZelSDK::CTextuerImage& GetPicture() const { return m_picture; }

 private:
  ZelSDK::CTextuerImage m_picture;
  int m_step = 0;
  size_t m_next = 0;  // index in kSteps of the step that follows
  ZelSDK::CTweenByte m_fade;
};

using CSceneLogo = CSceneWrapper<CSceneLogoImpl>;

}  // namespace ZelGame
