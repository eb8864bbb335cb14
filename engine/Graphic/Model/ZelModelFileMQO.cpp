/*
 * Reads a Metasequoia text document and turns its objects into vertex bytes and 16-bit triangle
 * lists. Load cuts the bytes into lines and moves one line cursor through them; ParseMaterials and
 * ParseObject take that cursor at a chunk's keyword line and, on success, leave it past the chunk.
 * The results stay in m_materials and m_objects, which GetMaterial and Build look up by index, so
 * Load has to run first. Build indexes without checks of its own because ParseObject keeps only
 * faces with at least three points, one uv per point and every index inside the object.
 */
#include "Graphic/Model/ZelModelFileMQO.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <tuple>
#include <utility>

#include "Auxiliary/ZelStringSJIS.h"
#include "Graphic/Model/ZelMeshNormals.h"
#include "Graphic/Model/ZelModelLists.h"
#include "Graphic/Model/ZelVertexLayout.h"

namespace ZelSDK {
namespace {

constexpr size_t kMaxVertices = 65536;  // indices are 16 bits
const char kMagic[] = "Metasequoia Document";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Lines end at CR or LF (CR LF is one end); a Shift-JIS lead byte always takes the next byte with it.
std::vector<std::string> SplitLines(const std::vector<uint8_t>& bytes) {
  std::vector<std::string> lines;
  std::string line;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char c = static_cast<char>(bytes[i]);
    if (IsLeadByteSJIS(bytes[i]) && i + 1 < bytes.size()) {
      line += c;
      line += static_cast<char>(bytes[++i]);
    } else if (c == '\r' || c == '\n') {
      lines.push_back(std::move(line));
      // A moved-from string has no specified content, so it is cleared before it collects the next
      // line.
      line.clear();
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  // A last line without a line end still counts, while bytes that finish with a line end add no
  // extra empty line.
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

// Steps over one character (two bytes for a Shift-JIS lead byte).
size_t Next(const std::string& s, size_t i) {
  return IsLeadByteSJIS(static_cast<unsigned char>(s[i])) && i + 1 < s.size() ? i + 2 : i + 1;
}

size_t SkipBlanks(const std::string& s, size_t i) {
  while (i < s.size() && IsBlank(s[i])) ++i;
  return i;
}

// The word that starts at i (after blanks); i moves past it.
std::string Word(const std::string& s, size_t& i) {
  i = SkipBlanks(s, i);
  const size_t start = i;
  while (i < s.size() && !IsBlank(s[i])) i = Next(s, i);
  return s.substr(start, i - start);
}

std::string FirstWordLower(const std::string& s) {
  size_t i = 0;
  return ToLowerSJIS(Word(s, i));
}

// A quoted text from i (after blanks), without its quotes; i moves past the closing quote. Text that is
// not quoted is taken as one word.
std::string Quoted(const std::string& s, size_t& i) {
  i = SkipBlanks(s, i);
  if (i >= s.size() || s[i] != '"') return Word(s, i);
  const size_t start = ++i;
  while (i < s.size() && s[i] != '"') i = Next(s, i);
  std::string text = s.substr(start, i - start);
  // Without a closing quote the text has run to the end of the line and there is nothing to step
  // over.
  if (i < s.size()) ++i;
  return text;
}

// key(value value ...) pairs up to the line's end; keys lowered, quoted values without their quotes.
std::vector<std::pair<std::string, std::vector<std::string>>> SplitKeyValues(const std::string& s, size_t i) {
  // For example " V(0 1 2) M(0)" gives {"v", {"0", "1", "2"}} and {"m", {"0"}}. Trailing text with
  // no "(" is dropped; a list with no ")" ends with the line and still counts as a pair.
  std::vector<std::pair<std::string, std::vector<std::string>>> pairs;
  for (;;) {
    i = SkipBlanks(s, i);
    const size_t start = i;
    while (i < s.size() && s[i] != '(') i = Next(s, i);
    if (i >= s.size()) break;
    std::pair<std::string, std::vector<std::string>> pair;
    pair.first = ToLowerSJIS(s.substr(start, i - start));
    ++i;
    for (;;) {
      i = SkipBlanks(s, i);
      if (i >= s.size()) break;
      if (s[i] == ')') {
        ++i;
        break;
      }
      // Quoted values are read whole, so a blank or ")" inside a texture name does not end the
      // list.
      if (s[i] == '"') {
        pair.second.push_back(Quoted(s, i));
        continue;
      }
      const size_t v = i;
      while (i < s.size() && !IsBlank(s[i]) && s[i] != ')') i = Next(s, i);
      pair.second.push_back(s.substr(v, i - v));
    }
    pairs.push_back(std::move(pair));
  }
  return pairs;
}

// Empty or non-numeric text gives 0, so a vertex line with too few words gets 0 for the missing
// coordinates.
float Float(const std::string& s) { return std::strtof(s.c_str(), nullptr); }

long long Integer(const std::string& s) { return std::strtoll(s.c_str(), nullptr, 10); }

// The count after a chunk's keyword ("vertex 4 {"): -1 when it is negative or more than the lines left.
long long ChunkCount(const std::vector<std::string>& lines, size_t at) {
  // With 10 lines and the keyword on line index 3, six lines are left: a count of 6 passes and 7
  // gives -1. The closing brace is not counted, so callers may end up with a cursor past the last
  // line and must compare it with "<" before using it.
  size_t i = 0;
  Word(lines[at], i);
  const long long n = Integer(Word(lines[at], i));
  if (n < 0 || static_cast<unsigned long long>(n) > lines.size() - at - 1) return -1;
  return n;
}

}  // namespace

int CModelFileMQO::Probe(const std::vector<uint8_t>& bytes) {
  // The array's size includes the terminating zero, which the document does not contain.
  const size_t n = sizeof(kMagic) - 1;
  if (bytes.size() >= n && std::memcmp(bytes.data(), kMagic, n) == 0) return 0;
  return bytes.size() < n ? 1 : 2;
}

int CModelFileMQO::Load(const std::vector<uint8_t>& bytes) {
  // Both lists are emptied first, so a reader can load again. After an error they keep what was
  // parsed before the failing chunk; an object that fails is not added.
  m_materials.clear();
  m_objects.clear();
  const Lines lines = SplitLines(bytes);
  size_t at = 0;
  while (at < lines.size()) {
    const std::string word = FirstWordLower(lines[at]);
    if (word == "eof") return 0;
    if (word == "scene") {
      // The scene's content is skipped up to the first line that starts with "}"; the step after
      // the loop passes that line.
      for (++at; at < lines.size() && FirstWordLower(lines[at]) != "}"; ++at) {
      }
      ++at;
    } else if (word == "material") {
      if (ParseMaterials(lines, at) != 0) return 1;
    } else if (word == "object") {
      MQOOBJECT object;
      size_t i = 0;
      Word(lines[at], i);
      object.name = Quoted(lines[at], i);
      if (ParseObject(lines, at, object) != 0) return 2;
      m_objects.push_back(std::move(object));
    } else {
      ++at;  // "Metasequoia Document", "Format" and everything unknown
    }
  }
  return 0;
}

int CModelFileMQO::ParseMaterials(const Lines& lines, size_t& at) {
  const long long n = ChunkCount(lines, at);
  if (n < 0) return 1;
  // A later material chunk replaces the earlier one, whereas objects accumulate. ChunkCount has
  // bounded n by the lines present, so this size cannot exceed the document's own.
  m_materials.assign(size_t(n), {});
  for (long long k = 0; k < n; ++k) {
    const std::string& line = lines[at + 1 + size_t(k)];
    MQOMATERIAL& m = m_materials[size_t(k)];
    size_t i = 0;
    m.name = Quoted(line, i);
    for (const auto& [key, values] : SplitKeyValues(line, i)) {
      auto value = [&values = values](size_t j) { return j < values.size() ? Float(values[j]) : 0.0f; };
      if (key == "col") {
        // The file gives red, green, blue, alpha and the field holds alpha first: col(1 0.5 0 0.8)
        // becomes {0.8, 1, 0.5, 0}. Missing values read as 0.
        m.colour[0] = value(3), m.colour[1] = value(0), m.colour[2] = value(1), m.colour[3] = value(2);
      } else if (key == "dif") {
        m.diffuse = value(0);
      } else if (key == "amb") {
        m.ambient = value(0);
      } else if (key == "emi") {
        m.emissive = value(0);
      } else if (key == "spc") {
        m.specular = value(0);
      } else if (key == "power") {
        m.power = value(0);
      } else if (key == "tex" && !values.empty()) {
        m.texture = values[0];
      }
    }
  }
  at += size_t(n) + 2;  // the count line, the materials, the closing "}"
  return 0;
}

int CModelFileMQO::ParseObject(const Lines& lines, size_t& at, MQOOBJECT& object) {
  // The cursor enters on the "object" line. Running out of lines before the closing brace also
  // ends the object without an error.
  for (++at; at < lines.size();) {
    const std::string word = FirstWordLower(lines[at]);
    if (word == "}") {
      ++at;
      break;
    }
    if (word == "vertex" || word == "face") {
      const long long n = ChunkCount(lines, at);
      if (n < 0) return 2;
      // A chunk replaces what an earlier one of its kind gave.
      if (word == "vertex")
        object.vertices.clear();
      else
        object.faces.clear();
      for (long long k = 0; k < n; ++k) {
        const std::string& line = lines[at + 1 + size_t(k)];
        size_t i = 0;
        if (word == "vertex") {
          std::array<float, 3> v;
          for (float& f : v) f = Float(Word(line, i));
          object.vertices.push_back(v);
          continue;
        }
        const long long count = Integer(Word(line, i));
        MQOFACE face;
        bool hasPoints = false;
        for (const auto& [key, values] : SplitKeyValues(line, i)) {
          // The line's leading count decides how many indices are taken: "3 V(0 1 2 9)" keeps 0, 1
          // and 2, while "4 V(0 1 2)" leaves the face without points.
          if (key == "v" && count >= 3 && values.size() >= static_cast<unsigned long long>(count)) {
            hasPoints = true;
            for (long long p = 0; p < count; ++p) {
              const long long index = Integer(values[size_t(p)]);
              // An index that does not fit becomes the largest value, so the range check at the
              // end drops the face. A plain cast would wrap 4294967296 to 0, a valid point.
              face.points.push_back(index < 0 || index > 0xFFFFFFFFLL ? 0xFFFFFFFFu : uint32_t(index));
            }
          } else if (key == "m" && !values.empty()) {
            face.material = static_cast<int>(Integer(values[0]));
          } else if (key == "uv") {
            face.uv.clear();
            // Bounded by the count rather than by face.points, since the uv key may come before
            // the points. An odd last value is ignored.
            for (size_t p = 0; p + 1 < values.size() && count > 0 && p / 2 < static_cast<unsigned long long>(count);
                 p += 2)
              face.uv.push_back({Float(values[p]), Float(values[p + 1])});
          }
        }
        if (!hasPoints) continue;  // fewer than three points, or fewer indices than its point count
        // Build reads uv[corner] for each point, so the two lists must be equally long.
        face.uv.resize(face.points.size(), {0, 0});
        object.faces.push_back(std::move(face));
      }
      at += size_t(n) + 2;
    } else if (word == "color") {
      size_t i = 0;
      Word(lines[at], i);
      object.colour[0] = 1.0f;
      for (int k = 1; k < 4; ++k) object.colour[k] = Float(Word(lines[at], i));
      ++at;
    } else if (word == "color_type") {
      size_t i = 0;
      Word(lines[at], i);
      object.colourType = static_cast<int>(Integer(Word(lines[at], i)));
      ++at;
    } else {
      ++at;  // "visible", "locking", "shading", "facet" and the keys of other versions
    }
  }
  // A face that names a vertex outside its object is dropped.
  std::vector<MQOFACE> kept;
  // This waits until all chunks are read, because a vertex chunk may follow the faces or replace
  // an earlier one. With 4 vertices, indices 0 to 3 stay and a face naming 4 goes.
  for (MQOFACE& f : object.faces) {
    bool inside = true;
    for (uint32_t p : f.points) inside = inside && p < object.vertices.size();
    if (inside) kept.push_back(std::move(f));
  }
  object.faces = std::move(kept);
  return 0;
}

int CModelFileMQO::Build(int index, MODELBUILDDATA& out) {
  if (index < 0 || size_t(index) >= m_objects.size()) return 1;
  const MQOOBJECT& object = m_objects[size_t(index)];
  if (object.faces.empty() || object.vertices.size() > kMaxVertices) return 1;
  // The first face alone picks the vertex type for the whole object, as all parts share one vertex
  // list.
  const int type = object.faces[0].material != -1 ? 7 : 6;
  const VERTEXLAYOUT layout = GetVertexLayout(type);
  const size_t stride = size_t(layout.stride);
  const bool textured = layout.texture >= 0;

  // Each face adds only the triangle of its first three points, also when it has more. Sums are
  // kept per original point, before any copies for uv exist.
  CNormalSums normals(object.vertices.size());
  for (const MQOFACE& f : object.faces)
    normals.AddTriangle(object.vertices[f.points[0]], object.vertices[f.points[1]], object.vertices[f.points[2]],
                        f.points[0], f.points[1], f.points[2]);

  std::vector<uint8_t> data(object.vertices.size() * stride, 0);
  // Offsets are in bytes. The buffer is captured by reference and its address fetched on every
  // call, because the insert further down can move it.
  auto put = [&data, stride](size_t vertex, int offset, float value) {
    std::memcpy(data.data() + vertex * stride + offset, &value, 4);
  };
  auto get = [&data, stride](size_t vertex, int offset) {
    float f;
    std::memcpy(&f, data.data() + vertex * stride + offset, 4);
    return f;
  };
  for (size_t i = 0; i < object.vertices.size(); ++i) {
    const auto& p = object.vertices[i];
    put(i, layout.position, p[0]);
    put(i, layout.position + 4, p[1]);
    // Z changes sign, which mirrors the model and so swaps its handedness: (1, 2, 3) is stored as
    // (1, 2, -3).
    put(i, layout.position + 8, -p[2]);
    const uint32_t white = 0xFFFFFFFF;
    std::memcpy(data.data() + i * stride + layout.colour, &white, 4);
    const std::array<float, 3> n = normals.Average(i);
    for (int k = 0; k < 3; ++k) put(i, layout.normal + 4 * k, n[k]);
  }

  std::vector<bool> used(object.vertices.size(), false);
  // Bits serve as the key because a NaN coordinate would break the ordering that a map needs.
  std::map<std::tuple<uint32_t, uint32_t, uint32_t>, uint16_t> copies;  // point and the bits of (u, v)
  size_t vertexCount = object.vertices.size();
  std::vector<uint16_t> run;
  int material = object.faces[0].material;
  out.parts.clear();
  for (const MQOFACE& f : object.faces) {
    // A part ends wherever the material changes and faces are not sorted, so materials 0, 0, 1, 0
    // make three parts in file order.
    if (f.material != material) {
      if (!run.empty()) out.parts.push_back(std::make_shared<INDEXLIST_NORMAL>(std::move(run), material));
      run.clear();
      material = f.material;
    }
    // Four points make (0, 1, 2) and (0, 2, 3); more make a fan from the first.
    for (size_t t = 1; t + 1 < f.points.size(); ++t) {
      // Five points give (0, 1, 2), (0, 2, 3) and (0, 3, 4).
      for (size_t corner : {size_t(0), t, t + 1}) {
        const uint32_t p = f.points[corner];
        const float u = f.uv[corner][0], v = f.uv[corner][1];
        size_t vertex = p;
        uint32_t ub, vb;
        std::memcpy(&ub, &u, 4);
        std::memcpy(&vb, &v, 4);
        if (textured) {
          // The first corner to use a point writes its uv into the point's own slot, and corners
          // with an equal uv share it. With 4 vertices, if point 2 first has (0.5, 0) and later
          // (1, 0), the second pair makes vertex 4, and further corners with (1, 0) find it in the
          // map.
          if (!used[p] || (get(p, layout.texture) == u && get(p, layout.texture + 4) == v)) {
            used[p] = true;
            put(p, layout.texture, u);
            put(p, layout.texture + 4, v);
          } else if (auto it = copies.find({p, ub, vb}); it != copies.end()) {
            vertex = it->second;
          } else {
            // Index 65535 is the last that fits. By now out.parts has been changed, so out is
            // usable only when the result is 0.
            if (vertexCount >= kMaxVertices) return 1;
            vertex = vertexCount++;
            // The bytes go through a separate vector because insert may not take its range from
            // the vector it grows. The copy keeps position, colour and normal, so shading stays
            // continuous across a uv seam.
            const std::vector<uint8_t> original(data.begin() + ptrdiff_t(p * stride),
                                                data.begin() + ptrdiff_t((p + 1) * stride));
            data.insert(data.end(), original.begin(), original.end());
            put(vertex, layout.texture, u);
            put(vertex, layout.texture + 4, v);
            copies[{p, ub, vb}] = uint16_t(vertex);
          }
        }
        run.push_back(uint16_t(vertex));
      }
    }
  }
  if (!run.empty()) out.parts.push_back(std::make_shared<INDEXLIST_NORMAL>(std::move(run), material));
  out.vertices = std::make_shared<VERTEXLIST_NORMAL>(type, static_cast<int>(vertexCount),
                                                     std::make_shared<std::vector<uint8_t>>(std::move(data)));
  // Clears bones that an earlier build may have left in the same out.
  out.bones.reset();
  return 0;
}

MODELMATERIALDATA CModelFileMQO::GetMaterial(int index) {
  MODELMATERIALDATA out;
  // An index out of range, including the -1 of a face without a material, gives an empty name and
  // a null material.
  if (index < 0 || size_t(index) >= m_materials.size()) return out;
  const MQOMATERIAL& m = m_materials[size_t(index)];
  out.textureName = m.texture;
  auto p = std::make_shared<POLYGONMATERIAL>();
  // The file has one strength per term, which is repeated in all four components.
  p->diffuse = {m.diffuse, m.diffuse, m.diffuse, m.diffuse};
  p->ambient = {m.ambient, m.ambient, m.ambient, m.ambient};
  p->specular = {m.specular, m.specular, m.specular, m.specular};
  p->emissive = {m.emissive, m.emissive, m.emissive, m.emissive};
  p->power = m.power;
  out.material = p;
  return out;
}

}  // namespace ZelSDK
