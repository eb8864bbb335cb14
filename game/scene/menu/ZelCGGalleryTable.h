#pragma once
// The CG mode's gallery table ("system\CGMode\thumb.txt"): for each picture key (tab * 160 + picture) its
// variations, each a list of layers in file order. A `thumb` record (key, variation) selects the entry the
// following `image` records (x, y, w, h, file) fill. The file is game data and is checked as it is read: a
// variation outside 0 to 15 (the only ones the unlock bits name) and an `image` record with no entry
// selected are skipped and logged.
//
// A composed picture is one entry loaded for viewing: its layers' pictures, the size they cover, and its
// drawing at an offset. Sizes are 64-bit, so no value of the file overflows them.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Graphic/ZelTextuerImage.h"

namespace ZelSDK {
class CRenderDevice;
}

namespace ZelGame {

struct CGLayer {
  int32_t x = 0, y = 0, w = 0, h = 0;
  std::string file;
};

class CCGGalleryTable {
 public:
  static constexpr int kVariations = 16;
  using Variation = std::vector<CGLayer>;

  // 0 read; 1 the file could not be read (logged; the table is then empty).
  int Load(const std::string& path);
  // The layers of the entry, null when the table has none.
  const Variation* Find(int key, int variation) const;
  size_t GetKeyCount() const { return m_entries.size(); }

 private:
  std::map<int, std::vector<Variation>> m_entries;
};

class CCGComposedPicture {
 public:
  struct Layer {
    CGLayer place;
    ZelSDK::CTextuerImage picture;
  };

  // Loads the layers' pictures (a w or h of 0 becomes the picture's own); no entry leaves it empty.
  void Load(const CCGGalleryTable::Variation* layers);
  void Release();
  // The size the layers cover: the largest x + w and y + h, at least 0.
  int64_t GetWidth() const { return m_width; }
  int64_t GetHeight() const { return m_height; }
  const std::vector<Layer>& GetLayers() const { return m_layers; }
  // Each layer whose picture loaded, whole, at (ox + x, oy + y), scaled to its w x h.
  void Draw(ZelSDK::CRenderDevice* device, int64_t ox, int64_t oy) const;

 private:
  std::vector<Layer> m_layers;
  int64_t m_width = 0;
  int64_t m_height = 0;
};

}  // namespace ZelGame
