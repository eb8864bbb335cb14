// Sound hot paths against their limits:
// - decoding a minute of Ogg Vorbis through the engine's decoder against libvorbisfile alone over the
//   same bytes in memory (the ratio is the decoder's own overhead), and its share of real time;
// - mixing 32 playing buffers for one second of output against a plain sum of 32 stereo 16-bit streams
//   (the memory traffic the mix cannot avoid), and its share of real time.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <benchmark/benchmark.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <thread>  // steady_clock (<chrono> itself does not build with the CP932 literals)
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Auxiliary/FileIO/ZelFileReadMemory.h"
#include "Sound/SoundDecoder/ZelSoundDecoderOggVorbis.h"
#include "platform/dsound/MixerCore.h"

namespace {

// Seconds per iteration under the keys "decoder", "vorbisfile", "mix" and "sum"; Record fills it
// and main reads it once the benchmarks are done.
std::map<std::string, double> g_secondsPerRun;
// Stays 0 until BM_OggDecoder has completed a run; main then divides by kMinuteSeconds instead.
double g_audioSeconds = 0;  // audio decoded per run

// Ogg's page checksum: a CRC-32 taken from the highest bit down, starting at 0 and without a final
// inversion, so zlib's crc32 gives other values. For the single byte 0x01, seven shifts bring the
// bit to the top and the eighth yields 0x04C11DB7.
uint32_t OggCrc(const unsigned char* p, size_t n) {
  uint32_t crc = 0;
  for (size_t i = 0; i < n; ++i) {
    crc ^= static_cast<uint32_t>(p[i]) << 24;
    for (int b = 0; b < 8; ++b) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
  }
  return crc;
}

// Gives every page of one link the stream serial number `serial` (and its checksum again).
void SetSerial(std::string& link, uint32_t serial) {
  // Walks from page to page and stops where fewer than 27 header bytes remain or the "OggS" mark
  // is absent.
  for (size_t pos = 0; pos + 27 <= link.size() && link.compare(pos, 4, "OggS") == 0;) {
    auto* page = reinterpret_cast<unsigned char*>(&link[pos]);
    const int segments = page[26];
    // A page is its 27-byte header, the segment table and the segments' data. With two segments of
    // 255 and 10 bytes that is 27 + 2 + 265 = 294.
    size_t size = 27 + segments;
    for (int i = 0; i < segments; ++i) size += page[27 + i];
    if (pos + size > link.size()) break;
    std::memcpy(page + 14, &serial, 4);
    // The checksum covers the whole page with its own field set to zero, so the field is cleared
    // first, and the serial number must already be in place.
    std::memset(page + 22, 0, 4);
    const uint32_t crc = OggCrc(page, size);
    std::memcpy(page + 22, &crc, 4);
    pos += size;
  }
}

// A minute of Ogg Vorbis: the half-second stereo fixture chained 120 times, each link a whole stream of
// its own serial number, which vorbisfile plays one after the other.
const std::string& MinuteOfOgg() {
  static const std::string bytes = [] {
    // The fixture is found relative to this source file's path as compiled in. If it can't be
    // read, the result is an empty string and the benchmarks have nothing to open.
    std::string path(__FILE__);
    path = path.substr(0, path.rfind('/')) + "/../tests/fixtures/sound/st_44k_05.ogg";
    std::ifstream in(path, std::ios::binary);
    const std::string one((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string all;
    for (uint32_t i = 0; i < 120; ++i) {
      std::string link = one;
      // The chained links need distinct serial numbers to count as separate streams; these run
      // from 0x5A450000 to 0x5A450077.
      SetSerial(link, 0x5A450000u + i);
      all += link;
    }
    return all;
  }();
  return bytes;
}
constexpr double kMinuteSeconds = 60.0;

// Call after the timed loop, with the sum over its iterations. The library may run a benchmark
// several times while it settles the iteration count; a later call overwrites the earlier value.
void Record(const char* name, benchmark::State& state, double seconds) {
  g_secondsPerRun[name] = seconds / static_cast<double>(state.iterations());
}

void BM_OggDecoder(benchmark::State& state) {
  const std::string& ogg = MinuteOfOgg();
  // Room for 4096 stereo frames, the count passed to Read.
  std::vector<int16_t> pcm(4096 * 2);
  double total = 0;
  int64_t samples = 0;
  for (auto _ : state) {
    // The clock starts before the reader and decoder are set up, so opening the stream is
    // included, as it is in the vorbisfile run.
    const auto t0 = std::chrono::steady_clock::now();
    auto mem = std::make_shared<ZelSDK::CFileReadMemory>();
    mem->Open(ogg.data(), static_cast<int>(ogg.size()));
    ZelSDK::CFileRead file;
    file.SetReader(mem);
    ZelSDK::CSoundDecoderOggVorbis decoder;
    if (decoder.OpenFile(file) != 0) {
      state.SkipWithError("the fixture does not open");
      return;
    }
    // Read returns the number of frames decoded; zero or a negative value ends the stream.
    for (int n; (n = decoder.Read(pcm.data(), 4096)) > 0;) samples += n;
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  benchmark::DoNotOptimize(samples);
  Record("decoder", state, total);
  // Frames per iteration over the fixture's 44,100 Hz: 2,646,000 frames would be 60 seconds.
  g_audioSeconds = static_cast<double>(samples) / static_cast<double>(state.iterations()) / 44100.0;
}
BENCHMARK(BM_OggDecoder)->Unit(benchmark::kMillisecond);

// A read position over a string it doesn't own. MemRead and MemSeek keep pos between 0 and the
// string's size, and the subtraction in MemRead relies on that.
struct MemorySource {
  const std::string* bytes;
  size_t pos;
};

// Follows fread: copies what is left at most and returns whole items, so 0 tells vorbisfile that
// the data has ended.
size_t MemRead(void* p, size_t size, size_t count, void* src) {
  auto* m = static_cast<MemorySource*>(src);
  const size_t n = std::min(size * count, m->bytes->size() - m->pos);
  std::memcpy(p, m->bytes->data() + m->pos, n);
  m->pos += n;
  return n / size;
}
int MemSeek(void* src, ogg_int64_t offset, int whence) {
  auto* m = static_cast<MemorySource*>(src);
  // Signed arithmetic lets offsets go backwards: -10 from the end of 1000 bytes gives 990. A
  // target outside the data returns -1 and leaves the position alone; the end itself is allowed.
  const long long base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<long long>(m->pos)
                                                                     : static_cast<long long>(m->bytes->size());
  const long long to = base + offset;
  if (to < 0 || to > static_cast<long long>(m->bytes->size())) return -1;
  m->pos = static_cast<size_t>(to);
  return 0;
}
// vorbisfile seeks to the end and asks for the position to learn the stream's length.
long MemTell(void* src) { return static_cast<long>(static_cast<MemorySource*>(src)->pos); }

void BM_OggVorbisfileAlone(benchmark::State& state) {
  const std::string& ogg = MinuteOfOgg();
  std::vector<char> pcm(4096 * 4);
  double total = 0;
  int64_t bytes = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    MemorySource src{&ogg, 0};
    OggVorbis_File vf;
    // There is no close callback because the bytes belong to MinuteOfOgg and are used again in the
    // next iteration.
    ov_callbacks cb{MemRead, MemSeek, nullptr, MemTell};
    if (ov_open_callbacks(&src, &vf, nullptr, 0, cb) != 0) {
      state.SkipWithError("the fixture does not open");
      return;
    }
    // The arguments 0, 2, 1 ask for little-endian, 16-bit, signed samples. ov_read returns bytes,
    // 0 at the end and a negative value for a gap or error, which is not counted. The buffer holds
    // the same 4096 stereo frames as in BM_OggDecoder.
    for (long n; (n = ov_read(&vf, pcm.data(), static_cast<int>(pcm.size()), 0, 2, 1, nullptr)) != 0;)
      if (n > 0) bytes += n;
    ov_clear(&vf);
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  benchmark::DoNotOptimize(bytes);
  Record("vorbisfile", state, total);
}
BENCHMARK(BM_OggVorbisfileAlone)->Unit(benchmark::kMillisecond);

constexpr int kVoices = 32;
constexpr int kPeriod = 512;

void BM_Mix32Voices(benchmark::State& state) {
  plat::audio::MixerCore core;
  std::vector<std::shared_ptr<plat::audio::Voice>> voices;
  const int rates[] = {44100, 22050, 11025, 48000};
  for (int i = 0; i < kVoices; ++i) {
    // Varies rate, sample width and channels on different cycles so that the mix meets many
    // combinations: voice 0 is 44,100 Hz, 16-bit, mono, and voice 7 is 48,000 Hz, 8-bit, stereo.
    plat::audio::PcmFormat f{rates[i % 4], i % 8 == 7 ? 8 : 16, i % 3 == 0 ? 1 : 2};
    auto v = core.CreateVoice(f, static_cast<uint32_t>(f.rate * f.Block() * 2));
    std::vector<uint8_t> noise(v->data.size());
    for (size_t k = 0; k < noise.size(); ++k) noise[k] = static_cast<uint8_t>(k * 2654435761u >> 13);
    core.Write(*v, 0, noise.data(), static_cast<uint32_t>(noise.size()));
    core.SetAttenuation(*v, -600);
    core.Play(*v, true);
    voices.push_back(v);
  }
  std::vector<int16_t> out(kPeriod * 2);
  double total = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    // Renders in periods of 512 frames until a second of output is covered.
    for (int done = 0; done < plat::audio::kOutputRate; done += kPeriod) core.Render(out.data(), kPeriod);
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    benchmark::DoNotOptimize(out.data());
  }
  Record("mix", state, total);
}
BENCHMARK(BM_Mix32Voices)->Unit(benchmark::kMillisecond);

void BM_Sum32StreamsBaseline(benchmark::State& state) {
  // Each stream has its own full second of interleaved stereo, so the sum really reads 32 separate
  // blocks of memory.
  std::vector<std::vector<int16_t>> streams(kVoices, std::vector<int16_t>(plat::audio::kOutputRate * 2));
  for (int i = 0; i < kVoices; ++i)
    for (size_t k = 0; k < streams[i].size(); ++k) streams[i][k] = static_cast<int16_t>((k * 40503u + i) >> 3);
  std::vector<int32_t> acc(kPeriod * 2);
  std::vector<int16_t> out(kPeriod * 2);
  double total = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    for (int done = 0; done < plat::audio::kOutputRate; done += kPeriod) {
      // Shortens the last period to the frames left in the second; without this the loop would
      // read past the end of the streams.
      const int n = std::min(kPeriod, plat::audio::kOutputRate - done) * 2;
      std::fill(acc.begin(), acc.end(), 0);
      for (int i = 0; i < kVoices; ++i) {
        const int16_t* s = streams[i].data() + done * 2;
        // Sums in 32 bits and clamps afterwards: 32 voices at full scale reach 32 * 32768 =
        // 1,048,576, far beyond 16 bits.
        for (int k = 0; k < n; ++k) acc[k] += s[k];
      }
      for (int k = 0; k < n; ++k) out[k] = static_cast<int16_t>(std::clamp(acc[k], -32768, 32767));
    }
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    benchmark::DoNotOptimize(out.data());
  }
  Record("sum", state, total);
}
BENCHMARK(BM_Sum32StreamsBaseline)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  // Checks count first so that operator[] doesn't add an entry for a benchmark that was filtered
  // out; the test above zero also protects the divisions below.
  auto has = [](const char* k) { return g_secondsPerRun.count(k) != 0 && g_secondsPerRun[k] > 0; };
  if (has("decoder") && has("vorbisfile")) {
    std::printf("Ogg Vorbis, %.1f s of audio: decoder / vorbisfile alone = %.3f; share of real time %.4f %%\n",
                g_audioSeconds, g_secondsPerRun["decoder"] / g_secondsPerRun["vorbisfile"],
                100.0 * g_secondsPerRun["decoder"] / (g_audioSeconds > 0 ? g_audioSeconds : kMinuteSeconds));
  }
  if (has("mix") && has("sum")) {
    // One run mixes a second of output, so its time in seconds times 100 is already the
    // percentage: 0.002 s is 0.2 %.
    std::printf("Mixing %d buffers, one second: mix / plain sum = %.3f; share of real time %.4f %%\n", kVoices,
                g_secondsPerRun["mix"] / g_secondsPerRun["sum"], 100.0 * g_secondsPerRun["mix"]);
  }
  benchmark::Shutdown();
  return 0;
}
