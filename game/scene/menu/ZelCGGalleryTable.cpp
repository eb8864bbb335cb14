/*
 * Reads the gallery table into a map from key to variations, and turns one variation into loaded,
 * measured and drawable layers. Load walks the tags in file order, the latest accepted `thumb`
 * deciding where each `image` goes. Find hands out a pointer into the map, valid until the next
 * Load clears it; CCGComposedPicture::Load copies the layers, so a composed picture no longer
 * needs the table.
 */
#include "scene/menu/ZelCGGalleryTable.h"

#include <algorithm>

#include "Auxiliary/ZelDataFileParser.h"
#include "Auxiliary/ZelWarningLog.h"
#include "Graphic/ZelRenderDevice.h"

namespace ZelGame {
namespace {

constexpr const char* kSource = ".\\scene\\menu\\ZelCGGalleryTable";

}  // namespace

int CCGGalleryTable::Load(const std::string& path) {
  m_entries.clear();
  ZelSDK::CDataFileParser parser;
  if (parser.Load(path) != 0) return 1;
  std::vector<Variation>* entry = nullptr;
  int variation = -1;
  while (auto tag = parser.GetNextTag()) {
    if (tag->GetName() == "thumb") {
      const int key = tag->GetNumber(0, 0);
      variation = tag->GetNumber(1, 0);
      if (variation < 0 || variation >= kVariations) {
        ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, __LINE__), 0, "%s: thumb %d の差分番号 %d は範囲外です",
                           path.c_str(), key, variation);
        // Dropping the selection makes the images after a bad `thumb` be skipped too, instead of
        // landing in the previous entry.
        entry = nullptr;
        continue;
      }
      entry = &m_entries[key];
      // Only ever grows: variation 3 first gives four lists, with 0 to 2 empty, and a later
      // variation 1 keeps all four. Find therefore returns an empty list, not null, for such a
      // gap.
      if (entry->size() < static_cast<size_t>(variation) + 1) entry->resize(static_cast<size_t>(variation) + 1);
    } else if (tag->GetName() == "image") {
      if (!entry) {
        ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, __LINE__), 0, "%s: thumb のない image を読み飛ばします",
                           path.c_str());
        continue;
      }
      CGLayer layer;
      layer.x = tag->GetNumber(0, 0);
      layer.y = tag->GetNumber(1, 0);
      layer.w = tag->GetNumber(2, 0);
      layer.h = tag->GetNumber(3, 0);
      tag->GetString(layer.file, 4, "");
      (*entry)[static_cast<size_t>(variation)].push_back(std::move(layer));
    }
  }
  return 0;
}

const CCGGalleryTable::Variation* CCGGalleryTable::Find(int key, int variation) const {
  const auto it = m_entries.find(key);
  if (it == m_entries.end() || variation < 0 || static_cast<size_t>(variation) >= it->second.size()) return nullptr;
  return &it->second[static_cast<size_t>(variation)];
}

void CCGComposedPicture::Release() {
  m_layers.clear();
  m_width = m_height = 0;
}

void CCGComposedPicture::Load(const CCGGalleryTable::Variation* layers) {
  Release();
  if (!layers) return;
  m_layers.resize(layers->size());
  for (size_t i = 0; i < layers->size(); ++i) {
    Layer& layer = m_layers[i];
    layer.place = (*layers)[i];
    // A layer without a file name stays in the list, and its w and h still count towards the
    // covered size.
    if (!layer.place.file.empty()) layer.picture.Load(layer.place.file);
    if (layer.place.w == 0) layer.place.w = layer.picture.GetWidth();
    if (layer.place.h == 0) layer.place.h = layer.picture.GetHeight();
    // Needs the w and h filled in just above. Widening x first keeps the sum exact: 2147483647 +
    // 10 gives 2147483657.
    m_width = std::max(m_width, int64_t{layer.place.x} + layer.place.w);
    m_height = std::max(m_height, int64_t{layer.place.y} + layer.place.h);
  }
}

void CCGComposedPicture::Draw(ZelSDK::CRenderDevice* device, int64_t ox, int64_t oy) const {
  if (!device) return;
  for (const Layer& layer : m_layers) {
    const int pw = layer.picture.GetWidth(), ph = layer.picture.GetHeight();
    // A layer whose picture did not load has nothing to draw, and no size to scale by.
    if (pw <= 0 || ph <= 0) continue;
    // A 640 pixel wide picture placed with w 320 gets 0.5.
    const ZelSDK::Vector2 scale{layer.place.w != pw ? static_cast<float>(layer.place.w) / static_cast<float>(pw) : 1.0f,
                                layer.place.h != ph ? static_cast<float>(layer.place.h) / static_cast<float>(ph) : 1.0f};
    const ZelSDK::Vector2 at{static_cast<float>(ox + layer.place.x), static_cast<float>(oy + layer.place.y)};
    device->DrawTextureScale(at, layer.picture, {0, 0, pw, ph}, scale, {0.0f, 0.0f}, 255);
  }
}

}  // namespace ZelGame
