#pragma once
// A reader's build result as the tests read it: the vertices' components by their layout and the index
// lists.
#include <cstdint>
#include <cstring>
#include <vector>

#include "Graphic/Model/ZelModelFileParserFactory.h"
#include "Graphic/Model/ZelModelLists.h"
#include "Graphic/Model/ZelVertexLayout.h"

namespace modeltest {

struct Built {
  int result = -1;
  ZelSDK::MODELBUILDDATA data;
  ZelSDK::VERTEXLAYOUT layout{};

  int Type() const { return data.vertices->GetVertexType(); }
  int Count() const { return data.vertices->GetCount(); }
  float F(int vertex, int offset) const {
    float f;
    std::memcpy(&f, data.vertices->GetData() + size_t(vertex) * layout.stride + offset, 4);
    return f;
  }
  uint32_t U(int vertex, int offset) const {
    uint32_t v;
    std::memcpy(&v, data.vertices->GetData() + size_t(vertex) * layout.stride + offset, 4);
    return v;
  }
  uint8_t Bone(int vertex, int slot) const {
    return data.vertices->GetData()[size_t(vertex) * layout.stride + layout.boneIndices + slot];
  }
  std::vector<uint16_t> Indices(size_t part) const {
    return static_cast<ZelSDK::INDEXLIST_NORMAL&>(*data.parts[part]).Indices();
  }
};

// Model `index` of a loaded reader.
inline Built BuildModel(ZelSDK::IModelFileParser& reader, int index) {
  Built b;
  b.result = reader.Build(index, b.data);
  if (b.result == 0) b.layout = ZelSDK::GetVertexLayout(b.data.vertices->GetVertexType());
  return b;
}

}  // namespace modeltest
