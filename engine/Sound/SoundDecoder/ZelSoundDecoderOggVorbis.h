#pragma once
// The Ogg Vorbis decoder: vorbisfile reads through callbacks over the engine's file reader, so pack
// members decode like loose files. Samples come out as signed 16-bit little-endian, interleaved.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "Auxiliary/FileIO/ZelFileRead.h"
#include "Sound/SoundDecoder/ZelSoundDecoder.h"

namespace ZelSDK {

class CSoundDecoderOggVorbis : public ISoundDecoder {
 public:
  CSoundDecoderOggVorbis();
  ~CSoundDecoderOggVorbis() override { Close(); }
  CSoundDecoderOggVorbis(const CSoundDecoderOggVorbis&) = delete;
  CSoundDecoderOggVorbis& operator=(const CSoundDecoderOggVorbis&) = delete;

  // 0 when the file starts with "OggS", 1 when it cannot be opened, 2 otherwise.
  int Probe(const std::string& name) override;
  ISoundDecoder* Create() override { return new CSoundDecoderOggVorbis; }
  // 0 ok; 1 the file cannot be opened; 2 not an Ogg Vorbis stream; 3 not seekable.
  int Open(const std::string& name) override;
  // Open over a reader that is already open.
  int OpenFile(const CFileRead& file);
  int Read(void* buffer, int samples) override;
  int Seek(int samples, int origin) override;
  void Close() override;
  int Tell() override;
  // The stream's frames; counted by decoding at Open when the stream's granule positions give none.
  int Length() override;
  int SampleRate() override;
  int Channels() override;
  int BitsPerSample() override { return 16; }

 private:
  static size_t ReadCallback(void* ptr, size_t size, size_t count, void* source);
  static int SeekCallback(void* source, ogg_int64_t offset, int whence);
  static int CloseCallback(void* source);
  static long TellCallback(void* source);
  // The frames of a stream whose length vorbisfile cannot give, by decoding it once.
  ogg_int64_t CountFrames();

  CFileRead m_file;
  OggVorbis_File m_vorbis;
  bool m_opened = false;
  ogg_int64_t m_total = 0;  // frames: vorbisfile's total, or the decoded count where it has none
};

}  // namespace ZelSDK
