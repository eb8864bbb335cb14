// The adventure scene's sound bookkeeping: voice groups, the lip-sync of standing characters and the
// script sound slots that a skip stops.
#include "Sound/ZelSoundChannelPlayer.h"
#include "scene/adv/ZelSceneAdvImpl.h"
#include "scene/adv/ZelVoiceFiles.h"
#include "shell/ZelGameApplication.h"
#include "shell/ZelSystemData.h"
#include "shell/ZelSystemSoundTable.h"

namespace ZelGame {

bool CSceneAdvImpl::IsVoiceEnabled(int voice) const {
  if (voice < 0) return false;
  return SystemData().IsVoiceGroupEnabled(VoiceGroupOf(voice / kVoiceNumbersPerCharacter));
}

void CSceneAdvImpl::StartLipSync(int layer) {
  if (layer < 0) return;
  // The layer's standing character (if it shows one) follows the channel of its voice: the voices play
  // in the channels in the order their layers were started.
  // A layer that does not exist is not made for it, but still takes its channel.
  const auto it = m_layers.find(layer);
  if (it != m_layers.end()) it->second.SetVoice(&m_app->GetVoicePlayer(), static_cast<int>(m_lipSyncLayers.size()));
  m_lipSyncLayers.push_back(layer);
}

void CSceneAdvImpl::StopLipSync() {
  for (int layer : m_lipSyncLayers) {
    const auto it = m_layers.find(layer);
    if (it != m_layers.end()) it->second.SetVoice(nullptr, 0);
  }
  m_lipSyncLayers.clear();
}

void CSceneAdvImpl::FadeOutVoices() { m_app->GetVoicePlayer().FadeOutAll(); }

void CSceneAdvImpl::StopOneShotEffects() {
  CSystemSoundTable& table = m_app->GetSoundTable();
  for (const auto& [slot, record] : m_soundEffects)
    if (!record.endless) table.Stop(static_cast<unsigned>(slot));
}

}  // namespace ZelGame
