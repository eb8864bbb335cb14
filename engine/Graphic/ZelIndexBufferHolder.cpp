/*
 * Creates index buffers through the current video card driver; a missing driver, a missing buffer
 * and a nonzero Create result all come back as null, so one check suffices.
 */
#include "Graphic/ZelIndexBufferHolder.h"

#include "Auxiliary/ZelCurrentVideoCardDriver.h"
#include "Graphic/ZelVideoCardDriver.h"

namespace ZelSDK {

CIndexBufferHolder::~CIndexBufferHolder() {
  LeaveDeviceResourceSet();
  Release();
}

std::shared_ptr<IIndexBuffer> CIndexBufferHolder::MakeBuffer(int format, int count) {
  IVideoCardDriver* driver = GetCurrentVideoCardDriver();
  if (!driver) return nullptr;
  std::shared_ptr<IIndexBuffer> buffer = driver->CreateIndexBuffer();
  if (!buffer || buffer->Create(format, count) != 0) return nullptr;
  return buffer;
}

}  // namespace ZelSDK
