#pragma once
// A sound streamed through a two-second ring buffer that a thread of its own refills, so music and
// voices of any length play from the packs without being decoded in advance.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "Auxiliary/ZelCriticalSection.h"
#include "Auxiliary/ZelThread.h"
#include "Sound/SoundDecoder/ZelSoundDecoder.h"
#include "Sound/ZelSoundPCM.h"

namespace ZelSDK {

class CSoundPCMStream : public CSoundPCM {
 public:
  CSoundPCMStream();
  ~CSoundPCMStream() override;
  CSoundPCMStream(const CSoundPCMStream&) = delete;
  CSoundPCMStream& operator=(const CSoundPCMStream&) = delete;

  // The ring always plays looping; the refill finds the end of a sound that does not loop.
  void Play() override;
  // Stores the flag. On a loaded sound that is not playing, the ring ahead of the cursor is decoded
  // again, so that the first lap already follows the new flag.
  void SetLoop(bool loop) override;
  bool GetLoop() override { return m_loop; }
  void SetPosition(int ms) override;
  int GetPosition() override;
  void Release() override;
  int Load(std::string name) override;
  bool GetCurrentSample(int* out) override;

  // Where a looping sound continues after its end; a negative value counts as 0.
  void SetLoopStart(int ms);

  // One round of the refill loop; returns how long the loop sleeps after it (ms).
  int RefillStep();
  // Tests run the refill rounds themselves: with false, Load starts no thread.
  static void SetRefillThreadsForTests(bool run);

 private:
  int Frame() const { return m_bits / 8 * m_channels; }
  uint32_t Ring() const { return static_cast<uint32_t>(m_rate) * 2000u / 1000u; }
  void Fill(uint32_t start, uint32_t count);
  void Decode(uint8_t* destination, uint32_t count);
  void FillSilence(uint8_t* destination, uint32_t samples);
  // The play cursor's advance since the last update, without storing it.
  uint32_t Advance(int cursor) const;
  // A position past the end brought back into the sound.
  int64_t Wrap(int64_t position) const;
  int64_t EffectiveLoopStart() const;
  void SetPositionSamples(int64_t target);
  void StopThread();

  std::shared_ptr<ISoundDecoder> m_decoder;
  bool m_loop = false;
  uint32_t m_write = 0;
  uint32_t m_lastCursor = 0;
  int64_t m_played = 0;
  std::vector<uint8_t> m_ringCopy;
  CCriticalSection m_lock;
  int64_t m_loopStart = 0;
  CThread m_thread;

  // Wakes the refill loop's sleep when the thread is asked to stop.
  std::mutex m_sleepLock;
  std::condition_variable m_sleepWake;
  bool m_stopping = false;
};

}  // namespace ZelSDK
