#pragma once
// The Wave (RIFF PCM) decoder: 8-bit unsigned or 16-bit signed little-endian samples, mono or stereo.
#include <cstdint>

#include "Auxiliary/FileIO/ZelFileRead.h"
#include "Sound/SoundDecoder/ZelSoundDecoder.h"

namespace ZelSDK {

class CSoundDecoderWave : public ISoundDecoder {
 public:
  CSoundDecoderWave() = default;
  ~CSoundDecoderWave() override { Close(); }

  // 0 for a name whose extension is "wav" in any case, else 1; the file is not opened.
  int Probe(const std::string& name) override;
  ISoundDecoder* Create() override { return new CSoundDecoderWave; }
  // 0 ok; 1 the file cannot be opened; 2 not a Wave file this decoder can play (both logged).
  int Open(const std::string& name) override;
  // Open over a reader that is already open (name is only for the log).
  int OpenFile(const CFileRead& file, const std::string& name);
  int Read(void* buffer, int samples) override;
  int Seek(int samples, int origin) override;
  void Close() override;
  int Tell() override;
  int Length() override { return m_total; }
  int SampleRate() override { return static_cast<int>(m_samplesPerSec); }
  int Channels() override { return m_channels; }
  int BitsPerSample() override { return m_bitsPerSample; }

 private:
  // In 64 bits: any two 16-bit header fields multiply without overflow (the result fits an int).
  int Frame() const { return static_cast<int>(static_cast<int64_t>(m_bitsPerSample) * m_channels / 8); }

  CFileRead m_file;
  uint16_t m_formatTag = 0;
  uint16_t m_channels = 0;
  uint32_t m_samplesPerSec = 0;
  uint32_t m_bytesPerSec = 0;
  uint16_t m_blockAlign = 0;
  uint16_t m_bitsPerSample = 0;
  int m_total = 0;
  int m_dataOffset = 0;
};

}  // namespace ZelSDK
