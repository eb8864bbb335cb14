/*
 * Parses the big-endian chunks of a LightWave object from memory into tags, layers, surfaces and
 * clips, which the mesh build then reads. Load walks the top-level chunks and gives each reader a
 * Cursor limited to its own chunk, so damage in one chunk does not shift the next. Layer chunks go
 * to the layer of the last LAYR accepted. The pieces refer to each other by tag number, name or
 * clip index, and GetMaterial and FindSurfaceByTag follow these links after loading.
 */
#include "Graphic/Model/ZelModelFileLWO.h"

#include <cstring>

#include "Auxiliary/ZelWarningLog.h"
#include "Graphic/Model/ZelModelLists.h"

namespace ZelSDK {

// Reads big-endian values from [pos, end). A read that would pass the end fails, leaves the cursor at the
// end and makes every later read fail too, so that a damaged chunk ends where its data ends.
class CModelFileLWO::Cursor {
 public:
  // Positions are absolute offsets into bytes that the cursor does not own, so a nested cursor
  // shares the same base pointer. pos must not exceed end.
  Cursor(const uint8_t* data, size_t pos, size_t end) : m_data(data), m_pos(pos), m_end(end) {}
  bool ok() const { return m_ok; }
  bool AtEnd() const { return !m_ok || m_pos >= m_end; }
  size_t Left() const { return m_ok ? m_end - m_pos : 0; }
  size_t Pos() const { return m_pos; }
  const uint8_t* Data() const { return m_data; }

  bool Need(size_t n) {
    if (m_ok && m_end - m_pos >= n) return true;
    m_ok = false;
    m_pos = m_end;
    return false;
  }
  void Skip(size_t n) {
    if (Need(n)) m_pos += n;
  }
  uint16_t U2() {
    if (!Need(2)) return 0;
    uint16_t v = uint16_t(m_data[m_pos] << 8 | m_data[m_pos + 1]);
    m_pos += 2;
    return v;
  }
  uint32_t U4() {
    if (!Need(4)) return 0;
    uint32_t v = uint32_t(m_data[m_pos]) << 24 | uint32_t(m_data[m_pos + 1]) << 16 | uint32_t(m_data[m_pos + 2]) << 8 |
                 m_data[m_pos + 3];
    m_pos += 4;
    return v;
  }
  float F4() {
    uint32_t bits = U4();
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
  }
  std::array<char, 4> Id() {
    std::array<char, 4> id{};
    if (Need(4)) {
      std::memcpy(id.data(), m_data + m_pos, 4);
      m_pos += 4;
    }
    return id;
  }
  // Two bytes, or 0xFF and three bytes of index.
  uint32_t VX() {
    if (!Need(1)) return 0;
    // The marker is only peeked at, so U4 reads it too and the mask strips it: FF 01 00 02 gives
    // 65,538, while 00 05 gives 5.
    if (m_data[m_pos] == 0xFF) return U4() & 0xFFFFFF;
    return U2();
  }
  // A null-terminated string padded to an even length (the pad byte may be missing at the very end).
  std::string S0() {
    if (!m_ok) return {};
    const void* zero = std::memchr(m_data + m_pos, 0, m_end - m_pos);
    if (!zero) {
      // Asks for one byte more than is left, which puts the cursor into its failed state.
      Need(m_end - m_pos + 1);
      return {};
    }
    const size_t n = static_cast<const uint8_t*>(zero) - (m_data + m_pos);
    std::string s(reinterpret_cast<const char*>(m_data + m_pos), n);
    m_pos += n + 1;
    // "Wood" takes 5 bytes with its null and so a pad byte, 6 in all; "abc" takes 4 and none.
    if ((n + 1) % 2 != 0 && m_pos < m_end) ++m_pos;
    return s;
  }
  // The next sub-chunk (four-character tag, 16-bit length): false at the end or when its length passes
  // this cursor's end.
  bool SubChunk(std::array<char, 4>& tag, Cursor& body) {
    if (AtEnd() || Left() < 6) return false;
    tag = Id();
    const size_t length = U2();
    if (length > Left()) return false;
    // The body starts with a fresh state, so a failed read inside it does not stop the walk over
    // its siblings.
    body = Cursor(m_data, m_pos, m_pos + length);
    m_pos += length;
    return true;
  }

 private:
  const uint8_t* m_data;
  size_t m_pos, m_end;
  bool m_ok = true;
};

namespace {

bool Is(const std::array<char, 4>& id, const char* text) { return std::memcmp(id.data(), text, 4) == 0; }

}  // namespace

int CModelFileLWO::Probe(const std::vector<uint8_t>& bytes) {
  if (bytes.size() < 12) return 2;
  if (std::memcmp(bytes.data(), "FORM", 4) != 0) return 3;
  return std::memcmp(bytes.data() + 8, "LWO2", 4) == 0 ? 0 : 4;
}

int CModelFileLWO::Load(const std::vector<uint8_t>& bytes) {
  m_tags.clear();
  m_layers.clear();
  m_surfaces.clear();
  m_clips.clear();
  if (bytes.size() < 12) return 0;
  Cursor head(bytes.data(), 4, 8);
  // Added in 64 bits so that a length near the 32-bit limit does not wrap; the next line cuts it
  // to the bytes present.
  const uint64_t formEnd = 8 + uint64_t(head.U4());
  const size_t end = formEnd < bytes.size() ? size_t(formEnd) : bytes.size();
  if (end <= 12) return 0;
  Cursor form(bytes.data(), 12, end);
  int current = -1;  // the layer that PNTS, POLS, VMAP, VMAD, PTAG and BBOX apply to
  while (form.Left() >= 8) {
    const std::array<char, 4> tag = form.Id();
    const uint32_t length = form.U4();
    if (length > form.Left()) break;  // a chunk that passes the data ends the walk
    Cursor chunk(bytes.data(), form.Pos(), form.Pos() + length);
    // The walk moves on before the chunk is parsed, so a reader may stop early or fail without
    // losing the place.
    form.Skip(length);  // no pad byte after an odd length
    if (Is(tag, "LAYR")) {
      LWOLAYER layer;
      layer.number = chunk.U2();
      layer.flags = chunk.U2();
      for (float& p : layer.pivot) p = chunk.F4();
      layer.name = chunk.S0();
      // A LAYR cut off before the end of its name is dropped, and current stays as it was.
      if (!chunk.ok()) continue;
      if (chunk.Left() >= 2) layer.parent = chunk.U2();
      const uint16_t number = layer.number;
      // Layers are stored at their own number: a first layer numbered 3 makes four entries, with 0
      // to 2 left at defaults. During the walk m_layers only grows, which keeps current a valid
      // index.
      if (number >= m_layers.size()) {
        m_layers.resize(size_t(number) + 1);
        m_layers[number] = std::move(layer);
      }
      current = number;
    } else if (Is(tag, "TAGS")) {
      // The order matters, since PTAG entries name a tag by its position here.
      while (!chunk.AtEnd()) {
        std::string s = chunk.S0();
        if (chunk.ok()) m_tags.push_back(std::move(s));
      }
    } else if (Is(tag, "SURF")) {
      ReadSurface(chunk);
    } else if (Is(tag, "CLIP")) {
      ReadClip(chunk);
    } else if (current >= 0) {
      ReadLayerChunk(tag, chunk, m_layers[size_t(current)]);
    }
  }
  return 0;
}

void CModelFileLWO::ReadLayerChunk(const std::array<char, 4>& tag, Cursor& c, LWOLAYER& layer) {
  if (Is(tag, "PNTS")) {
    // Whole points only: 30 bytes give 2 points and the last 6 bytes are ignored.
    layer.points.assign(c.Left() / 12, {0, 0, 0});
    for (auto& p : layer.points)
      for (float& f : p) f = c.F4();
  } else if (Is(tag, "BBOX")) {
    float box[6];
    for (float& f : box) f = c.F4();
    if (c.ok()) std::memcpy(layer.boundingBox, box, sizeof box);
  } else if (Is(tag, "POLS")) {
    // Added before any check, so a PTAG that follows attaches to this list even when its type is
    // unknown and it stays empty.
    layer.polygonLists.emplace_back();
    LWOPOLYGONLIST& list = layer.polygonLists.back();
    if (c.Left() < 5) return;
    const std::array<char, 4> type = c.Id();
    static const char* const kTypes[] = {"FACE", "CURV", "PTCH", "MBAL", "BONE"};
    int found = -1;
    for (int i = 0; i < 5; ++i)
      if (Is(type, kTypes[i])) found = i;
    if (found < 0) return;
    list.type = found;
    while (!c.AtEnd()) {
      // The low 10 bits are the point count and the upper 6 are flags: 0x0404 gives 4. A polygon
      // thus has at most 1,023 points.
      const int count = c.U2() & 0x3FF;
      std::vector<uint32_t> polygon(static_cast<size_t>(count));
      for (uint32_t& index : polygon) index = c.VX();
      if (!c.ok()) break;
      list.polygons.push_back(std::move(polygon));
    }
  } else if (Is(tag, "PTAG")) {
    const std::array<char, 4> type = c.Id();
    if (!c.ok() || layer.polygonLists.empty()) return;
    LWOPOLYGONLIST::TagGroup group{type, {}};
    while (!c.AtEnd()) {
      const uint32_t polygon = c.VX();
      const uint32_t tag = c.U2();
      // The numbers are stored as read; their ranges are tested later, in Build and
      // FindSurfaceByTag.
      if (c.ok()) group.entries.push_back({polygon, tag});
    }
    layer.polygonLists.back().tagGroups.push_back(std::move(group));
  } else if (Is(tag, "VMAP") || Is(tag, "VMAD")) {
    const bool discontinuous = Is(tag, "VMAD");
    const std::array<char, 4> type = c.Id();
    c.U2();  // dimension
    std::string name = c.S0();
    if (!c.ok()) return;
    if (Is(type, "TXUV") && discontinuous) {
      LWOLAYER::Map<LWOLAYER::PolygonUV> map{std::move(name), {}};
      while (!c.AtEnd()) {
        LWOLAYER::PolygonUV e;
        e.point = c.VX();
        e.polygon = c.VX();
        e.u = c.F4();
        e.v = c.F4();
        if (c.ok()) map.entries.push_back(e);
      }
      layer.discontinuousMaps.push_back(std::move(map));
    } else if (Is(type, "TXUV")) {
      LWOLAYER::Map<LWOLAYER::UV> map{std::move(name), {}};
      while (!c.AtEnd()) {
        LWOLAYER::UV e;
        e.point = c.VX();
        e.u = c.F4();
        e.v = c.F4();
        if (c.ok()) map.entries.push_back(e);
      }
      layer.textureMaps.push_back(std::move(map));
    } else if (Is(type, "WGHT") && !discontinuous) {
      LWOLAYER::Map<LWOLAYER::Weight> map{std::move(name), {}};
      while (!c.AtEnd()) {
        LWOLAYER::Weight e;
        e.point = c.VX();
        e.weight = c.F4();
        // Build counts an influence for each entry and allows four per point, so a zero weight
        // would use up a place for nothing.
        if (c.ok() && e.weight != 0) map.entries.push_back(e);
      }
      layer.weightMaps.push_back(std::move(map));
    }
  }
}

void CModelFileLWO::ReadSurface(Cursor& c) {
  LWOSURFACE surface;
  surface.name = c.S0();
  surface.source = c.S0();
  if (!c.ok()) return;
  std::array<char, 4> tag;
  Cursor sub(nullptr, 0, 0);
  while (c.SubChunk(tag, sub)) {
    if (Is(tag, "COLR")) {
      const float r = sub.F4(), g = sub.F4(), b = sub.F4();
      if (sub.ok()) surface.red = r, surface.green = g, surface.blue = b, surface.alpha = 1.0f;
    } else if (Is(tag, "DIFF") || Is(tag, "LUMI") || Is(tag, "SPEC") || Is(tag, "GLOS")) {
      const float f = sub.F4();
      if (!sub.ok()) continue;
      (Is(tag, "DIFF") ? surface.diffuse : Is(tag, "LUMI") ? surface.luminosity
                                         : Is(tag, "SPEC") ? surface.specular : surface.glossiness) = f;
    } else if (Is(tag, "BLOK")) {
      // Cursors nest here: the block, its IMAP or IMAG, and the header sub-chunks that follow the
      // ordinal in IMAP. A block without a CHAN is kept with a zero channel, which GetMaterial
      // passes over.
      LWOSURFACE::Block block;
      std::array<char, 4> blockTag;
      Cursor part(nullptr, 0, 0);
      while (sub.SubChunk(blockTag, part)) {
        if (Is(blockTag, "IMAP")) {
          block.ordinal = part.S0();
          std::array<char, 4> headerTag;
          Cursor header(nullptr, 0, 0);
          while (part.SubChunk(headerTag, header))
            if (Is(headerTag, "CHAN")) {
              std::array<char, 4> channel = header.Id();
              if (header.ok()) block.channel = channel;
            }
        } else if (Is(blockTag, "IMAG")) {
          const uint32_t clip = part.VX();
          if (part.ok()) block.clip = clip;
        }
      }
      surface.blocks.push_back(std::move(block));
    }
  }
  m_surfaces.push_back(std::move(surface));
}

void CModelFileLWO::ReadClip(Cursor& c) {
  LWOCLIP clip{c.U4(), {}};
  if (!c.ok()) return;
  std::array<char, 4> tag;
  Cursor sub(nullptr, 0, 0);
  // A clip without a STIL is kept with an empty name, which later means no texture. A second STIL
  // replaces the first.
  while (c.SubChunk(tag, sub))
    if (Is(tag, "STIL")) clip.still = sub.S0();
  m_clips.push_back(std::move(clip));
}

MODELMATERIALDATA CModelFileLWO::GetMaterial(int index) {
  MODELMATERIALDATA out;
  if (index < 0 || size_t(index) >= m_surfaces.size()) return out;
  const LWOSURFACE& s = m_surfaces[size_t(index)];
  auto m = std::make_shared<POLYGONMATERIAL>();
  // Each level goes equally into the last three components, and the power is 10 for every surface.
  m->diffuse = {1, s.diffuse, s.diffuse, s.diffuse};
  m->ambient = {1, 1, 1, 1};
  m->specular = {1, s.specular, s.specular, s.specular};
  m->emissive = {1, s.luminosity, s.luminosity, s.luminosity};
  m->power = 10;
  out.material = m;
  for (const LWOSURFACE::Block& b : s.blocks) {
    // The first block on the COLR channel decides: if no clip has its index, the name stays empty
    // and later blocks are not tried.
    if (!Is(b.channel, "COLR")) continue;
    for (const LWOCLIP& clip : m_clips)
      if (clip.index == b.clip) {
        out.textureName = clip.still;
        break;
      }
    break;
  }
  return out;
}

int CModelFileLWO::FindSurfaceByTag(uint32_t tag) const {
  if (tag >= m_tags.size()) return 0xFFFF;
  // The first surface with the tag's name wins. The bound keeps a real index from being 0xFFFF,
  // the value for no match.
  for (size_t i = 0; i < m_surfaces.size() && i < 0xFFFF; ++i)
    if (m_surfaces[i].name == m_tags[tag]) return static_cast<int>(i);
  return 0xFFFF;
}

}  // namespace ZelSDK
