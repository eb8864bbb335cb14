#pragma once
// The LightWave object reader (LWO2, big-endian IFF chunks): layers, tags, surfaces and clips, built one
// layer at a time into vertex, index and bone lists.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Graphic/Model/ZelModelFileParserFactory.h"

namespace ZelSDK {

struct LWOPOLYGONLIST {
  struct TagEntry {
    uint32_t polygon;
    uint32_t tag;
  };
  struct TagGroup {
    std::array<char, 4> type;
    std::vector<TagEntry> entries;
  };
  int type = 0;  // 0 FACE, 1 CURV, 2 PTCH, 3 MBAL, 4 BONE
  std::vector<std::vector<uint32_t>> polygons;
  std::vector<TagGroup> tagGroups;
};

struct LWOLAYER {
  struct UV {
    uint32_t point;
    float u, v;
  };
  struct PolygonUV {
    uint32_t point, polygon;
    float u, v;
  };
  struct Weight {
    uint32_t point;
    float weight;
  };
  template <class Entry>
  struct Map {
    std::string name;
    std::vector<Entry> entries;
  };
  uint16_t number = 0;
  uint16_t flags = 0;
  float pivot[3] = {0, 0, 0};
  std::string name;
  int32_t parent = -1;
  std::vector<std::array<float, 3>> points;
  float boundingBox[6] = {0, 0, 0, 0, 0, 0};
  std::vector<LWOPOLYGONLIST> polygonLists;
  std::vector<Map<UV>> textureMaps;
  std::vector<Map<PolygonUV>> discontinuousMaps;
  std::vector<Map<Weight>> weightMaps;
};

struct LWOSURFACE {
  struct Block {
    std::string ordinal;
    std::array<char, 4> channel{};
    uint32_t clip = 0;
  };
  std::string name, source;
  float alpha = 0, red = 1, green = 1, blue = 1;
  float diffuse = 1, luminosity = 0, specular = 0, glossiness = 0;
  std::vector<Block> blocks;
};

struct LWOCLIP {
  uint32_t index;
  std::string still;
};

class CModelFileLWO final : public IModelFileParser {
 public:
  // 2 fewer than 12 bytes, 3 not a FORM, 0 a FORM of type LWO2, 4 another FORM.
  int Probe(const std::vector<uint8_t>& bytes) override;
  IModelFileParser* Create() override { return new CModelFileLWO; }
  // Reads every chunk it knows; damaged chunks end where their data ends. Always 0.
  int Load(const std::vector<uint8_t>& bytes) override;
  int Reserved() override { return 0; }
  // 0 built; 1 for a layer that does not exist, a point of more than four bone influences or more than
  // 65,536 vertices.
  int Build(int layer, MODELBUILDDATA& out) override;
  int GetModelCount() override { return GetLayerCount(); }
  MODELMATERIALDATA GetMaterial(int surface) override;
  int GetMaterialCount() override { return GetSurfaceCount(); }

  int GetLayerCount() const { return static_cast<int>(m_layers.size()); }
  int GetSurfaceCount() const { return static_cast<int>(m_surfaces.size()); }
  const std::vector<std::string>& GetTags() const { return m_tags; }
  const std::vector<LWOLAYER>& GetLayers() const { return m_layers; }
  const std::vector<LWOSURFACE>& GetSurfaces() const { return m_surfaces; }
  const std::vector<LWOCLIP>& GetClips() const { return m_clips; }

 private:
  class Cursor;
  void ReadLayerChunk(const std::array<char, 4>& tag, Cursor& c, LWOLAYER& layer);
  void ReadSurface(Cursor& c);
  void ReadClip(Cursor& c);
  int FindSurfaceByTag(uint32_t tag) const;

  std::vector<std::string> m_tags;
  std::vector<LWOLAYER> m_layers;
  std::vector<LWOSURFACE> m_surfaces;
  std::vector<LWOCLIP> m_clips;
};

}  // namespace ZelSDK
