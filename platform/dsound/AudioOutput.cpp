/*
 * Holds the one output of the process behind a single mutex: an SDL device opened on demand, or a
 * manual output, each with a MixerCore made at its open. AcquireOutput opens and counts users, and
 * ReleaseOutput counts down and closes at zero. OutputAvailable opens without counting, so that
 * output stays up until an acquire and release pair ends or another kind replaces it. The SDL
 * callback and RenderManual render without this mutex and rely on the mixer's own lock.
 */
#include "platform/dsound/AudioOutput.h"

#include <SDL.h>

#include <mutex>
#include <optional>

namespace plat::audio {
namespace {

// About 11.6 ms per callback at 44100 Hz. WriteLeadFrames in DirectSound.cpp is built on the same
// 512, so change both together.
constexpr int kPeriodFrames = 512;

struct OutputState {
  std::mutex mutex;
  OutputKind kind = OutputKind::Sdl;
  std::shared_ptr<MixerCore> core;  // non-null while an output is open
  OutputKind openKind = OutputKind::None;
  SDL_AudioDeviceID device = 0;
  int refs = 0;
  std::optional<std::vector<OutputDevice>> testDevices;
};

OutputState& State() {
  static OutputState* s = new OutputState;  // never destroyed: the SDL callback may outlive static teardown
  return *s;
}

void SDLCALL MixCallback(void* userdata, Uint8* stream, int len) {
  auto* core = static_cast<MixerCore*>(userdata);
  // A stereo 16-bit frame is 4 bytes: a len of 2048 asks for 512 frames.
  core->Render(reinterpret_cast<int16_t*>(stream), len / (kOutputChannels * 2));
}

// Opens the chosen output; the caller holds the state's mutex.
void CloseLocked(OutputState& s);

bool OpenLocked(OutputState& s) {
  if (s.core && s.openKind == s.kind) return true;
  if (s.core && s.refs > 0) return true;  // in use: another kind applies from the next open
  CloseLocked(s);
  switch (s.kind) {
    case OutputKind::None:
      return false;
    case OutputKind::Manual:
      s.core = std::make_shared<MixerCore>();
      s.openKind = OutputKind::Manual;
      return true;
    case OutputKind::Sdl:
      break;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    SDL_Log("audio: %s", SDL_GetError());
    return false;
  }
  SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "ZelSDK");
  auto core = std::make_shared<MixerCore>();
  SDL_AudioSpec want{};
  want.freq = kOutputRate;
  want.format = AUDIO_S16SYS;
  want.channels = kOutputChannels;
  want.samples = kPeriodFrames;
  want.callback = MixCallback;
  want.userdata = core.get();
  SDL_AudioSpec have{};
  // With no allowed changes SDL converts to whatever the hardware takes, so the mixer's format holds.
  SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (dev == 0) {
    SDL_Log("audio: %s", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // The device opens paused, so no callback runs before the state holds the mixer that userdata
  // points to.
  s.core = std::move(core);
  s.device = dev;
  s.openKind = OutputKind::Sdl;
  SDL_PauseAudioDevice(dev, 0);  // runs continuously from here to the close
  return true;
}

void CloseLocked(OutputState& s) {
  if (!s.core) return;
  if (s.openKind == OutputKind::Sdl) {
    // Waiting here with the state's mutex held cannot deadlock, because MixCallback takes only the
    // mixer's lock.
    SDL_CloseAudioDevice(s.device);  // waits for a running callback; none starts after it
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.device = 0;
  }
  // Comes after the device is closed, since the callback uses a bare pointer to the mixer.
  s.core.reset();
  s.openKind = OutputKind::None;
}

}  // namespace

void SetOutputKind(OutputKind kind) {
  OutputState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.kind = kind;
}

OutputKind CurrentOutputKind() {
  OutputState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.kind;
}

std::shared_ptr<MixerCore> AcquireOutput() {
  OutputState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (!OpenLocked(s)) return nullptr;
  ++s.refs;
  return s.core;
}

void ReleaseOutput() {
  OutputState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  // A release with no reference left is ignored.
  if (s.refs > 0 && --s.refs == 0) CloseLocked(s);
}

bool OutputAvailable() {
  OutputState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  return OpenLocked(s);
}

std::shared_ptr<MixerCore> CurrentMixer() {
  OutputState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.core;
}

bool RenderManual(int16_t* out, int frames) {
  std::shared_ptr<MixerCore> core;
  {
    OutputState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.core || s.openKind != OutputKind::Manual) return false;
    core = s.core;
  }
  // Renders outside the state's mutex; the local reference keeps the mixer alive if the output is
  // closed meanwhile.
  core->Render(out, frames);
  return true;
}

std::vector<OutputDevice> OutputDevices() {
  OutputState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  // An installed list wins over the output kind, even None.
  if (s.testDevices) return *s.testDevices;
  std::vector<OutputDevice> list;
  if (s.kind != OutputKind::Sdl) return list;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return list;
  const char* driver = SDL_GetCurrentAudioDriver();
  const int n = SDL_GetNumAudioDevices(0);
  for (int i = 0; i < n; ++i) {
    const char* name = SDL_GetAudioDeviceName(i, 0);
    list.push_back({driver ? driver : "", name ? name : ""});
  }
  // SDL counts initialisations, so this undoes only the one above and leaves an open device
  // running.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return list;
}

void SetOutputDevicesForTests(const std::vector<OutputDevice>* devices) {
  OutputState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (devices)
    s.testDevices = *devices;
  else
    s.testDevices.reset();
}

}  // namespace plat::audio
