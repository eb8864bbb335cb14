/*
 * Maps vertex format codes to vertex sizes in bytes and makes vertex buffers of those sizes
 * through the current driver.
 */
#include "Graphic/ZelVertexBufferHolder.h"

#include "Auxiliary/ZelCurrentVideoCardDriver.h"
#include "Graphic/ZelVideoCardDriver.h"

namespace ZelSDK {

CVertexBufferHolder::~CVertexBufferHolder() {
  // Leaving the set comes first, so that a walk of it cannot reach a half-released holder.
  LeaveDeviceResourceSet();
  Release();
}

int CVertexBufferHolder::VertexSize(int format) {
  switch (format) {
    case 0: return 20;
    case 1:
    case 6: return 28;
    case 2:
    case 7:
    case 10: return 36;
    case 3: return 16;
    case 4: return 24;
    case 8:
    case 12:
    case 14: return 44;
    case 9: return 32;
    case 11:
    case 13: return 40;
    case 15: return 48;
    case 16: return 52;
    default: return 0;
  }
}

std::shared_ptr<IVertexBuffer> CVertexBufferHolder::MakeBuffer(int format, int count) {
  IVideoCardDriver* driver = GetCurrentVideoCardDriver();
  if (!driver) return nullptr;
  std::shared_ptr<IVertexBuffer> buffer = driver->CreateVertexBuffer();
  // Format 3 with a count of 4 asks for 4 vertices of 16 bytes; a refusal gives null.
  if (!buffer || buffer->Create(VertexSize(format), count, format) != 0) return nullptr;
  return buffer;
}

}  // namespace ZelSDK
