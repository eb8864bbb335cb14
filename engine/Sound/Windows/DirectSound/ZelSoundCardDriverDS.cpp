/*
 * Loads DirectSound at run time, opens the default device and hands out buffers that play on it.
 * Init drops the former device and has LoadDirectSound list the devices and create a new one; it
 * then tries to give the primary buffer the wanted format and starts a silent loop. The device
 * list is one static shared by all drivers and refilled at a load, while the device and the
 * primary and silent buffers are held by the driver object.
 */
#include "Sound/Windows/DirectSound/ZelSoundCardDriverDS.h"

#include <cstdio>
#include <cstring>

#include "Sound/Windows/DirectSound/ZelSoundBufferDS.h"

namespace ZelSDK {

using namespace plat;

namespace {

using EnumerateFn = HRESULT (*)(LPDSENUMCALLBACKA, void*);
using CreateFn = HRESULT (*)(const GUID*, IDirectSound**, void*);

// A local static is built on first use, so no start-up order matters. GetSoundDeviceList hands out
// a reference to this same list, whose elements go when a later load clears it.
std::vector<DSDEVICEINFO>& DeviceList() {
  static std::vector<DSDEVICEINFO> list;
  return list;
}

BOOL EnumerateDevice(GUID* guid, const char* description, const char* module, void*) {
  if (!guid) return 1;  // the primary sound driver is not a device of its own
  // A std::string cannot be built from a null pointer, so missing texts become empty ones.
  DeviceList().push_back({*guid, description ? description : "", module ? module : ""});
  // A nonzero result tells DirectSound to go on with the next device.
  return 1;
}

// The terminating zero is left out, so that successive pieces join into one text.
void Append(std::vector<char>& text, const char* s) { text.insert(text.end(), s, s + std::strlen(s)); }
void Append(std::vector<char>& text, const std::string& s) { text.insert(text.end(), s.begin(), s.end()); }

}  // namespace

const std::vector<DSDEVICEINFO>& GetSoundDeviceList() { return DeviceList(); }

// Buffers go before the device that made them, and all of them before the module: m_dll is a
// member and is destroyed only after this body has run.
CSoundCardDriverDS::~CSoundCardDriverDS() {
  if (m_keepAlive) m_keepAlive->Release();
  if (m_primary) m_primary->Release();
  if (m_directSound) m_directSound->Release();
  m_keepAlive = m_primary = nullptr;
  m_directSound = nullptr;
  // m_dll frees the module when it goes.
}

int CSoundCardDriverDS::LoadDirectSound() {
  if (m_dll.Load("dsound.dll") != 0) return 1;
  // The enumeration only appends, so without this a second load would list the devices twice.
  DeviceList().clear();
  auto enumerate = reinterpret_cast<EnumerateFn>(m_dll.GetProcAddress("DirectSoundEnumerateA"));
  auto create = reinterpret_cast<CreateFn>(m_dll.GetProcAddress("DirectSoundCreate"));
  // A module without its entry points gives no device object.
  if (!enumerate || !create) return 2;
  enumerate(EnumerateDevice, nullptr);
  IDirectSound* ds = nullptr;
  // A null GUID asks for the default device. Success is judged by the pointer, not by the returned
  // code.
  create(nullptr, &ds, nullptr);
  if (!ds) return 2;
  if (m_directSound && m_directSound != ds) m_directSound->Release();
  m_directSound = ds;
  return 0;
}

int CSoundCardDriverDS::Init(int rate, int bits, int channels) {
  Release();
  if (!m_directSound && LoadDirectSound() != 0) return 1;

  bool primaryDone = false;
  // DirectSound lets a program set the primary buffer's format only at priority level or above, so
  // this level is tried first.
  if (SUCCEEDED(m_directSound->SetCooperativeLevel(m_window, DSSCL_PRIORITY))) {
    DSBUFFERDESC desc{};
    desc.dwSize = 36;
    desc.dwFlags = DSBCAPS_PRIMARYBUFFER;
    IDirectSoundBuffer* primary = nullptr;
    if (SUCCEEDED(m_directSound->CreateSoundBuffer(&desc, &primary, nullptr)) && primary) {
      if (m_primary && m_primary != primary) m_primary->Release();
      m_primary = primary;
      WAVEFORMATEX format{};
      format.wFormatTag = WAVE_FORMAT_PCM;
      format.nChannels = static_cast<WORD>(channels);
      format.nSamplesPerSec = static_cast<DWORD>(rate);
      format.wBitsPerSample = static_cast<WORD>(bits);
      format.nBlockAlign = static_cast<WORD>(channels * (bits / 8));
      format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;
      primaryDone = SUCCEEDED(m_primary->SetFormat(&format));
    }
  }
  // Failing to get the priority level, the primary buffer or its format is not fatal: the normal
  // level is enough to play, with the device's format left as it is. Only when that is refused too
  // does Init fail with 2.
  if (!primaryDone && FAILED(m_directSound->SetCooperativeLevel(m_window, DSSCL_NORMAL))) return 2;
  StartKeepAlive();
  return 0;
}

// One second of silence playing in a loop for as long as the driver runs, so that the device never
// idles between sounds.
void CSoundCardDriverDS::StartKeepAlive() {
  WAVEFORMATEX format{};
  format.wFormatTag = WAVE_FORMAT_PCM;
  format.nChannels = 2;
  format.nSamplesPerSec = 44100;
  format.wBitsPerSample = 16;
  format.nBlockAlign = 4;
  format.nAvgBytesPerSec = 176400;
  DSBUFFERDESC desc{};
  desc.dwSize = 36;
  desc.dwFlags = DSBCAPS_LOCSOFTWARE;
  // One second at 44100 samples of 4 bytes: 44100 * 4 = 176400.
  desc.dwBufferBytes = 176400;
  desc.lpwfxFormat = &format;
  IDirectSoundBuffer* buffer = nullptr;
  // Init does not learn of a failure here; the driver then runs without the silent loop.
  if (FAILED(m_directSound->CreateSoundBuffer(&desc, &buffer, nullptr)) || !buffer) return;
  void* p1 = nullptr;
  void* p2 = nullptr;
  DWORD n1 = 0, n2 = 0;
  // A new buffer's content is not defined, so it is zeroed before it plays; otherwise noise could
  // loop.
  if (SUCCEEDED(buffer->Lock(0, 176400, &p1, &n1, &p2, &n2, 0))) {
    std::memset(p1, 0, n1);
    // The second part is null unless the locked span wraps past the buffer's end.
    if (p2) std::memset(p2, 0, n2);
    buffer->Unlock(p1, n1, p2, n2);
  }
  buffer->Play(0, 0, DSBPLAY_LOOPING);
  m_keepAlive = buffer;
}

// Pointers are cleared as they are released, so that Init and the destructor can follow without
// releasing twice.
void CSoundCardDriverDS::Release() {
  if (m_keepAlive) {
    m_keepAlive->Stop();
    m_keepAlive->Release();
    m_keepAlive = nullptr;
  }
  if (m_directSound) {
    m_directSound->Release();
    m_directSound = nullptr;
  }
}

int CSoundCardDriverDS::GetCapsText(std::vector<char>& text) {
  Append(text, "Sound Caps------------------------------------------------------------------\r\n");
  Append(text, "Driver\r\n");
  for (const auto& d : DeviceList()) {
    Append(text, "\t");
    Append(text, d.module);
    Append(text, "\t");
    Append(text, d.description);
    Append(text, "\r\n");
  }
  Append(text, "SampleRate\r\n");
  DSCAPS caps;
  // Without a device the zeros stay, and the line reads "min 0 max 0".
  std::memset(&caps, 0, sizeof(caps));
  // GetCaps requires the structure's size to be filled in beforehand.
  caps.dwSize = 96;
  if (m_directSound) m_directSound->GetCaps(&caps);
  char line[64];
  std::snprintf(line, sizeof(line), "\tmin %d max %d\r\n", static_cast<int>(caps.dwMinSecondarySampleRate),
                static_cast<int>(caps.dwMaxSecondarySampleRate));
  Append(text, line);
  return 0;
}

std::shared_ptr<ISoundBuffer> CSoundCardDriverDS::CreateBuffer() {
  // The buffer keeps a plain pointer to this driver, which must therefore still exist when the
  // buffer's Create is called.
  return std::shared_ptr<ISoundBuffer>(new CSoundBufferDS(this));
}

}  // namespace ZelSDK
