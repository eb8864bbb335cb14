/*
 * Takes a model reader through Probe, Load and Build, and traps on a build that breaks the rules
 * the checks rely on. Input that the reader refuses ends the run quietly; only a build reported as
 * good is examined.
 */
#pragma once
// What the model fuzz targets check of a build: every index names a vertex of the list, and every byte
// of the vertices and indices can be read.
#include <cstdint>
#include <cstring>

#include "Graphic/Model/ZelModelFileParserFactory.h"
#include "Graphic/Model/ZelModelLists.h"
#include "Graphic/Model/ZelVertexLayout.h"

namespace zelfuzz {

// Volatile, so the compiler must keep the reads whose sum ends up here.
inline volatile uint8_t g_modelSink;

inline void CheckBuild(const ZelSDK::MODELBUILDDATA& build) {
  if (!build.vertices) __builtin_trap();
  const int count = build.vertices->GetCount();
  const int stride = ZelSDK::GetVertexSize(build.vertices->GetVertexType());
  // 16-bit indices reach 0 to 65535, hence at most 65536 vertices.
  if (count < 0 || count > 65536 || stride <= 0) __builtin_trap();
  uint8_t sum = 0;
  const uint8_t* v = build.vertices->GetData();
  for (size_t i = 0; i < size_t(count) * size_t(stride); ++i) sum ^= v[i];
  for (const auto& part : build.parts) {
    if (part->GetIndexSize() != 2 || part->GetCount() % 3 != 0) __builtin_trap();
    for (int i = 0; i < part->GetCount(); ++i) {
      uint16_t index;
      // Copied by bytes because the index data need not be aligned for uint16_t.
      std::memcpy(&index, part->GetData() + 2 * i, 2);
      if (index >= count) __builtin_trap();
    }
  }
  if (build.bones) sum ^= uint8_t(build.bones->GetCount());
  g_modelSink = sum;
}

inline void BuildEveryModel(ZelSDK::IModelFileParser& reader, const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  if (reader.Probe(bytes) != 0 || reader.Load(bytes) != 0) return;
  const int models = reader.GetModelCount();
  // With 3 models this asks for -1 to 3, so both ends lie outside the valid range.
  for (int i = -1; i <= models; ++i) {
    ZelSDK::MODELBUILDDATA build;
    if (reader.Build(i, build) == 0) CheckBuild(build);
  }
  for (int i = 0; i < reader.GetMaterialCount(); ++i) reader.GetMaterial(i);
}

}  // namespace zelfuzz
