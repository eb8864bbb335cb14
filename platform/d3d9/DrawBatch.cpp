// Gathering draws into one indexed list.
#include "platform/d3d9/DrawBatch.h"

#include <cstring>

namespace plat::d3d9 {
namespace {
// A batch is drawn once it holds this many vertex bytes (a draw larger than that goes alone).
constexpr size_t kMaxBatchBytes = size_t(1) << 20;
}  // namespace

// Strips and fans map to the list primitive because Add unrolls them into lists, so a strip and a
// list can share one batch.
GLenum DrawBatch::ModeOf(D3DPRIMITIVETYPE type) {
  switch (type) {
    case D3DPT_POINTLIST: return GL_POINTS;
    case D3DPT_LINELIST:
    case D3DPT_LINESTRIP: return GL_LINES;
    default: return GL_TRIANGLES;
  }
}

// An empty batch refuses every draw, so the first one has to go through Begin. A draw that fills
// the batch to exactly 1048576 bytes still joins.
bool DrawBatch::Joins(GLenum mode, DWORD fvf, UINT stride, size_t vertexBytes) const {
  return !Empty() && mode == mode_ && fvf == fvf_ && stride == stride_ &&
         vertices_.size() + vertexBytes <= kMaxBatchBytes;
}

void DrawBatch::Begin(GLenum mode, DWORD fvf, UINT stride) {
  Clear();
  mode_ = mode;
  fvf_ = fvf;
  stride_ = stride;
}

// Begin must have set a nonzero stride, and vertexBytes should be a whole number of vertices,
// since the next draw's first index comes from dividing the stored bytes by the stride.
void DrawBatch::Add(D3DPRIMITIVETYPE type, UINT n, const void* vertices, size_t vertexBytes, const void* indices,
                    UINT isize, INT base) {
  const uint32_t first = uint32_t(vertices_.size() / stride_);
  const size_t at = vertices_.size();
  vertices_.resize(at + vertexBytes);
  std::memcpy(vertices_.data() + at, vertices, vertexBytes);
  // The i-th vertex of the draw as an index of the batch.
  auto e = [&](UINT i) -> uint32_t {
    if (!indices) return first + i;
    const int64_t index = isize == 4 ? int64_t(static_cast<const uint32_t*>(indices)[i])
                                     : int64_t(static_cast<const uint16_t*>(indices)[i]);
    // Signed 64-bit arithmetic lets a negative base work. With 96 bytes stored at stride 24, first
    // is 4, so index 2 with base 1 becomes 7.
    return uint32_t(int64_t(first) + index + base);
  };
  switch (type) {
    case D3DPT_TRIANGLESTRIP:
      // Odd triangles swap their first two vertices to keep the winding, and the newest vertex
      // stays last. Five vertices give (0,1,2), (2,1,3), (2,3,4). Writing i + 2 < n instead of
      // subtracting from the unsigned n keeps counts below 3 from wrapping.
      for (UINT i = 0; i + 2 < n; ++i) {
        if (i % 2 == 0)
          indices_.insert(indices_.end(), {e(i), e(i + 1), e(i + 2)});
        else
          indices_.insert(indices_.end(), {e(i + 1), e(i), e(i + 2)});
      }
      break;
    case D3DPT_TRIANGLEFAN:
      for (UINT i = 1; i + 1 < n; ++i) indices_.insert(indices_.end(), {e(0), e(i), e(i + 1)});
      break;
    case D3DPT_LINESTRIP:
      for (UINT i = 0; i + 1 < n; ++i) indices_.insert(indices_.end(), {e(i), e(i + 1)});
      break;
    default:
      for (UINT i = 0; i < n; ++i) indices_.push_back(e(i));
      break;
  }
}

void DrawBatch::Clear() {
  vertices_.clear();
  indices_.clear();
}

}  // namespace plat::d3d9
