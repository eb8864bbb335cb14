#pragma once
// A video card driver without a device for the texture tests: its texture buffers keep their pixels in
// memory, accept only the formats a test allows and record every creation request.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

#include "Auxiliary/ZelCurrentVideoCardDriver.h"
#include "Graphic/Windows/DirectGraphic9/ZelTextuerBufferD3D9.h"
#include "Graphic/Windows/DirectGraphic9/ZelVideoCardDriverD3D9.h"
#include "Graphic/ZelSurfaceBuffer.h"
#include "Graphic/ZelTextuerBuffer.h"

namespace textest {

using namespace ZelSDK;

// A texture level in memory. Block formats use a pitch of one row of blocks, as a locked Direct3D
// surface of a block format hands out.
class FakeSurface : public ISurfaceBuffer {
 public:
  FakeSurface(int width, int height, int format) : width_(width), height_(height), format_(format) {
    pitch_ = IsBlockCompressedFormat(format) ? GetBlockCompressedSize(width, 4, format)
                                              : size_t(width) * GetFormatBitsPerPixel(format) / 8;
    const int rows = IsBlockCompressedFormat(format) ? (height + 3) / 4 : height;
    bytes_.assign(pitch_ * rows, 0);
  }
  int GetWidth() override { return width_; }
  int GetHeight() override { return height_; }
  int GetFormat() override { return format_; }
  int Create(int, int, int) override { return 1; }
  void Release() override {}
  int Lock(std::shared_ptr<ISurfaceBufferInfo>& info) override {
    info = std::make_shared<ISurfaceBufferInfoNormal>(bytes_.data(), nullptr, width_, height_, format_,
                                                      ptrdiff_t(pitch_));
    return 0;
  }
  int Unlock() override { return 0; }
  std::vector<uint8_t> bytes_;
  size_t pitch_;

 private:
  int width_, height_, format_;
};

struct CreateRequest {
  int width, height, format;
  bool renderTarget;
  int mipLevels;
  bool operator==(const CreateRequest&) const = default;
};

class FakeDriver;

class FakeTextuerBuffer : public ITextuerBuffer {
 public:
  explicit FakeTextuerBuffer(FakeDriver* driver) : driver_(driver) {}
  int GetWidth() override { return surface_ ? surface_->GetWidth() : 0; }
  int GetHeight() override { return surface_ ? surface_->GetHeight() : 0; }
  int GetFormat() override { return surface_ ? surface_->GetFormat() : UNKNOWN; }
  int GetSurface(std::shared_ptr<ISurfaceBuffer>& out, int level) override {
    if (!surface_ || level != 0) return 1;
    out = surface_;
    return 0;
  }
  int Create(int width, int height, int format, bool renderTarget, int mipLevels) override;
  std::shared_ptr<FakeSurface> surface_;

 private:
  FakeDriver* driver_;
};

class FakeDriver : public CVideoCardDriverD3D9 {
 public:
  FakeDriver() : CVideoCardDriverD3D9(nullptr) { SetCurrentVideoCardDriver(this); }
  ~FakeDriver() override { SetCurrentVideoCardDriver(nullptr); }

  std::shared_ptr<ITextuerBuffer> CreateTextuerBuffer() override {
    std::lock_guard<std::mutex> lock(mutex);
    ++buffersMade;
    return std::make_shared<FakeTextuerBuffer>(this);
  }
  int CopySurface(ISurfaceBuffer*, ISurfaceBuffer*, const Point*, const Rect*, int) override { return copyResult; }

  std::mutex mutex;
  std::set<int> accepted;                 // formats that may be created
  std::vector<CreateRequest> requests;    // every Create, in order
  int buffersMade = 0;
  int copyResult = 0;
  std::function<void()> onCreate;         // runs inside every Create, outside the mutex
};

inline int FakeTextuerBuffer::Create(int width, int height, int format, bool renderTarget, int mipLevels) {
  if (driver_->onCreate) driver_->onCreate();
  std::lock_guard<std::mutex> lock(driver_->mutex);
  driver_->requests.push_back({width, height, format, renderTarget, mipLevels});
  surface_.reset();
  if (!driver_->accepted.count(format)) return 1;
  surface_ = std::make_shared<FakeSurface>(CTextuerBufferD3D9::RoundSize(width), CTextuerBufferD3D9::RoundSize(height),
                                           format);
  return 0;
}

}  // namespace textest
