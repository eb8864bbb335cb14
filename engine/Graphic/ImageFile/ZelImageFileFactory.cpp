/*
 * Builds one prototype reader per key in the edition profile and uses their probes to pick a
 * reader for a block of bytes. A shared pointer guarded by a mutex holds the factory that the
 * whole process uses; it is null until SetImageFileFactory is called.
 */
#include "Graphic/ImageFile/ZelImageFileFactory.h"

#include <mutex>

#include "Auxiliary/ZelEdition.h"
#include "Graphic/ImageFile/ZelImageFileBMP.h"
#include "Graphic/ImageFile/ZelImageFileDDS.h"
#include "Graphic/ImageFile/ZelImageFilePNG.h"
#include "Graphic/ImageFile/ZelImageFilePSD.h"
#include "Graphic/ImageFile/ZelImageFileTarga.h"
#include "Graphic/ImageFile/ZelImageFileZGF.h"

namespace ZelSDK {
namespace {

// Guards only the pointer below; calls on the factory itself run outside this lock.
std::mutex g_factoryLock;
std::shared_ptr<CImageFileFactory> g_factory;

}  // namespace

std::shared_ptr<IImageFileFormat> MakeImageFilePrototype(const std::string& key) {
  if (key == "bmp") return std::make_shared<CImageFileBMP>();
  if (key == "tga") return std::make_shared<CImageFileTarga>();
  if (key == "zgf") return std::make_shared<CImageFileZGF>();
  if (key == "png") return std::make_shared<CImageFilePNG>();
  if (key == "dds") return std::make_shared<CImageFileDDS>();
  if (key == "psd") return std::make_shared<CImageFilePSD>();
  return nullptr;
}

CImageFileFactory::CImageFileFactory() {
  const EditionProfile& edition = Edition();
  for (int i = 0; i < edition.imageReaderCount; ++i) {
    // Keys without a reader are skipped silently, and a repeated key replaces the earlier
    // prototype.
    if (auto prototype = MakeImageFilePrototype(edition.imageReaderKeys[i])) {
      prototypes_[edition.imageReaderKeys[i]] = std::move(prototype);
    }
  }
}

int CImageFileFactory::CreateImageFile(const std::vector<unsigned char>& bytes,
                                       std::shared_ptr<IImageFile>& out) const {
  for (const auto& [key, prototype] : prototypes_) {
    if (prototype->Probe(bytes) == 0) {
      // The prototype stays in the map for later calls and the caller gets a separate object,
      // which holds no picture until its Load is called with the bytes.
      out = prototype->New();
      return 0;
    }
  }
  return 1;
}

std::vector<std::string> CImageFileFactory::GetKeys() const {
  std::vector<std::string> keys;
  for (const auto& entry : prototypes_) keys.push_back(entry.first);
  return keys;
}

void SetImageFileFactory(std::shared_ptr<CImageFileFactory> factory) {
  std::lock_guard<std::mutex> lock(g_factoryLock);
  // If this drops the last share of the old factory, that factory is destroyed while the lock is
  // held.
  g_factory = std::move(factory);
}

std::shared_ptr<CImageFileFactory> GetImageFileFactory() {
  std::lock_guard<std::mutex> lock(g_factoryLock);
  // The copy is made before the lock is released, so it cannot race with a replacement.
  return g_factory;
}

}  // namespace ZelSDK
