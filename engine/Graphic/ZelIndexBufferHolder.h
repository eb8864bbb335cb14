#pragma once
// An index buffer of the video card driver that keeps its indices over a device reset. Its format is the
// size of one index in bytes (0 while the holder holds none).
#include "Graphic/ZelBufferHolder.h"
#include "Graphic/ZelVertexBuffer.h"

namespace ZelSDK {

class CIndexBufferHolder : public CBufferHolder<IIndexBuffer> {
 public:
  CIndexBufferHolder() = default;
  ~CIndexBufferHolder() override;

  int GetIndexSize() const { return HasFormat() ? Format() : 0; }

 protected:
  int EntrySize(int format) const override { return format > 0 ? format : 0; }
  std::shared_ptr<IIndexBuffer> MakeBuffer(int format, int count) override;
};

}  // namespace ZelSDK
