#pragma once
// The sound card driver over DirectSound, loaded at run time from "dsound.dll".
#include <string>
#include <vector>

#include "Auxiliary/Windows/ZelDLLWrapper.h"
#include "Sound/ZelSoundCardDriver.h"
#include "platform/dsound/DirectSound.h"

namespace ZelSDK {

// One DirectSound device other than the primary sound driver, as the enumeration reported it.
struct DSDEVICEINFO {
  plat::GUID guid;
  std::string description;
  std::string module;
};

// The devices found at the last load of DirectSound, in enumeration order.
const std::vector<DSDEVICEINFO>& GetSoundDeviceList();

class CSoundCardDriverDS : public ISoundCardDriver {
 public:
  explicit CSoundCardDriverDS(plat::HWND window) : m_window(window) {}
  ~CSoundCardDriverDS() override;
  CSoundCardDriverDS(const CSoundCardDriverDS&) = delete;
  CSoundCardDriverDS& operator=(const CSoundCardDriverDS&) = delete;

  // 0 ok; 1 DirectSound could not be loaded or gave no device object; 2 no cooperative level was taken.
  int Init(int rate, int bits, int channels) override;
  void Release() override;
  int GetCapsText(std::vector<char>& text) override;
  std::shared_ptr<ISoundBuffer> CreateBuffer() override;

  plat::IDirectSound* GetDirectSound() const { return m_directSound; }

 private:
  int LoadDirectSound();
  void StartKeepAlive();

  CDllWrapper m_dll;
  plat::IDirectSound* m_directSound = nullptr;
  plat::IDirectSoundBuffer* m_primary = nullptr;
  plat::HWND m_window;
  plat::IDirectSoundBuffer* m_keepAlive = nullptr;
};

}  // namespace ZelSDK
