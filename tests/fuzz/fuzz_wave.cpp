// Feeds arbitrary bytes to the Wave decoder from memory: open, read everything, seek around.
#include <cstdint>
#include <cstddef>
#include <memory>
#include <vector>

#include "Auxiliary/FileIO/ZelFileReadMemory.h"
#include "Auxiliary/ZelWarningLog.h"
#include "Sound/SoundDecoder/ZelSoundDecoderWave.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = [] {
    ZelSDK::SetWarningLogHandler(0, [](const char*, int, int, const char*) { return 0; });
    return true;
  }();
  (void)quiet;
  // Keeps the cast of size to int below lossless, and bounds the memory and time one input can
  // take.
  if (size > (1u << 24)) return 0;
  auto mem = std::make_shared<ZelSDK::CFileReadMemory>();
  mem->Open(data, static_cast<int>(size));
  ZelSDK::CFileRead file;
  file.SetReader(mem);
  ZelSDK::CSoundDecoderWave wave;
  if (wave.OpenFile(file, "fuzz.wav") != 0) return 0;
  const int frame = wave.BitsPerSample() * wave.Channels() / 8;
  if (frame <= 0) __builtin_trap();  // an open decoder always has a frame size
  // Read counts in frames, so the buffer holds 4096 of them: 16-bit stereo gives 16 * 2 / 8 = 4
  // bytes a frame, 16384 in all.
  std::vector<uint8_t> buf(static_cast<size_t>(frame) * 4096);
  int total = 0;
  for (int n; (n = wave.Read(buf.data(), 4096)) > 0;) total += n;
  if (total > wave.Length()) __builtin_trap();
  wave.Seek(-7, 1);
  wave.Read(buf.data(), 100);
  // A target far beyond the data, followed by a read, which must stay within bounds.
  wave.Seek(1 << 30, 2);
  wave.Read(buf.data(), 100);
  // A target far before the start must be clamped to frame 0.
  wave.Seek(-(1 << 30), 0);
  if (wave.Tell() != 0) __builtin_trap();
  return 0;
}
