#pragma once
// Helpers of the picture reader tests: decode a reader's pixels to A8R8G8B8 words through the blitter,
// and load committed fixtures.
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Graphic/Blit/ZelSurfaceConvertCopy.h"
#include "Graphic/ImageFile/ZelImageFile.h"
#include "Graphic/ZelSurfaceBufferMemory.h"

namespace imgtest {

// The surface's pixels converted to A8R8G8B8 words, top row first.
inline std::vector<uint32_t> ToArgb(ZelSDK::ISurfaceBuffer& surface) {
  ZelSDK::CSurfaceBufferMemory target;
  target.Create(surface.GetWidth(), surface.GetHeight(), ZelSDK::A8R8G8B8);
  ZelSDK::SurfaceConvertCopy(&target, nullptr, &surface, nullptr);
  std::vector<uint32_t> words(target.Size() / 4);
  if (!words.empty()) std::memcpy(words.data(), target.Data(), words.size() * 4);
  return words;
}

inline std::vector<unsigned char> ReadFixture(const std::string& name) {
  std::ifstream in(std::string(ZEL_TEST_FIXTURES) + "/images/" + name, std::ios::binary);
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

// Index of the first pixel that differs, or -1.
inline long FirstDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  if (a.size() != b.size()) return -2;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return static_cast<long>(i);
  return -1;
}

}  // namespace imgtest
