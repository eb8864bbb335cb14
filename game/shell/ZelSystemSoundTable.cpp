/*
 * Play starts a slot's sound and stores how many plays are left; Update then starts the next one
 * whenever it finds the sound silent. Volumes reach a sound only through ApplyVolume, which
 * combines the slot's fade with the master. A repeat count of -1 outlives muting, and SetMute uses
 * it to pick what to start again.
 */
#include "shell/ZelSystemSoundTable.h"

#include <cmath>

#include "Auxiliary/ZelWarningLog.h"
#include "Sound/ZelSoundPCMStatic.h"
#include "Sound/ZelSoundPCMStream.h"

namespace ZelGame {
namespace {

const char kSource[] = ".\\shell\\ZelSystemSoundTable";

// fade x master, truncated; a fade far outside 0..1 must not become an undefined conversion.
int Scale(float fade, int master) {
  const double v = std::trunc(static_cast<double>(fade) * master);
  // Written as a negation so that NaN gives 0 too. Fade 0.25 with master 10000 gives 2500.
  if (!(v > 0)) return 0;
  return v >= 10000 ? 10000 : static_cast<int>(v);
}

}  // namespace

CSystemSoundTable::CSystemSoundTable() : m_slots(30) {}

CSystemSoundTable::~CSystemSoundTable() { m_slots.clear(); }

void CSystemSoundTable::ApplyVolume(Slot& slot) {
  if (slot.sound) slot.sound->SetVolume(Scale(slot.fade.GetValue(), m_master));
}

int CSystemSoundTable::Load(unsigned slot, const std::string& name, bool streamed) {
  if (slot >= kMaxSlots) {
    ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, 30), 0, "効果音スロット %u は範囲外です (%s)", slot,
                       name.c_str());
    return 1;
  }
  std::shared_ptr<ZelSDK::ISound> sound;
  if (streamed)
    sound = std::make_shared<ZelSDK::CSoundPCMStream>();
  else
    sound = std::make_shared<ZelSDK::CSoundPCMStatic>();
  if (sound->Load(name) != 0) return 1;  // the sound has logged why
  // Loading slot 40 into the initial 30 slots grows the table to 41.
  if (m_slots.size() < slot + 1) m_slots.resize(slot + 1);
  // A new Slot also resets the fade, repeats and frame count, so nothing carries over from the
  // previous sound.
  Slot fresh;
  fresh.sound = std::move(sound);
  m_slots[slot] = std::move(fresh);  // the sound held before is released here
  return 0;
}

int CSystemSoundTable::Play(unsigned slot, int repeats) {
  if (slot >= m_slots.size()) return 0;
  Slot& s = m_slots[slot];
  if (m_mute) {
    // An endless sound is remembered so that unmuting starts it; a counted one is lost.
    if (repeats < 0) s.repeats = -1;
    return 0;
  }
  if (!s.sound) return 0;
  // With the guard at 6, counts 1 to 5 ignore the call; 0 passes, as after Stop.
  if (s.framesSinceStart >= 1 && s.framesSinceStart < m_repeatGuard) return 0;
  // Must come before the new repeat count is stored, because Stop clears it.
  if (s.sound->IsPlaying()) Stop(slot);
  if (repeats < 0) {
    s.sound->SetLoop(true);
    s.repeats = -1;
  } else {
    // A counted play ends: looping left on by an earlier endless play would never let it finish.
    if (s.sound->GetLoop()) s.sound->SetLoop(false);
    // This call makes the first play itself: 3 stores 2, and Update starts those two.
    s.repeats = repeats > 1 ? repeats - 1 : 0;
  }
  s.framesSinceStart = 0;
  ApplyVolume(s);
  s.sound->Play();
  return 0;
}

void CSystemSoundTable::Update() {
  for (auto& s : m_slots) {
    if (!s.sound) continue;
    if (s.sound->IsPlaying()) {
      // A fade advances only while its sound plays.
      if (s.fade.IsRunning()) {
        ++s.fade.elapsed;
        ApplyVolume(s);
      }
      ++s.framesSinceStart;
    } else if (s.repeats > 0) {
      --s.repeats;
      s.sound->Play();
    } else if (s.repeats != -1) {
      // Reached when no plays are left. Slots at -1 are passed over, so an endless sound silenced
      // by mute stays remembered.
      s.repeats = 0;
      s.framesSinceStart = 0;
    }
  }
}

void CSystemSoundTable::Stop(unsigned slot) {
  if (slot >= m_slots.size() || !m_slots[slot].sound) return;
  Slot& s = m_slots[slot];
  s.sound->Stop();
  // Keeps Update from starting another play, and unmuting from reviving an endless sound.
  s.repeats = 0;
  s.framesSinceStart = 0;
  s.sound->SetPosition(0);
}

void CSystemSoundTable::StopAll(bool) {
  for (unsigned i = 0; i < m_slots.size(); ++i) Stop(i);
}

bool CSystemSoundTable::IsPlaying(unsigned slot) const {
  if (slot >= m_slots.size() || !m_slots[slot].sound) return false;
  return m_slots[slot].sound->IsPlaying();
}

void CSystemSoundTable::SetVolume(int master) {
  m_master = master;
  for (auto& s : m_slots) ApplyVolume(s);
}

void CSystemSoundTable::Fade(unsigned slot, float target, int frames) {
  if (slot >= m_slots.size() || !m_slots[slot].sound) return;
  Slot& s = m_slots[slot];
  // Starts from the current value, so a fade that interrupts another continues from where that one
  // was.
  s.fade.Set(s.fade.GetValue(), target, frames);
  ApplyVolume(s);
}

void CSystemSoundTable::FadeIn(unsigned slot, int frames) {
  Fade(slot, 0.0f, 0);
  Fade(slot, 1.0f, frames);
}

void CSystemSoundTable::FadeOut(unsigned slot, int frames) { Fade(slot, 0.0f, frames); }

void CSystemSoundTable::SetMute(bool mute) {
  // Set before the loops: Play checks it, and would start nothing on unmuting if it were still
  // true.
  m_mute = mute;
  if (mute) {
    for (auto& s : m_slots) {
      if (s.sound) s.sound->Stop();
      if (s.repeats != -1) {
        s.repeats = 0;
        s.framesSinceStart = 0;
      }
    }
    return;
  }
  for (unsigned i = 0; i < m_slots.size(); ++i)
    if (m_slots[i].repeats == -1) Play(i, -1);
}

}  // namespace ZelGame
