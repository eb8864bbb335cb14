#pragma once
// The texture tests' driver without a device, with vertex and index buffers in memory that keep their
// bytes and can be told to refuse creation.
#include <memory>
#include <vector>

#include "../TextuerFakeDriver.h"
#include "Graphic/ZelVertexBuffer.h"

namespace modeltest {

class FakeVertexBuffer : public ZelSDK::IVertexBuffer {
 public:
  explicit FakeVertexBuffer(bool refuse) : refuse_(refuse) {}
  int GetVertexSize() override { return size_; }
  int GetVertexCount() override { return count_; }
  int GetVertexFormat() override { return format_; }
  int Create(int size, int count, int format) override {
    if (refuse_) return 1;
    size_ = size, count_ = count, format_ = format;
    bytes.assign(size_t(size) * size_t(count), 0xCD);
    return 0;
  }
  void Release() override { bytes.clear(); }
  int Lock(void** data) override {
    *data = bytes.data();
    return 0;
  }
  int Unlock() override { return 0; }
  std::vector<uint8_t> bytes;

 private:
  bool refuse_;
  int size_ = 0, count_ = 0, format_ = 0;
};

class FakeIndexBuffer : public ZelSDK::IIndexBuffer {
 public:
  explicit FakeIndexBuffer(bool refuse) : refuse_(refuse) {}
  int GetIndexSize() override { return size_; }
  int GetIndexCount() override { return count_; }
  int Create(int size, int count) override {
    if (refuse_) return 1;
    size_ = size, count_ = count;
    bytes.assign(size_t(size) * size_t(count), 0xCD);
    return 0;
  }
  void Release() override { bytes.clear(); }
  int Lock(void** data) override {
    *data = bytes.data();
    return 0;
  }
  int Unlock() override { return 0; }
  std::vector<uint8_t> bytes;

 private:
  bool refuse_;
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
