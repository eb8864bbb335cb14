#pragma once
// Picture readers: each turns a whole picture file held in memory into a block of pixels in one of the
// engine's pixel formats and offers it as a surface, so the blitter can copy it into a texture. Each reader
// object also carries its format part: a probe that tells whether some bytes are its kind of file, and a
// maker of new, empty readers of its class (the factory keeps one prototype per format).
#include <memory>
#include <string>
#include <vector>

#include "Graphic/ZelSurfaceBuffer.h"

namespace ZelSDK {

class IImageFile : public ISurfaceBuffer {
 public:
  // Decodes the file's bytes, first emptying the reader. 0 on success, a small positive code on failure
  // (each reader lists its codes). After a failure the reader holds no picture worth using.
  virtual int Load(const std::vector<unsigned char>& bytes) = 0;
  // Writes the picture to a file (BMP and PNG readers; the others do nothing). Returns 0.
  virtual int Save(const std::string& fileName) = 0;
};

class IImageFileFormat {
 public:
  virtual ~IImageFileFormat() = default;
  // 0 when the bytes are this reader's kind of file; 1 when there are too few bytes to tell; other values
  // for foreign bytes.
  virtual int Probe(const std::vector<unsigned char>& bytes) = 0;
  // A new, empty reader of the same class, owned by the caller.
  virtual std::unique_ptr<IImageFile> New() = 0;
};

// Holds a surface locked for the length of a scope: locks on construction, unlocks on destruction.
class CScopedImageLock {
 public:
  CScopedImageLock(ISurfaceBuffer* surface, std::shared_ptr<ISurfaceBufferInfo>& info) : surface_(surface) {
    result_ = surface_ ? surface_->Lock(info) : 1;
  }
  ~CScopedImageLock() {
    if (surface_) surface_->Unlock();
  }
  CScopedImageLock(const CScopedImageLock&) = delete;
  CScopedImageLock& operator=(const CScopedImageLock&) = delete;
  // The result of the surface's Lock (1 without a surface).
  int Result() const { return result_; }

 private:
  ISurfaceBuffer* surface_;
  int result_;
};

}  // namespace ZelSDK
