#pragma once
// A vertex buffer of the video card driver that keeps its vertices over a device reset.
#include "Graphic/ZelBufferHolder.h"
#include "Graphic/ZelVertexBuffer.h"

namespace ZelSDK {

class CVertexBufferHolder : public CBufferHolder<IVertexBuffer> {
 public:
  CVertexBufferHolder() = default;
  ~CVertexBufferHolder() override;

  // Bytes of one vertex of the driver's vertex format code; 0 for a code the driver does not know.
  static int VertexSize(int format);
  // The vertex format code, -1 while the holder holds none.
  int GetFormat() const { return HasFormat() ? Format() : -1; }

 protected:
  int EntrySize(int format) const override { return VertexSize(format); }
  std::shared_ptr<IVertexBuffer> MakeBuffer(int format, int count) override;
};

}  // namespace ZelSDK
