#pragma once
// The texture tests' driver without a device, with vertex and index buffers in memory that keep their
// bytes and can be told to refuse creation.
#include <memory>
#include <vector>

#include "../TextuerFakeDriver.h"
#include "Graphic/ZelVertexBuffer.h"

namespace modeltest {

// The bytes of a buffer in memory; creation fails when the driver was told to refuse it.
template <class Interface>
class FakeBuffer : public Interface {
 public:
  explicit FakeBuffer(bool refuse) : refuse_(refuse) {}
  void Release() override { bytes.clear(); }
  int Lock(void** data) override {
    *data = bytes.data();
    return 0;
  }
  int Unlock() override { return 0; }
  std::vector<uint8_t> bytes;

 protected:
  int Make(int size, int count) {
    if (refuse_) return 1;
    bytes.assign(size_t(size) * size_t(count), 0xCD);
    return 0;
  }

 private:
  bool refuse_;
};

class FakeVertexBuffer : public FakeBuffer<ZelSDK::IVertexBuffer> {
 public:
  using FakeBuffer::FakeBuffer;
  int GetVertexSize() override { return size_; }
  int GetVertexCount() override { return count_; }
  int GetVertexFormat() override { return format_; }
  int Create(int size, int count, int format) override {
    if (Make(size, count) != 0) return 1;
    size_ = size, count_ = count, format_ = format;
    return 0;
  }

 private:
  int size_ = 0, count_ = 0, format_ = 0;
};

class FakeIndexBuffer : public FakeBuffer<ZelSDK::IIndexBuffer> {
 public:
  using FakeBuffer::FakeBuffer;
  int GetIndexSize() override { return size_; }
  int GetIndexCount() override { return count_; }
  int Create(int size, int count) override {
    if (Make(size, count) != 0) return 1;
    size_ = size, count_ = count;
    return 0;
  }

 private:
  int size_ = 0, count_ = 0;
};

class ModelFakeDriver : public textest::FakeDriver {
 public:
  std::shared_ptr<ZelSDK::IVertexBuffer> CreateVertexBuffer() override {
    ++vertexBuffersMade;
    return std::make_shared<FakeVertexBuffer>(refuseVertexBuffers);
  }
  std::shared_ptr<ZelSDK::IIndexBuffer> CreateIndexBuffer() override {
    ++indexBuffersMade;
    return std::make_shared<FakeIndexBuffer>(refuseIndexBuffers);
  }
  bool refuseVertexBuffers = false, refuseIndexBuffers = false;
  int vertexBuffersMade = 0, indexBuffersMade = 0;
};

// The bytes of a model's buffers.
inline const std::vector<uint8_t>& BytesOf(const std::shared_ptr<ZelSDK::IVertexBuffer>& b) {
  return static_cast<FakeVertexBuffer&>(*b).bytes;
}
inline const std::vector<uint8_t>& BytesOf(const std::shared_ptr<ZelSDK::IIndexBuffer>& b) {
  return static_cast<FakeIndexBuffer&>(*b).bytes;
}

}  // namespace modeltest
