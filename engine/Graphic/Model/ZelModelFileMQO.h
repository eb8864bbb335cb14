#pragma once
// The Metasequoia document reader (text): materials and objects, built one object at a time into vertex
// and index lists. It makes no bones.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Graphic/Model/ZelModelFileParserFactory.h"

namespace ZelSDK {

struct MQOMATERIAL {
  std::string name, texture;
  float colour[4] = {0, 0, 0, 0};  // alpha, red, green, blue
  float diffuse = 0, ambient = 0, specular = 0, emissive = 0, power = 0;
};

struct MQOFACE {
  std::vector<uint32_t> points;
  std::vector<std::array<float, 2>> uv;  // one (u, v) per point, zero when absent
  int material = -1;
};

struct MQOOBJECT {
  std::string name;
  std::vector<std::array<float, 3>> vertices;
  std::vector<MQOFACE> faces;
  float colour[4] = {0, 0, 0, 0};  // alpha (1 when set), red, green, blue
  int colourType = 0;
};

class CModelFileMQO final : public IModelFileParser {
 public:
  // 0 when the bytes begin "Metasequoia Document", 1 when there are fewer bytes than that, else 2.
  int Probe(const std::vector<uint8_t>& bytes) override;
  IModelFileParser* Create() override { return new CModelFileMQO; }
  // 0; 1 a material chunk whose count runs past its lines; 2 an object whose vertex or face count does.
  int Load(const std::vector<uint8_t>& bytes) override;
  int Reserved() override { return 0; }
  // 0 built; 1 for an object that does not exist, has no faces or makes more than 65,536 vertices.
  int Build(int object, MODELBUILDDATA& out) override;
  int GetModelCount() override { return static_cast<int>(m_objects.size()); }
  MODELMATERIALDATA GetMaterial(int index) override;
  int GetMaterialCount() override { return static_cast<int>(m_materials.size()); }

  const std::vector<MQOMATERIAL>& GetMaterials() const { return m_materials; }
  const std::vector<MQOOBJECT>& GetObjects() const { return m_objects; }

 private:
  using Lines = std::vector<std::string>;
  int ParseMaterials(const Lines& lines, size_t& at);
  int ParseObject(const Lines& lines, size_t& at, MQOOBJECT& object);

  std::vector<MQOMATERIAL> m_materials;
  std::vector<MQOOBJECT> m_objects;
};

}  // namespace ZelSDK
