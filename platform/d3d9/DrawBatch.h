#pragma once
// Internal: consecutive draws of one vertex format and one state, gathered into a single indexed draw.
// Strips, fans and line strips become lists in the vertex order GL itself takes them in, so that the
// gathered draw covers and shades every pixel as the separate draws would.
#include <epoxy/gl.h>

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/d3d9/D3D9Types.h"

namespace plat::d3d9 {

class DrawBatch {
 public:
  // GL primitive of a batch that draws the given type (triangles, lines or points).
  static GLenum ModeOf(D3DPRIMITIVETYPE type);

  // Whether a draw of vertexBytes bytes in this mode, format and stride, with stage 0's texture in the
  // texture array layerArray (0: a texture of its own or none), can join the batch.
  bool Joins(GLenum mode, DWORD fvf, UINT stride, GLuint layerArray, size_t vertexBytes) const;
  // Starts an empty batch. A batch of a texture array stores each vertex followed by its layer (a float).
  void Begin(GLenum mode, DWORD fvf, UINT stride, GLuint layerArray);
  // Appends a draw of n vertices (or n indices of isize bytes into the vertices, plus base), all checked;
  // layer is the array layer of stage 0's texture in a batch of a texture array.
  void Add(D3DPRIMITIVETYPE type, UINT n, const void* vertices, size_t vertexBytes, const void* indices, UINT isize,
           INT base, float layer);
  void Clear();

  bool Empty() const { return indices_.empty(); }
  GLenum Mode() const { return mode_; }
  DWORD Fvf() const { return fvf_; }
  // The stride of the caller's vertices; the stored vertices are LayerOffset() + 4 bytes apart in a batch
  // of a texture array.
  UINT Stride() const { return stride_; }
  UINT StoredStride() const { return layerArray_ ? stride_ + 4 : stride_; }
  UINT LayerOffset() const { return stride_; }
  GLuint LayerArray() const { return layerArray_; }
  // Whether a draw of the batch reads the given layer of its array (layers 0 to kMaxLayers - 1).
  static constexpr int kMaxLayers = 256;
  bool UsesLayer(int layer) const { return layersUsed_.test(size_t(layer)); }
  const std::vector<uint8_t>& Vertices() const { return vertices_; }
  const std::vector<uint32_t>& Indices() const { return indices_; }

 private:
  GLenum mode_ = GL_TRIANGLES;
  DWORD fvf_ = 0;
  UINT stride_ = 0;
  GLuint layerArray_ = 0;
  std::bitset<kMaxLayers> layersUsed_;
  std::vector<uint8_t> vertices_;
  std::vector<uint32_t> indices_;
};

}  // namespace plat::d3d9
