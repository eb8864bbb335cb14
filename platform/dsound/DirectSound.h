#pragma once
// Our stand-in for the DirectSound subset the engine's sound driver calls: a device object, a primary
// buffer whose format is accepted, and secondary buffers with play and write cursors, two-region locks,
// looping, volume in hundredths of a decibel and status. The buffers are voices of our own mixer
// (MixerCore); the module "dsound.dll" exports DirectSoundEnumerateA and DirectSoundCreate through the
// built-in module table.
#include <cstdint>

#include "platform/win32/Results.h"
#include "platform/win32/Types.h"

namespace plat {

using LONG = int32_t;
using ULONG = uint32_t;

struct GUID {
  uint32_t Data1;
  uint16_t Data2;
  uint16_t Data3;
  uint8_t Data4[8];
};

struct WAVEFORMATEX {
  WORD wFormatTag;
  WORD nChannels;
  DWORD nSamplesPerSec;
  DWORD nAvgBytesPerSec;
  WORD nBlockAlign;
  WORD wBitsPerSample;
  WORD cbSize;
};

struct DSBUFFERDESC {
  DWORD dwSize;  // 36, the record's size in the 32-bit layout; our own size is accepted too
  DWORD dwFlags;
  DWORD dwBufferBytes;
  DWORD dwReserved;
  WAVEFORMATEX* lpwfxFormat;
  GUID guid3DAlgorithm;
};

// The device capabilities record (96 bytes): only the secondary rate range is filled in.
struct DSCAPS {
  DWORD dwSize;
  DWORD dwFlags;
  DWORD dwMinSecondarySampleRate;
  DWORD dwMaxSecondarySampleRate;
  DWORD dwOther[20];
};

constexpr WORD WAVE_FORMAT_PCM = 1;

constexpr DWORD DSSCL_NORMAL = 1;
constexpr DWORD DSSCL_PRIORITY = 2;
constexpr DWORD DSSCL_EXCLUSIVE = 3;
constexpr DWORD DSSCL_WRITEPRIMARY = 4;

constexpr DWORD DSBCAPS_PRIMARYBUFFER = 0x1;
constexpr DWORD DSBCAPS_LOCSOFTWARE = 0x8;
constexpr DWORD DSBCAPS_CTRLPAN = 0x40;
constexpr DWORD DSBCAPS_CTRLVOLUME = 0x80;
constexpr DWORD DSBCAPS_GETCURRENTPOSITION2 = 0x10000;

constexpr DWORD DSBPLAY_LOOPING = 0x1;
constexpr DWORD DSBSTATUS_PLAYING = 0x1;
constexpr DWORD DSBSTATUS_LOOPING = 0x4;

constexpr LONG DSBVOLUME_MIN = -10000;
constexpr LONG DSBVOLUME_MAX = 0;

constexpr HRESULT DS_OK = 0;
constexpr HRESULT DSERR_GENERIC = E_FAIL;
constexpr HRESULT DSERR_INVALIDPARAM = E_INVALIDARG;
constexpr HRESULT DSERR_OUTOFMEMORY = E_OUTOFMEMORY;
constexpr HRESULT DSERR_UNSUPPORTED = E_NOTIMPL;
constexpr HRESULT DSERR_NODRIVER = static_cast<HRESULT>(0x88780078u);
constexpr HRESULT DSERR_INVALIDCALL = static_cast<HRESULT>(0x88780032u);

class IDirectSoundBuffer {
 public:
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;
  // Byte offsets and counts. The first region starts at the offset; when the span wraps past the end the
  // rest is the second region at 0, else the second region is (null, 0).
  virtual HRESULT Lock(DWORD offset, DWORD bytes, void** part1, DWORD* bytes1, void** part2, DWORD* bytes2,
                       DWORD flags) = 0;
  virtual HRESULT Unlock(void* part1, DWORD bytes1, void* part2, DWORD bytes2) = 0;
  virtual HRESULT Play(DWORD reserved, DWORD priority, DWORD flags) = 0;
  virtual HRESULT Stop() = 0;
  virtual HRESULT GetCurrentPosition(DWORD* play, DWORD* write) = 0;
  virtual HRESULT SetCurrentPosition(DWORD play) = 0;
  virtual HRESULT SetVolume(LONG hundredthsDb) = 0;
  virtual HRESULT GetVolume(LONG* hundredthsDb) = 0;
  virtual HRESULT GetStatus(DWORD* status) = 0;
  virtual HRESULT SetFormat(const WAVEFORMATEX* format) = 0;

 protected:
  virtual ~IDirectSoundBuffer() = default;
};

class IDirectSound {
 public:
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;
  virtual HRESULT SetCooperativeLevel(HWND window, DWORD level) = 0;
  virtual HRESULT CreateSoundBuffer(const DSBUFFERDESC* desc, IDirectSoundBuffer** buffer, void* outer) = 0;
  virtual HRESULT GetCaps(DSCAPS* caps) = 0;

 protected:
  virtual ~IDirectSound() = default;
};

// Receives each device: a null GUID first (the primary sound driver), then every playback device with
// its name (Shift-JIS) and the audio driver's name as module. Returning FALSE ends the enumeration.
using LPDSENUMCALLBACKA = BOOL (*)(GUID* guid, const char* description, const char* module, void* context);

HRESULT DirectSoundEnumerateA(LPDSENUMCALLBACKA callback, void* context);
// Opens the default output (the device GUID is ignored: there is one mixer) and returns a device object.
HRESULT DirectSoundCreate(const GUID* device, IDirectSound** out, void* outer);

// The built-in "dsound.dll": it can start when an audio output opens.
bool DsoundCanStart();
void* DsoundLookup(const char* procName);

}  // namespace plat
