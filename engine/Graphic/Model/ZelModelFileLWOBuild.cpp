// The LightWave object reader's mesh build: one layer into a vertex list (bone weights, smooth normals,
// texture coordinates, copies for discontinuous coordinates), one index list per surface run and the
// bone names.
#include <cstring>
#include <map>

#include "Graphic/Model/ZelMeshNormals.h"
#include "Graphic/Model/ZelModelFileLWO.h"
#include "Graphic/Model/ZelModelLists.h"
#include "Graphic/Model/ZelVertexLayout.h"

namespace ZelSDK {
namespace {

constexpr size_t kMaxVertices = 65536;  // indices are 16 bits

bool Is(const std::array<char, 4>& id, const char* text) { return std::memcmp(id.data(), text, 4) == 0; }

struct Bone {
  std::string name, weightMap;
  bool hasName = false, hasWeightMap = false;
};

int ChooseVertexType(int bonesPerVertex, bool textured) {
  static const int kPlain[5] = {6, 9, 10, 11, 12};
  static const int kTextured[5] = {7, 13, 14, 15, 16};
  if (bonesPerVertex < 0 || bonesPerVertex > 4) return -1;
  return textured ? kTextured[bonesPerVertex] : kPlain[bonesPerVertex];
}

void PutFloat(uint8_t* vertex, int offset, float value) { std::memcpy(vertex + offset, &value, 4); }
float GetFloat(const uint8_t* vertex, int offset) {
  float f;
  std::memcpy(&f, vertex + offset, 4);
  return f;
}

}  // namespace

int CModelFileLWO::Build(int layerIndex, MODELBUILDDATA& out) {
  if (layerIndex < 0 || size_t(layerIndex) >= m_layers.size()) return 1;
  const LWOLAYER& layer = m_layers[size_t(layerIndex)];
  const size_t pointCount = layer.points.size();
  if (pointCount > kMaxVertices) return 1;

  // 1. Bones: every polygon of a BONE list is bone (polygon index + 1), named by its BONE tag and tied to
  // a weight map by its BNWT tag. One without either name builds the layer without bones.
  std::map<uint32_t, Bone> bones;
  if (!layer.weightMaps.empty()) {
    for (const LWOPOLYGONLIST& list : layer.polygonLists) {
      if (list.type != 4) continue;
      for (size_t p = 0; p < list.polygons.size(); ++p) bones[uint32_t(p) + 1];
      for (const LWOPOLYGONLIST::TagGroup& group : list.tagGroups) {
        const bool isName = Is(group.type, "BONE"), isWeight = Is(group.type, "BNWT");
        if (!isName && !isWeight) continue;
        for (const LWOPOLYGONLIST::TagEntry& e : group.entries) {
          if (e.polygon >= list.polygons.size() || e.tag >= m_tags.size()) continue;
          Bone& bone = bones[e.polygon + 1];
          (isName ? bone.name : bone.weightMap) = m_tags[e.tag];
          (isName ? bone.hasName : bone.hasWeightMap) = true;
        }
      }
    }
    for (const auto& [number, bone] : bones)
      if (!bone.hasName || !bone.hasWeightMap) {
        bones.clear();
        break;
      }
  }
  std::vector<int> influences(pointCount, 0);
  std::vector<float> sums(pointCount, 0.0f);
  for (const auto& [number, bone] : bones)
    for (const auto& map : layer.weightMaps)
      if (map.name == bone.weightMap)
        for (const LWOLAYER::Weight& e : map.entries)
          if (e.point < pointCount) {
            ++influences[e.point];
            sums[e.point] += e.weight;
          }

  // 2. The vertex type.
  int bonesPerVertex = 0;
  if (!bones.empty())
    for (int n : influences) bonesPerVertex = n > bonesPerVertex ? n : bonesPerVertex;
  const bool textured = !layer.textureMaps.empty();
  const int type = ChooseVertexType(bonesPerVertex, textured);
  if (type < 0) return 1;
  const VERTEXLAYOUT layout = GetVertexLayout(type);
  const size_t stride = size_t(layout.stride);

  // 7a-7d. Triangles of the FACE lists. A polygon of fewer than three points, or one that names a point
  // outside the layer, makes none; polygonTriangle maps every FACE polygon (the lists taken one after
  // another) to its triangle, or -1.
  struct Triangle {
    uint16_t index[3];
    int surface;
  };
  std::vector<Triangle> triangles;
  std::vector<int64_t> polygonTriangle;
  std::vector<size_t> listStart;  // first triangle of each FACE list
  CNormalSums normals(pointCount);
  for (const LWOPOLYGONLIST& list : layer.polygonLists) {
    if (list.type != 0) continue;
    listStart.push_back(triangles.size());
    std::vector<int64_t> local(list.polygons.size(), -1);
    for (size_t p = 0; p < list.polygons.size(); ++p) {
      const std::vector<uint32_t>& poly = list.polygons[p];
      if (poly.size() < 3 || poly[0] >= pointCount || poly[1] >= pointCount || poly[2] >= pointCount) continue;
      local[p] = int64_t(triangles.size());
      triangles.push_back({{uint16_t(poly[0]), uint16_t(poly[1]), uint16_t(poly[2])}, 0xFFFF});
      normals.AddTriangle(layer.points[poly[0]], layer.points[poly[1]], layer.points[poly[2]], poly[0], poly[1],
                          poly[2]);
    }
    for (const LWOPOLYGONLIST::TagGroup& group : list.tagGroups) {
      if (!Is(group.type, "SURF")) continue;
      for (const LWOPOLYGONLIST::TagEntry& e : group.entries)
        if (e.polygon < local.size() && local[e.polygon] >= 0)
          triangles[size_t(local[e.polygon])].surface = FindSurfaceByTag(e.tag);
    }
    polygonTriangle.insert(polygonTriangle.end(), local.begin(), local.end());
  }

  // Discontinuous coordinates add a vertex per entry (when there are coordinates and triangles at all).
  struct Copy {
    uint32_t point;
    size_t triangle;
    float u, v;
  };
  std::vector<Copy> copies;
  if (layout.texture >= 0 && !triangles.empty())
    for (const auto& map : layer.discontinuousMaps)
      for (const LWOLAYER::PolygonUV& e : map.entries)
        if (e.point < pointCount && e.polygon < polygonTriangle.size() && polygonTriangle[e.polygon] >= 0)
          copies.push_back({e.point, size_t(polygonTriangle[e.polygon]), e.u, e.v});
  const size_t vertexCount = pointCount + copies.size();
  if (vertexCount > kMaxVertices) return 1;

  // 3-5. Vertices with positions, colour, bones, texture coordinates and normals.
  auto data = std::make_shared<std::vector<uint8_t>>(vertexCount * stride, 0);
  uint8_t* base = data->data();
  for (size_t i = 0; i < pointCount; ++i) {
    uint8_t* v = base + i * stride;
    for (int k = 0; k < 3; ++k) PutFloat(v, layout.position + 4 * k, layer.points[i][k]);
    const uint32_t white = 0xFFFFFFFF;
    std::memcpy(v + layout.colour, &white, 4);
    const std::array<float, 3> n = normals.Normalised(i);
    for (int k = 0; k < 3; ++k) PutFloat(v, layout.normal + 4 * k, n[k]);
  }
  if (layout.boneIndices >= 0) {
    auto boneList = std::make_shared<BONELIST_NORMAL>();
    const int per = layout.bones;
    for (const auto& [number, bone] : bones)
      for (const auto& map : layer.weightMaps) {
        if (map.name != bone.weightMap) continue;
        boneList->Add(bone.name, int(number));
        const uint8_t index = uint8_t(number);
        for (const LWOLAYER::Weight& e : map.entries) {
          if (e.point >= pointCount) continue;
          uint8_t* v = base + size_t(e.point) * stride;
          uint8_t* indices = v + layout.boneIndices;
          const float share = sums[e.point] != 0 ? e.weight / sums[e.point] : 0.0f;
          if (per == 1) {
            indices[0] = index;
            continue;
          }
          int slot = -1;
          for (int w = 0; w < per - 1 && slot < 0; ++w)
            if (GetFloat(v, layout.weights + 4 * w) == 0) slot = w;
          if (slot >= 0) {
            indices[slot] = index;
            PutFloat(v, layout.weights + 4 * slot, share);
          } else if (per < 4 || indices[3] == 0) {
            indices[per - 1] = index;
          }
        }
      }
    out.bones = boneList;
  }
  if (layout.texture >= 0)
    for (const auto& map : layer.textureMaps)
      for (const LWOLAYER::UV& e : map.entries) {
        if (e.point >= pointCount) continue;
        uint8_t* v = base + size_t(e.point) * stride;
        PutFloat(v, layout.texture, e.u);
        PutFloat(v, layout.texture + 4, 1.0f - e.v);
      }

  // 7e. The copies: the point's vertex with the entry's coordinates, put into its polygon's triangle.
  for (size_t k = 0; k < copies.size(); ++k) {
    const Copy& c = copies[k];
    const size_t copy = pointCount + k;
    std::memcpy(base + copy * stride, base + size_t(c.point) * stride, stride);
    PutFloat(base + copy * stride, layout.texture, c.u);
    PutFloat(base + copy * stride, layout.texture + 4, 1.0f - c.v);
    for (uint16_t& index : triangles[c.triangle].index)
      if (index == c.point) index = uint16_t(copy);
  }

  // 7d. One index list per run of triangles of one surface; every FACE list starts a run of its own.
  out.parts.clear();
  listStart.push_back(triangles.size());
  for (size_t l = 0; l + 1 < listStart.size(); ++l) {
    std::vector<uint16_t> run;
    int surface = -1;
    for (size_t t = listStart[l]; t < listStart[l + 1]; ++t) {
      if (t != listStart[l] && triangles[t].surface != surface) {
        out.parts.push_back(std::make_shared<INDEXLIST_NORMAL>(std::move(run), surface));
        run.clear();
      }
      surface = triangles[t].surface;
      run.insert(run.end(), triangles[t].index, triangles[t].index + 3);
    }
    if (!run.empty()) out.parts.push_back(std::make_shared<INDEXLIST_NORMAL>(std::move(run), surface));
  }
  out.vertices = std::make_shared<VERTEXLIST_NORMAL>(type, static_cast<int>(vertexCount), data);
  return 0;
}

}  // namespace ZelSDK
