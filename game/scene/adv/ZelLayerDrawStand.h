#pragma once
// Draw kind 2: a standing character read from its definition file.
#include <string>

#include "scene/adv/ZelLayerDraw.h"
#include "scene/adv/ZelStandData.h"

namespace ZelSDK {
class CSoundChannelPlayer;
}

namespace ZelGame {

class CLayerDrawStand : public CLayerDraw {
 public:
  // Starts afresh from the file: 0, or 1 when it gave no picture.
  int LoadDefinition(const std::string& path);
  void SetEyeAnimation(bool on);
  void StartBlink() { m_data.StartBlink(); }
  // The voice channel whose level moves the mouth; no player: none.
  void SetVoice(ZelSDK::CSoundChannelPlayer* player, int channel);

  const std::string& GetDefinitionPath() const { return m_definitionPath; }
  bool IsBlinkEnabled() const { return m_blinkEnabled; }
  CStandData& Data() { return m_data; }
  const CStandData& Data() const { return m_data; }

  void Update() override { m_data.Update(); }
  bool Draw(const CEraseTransition& transition, const LayerDrawParam& param, ZelSDK::CRenderDevice& device,
            int pass) override;
  int Load(const ZelSDK::CDataTag& tag, int firstIndex) override;
  int Save(ZelSDK::CDataTag& tag) override;

 private:
  std::string m_definitionPath;
  CStandData m_data;
  bool m_blinkEnabled = true;
};

}  // namespace ZelGame
