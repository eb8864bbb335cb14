#pragma once
// What a model reader's Build hands to the model file: the vertex bytes of one model, its index lists
// (one per drawable part) and the names of its bones.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ZelSDK {

class IVertexList {
 public:
  virtual ~IVertexList() = default;
  virtual const uint8_t* GetData() = 0;  // laid out by GetVertexLayout of the vertex type
  virtual int GetCount() = 0;
  virtual int GetVertexType() = 0;
};

class IIndexList {
 public:
  virtual ~IIndexList() = default;
  virtual const uint8_t* GetData() = 0;
  virtual int GetIndexSize() = 0;  // bytes per index
  virtual int GetCount() = 0;
  virtual int GetMaterialIndex() = 0;  // into the reader's materials
  virtual int GetVerticesPerPrimitive() = 0;
};

class IBoneList {
 public:
  virtual ~IBoneList() = default;
  virtual int FindBone(const std::string& name) = 0;  // the bone's number, -1 when the name is unknown
  virtual int GetCount() = 0;
};

class VERTEXLIST_NORMAL final : public IVertexList {
 public:
  VERTEXLIST_NORMAL(int type, int count, std::shared_ptr<std::vector<uint8_t>> data)
      : m_data(std::move(data)), m_type(type), m_count(count) {}
  const uint8_t* GetData() override { return m_data->data(); }
  int GetCount() override { return m_count; }
  int GetVertexType() override { return m_type; }
  size_t GetByteCount() const { return m_data->size(); }

 private:
  std::shared_ptr<std::vector<uint8_t>> m_data;
  int m_type, m_count;
};

// 16-bit indices, three per triangle.
class INDEXLIST_NORMAL final : public IIndexList {
 public:
  INDEXLIST_NORMAL(std::vector<uint16_t> indices, int materialIndex)
      : m_indices(std::make_shared<std::vector<uint16_t>>(std::move(indices))), m_material(materialIndex) {}
  const uint8_t* GetData() override { return reinterpret_cast<const uint8_t*>(m_indices->data()); }
  int GetIndexSize() override { return 2; }
  int GetCount() override { return static_cast<int>(m_indices->size()); }
  int GetMaterialIndex() override { return m_material; }
  int GetVerticesPerPrimitive() override { return 3; }
  const std::vector<uint16_t>& Indices() const { return *m_indices; }

 private:
  std::shared_ptr<std::vector<uint16_t>> m_indices;
  int m_material;
};

class BONELIST_NORMAL final : public IBoneList {
 public:
  void Add(const std::string& name, int number) { m_bones[name] = number; }
  int FindBone(const std::string& name) override {
    auto it = m_bones.find(name);
    return it == m_bones.end() ? -1 : it->second;
  }
  int GetCount() override { return static_cast<int>(m_bones.size()); }

 private:
  std::map<std::string, int> m_bones;
};

}  // namespace ZelSDK
