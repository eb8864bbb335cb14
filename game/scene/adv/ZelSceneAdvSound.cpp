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
  m_lipSyncLayers.push_back(layer);
}

void CSceneAdvImpl::StopLipSync() { m_lipSyncLayers.clear(); }

void CSceneAdvImpl::FadeOutVoices() { m_app->GetVoicePlayer().FadeOutAll(); }

void CSceneAdvImpl::StopOneShotEffects() {
  CSystemSoundTable& table = m_app->GetSoundTable();
  for (const auto& [slot, record] : m_soundEffects)
    if (!record.endless) table.Stop(static_cast<unsigned>(slot));
}

}  // namespace ZelGame
