/*
 * Turns DirectSound calls into operations on mixer voices. DirectSoundCreate takes one reference
 * on the output and gives it to a Device, which makes the buffers once a cooperative level is set.
 * A secondary buffer pairs a voice with a staging copy of its bytes: Lock hands out staging
 * memory, and Unlock copies it into the voice under the mixer's lock. Buffers hold the mixer
 * themselves, so they may outlive their device.
 */
#include "platform/dsound/DirectSound.h"

#include <atomic>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/base/Text.h"
#include "platform/dsound/AudioOutput.h"
#include "platform/dsound/MixerCore.h"

namespace plat {
namespace {

using audio::MixerCore;
using audio::PcmFormat;
using audio::Voice;

// The desc record's size in the 32-bit layout the callers write, and our own.
constexpr DWORD kDescSize32 = 36;

// How far the write cursor leads the play cursor: one output period, in the buffer's frames.
uint32_t WriteLeadFrames(int rate) { return static_cast<uint32_t>((512ull * rate + 44099) / 44100); }

// Accepts PCM whose block align matches the format, such as 4 for 16-bit stereo. The average byte
// rate is not looked at here; the primary buffer's SetFormat checks it. On false, out may already
// be partly filled.
bool FormatFrom(const WAVEFORMATEX* wf, PcmFormat& out) {
  if (!wf || wf->wFormatTag != WAVE_FORMAT_PCM) return false;
  out.rate = static_cast<int>(wf->nSamplesPerSec);
  out.bits = wf->wBitsPerSample;
  out.channels = wf->nChannels;
  if (!out.Valid()) return false;
  return wf->nBlockAlign == out.Block();
}

// Starts with one reference, owned by the caller of CreateSoundBuffer. The staging bytes and the
// voice's data have the same size and start as the same silence, so an offset in one is valid in
// the other.
class SecondaryBuffer final : public IDirectSoundBuffer {
 public:
  SecondaryBuffer(std::shared_ptr<MixerCore> core, std::shared_ptr<Voice> voice, PcmFormat format, uint32_t bytes)
      : core_(std::move(core)), voice_(std::move(voice)), format_(format), block_(format.Block()),
        staging_(bytes, format.bits == 8 ? 0x80 : 0x00) {}

  ULONG AddRef() override { return ++refs_; }
  ULONG Release() override {
    const ULONG left = --refs_;
    if (left == 0) {
      // Takes the voice off the mixer's list under its lock, so no render can be reading it when
      // the object goes.
      core_->DestroyVoice(voice_);
      delete this;
    }
    return left;
  }

  HRESULT Lock(DWORD offset, DWORD bytes, void** part1, DWORD* bytes1, void** part2, DWORD* bytes2,
               DWORD) override {
    const DWORD size = static_cast<DWORD>(staging_.size());
    // A span may cover the whole buffer but not more, so it wraps at most once.
    if (!part1 || !bytes1 || offset >= size || bytes == 0 || bytes > size) return DSERR_INVALIDPARAM;
    // With 1000 bytes, a lock of 300 at offset 900 gives 100 bytes at 900 and then 200 at 0.
    const DWORD first = bytes < size - offset ? bytes : size - offset;
    *part1 = staging_.data() + offset;
    *bytes1 = first;
    const DWORD rest = bytes - first;
    if (part2) *part2 = rest ? staging_.data() : nullptr;
    if (bytes2) *bytes2 = rest;
    // A wrapping span needs both second-region outputs, or the caller could not fill all of it.
    if (rest && (!part2 || !bytes2)) return DSERR_INVALIDPARAM;
    return DS_OK;
  }

  // The mixer plays the old bytes until this call. The regions are committed in turn, so the first
  // may already be live when the second is refused.
  HRESULT Unlock(void* part1, DWORD bytes1, void* part2, DWORD bytes2) override {
    if (!Commit(part1, bytes1) || !Commit(part2, bytes2)) return DSERR_INVALIDPARAM;
    return DS_OK;
  }

  HRESULT Play(DWORD, DWORD, DWORD flags) override {
    // The cursor is not moved: playing resumes where Stop or SetCurrentPosition left it.
    core_->Play(*voice_, (flags & DSBPLAY_LOOPING) != 0);
    return DS_OK;
  }
  HRESULT Stop() override {
    core_->Stop(*voice_);
    return DS_OK;
  }

  HRESULT GetCurrentPosition(DWORD* play, DWORD* write) override {
    const uint32_t frames = static_cast<uint32_t>(staging_.size() / block_);
    const uint32_t p = core_->PositionFrames(*voice_);
    if (play) *play = p * block_;
    // The modulo wraps the cursor, also in buffers shorter than the lead. For 1000 frames of
    // 16-bit mono at 22050 Hz the lead is 256 frames: play frame 900 gives write frame 156, byte
    // 312.
    if (write) *write = static_cast<DWORD>((p + WriteLeadFrames(format_.rate)) % frames) * block_;
    return DS_OK;
  }

  HRESULT SetCurrentPosition(DWORD play) override {
    if (play >= staging_.size()) return DSERR_INVALIDPARAM;
    // An offset inside a frame is rounded down: byte 7 of 4-byte frames is frame 1.
    core_->SetPositionFrames(*voice_, play / block_);
    return DS_OK;
  }

  HRESULT SetVolume(LONG hundredthsDb) override {
    if (hundredthsDb < DSBVOLUME_MIN || hundredthsDb > DSBVOLUME_MAX) return DSERR_INVALIDPARAM;
    core_->SetAttenuation(*voice_, hundredthsDb);
    return DS_OK;
  }
  HRESULT GetVolume(LONG* hundredthsDb) override {
    if (!hundredthsDb) return DSERR_INVALIDPARAM;
    *hundredthsDb = core_->Attenuation(*voice_);
    return DS_OK;
  }

  HRESULT GetStatus(DWORD* status) override {
    if (!status) return DSERR_INVALIDPARAM;
    *status = 0;
    // The voice keeps its looping flag after Stop, so the flag is reported only while it plays.
    if (core_->IsPlaying(*voice_)) *status = DSBSTATUS_PLAYING | (core_->IsLooping(*voice_) ? DSBSTATUS_LOOPING : 0);
    return DS_OK;
  }

  // The format is fixed at creation, when the voice and the frame size were made from it.
  HRESULT SetFormat(const WAVEFORMATEX*) override { return DSERR_INVALIDCALL; }

 private:
  ~SecondaryBuffer() override = default;

  // Copies one region handed out by Lock into the bytes the mixer reads.
  bool Commit(void* part, DWORD bytes) {
    // Lets through the (null, 0) second region that Lock returns for a span that does not wrap.
    if (!part || bytes == 0) return true;
    const uint8_t* p = static_cast<const uint8_t*>(part);
    const uint8_t* begin = staging_.data();
    // The count is compared with the bytes left after p, not added to p, so a huge count cannot
    // overflow the check.
    if (p < begin || p > begin + staging_.size() || bytes > static_cast<size_t>(begin + staging_.size() - p))
      return false;
    core_->Write(*voice_, static_cast<uint32_t>(p - begin), p, bytes);
    return true;
  }

  std::atomic<ULONG> refs_{1};
  std::shared_ptr<MixerCore> core_;
  std::shared_ptr<Voice> voice_;
  PcmFormat format_;
  uint32_t block_;
  std::vector<uint8_t> staging_;  // what Lock hands out; Unlock copies it into the live bytes
};

// The primary buffer only takes a format: the mixer always puts out 44100 Hz, 16-bit stereo and the
// output converts to whatever the hardware wants.
class PrimaryBuffer final : public IDirectSoundBuffer {
 public:
  // Shares the level with the device instead of copying it, so later SetCooperativeLevel calls
  // count here and the value outlives the device.
  explicit PrimaryBuffer(std::shared_ptr<const DWORD> level) : level_(std::move(level)) {}
  ULONG AddRef() override { return ++refs_; }
  ULONG Release() override {
    const ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
  }
  HRESULT Lock(DWORD, DWORD, void**, DWORD*, void**, DWORD*, DWORD) override { return DSERR_INVALIDCALL; }
  HRESULT Unlock(void*, DWORD, void*, DWORD) override { return DSERR_INVALIDCALL; }
  HRESULT Play(DWORD, DWORD, DWORD) override { return DS_OK; }
  HRESULT Stop() override { return DS_OK; }
  HRESULT GetCurrentPosition(DWORD* play, DWORD* write) override {
    if (play) *play = 0;
    if (write) *write = 0;
    return DS_OK;
  }
  HRESULT SetCurrentPosition(DWORD) override { return DSERR_INVALIDCALL; }
  // The range is checked but the value is not kept; GetVolume reports 0.
  HRESULT SetVolume(LONG v) override { return v < DSBVOLUME_MIN || v > DSBVOLUME_MAX ? DSERR_INVALIDPARAM : DS_OK; }
  HRESULT GetVolume(LONG* v) override {
    if (!v) return DSERR_INVALIDPARAM;
    *v = 0;
    return DS_OK;
  }
  HRESULT GetStatus(DWORD* status) override {
    if (!status) return DSERR_INVALIDPARAM;
    *status = DSBSTATUS_PLAYING | DSBSTATUS_LOOPING;
    return DS_OK;
  }
  HRESULT SetFormat(const WAVEFORMATEX* format) override {
    // Setting the primary format needs the priority level, as on the original platform.
    if (*level_ < DSSCL_PRIORITY) return DSERR_INVALIDCALL;
    PcmFormat f;
    // The byte rate must agree with the other fields: 44100 Hz in 16-bit stereo needs 176400. The
    // accepted format is not stored.
    if (!FormatFrom(format, f) || format->nAvgBytesPerSec != static_cast<DWORD>(f.rate * f.Block()))
      return DSERR_INVALIDPARAM;
    return DS_OK;
  }

 private:
  ~PrimaryBuffer() override = default;
  std::atomic<ULONG> refs_{1};
  std::shared_ptr<const DWORD> level_;  // the cooperative level of the device that made it
};

class Device final : public IDirectSound {
 public:
  explicit Device(std::shared_ptr<MixerCore> core) : core_(std::move(core)) {}

  ULONG AddRef() override { return ++refs_; }
  ULONG Release() override {
    const ULONG left = --refs_;
    if (left == 0) {
      core_.reset();
      // Gives back the reference taken in DirectSoundCreate. If it was the last, the output
      // closes; surviving buffers can still be called, but nothing renders them and their cursors
      // stand still.
      audio::ReleaseOutput();
      delete this;
    }
    return left;
  }

  HRESULT SetCooperativeLevel(HWND, DWORD level) override {
    if (level < DSSCL_NORMAL || level > DSSCL_WRITEPRIMARY) return DSERR_INVALIDPARAM;
    *level_ = level;
    return DS_OK;
  }

  HRESULT CreateSoundBuffer(const DSBUFFERDESC* desc, IDirectSoundBuffer** buffer, void* outer) override {
    if (!buffer) return DSERR_INVALIDPARAM;
    *buffer = nullptr;
    if (!desc || outer || (desc->dwSize != kDescSize32 && desc->dwSize != sizeof(DSBUFFERDESC)))
      return DSERR_INVALIDPARAM;
    if (*level_ == 0) return DSERR_INVALIDCALL;  // the cooperative level comes first
    if (desc->dwFlags & DSBCAPS_PRIMARYBUFFER) {
      // A primary buffer is asked for without size or format; the format comes later through
      // SetFormat.
      if (desc->dwBufferBytes != 0 || desc->lpwfxFormat) return DSERR_INVALIDPARAM;
      *buffer = new PrimaryBuffer(level_);
      return DS_OK;
    }
    PcmFormat f;
    if (!FormatFrom(desc->lpwfxFormat, f)) return DSERR_INVALIDPARAM;
    // The size must be a whole number of frames, so cursors and loops stay on frame boundaries.
    if (desc->dwBufferBytes < audio::kMinBytes || desc->dwBufferBytes > audio::kMaxBytes ||
        desc->dwBufferBytes % static_cast<DWORD>(f.Block()) != 0)
      return DSERR_INVALIDPARAM;
    auto voice = core_->CreateVoice(f, desc->dwBufferBytes);
    if (!voice) return DSERR_OUTOFMEMORY;
    *buffer = new SecondaryBuffer(core_, std::move(voice), f, desc->dwBufferBytes);
    return DS_OK;
  }

  HRESULT GetCaps(DSCAPS* caps) override {
    if (!caps || caps->dwSize != sizeof(DSCAPS)) return DSERR_INVALIDPARAM;
    // Clears everything after dwSize, which the caller has set.
    std::memset(reinterpret_cast<char*>(caps) + sizeof(DWORD), 0, sizeof(DSCAPS) - sizeof(DWORD));
    caps->dwMinSecondarySampleRate = audio::kMinRate;
    caps->dwMaxSecondarySampleRate = audio::kMaxRate;
    return DS_OK;
  }

 private:
  ~Device() override = default;
  std::atomic<ULONG> refs_{1};
  std::shared_ptr<MixerCore> core_;
  // 0 means no level set yet, and CreateSoundBuffer refuses until there is one.
  std::shared_ptr<DWORD> level_ = std::make_shared<DWORD>(0);
};

}  // namespace

static_assert(sizeof(DSCAPS) == 96, "DSCAPS is 96 bytes");

HRESULT DirectSoundEnumerateA(LPDSENUMCALLBACKA callback, void* context) {
  if (!callback) return DSERR_INVALIDPARAM;
  // A false return here ends the enumeration before the devices are listed, and still counts as
  // success.
  if (!callback(nullptr, "Primary Sound Driver", "", context)) return DS_OK;
  const auto devices = audio::OutputDevices();
  for (size_t i = 0; i < devices.size(); ++i) {
    // Only the first field differs between devices: index 0 gives 1. The GUID and both strings
    // live for one pass of the loop, so a callback that wants them later must copy them.
    GUID guid{static_cast<uint32_t>(i + 1), 0x5a45, 0x4c53, {0x44, 0x4b, 0x41, 0x55, 0x44, 0x49, 0x4f, 0x00}};
    const std::string description = Utf8ToSjis(devices[i].name);
    const std::string module = Utf8ToSjis(devices[i].driver);
    if (!callback(&guid, description.c_str(), module.c_str(), context)) break;
  }
  return DS_OK;
}

// Null when no output opens; otherwise the new Device owns the output reference until its last
// Release.
HRESULT DirectSoundCreate(const GUID*, IDirectSound** out, void* outer) {
  if (!out || outer) return DSERR_INVALIDPARAM;
  *out = nullptr;
  auto core = audio::AcquireOutput();
  if (!core) return DSERR_NODRIVER;
  *out = new Device(std::move(core));
  return DS_OK;
}

bool DsoundCanStart() { return audio::OutputAvailable(); }

// Names are matched exactly, case included; others give null.
void* DsoundLookup(const char* procName) {
  if (!procName) return nullptr;
  if (std::strcmp(procName, "DirectSoundEnumerateA") == 0) return reinterpret_cast<void*>(&DirectSoundEnumerateA);
  if (std::strcmp(procName, "DirectSoundCreate") == 0) return reinterpret_cast<void*>(&DirectSoundCreate);
  return nullptr;
}

}  // namespace plat
