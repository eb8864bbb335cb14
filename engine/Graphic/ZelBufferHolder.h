#pragma once
// What the vertex and the index buffer holders share: a driver buffer of entries of one size, its format,
// and a kept copy of its bytes across a device loss (the buffer lives in the device's own memory, which a
// reset destroys). The holders say how big an entry of a format is and how the driver makes the buffer.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "Graphic/ZelDeviceResource.h"

namespace ZelSDK {

template <class Buffer>
class CBufferHolder : public CDeviceResource {
 public:
  CBufferHolder() = default;
  CBufferHolder(const CBufferHolder&) = delete;
  CBufferHolder& operator=(const CBufferHolder&) = delete;

  // A new buffer of `count` entries of the format; 1 when the driver cannot make it, else 0.
  int Create(int format, int count) {
    Release();
    return Make(format, count);
  }
  // A new buffer holding the bytes: length / entry size entries. An unknown format (an entry of no size)
  // makes no buffer and returns 1.
  int Create(const void* bytes, int length, int format) {
    Release();
    const int size = EntrySize(format);
    if (size <= 0 || length < 0 || (length > 0 && !bytes)) return 1;
    const int count = length / size;
    if (Make(format, count) != 0) return 1;
    return CopyIn(bytes, size_t(count) * size_t(size));
  }

  void OnDeviceLost() override {
    if (!m_hasFormat || !m_buffer) return;
    void* data = nullptr;
    if (m_buffer->Lock(&data) == 0 && data) {
      const auto* p = static_cast<const uint8_t*>(data);
      m_kept.assign(p, p + ByteCount());
      m_buffer->Unlock();
    }
    m_buffer->Release();
    m_buffer.reset();
  }
  int OnDeviceReset() override {
    if (!m_hasFormat || m_buffer) return 0;  // nothing was lost
    std::vector<uint8_t> kept;
    kept.swap(m_kept);
    m_buffer = MakeBuffer(m_format, m_count);
    if (!m_buffer) return 1;
    return kept.empty() ? 0 : CopyIn(kept.data(), std::min(kept.size(), ByteCount()));
  }
  void Release() override {
    if (m_buffer) m_buffer->Release();
    m_buffer.reset();
    m_kept.clear();
    m_hasFormat = false;
    m_count = 0;
  }

  const std::shared_ptr<Buffer>& GetBuffer() const { return m_buffer; }
  int GetCount() const { return m_count; }
  // The bytes kept while the device is lost (empty otherwise).
  const std::vector<uint8_t>& GetKeptBytes() const { return m_kept; }

 protected:
  // Bytes of one entry of the format; 0 for a format without entries.
  virtual int EntrySize(int format) const = 0;
  // A driver buffer of `count` entries; null when it cannot be made.
  virtual std::shared_ptr<Buffer> MakeBuffer(int format, int count) = 0;

  bool HasFormat() const { return m_hasFormat; }
  int Format() const { return m_format; }

 private:
  size_t ByteCount() const { return size_t(m_count) * size_t(EntrySize(m_format)); }
  int Make(int format, int count) {
    if (count < 0) return 1;
    m_buffer = MakeBuffer(format, count);
    if (!m_buffer) return 1;
    m_format = format;
    m_count = count;
    m_hasFormat = true;
    return 0;
  }
  int CopyIn(const void* bytes, size_t length) {
    if (length == 0) return 0;
    void* data = nullptr;
    if (m_buffer->Lock(&data) != 0 || !data) return 1;
    std::memcpy(data, bytes, length);
    m_buffer->Unlock();
    return 0;
  }

  std::shared_ptr<Buffer> m_buffer;
  std::vector<uint8_t> m_kept;
  int m_format = 0;
  int m_count = 0;
  bool m_hasFormat = false;
};

}  // namespace ZelSDK
