#pragma once
// Draw kind 6: a sprite file playing one of its animations at the layer's position, scale and angle.
#include <string>

#include "Graphic/ZelSpriteFile.h"
#include "scene/adv/ZelLayerDraw.h"

namespace ZelGame {

class CLayerDrawSprite : public CLayerDraw {
 public:
  // 0, or 1 when the file cannot be loaded (logged by the sprite file).
  int LoadSprite(const std::string& path);
  void SetAnimation(int number) { m_sprite.SetAnimation(number); }
  const std::string& GetPath() const { return m_path; }
  const ZelSDK::CSpriteFile& GetSprite() const { return m_sprite; }

  void Update() override { m_sprite.Step(); }
  bool Draw(const CEraseTransition& transition, const LayerDrawParam& param, ZelSDK::CRenderDevice& device,
            int pass) override;
  // The path and the animation number.
  int Load(const ZelSDK::CDataTag& tag, int firstIndex) override;
  int Save(ZelSDK::CDataTag& tag) override;

 private:
  std::string m_path;
  ZelSDK::CSpriteFile m_sprite;
};

}  // namespace ZelGame
