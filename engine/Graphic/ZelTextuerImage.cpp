#include "Graphic/ZelTextuerImage.h"

#include <cstring>
#include <map>
#include <vector>

#include "Auxiliary/FileIO/ZelFileRead.h"
#include "Auxiliary/ZelCriticalSection.h"
#include "Auxiliary/ZelStringSJIS.h"
#include "Auxiliary/ZelWarningLog.h"
#include "Graphic/Blit/ZelSurfaceConvertCopy.h"
#include "Graphic/ImageFile/ZelImageFile.h"
#include "Graphic/ImageFile/ZelImageFileFactory.h"

namespace ZelSDK {
namespace {

const char kSource[] = ".\\Graphic\\ZelTextuerImage";

using CacheData = CTextuerImage::TEXTUERCACHEDATA;

// The cache map and its lock. The lock guards the map and the share counts of its entries only; files are
// read, decoded and uploaded outside it.
struct TextuerCache {
  CCriticalSection lock;
  std::map<std::string, std::shared_ptr<CacheData>> entries;  // keys compare byte by byte
};

TextuerCache& Cache() {
  static TextuerCache* cache = new TextuerCache;  // never destroyed: images may outlive static destruction
  return *cache;
}

// Fills the texture's top level with the reader's picture. False when a surface could not be reached.
bool FillTexture(ITextuerBuffer* texture, IImageFile* reader, int width, int height, int format) {
  std::shared_ptr<ISurfaceBuffer> top;
  if (GetTopSurface(texture, top) != 0) return false;
  if (IsBlockCompressedFormat(texture->GetFormat()) && IsBlockCompressedFormat(format)) {
    // The device takes the picture's own block format: copy whole rows of 4x4 blocks as they are.
    std::shared_ptr<ISurfaceBufferInfo> src, dst;
    CScopedImageLock srcLock(reader, src);
    CScopedImageLock dstLock(top.get(), dst);
    if (srcLock.Result() != 0 || dstLock.Result() != 0 || !src || !dst) return false;
    const size_t rowBytes = GetBlockCompressedSize(width, 4, format);  // one row of blocks
    const int rows = height / 4;
    if (texture->GetFormat() != format || dst->GetPitch() < static_cast<ptrdiff_t>(rowBytes)) return false;
    const uint8_t* from = src->GetBits();
    uint8_t* to = dst->GetBits();
    for (int y = 0; y < rows; ++y) {
      std::memcpy(to, from, rowBytes);
      from += rowBytes;
      to += dst->GetPitch();
    }
    return true;
  }
  const plat::RECT rect{0, 0, width, height};
  SurfaceConvertCopy(top.get(), &rect, reader, &rect);
  return true;
}

}  // namespace

CTextuerImage::CTextuerImage(const CTextuerImage& other)
    : CTextuerBase(other), m_strFileName(other.m_strFileName), m_pCacheData(other.m_pCacheData) {}

CTextuerImage& CTextuerImage::operator=(const CTextuerImage& other) {
  if (this == &other) return *this;
  Release();
  CTextuerBase::operator=(other);
  m_strFileName = other.m_strFileName;
  m_pCacheData = other.m_pCacheData;
  return *this;
}

CTextuerImage::~CTextuerImage() {
  // Out of the device-resource set first: the preloader thread destroys images while the main thread may
  // be walking the set.
  LeaveDeviceResourceSet();
  Release();
}

void CTextuerImage::Release() {
  std::shared_ptr<CacheData> erased;
  if (m_pCacheData) {
    TextuerCache& cache = Cache();
    CScopedLock lock(cache.lock);
    auto it = cache.entries.find(ToLowerSJIS(m_strFileName));
    // Forget the name when the cache's entry is this image's and nobody else holds it (the cache's share
    // and this one). The share is dropped under the lock too, so two images of one name released at once
    // on two threads cannot both see the other's share and leave the entry to the cache alone.
    if (it != cache.entries.end() && it->second == m_pCacheData && m_pCacheData.use_count() <= 2) {
      erased = std::move(it->second);
      cache.entries.erase(it);
    }
    m_pCacheData.reset();
  }
  // The texture itself goes outside the lock.
  erased.reset();
  m_pTextuerBuffer.reset();
  m_strFileName.clear();
}

int CTextuerImage::Load(const std::string& fileName) {
  Release();
  const std::string key = ToLowerSJIS(fileName);
  TextuerCache& cache = Cache();
  {
    CScopedLock lock(cache.lock);
    auto it = cache.entries.find(key);
    if (it != cache.entries.end()) {
      m_strFileName = fileName;
      m_pCacheData = it->second;
      m_pTextuerBuffer = it->second->pTextuerBuffer;
      return 0;
    }
  }

  std::vector<unsigned char> bytes;
  if (ReadWholeFile(fileName, bytes) != 0) {
    WarningLog(SourceLocation(kSource, __LINE__), 0, "%s のファイルが見つかりませんでした", fileName.c_str());
    return 1;
  }
  std::shared_ptr<CImageFileFactory> factory = GetImageFileFactory();
  std::shared_ptr<IImageFile> reader;
  if (!factory || factory->CreateImageFile(bytes, reader) != 0 || !reader) {
    WarningLog(SourceLocation(kSource, __LINE__), 0, "%s の読み取りクラスの作成に失敗", fileName.c_str());
    return 2;
  }
  if (int r = reader->Load(bytes); r != 0) {
    WarningLog(SourceLocation(kSource, __LINE__), 0, "%s の読み込みに失敗 %d", fileName.c_str(), r);
    return 3;
  }
  bytes = {};

  const int width = reader->GetWidth(), height = reader->GetHeight(), format = reader->GetFormat();
  std::shared_ptr<ITextuerBuffer> texture;
  if (CreateBuffer(texture, width, height, format, false, 0) != 0 ||
      !FillTexture(texture.get(), reader.get(), width, height, format)) {
    WarningLog(SourceLocation(kSource, __LINE__), 0, "%s のテクスチャバッファの作成に失敗", fileName.c_str());
    return 4;
  }
  reader.reset();

  auto entry = std::make_shared<CacheData>();
  entry->pTextuerBuffer = texture;
  entry->width = width;
  entry->height = height;
  std::shared_ptr<CacheData> replaced;
  {
    CScopedLock lock(cache.lock);
    // Another thread may have stored the same name meanwhile: the later store wins the slot and each
    // image keeps the texture it made.
    std::shared_ptr<CacheData>& slot = cache.entries[key];
    replaced = std::move(slot);
    slot = entry;
  }
  m_strFileName = fileName;
  m_pCacheData = std::move(entry);
  m_pTextuerBuffer = std::move(texture);
  return 0;
}

void CTextuerImage::Unload() { Release(); }

int CTextuerImage::Reload() {
  if (m_strFileName.empty()) return 0;
  const std::string name = m_strFileName;  // Load releases first, which empties the member
  return Load(name);
}

size_t CTextuerImage::GetCacheCount() {
  TextuerCache& cache = Cache();
  CScopedLock lock(cache.lock);
  return cache.entries.size();
}

}  // namespace ZelSDK
