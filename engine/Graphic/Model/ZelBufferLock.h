#pragma once
// Scope guards over a vertex or an index buffer: locked while the guard lives, unlocked when it goes.
#include <memory>

#include "Graphic/ZelVertexBuffer.h"

namespace ZelSDK {

template <class Buffer>
class CBufferLock {
 public:
  // *data is the buffer's bytes, or null when the buffer refused the lock.
  CBufferLock(std::shared_ptr<Buffer> buffer, void** data) : m_buffer(std::move(buffer)) {
    *data = nullptr;
    if (m_buffer && m_buffer->Lock(data) == 0) {
      m_locked = true;
    } else {
      *data = nullptr;
    }
  }
  ~CBufferLock() {
    if (m_locked) m_buffer->Unlock();
  }
  CBufferLock(const CBufferLock&) = delete;
  CBufferLock& operator=(const CBufferLock&) = delete;

 private:
  std::shared_ptr<Buffer> m_buffer;
  bool m_locked = false;
};

using CVertexBufferLock = CBufferLock<IVertexBuffer>;
using CIndexBufferLock = CBufferLock<IIndexBuffer>;

}  // namespace ZelSDK
