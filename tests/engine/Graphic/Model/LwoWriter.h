#pragma once
// Writes LightWave objects (LWO2) for the tests: a FORM of chunks with 32-bit lengths, sub-chunks with
// 16-bit lengths, big-endian integers and floats, variable-length indices of both widths and strings
// padded to an even length. Chunks may be given any stated length, odd ones included, and the bytes may
// be cut anywhere.
#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace lwotest {

using Bytes = std::vector<uint8_t>;

class Data {
 public:
  Data& U1(uint8_t v) {
    b.push_back(v);
    return *this;
  }
  Data& U2(uint16_t v) { return U1(uint8_t(v >> 8)).U1(uint8_t(v)); }
  Data& U4(uint32_t v) { return U2(uint16_t(v >> 16)).U2(uint16_t(v)); }
  Data& F4(float f) {
    uint32_t v;
    std::memcpy(&v, &f, 4);
    return U4(v);
  }
  Data& Id(const char* id) {
    b.insert(b.end(), id, id + 4);
    return *this;
  }
  // Two bytes below 0xFF00, else 0xFF and three bytes.
  Data& VX(uint32_t index) { return index < 0xFF00 ? U2(uint16_t(index)) : U4(0xFF000000u | index); }
  // The text, its terminator and a pad byte when that makes an odd length.
  Data& S0(const std::string& s) {
    b.insert(b.end(), s.begin(), s.end());
    U1(0);
    if ((s.size() + 1) % 2) U1(0);
    return *this;
  }
  Data& Raw(const Bytes& bytes) {
    b.insert(b.end(), bytes.begin(), bytes.end());
    return *this;
  }
  operator const Bytes&() const { return b; }
  Bytes b;
};

// A chunk: tag, 32-bit length (the data's own unless stated), data.
inline Bytes Chunk(const char* tag, const Bytes& data, int64_t statedLength = -1) {
  return Data().Id(tag).U4(uint32_t(statedLength < 0 ? data.size() : size_t(statedLength))).Raw(data).b;
}
// A sub-chunk: tag, 16-bit length, data.
inline Bytes Sub(const char* tag, const Bytes& data, int statedLength = -1) {
  return Data().Id(tag).U2(uint16_t(statedLength < 0 ? data.size() : size_t(statedLength))).Raw(data).b;
}
// "FORM", its length (4 + the chunks unless stated), the type and the chunks.
inline Bytes Form(const std::vector<Bytes>& chunks, const char* type = "LWO2", int64_t statedLength = -1) {
  Data body;
  body.Id(type);
  for (const Bytes& c : chunks) body.Raw(c);
  return Data().Id("FORM").U4(uint32_t(statedLength < 0 ? body.b.size() : size_t(statedLength))).Raw(body).b;
}
inline Bytes Cut(Bytes b, size_t size) {
  b.resize(size < b.size() ? size : b.size());
  return b;
}

inline Bytes Tags(std::initializer_list<std::string> names) {
  Data d;
  for (const std::string& n : names) d.S0(n);
  return Chunk("TAGS", d);
}
inline Bytes Layr(uint16_t number, const std::string& name = "", int parent = -1) {
  Data d;
  d.U2(number).U2(0).F4(0).F4(0).F4(0).S0(name);
  if (parent >= 0) d.U2(uint16_t(parent));
  return Chunk("LAYR", d);
}
inline Bytes Pnts(const std::vector<std::array<float, 3>>& points) {
  Data d;
  for (const auto& p : points) d.F4(p[0]).F4(p[1]).F4(p[2]);
  return Chunk("PNTS", d);
}
inline Bytes Pols(const char* type, const std::vector<std::vector<uint32_t>>& polygons) {
  Data d;
  d.Id(type);
  for (const auto& p : polygons) {
    d.U2(uint16_t(p.size()));
    for (uint32_t i : p) d.VX(i);
  }
  return Chunk("POLS", d);
}
inline Bytes Ptag(const char* type, const std::vector<std::pair<uint32_t, uint16_t>>& entries) {
  Data d;
  d.Id(type);
  for (const auto& [polygon, tag] : entries) d.VX(polygon).U2(tag);
  return Chunk("PTAG", d);
}
struct UV {
  uint32_t point;
  float u, v;
};
inline Bytes VmapTxuv(const std::string& name, const std::vector<UV>& entries) {
  Data d;
  d.Id("TXUV").U2(2).S0(name);
  for (const UV& e : entries) d.VX(e.point).F4(e.u).F4(e.v);
  return Chunk("VMAP", d);
}
struct PolyUV {
  uint32_t point, polygon;
  float u, v;
};
inline Bytes VmadTxuv(const std::string& name, const std::vector<PolyUV>& entries) {
  Data d;
  d.Id("TXUV").U2(2).S0(name);
  for (const PolyUV& e : entries) d.VX(e.point).VX(e.polygon).F4(e.u).F4(e.v);
  return Chunk("VMAD", d);
}
inline Bytes VmapWght(const std::string& name, const std::vector<std::pair<uint32_t, float>>& entries) {
  Data d;
  d.Id("WGHT").U2(1).S0(name);
  for (const auto& [point, weight] : entries) d.VX(point).F4(weight);
  return Chunk("VMAP", d);
}
inline Bytes Float1(const char* tag, float f) { return Sub(tag, Data().F4(f)); }
inline Bytes Colr(float r, float g, float b) { return Sub("COLR", Data().F4(r).F4(g).F4(b).VX(0)); }
inline Bytes Surf(const std::string& name, const std::vector<Bytes>& subs) {
  Data d;
  d.S0(name).S0("");
  for (const Bytes& s : subs) d.Raw(s);
  return Chunk("SURF", d);
}
// A texture block: IMAP (ordinal, CHAN) and IMAG.
inline Bytes Blok(const char* channel, uint32_t clip) {
  Data imap;
  imap.S0("\x80").Raw(Sub("CHAN", Data().Id(channel))).Raw(Sub("ENAB", Data().U2(1)));
  return Sub("BLOK", Data().Raw(Sub("IMAP", imap)).Raw(Sub("PROJ", Data().U2(5))).Raw(Sub("IMAG", Data().VX(clip))));
}
inline Bytes Clip(uint32_t index, const std::string& still) {
  return Chunk("CLIP", Data().U4(index).Raw(Sub("STIL", Data().S0(still))));
}

// The quad: tag "Default", layer 0, four points, two FACE triangles tagged with surface 0, and the
// surface "Default" (red, diffuse 0.8, luminosity 0.1, specular 0.25).
inline std::vector<Bytes> QuadChunks() {
  return {Tags({"Default"}),
          Layr(0),
          Pnts({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}),
          Pols("FACE", {{0, 1, 2}, {0, 2, 3}}),
          Ptag("SURF", {{0, 0}, {1, 0}}),
          Surf("Default", {Colr(1, 0, 0), Float1("DIFF", 0.8f), Float1("LUMI", 0.1f), Float1("SPEC", 0.25f)})};
}
inline Bytes Quad() { return Form(QuadChunks()); }

// One point bound to `weights.size()` bones b1, b2, ... with those weights in maps w1, w2, ...; point 1
// of weight 0 in w1.
inline std::vector<Bytes> BonedChunks(const std::vector<float>& weights, bool textured = false) {
  std::vector<std::string> tags;
  std::vector<std::vector<uint32_t>> bonePolygons;
  std::vector<std::pair<uint32_t, uint16_t>> names, maps;
  for (size_t i = 0; i < weights.size(); ++i) {
    tags.push_back("b" + std::to_string(i + 1));
    tags.push_back("w" + std::to_string(i + 1));
    bonePolygons.push_back({0, 1});
    names.push_back({uint32_t(i), uint16_t(2 * i)});
    maps.push_back({uint32_t(i), uint16_t(2 * i + 1)});
  }
  Data tagData;
  for (const std::string& t : tags) tagData.S0(t);
  std::vector<Bytes> chunks = {Chunk("TAGS", tagData), Layr(0), Pnts({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}),
                               Pols("FACE", {{0, 1, 2}}), Pols("BONE", bonePolygons), Ptag("BONE", names),
                               Ptag("BNWT", maps)};
  for (size_t i = 0; i < weights.size(); ++i) {
    std::vector<std::pair<uint32_t, float>> entries = {{0, weights[i]}};
    if (i == 0) entries.push_back({1, 0.0f});
    chunks.push_back(VmapWght("w" + std::to_string(i + 1), entries));
  }
  if (textured) chunks.push_back(VmapTxuv("uv", {{0, 0, 0}, {1, 1, 0}, {2, 0, 1}}));
  return chunks;
}

}  // namespace lwotest
