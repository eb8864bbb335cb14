#pragma once
// The texture of a picture file. Pictures load by name through one process-wide cache: an image of a name
// already loaded by another image shares its texture, and the texture lives while some image holds it.
// The cache is safe for the main thread and the texture preloader's thread at once; one image object is
// used by one thread at a time.
#include <cstddef>
#include <memory>
#include <string>

#include "Graphic/ZelTextuerBase.h"

namespace ZelSDK {

class CTextuerImage : public CTextuerBase {
 public:
  // What the cache keeps per name: the texture and the picture's own size (the texture may be larger).
  struct TEXTUERCACHEDATA {
    std::shared_ptr<ITextuerBuffer> pTextuerBuffer;
    int width = 0;
    int height = 0;
  };

  CTextuerImage() = default;
  // Copies are loaded images of their own that share the picture.
  CTextuerImage(const CTextuerImage& other);
  CTextuerImage& operator=(const CTextuerImage& other);
  ~CTextuerImage() override;

  // Picture textures keep their pixels over a device reset.
  void OnDeviceLost() override {}
  int OnDeviceReset() override { return 0; }
  // Lets go of the picture; the cache forgets the name when no other image holds it.
  void Release() override;

  // Loads the picture file (loose file, then the packs) or shares the cached texture of the same name
  // (ASCII letters compared without case). 0 loaded; 1 the file could not be read; 2 no picture reader
  // accepts it; 3 the reader failed to decode it; 4 no texture could be made or filled. Every failure is
  // logged with the name and leaves the image empty.
  int Load(const std::string& fileName);
  // Lets go of the texture and the name, as Release does.
  void Unload();
  // Loads the picture of the name held again (from the file when no other image shares it); Load's
  // result, or 0 when no name is held.
  int Reload();

  bool IsLoaded() const { return m_pCacheData != nullptr; }
  // The picture's size; 0 while not loaded.
  int GetWidth() const { return m_pCacheData ? m_pCacheData->width : 0; }
  int GetHeight() const { return m_pCacheData ? m_pCacheData->height : 0; }
  // The name as the caller gave it while loaded, else "".
  std::string GetName() const { return m_pCacheData ? m_strFileName : std::string(); }

  // Names the cache holds now (for tests and diagnostics).
  static size_t GetCacheCount();

 private:
  std::string m_strFileName;
  std::shared_ptr<TEXTUERCACHEDATA> m_pCacheData;
};

}  // namespace ZelSDK
