// Feeds arbitrary bytes to the Ogg Vorbis decoder from memory: open, read everything, seek around.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "Auxiliary/FileIO/ZelFileReadMemory.h"
#include "Auxiliary/ZelWarningLog.h"
#include "Sound/SoundDecoder/ZelSoundDecoderOggVorbis.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = [] {
    ZelSDK::SetWarningLogHandler(0, [](const char*, int, int, const char*) { return 0; });
    return true;
  }();
  (void)quiet;
  // The 4 MiB cap also keeps the cast of size to int below exact.
  if (size > (1u << 22)) return 0;
  auto mem = std::make_shared<ZelSDK::CFileReadMemory>();
  mem->Open(data, static_cast<int>(size));
  ZelSDK::CFileRead file;
  file.SetReader(mem);
  ZelSDK::CSoundDecoderOggVorbis ogg;
  if (ogg.OpenFile(file) != 0) return 0;
  const int channels = ogg.Channels();
  if (channels <= 0) return 0;
  // Room for 4096 samples per channel: a stereo stream needs 8192 values.
  std::vector<int16_t> buf(static_cast<size_t>(channels) * 4096);
  long long total = 0;
  // Zero or a negative result ends the loop, and the guard bounds it if a damaged stream keeps
  // yielding data.
  for (int n, guard = 0; guard < 100000 && (n = ogg.Read(buf.data(), 4096)) > 0; ++guard) total += n;
  // Seek results are ignored, as a refusal is acceptable; the short read after each one makes the
  // decoder work from wherever it now stands.
  ogg.Seek(ogg.Length() / 2, 0);
  ogg.Read(buf.data(), 100);
  ogg.Seek(-1, 1);
  ogg.Read(buf.data(), 100);
  ogg.Seek(1 << 30, 0);
  ogg.Read(buf.data(), 100);
  return 0;
}
