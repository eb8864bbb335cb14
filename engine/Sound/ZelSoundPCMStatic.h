#pragma once
// A sound decoded whole into one sound buffer at load time (the game's short system sounds).
#include "Sound/ZelSoundPCM.h"

namespace ZelSDK {

class CSoundPCMStatic : public CSoundPCM {
 public:
  CSoundPCMStatic() = default;
  ~CSoundPCMStatic() override { Release(); }

  // Continues from the buffer's current position.
  void Play() override;
  void SetLoop(bool loop) override;
  bool GetLoop() override { return m_loop; }
  void SetPosition(int ms) override;
  int GetPosition() override;
  void Release() override;
  int Load(std::string name) override;
  bool GetCurrentSample(int*) override { return false; }

 private:
  bool m_loop = false;
};

}  // namespace ZelSDK
