#pragma once
// Chooses the picture reader for a file by its bytes, never by its name: one prototype reader per format,
// asked in the order of their keys ("bmp", "dds", "png", "psd", "tga", "zgf"), the first whose probe
// accepts the bytes makes the reader. The edition profile tells which readers exist.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Graphic/ImageFile/ZelImageFile.h"

namespace ZelSDK {

class CImageFileFactory {
 public:
  // One prototype of each reader the edition has (Edition().imageReaderKeys).
  CImageFileFactory();

  // 0 and a new, empty reader of the first format (in key order) whose probe returns 0; 1 when none does,
  // leaving `out` as it was.
  int CreateImageFile(const std::vector<unsigned char>& bytes, std::shared_ptr<IImageFile>& out) const;

  // The registered keys in probing order.
  std::vector<std::string> GetKeys() const;

 private:
  std::map<std::string, std::shared_ptr<IImageFileFormat>> prototypes_;
};

// A prototype reader for one key ("bmp", "dds", "png", "psd", "tga", "zgf"); null for other keys.
std::shared_ptr<IImageFileFormat> MakeImageFilePrototype(const std::string& key);

// The process-wide factory that every picture load asks; the render device sets it when it is created.
// Set it before any thread loads pictures; Get hands out a share, so a replaced factory lives on until the
// last load that took it ends.
void SetImageFileFactory(std::shared_ptr<CImageFileFactory> factory);
std::shared_ptr<CImageFileFactory> GetImageFileFactory();

}  // namespace ZelSDK
