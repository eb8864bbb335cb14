#pragma once
// Internal: consecutive draws of one vertex format and one state, gathered into a single indexed draw.
// Strips, fans and line strips become lists in the vertex order GL itself takes them in, so that the
// gathered draw covers and shades every pixel as the separate draws would.
#include <epoxy/gl.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/d3d9/D3D9Types.h"

namespace plat::d3d9 {

class DrawBatch {
 public:
  // GL primitive of a batch that draws the given type (triangles, lines or points).
  static GLenum ModeOf(D3DPRIMITIVETYPE type);

  // Whether a draw of vertexBytes bytes in this mode, format and stride can join the batch.
  bool Joins(GLenum mode, DWORD fvf, UINT stride, size_t vertexBytes) const;
  // Starts an empty batch.
  void Begin(GLenum mode, DWORD fvf, UINT stride);
  // Appends a draw of n vertices (or n indices of isize bytes into the vertices, plus base), all checked.
  void Add(D3DPRIMITIVETYPE type, UINT n, const void* vertices, size_t vertexBytes, const void* indices, UINT isize,
           INT base);
  void Clear();

  bool Empty() const { return indices_.empty(); }
  GLenum Mode() const { return mode_; }
  DWORD Fvf() const { return fvf_; }
  UINT Stride() const { return stride_; }
  const std::vector<uint8_t>& Vertices() const { return vertices_; }
  const std::vector<uint32_t>& Indices() const { return indices_; }

 private:
  GLenum mode_ = GL_TRIANGLES;
  DWORD fvf_ = 0;
  UINT stride_ = 0;
  std::vector<uint8_t> vertices_;
  std::vector<uint32_t> indices_;
};

}  // namespace plat::d3d9
