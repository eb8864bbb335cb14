#pragma once
// Helpers of the sound suites: a level-0 log capture, a RIFF builder for crafted Wave files and the path
// of the committed sound fixtures.
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include <ogg/ogg.h>

#include "Auxiliary/ZelWarningLog.h"
#include "support/TempDir.h"

namespace soundtest {

inline std::string Fixture(const std::string& name) { return std::string(ZEL_TEST_FIXTURES) + "/sound/" + name; }

inline std::string ReadFixture(const std::string& name) {
  std::ifstream in(Fixture(name), std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Copies a fixture into the current folder, where the engine's reader finds it by a relative name.
inline std::string Place(const zeltest::TempDir& dir, const std::string& fixture, const std::string& as = "") {
  const std::string name = as.empty() ? fixture : as;
  dir.Write(name, ReadFixture(fixture));
  return name;
}

// Collects every level-0 log line as "source line message".
class LogCapture {
 public:
  LogCapture() {
    ZelSDK::SetWarningLogHandler(0, [this](const char* path, int line, int, const char* message) {
      lines.push_back(std::string(path) + " " + std::to_string(line) + " " + message);
      return 0;
    });
  }
  ~LogCapture() { ZelSDK::SetWarningLogHandler(0, nullptr); }
  bool Has(const std::string& text) const {
    for (const auto& l : lines)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;
};

// Little-endian RIFF pieces.
inline void Put16(std::string& s, uint16_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>(v >> 8);
}
inline void Put32(std::string& s, uint32_t v) {
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}
inline std::string Chunk(const char* id, const std::string& body, bool pad = false) {
  std::string s(id, 4);
  Put32(s, static_cast<uint32_t>(body.size()));
  s += body;
  if (pad && (body.size() & 1)) s += '\0';
  return s;
}
inline std::string Fmt(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits) {
  std::string b;
  Put16(b, tag);
  Put16(b, channels);
  Put32(b, rate);
  Put32(b, static_cast<uint32_t>(uint64_t{rate} * channels * bits / 8));
  Put16(b, static_cast<uint16_t>(uint32_t{channels} * bits / 8));
  Put16(b, bits);
  return b;
}
inline std::string Riff(const std::string& chunks) {
  std::string s = "RIFF";
  Put32(s, static_cast<uint32_t>(chunks.size() + 4));
  return s + "WAVE" + chunks;
}
// 16-bit samples from a list.
inline std::string Pcm16(const std::vector<int16_t>& v) {
  std::string s;
  for (int16_t x : v) Put16(s, static_cast<uint16_t>(x));
  return s;
}
// A 16-bit Wave whose frame i holds i + 1 (and -(i + 1) on the right when stereo): lossless checks.
inline std::string RampWave(int frames, int rate, int channels) {
  std::vector<int16_t> v;
  for (int i = 0; i < frames; ++i) {
    v.push_back(static_cast<int16_t>(i % 32000 + 1));
    if (channels == 2) v.push_back(static_cast<int16_t>(-(i % 32000 + 1)));
  }
  return Riff(Chunk("fmt ", Fmt(1, static_cast<uint16_t>(channels), static_cast<uint32_t>(rate), 16)) +
              Chunk("data", Pcm16(v)));
}

// An Ogg stream whose pages carry no granule position (-1, as a writer that never fills them in leaves
// them): vorbisfile then cannot give the stream's length. Each page keeps a valid checksum.
inline std::string WithoutGranules(const std::string& ogg) {
  std::string out = ogg;
  size_t at = 0;
  while (at + 27 <= out.size() && out.compare(at, 4, "OggS") == 0) {
    const size_t segments = static_cast<unsigned char>(out[at + 26]);
    size_t body = 0;
    for (size_t i = 0; i < segments; ++i) body += static_cast<unsigned char>(out[at + 27 + i]);
    const size_t header = 27 + segments;
    if (at + header + body > out.size()) break;
    int64_t granule = 0;
    std::memcpy(&granule, &out[at + 6], 8);
    if (granule > 0) std::memset(&out[at + 6], 0xFF, 8);
    ogg_page page;
    page.header = reinterpret_cast<unsigned char*>(&out[at]);
    page.header_len = static_cast<long>(header);
    page.body = reinterpret_cast<unsigned char*>(&out[at + header]);
    page.body_len = static_cast<long>(body);
    ogg_page_checksum_set(&page);
    at += header + body;
  }
  return out;
}

}  // namespace soundtest
