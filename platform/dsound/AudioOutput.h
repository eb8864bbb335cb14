#pragma once
// Where the mixer's frames go. The program opens one SDL audio device (44100 Hz, 16-bit, stereo) whose
// callback pulls from the process-wide mixer; tests replace it by a manual output that renders only when
// the test asks, with no thread, so cursors and samples are exact.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/dsound/MixerCore.h"

namespace plat::audio {

enum class OutputKind {
  Sdl,     // an SDL audio device (SDL_AUDIODRIVER picks the driver)
  Manual,  // no device, no thread: RenderManual advances the mix
  None,    // no device can be opened (a machine without sound)
};

// Chooses the output for the next open; the open output is not changed. Default: Sdl.
void SetOutputKind(OutputKind kind);
OutputKind CurrentOutputKind();

// Opens the output when it is not open yet and returns the process-wide mixer, or null when no output
// opens. Each successful call takes one reference; ReleaseOutput drops it and closes the output with the
// last one. The mixer itself lives as long as anything holds it.
std::shared_ptr<MixerCore> AcquireOutput();
void ReleaseOutput();
// True when an output is open or can be opened now (opening it to find out, and keeping it open for the
// next AcquireOutput).
bool OutputAvailable();

// The mixer of the open output, or null.
std::shared_ptr<MixerCore> CurrentMixer();

// Manual output only: mixes `frames` frames of the open output into out (stereo, interleaved); returns
// false (leaving out alone) when the manual output is not open.
bool RenderManual(int16_t* out, int frames);

struct OutputDevice {
  std::string driver;  // the audio driver's name (UTF-8), e.g. "pulseaudio"
  std::string name;    // the device's name (UTF-8)
};
// The playback devices, in the audio system's order. A test can install a fixed list (an empty
// optional list returns to the real one).
std::vector<OutputDevice> OutputDevices();
void SetOutputDevicesForTests(const std::vector<OutputDevice>* devices);

}  // namespace plat::audio
