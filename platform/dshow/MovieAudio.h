#pragma once
// Where a movie's sound goes. The graph decodes the sound to signed 16-bit interleaved PCM at the
// movie's own rate (one or two channels) and writes it ahead of the play position; the frames the output
// has played are the graph's clock. The output is made through a factory, so that the program's mixer
// can be installed as the movie's output and tests can install a sink they drive themselves.
//
// By default the sound goes to the program's mixer (platform/dsound), so the master volume applies to it;
// when no sound output can be opened, the movie runs without its sound, on the program clock.
#include <cstdint>
#include <functional>
#include <memory>

namespace plat::dshow {

class IMovieAudioOutput {
 public:
  virtual ~IMovieAudioOutput() = default;
  // Prepares for `rate` frames per second of `channels` (1 or 2) channels; false when it cannot, and
  // the movie then runs without its sound.
  virtual bool Open(int rate, int channels) = 0;
  // How many frames can be written now without overwriting frames not yet played.
  virtual int Writable() = 0;
  // Appends frames (channels samples each) after those written before.
  virtual void Write(const int16_t* samples, int frames) = 0;
  // Starts or resumes playing; Stop pauses and keeps what was written.
  virtual void Start() = 0;
  virtual void Stop() = 0;
  // Drops everything written and not played, and sets the played count back to 0 (after a seek).
  virtual void Flush() = 0;
  // Frames played since Open or the last Flush. When the output ran dry, the span it played with nothing
  // written counts as played (and as written silence: what is written next goes after it), so the clock
  // goes on while the sound is late.
  virtual uint64_t FramesPlayed() = 0;
  // Frames written since Open or the last Flush, the silence of dry spans included.
  virtual uint64_t FramesWritten() = 0;
  // Attenuation in hundredths of a decibel, -10000 (silent) .. 0.
  virtual void SetVolume(int32_t hundredthsDb) = 0;
};

using MovieAudioOutputFactory = std::function<std::unique_ptr<IMovieAudioOutput>()>;

// Installs the factory every later RenderFile uses; an empty function restores the mixer output.
void SetMovieAudioOutputFactory(MovieAudioOutputFactory factory);
std::unique_ptr<IMovieAudioOutput> CreateMovieAudioOutput();

// A voice of the program's mixer, one second long, written ahead of its read position.
std::unique_ptr<IMovieAudioOutput> CreateMixerMovieAudioOutput();
// The clocked null output: it plays nothing, and like a sound card's buffer its play position moves at
// the program clock's pace (platform/base/Clock.h) while it runs.
std::unique_ptr<IMovieAudioOutput> CreateNullMovieAudioOutput();

}  // namespace plat::dshow
