#pragma once
// The game's numbered sound-effect slots: the system sounds in fixed slots and the scripts' effects in
// the others. Each slot holds one sound with a repeat counter and a volume fade; the table applies a
// master volume and a mute switch and advances repeats and fades once per frame.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Auxiliary/ZelTween.h"
#include "Sound/ZelSound.h"

namespace ZelGame {

class CSystemSoundTable {
 public:
  struct Slot {
    std::shared_ptr<ZelSDK::ISound> sound;
    int32_t repeats = 0;  // -1 endless, n > 0 n more plays, 0 none
    int32_t framesSinceStart = 0;
    ZelSDK::CTweenFloat fade{{1.0f, 1.0f, 0, 0}};
  };
  // Slots from scripts and save files above this number are refused: the table must not grow without
  // bound.
  static constexpr unsigned kMaxSlots = 256;
  // A slot played again fewer frames than this after its start is not restarted.
  static constexpr int32_t kRepeatGuard = 6;

  CSystemSoundTable();
  ~CSystemSoundTable();
  CSystemSoundTable(const CSystemSoundTable&) = delete;
  CSystemSoundTable& operator=(const CSystemSoundTable&) = delete;

  // 0, or 1 when the sound cannot be loaded (the slot is then left as it was).
  int Load(unsigned slot, const std::string& name, bool streamed);
  // repeats -1: endless; n >= 1: n plays in all. The sound's Play result, 0 when nothing was started.
  int Play(unsigned slot, int repeats);
  void Stop(unsigned slot);
  void StopAll(bool flag);
  bool IsPlaying(unsigned slot) const;
  void SetVolume(int master);
  void Fade(unsigned slot, float target, int frames);
  void FadeIn(unsigned slot, int frames);
  void FadeOut(unsigned slot, int frames);
  void SetMute(bool mute);
  // Once per frame.
  void Update();

  size_t GetSlotCount() const { return m_slots.size(); }
  const Slot* GetSlot(unsigned slot) const { return slot < m_slots.size() ? &m_slots[slot] : nullptr; }
  int GetVolume() const { return m_master; }
  bool IsMuted() const { return m_mute; }

 private:
  void ApplyVolume(Slot& slot);

  std::vector<Slot> m_slots;
  int32_t m_master = 10000;
  bool m_mute = false;
  int32_t m_repeatGuard = kRepeatGuard;
};

}  // namespace ZelGame
