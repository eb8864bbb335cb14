#pragma once
// A decoder turns a sound file into signed PCM samples. Positions, counts and lengths are samples (frames
// of all channels); a frame is BitsPerSample x Channels / 8 bytes.
#include <memory>
#include <string>

namespace ZelSDK {

class ISoundDecoder {
 public:
  virtual ~ISoundDecoder() = default;
  // 0 when this decoder takes the file.
  virtual int Probe(const std::string& name) = 0;
  // A new decoder of the same kind, owned by the caller.
  virtual ISoundDecoder* Create() = 0;
  virtual int Open(const std::string& name) = 0;
  // Samples written; fewer only at the end of the data.
  virtual int Read(void* buffer, int samples) = 0;
  // origin 0 from the first sample, 1 from the end, 2 from the current sample; 0 ok.
  virtual int Seek(int samples, int origin) = 0;
  virtual void Close() = 0;
  virtual int Tell() = 0;
  virtual int Length() = 0;
  virtual int SampleRate() = 0;
  virtual int Channels() = 0;
  virtual int BitsPerSample() = 0;
};

}  // namespace ZelSDK
