/*
 * Passes loading, voice level and drawing on to the stand data, and keeps beside it the path and
 * blink switch that saving needs.
 */
#include "scene/adv/ZelLayerDrawStand.h"

#include "Auxiliary/ZelDataFileParser.h"
#include "Auxiliary/ZelEdition.h"
#include "Sound/ZelSoundChannelPlayer.h"

namespace ZelGame {

int CLayerDrawStand::LoadDefinition(const std::string& path) {
  m_data.Clear();
  m_definitionPath = path;
  // A new definition starts with blinking on, so Load must apply the saved switch after this call.
  m_blinkEnabled = true;
  m_data.Load(path);
  return m_data.IsLoaded() ? 0 : 1;
}

void CLayerDrawStand::SetEyeAnimation(bool on) {
  m_data.SetEyeAnimation(on);
  m_blinkEnabled = on;
}

void CLayerDrawStand::SetVoice(ZelSDK::CSoundChannelPlayer* player, int channel) {
  if (!player) {
    m_data.SetLevelSource(nullptr);
    return;
  }
  // The function keeps the bare player pointer and asks it for the level later, so the player must
  // outlive it or be cleared first with a null SetVoice.
  m_data.SetLevelSource([player, channel] { return player->GetLevel(channel); });
}

bool CLayerDrawStand::Draw(const CEraseTransition& transition, const LayerDrawParam& param,
                           ZelSDK::CRenderDevice& device, int) {
  m_data.Draw(transition, param, device);
  return false;
}

int CLayerDrawStand::Load(const ZelSDK::CDataTag& tag, int firstIndex) {
  std::string path;
  tag.GetString(path, firstIndex, "");
  LoadDefinition(path);
  // Only a stored 1 turns blinking on. Save tests the same edition switch, so both agree on how
  // many values the record has.
  if (ZelSDK::Edition().standSavesBlink) SetEyeAnimation(tag.GetNumber(firstIndex + 1, 1) == 1);
  return 0;
}

int CLayerDrawStand::Save(ZelSDK::CDataTag& tag) {
  tag.AddString(m_definitionPath);
  if (ZelSDK::Edition().standSavesBlink) tag.AddNumber(m_blinkEnabled ? 1 : 0);
  return 0;
}

}  // namespace ZelGame
