#pragma once
// Glyph textures: one texture per character of a font, the glyph's coverage in alpha over black, and the
// cache of them that the render device keeps across frames (trimmed to the most recently used characters
// after each presented frame).
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "Graphic/ZelTextuerBase.h"

namespace ZelSDK {

class IFont;
class ITextuerBuffer;

// True for a Shift-JIS lead byte (0x81..0x9F, 0xE0..0xFC): a code with such a high byte is double width.
inline bool IsDoubleWidthCode(int code) {
  const int lead = (code >> 8) & 0xFF;
  return (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC);
}

class CTextuerFontChar : public CTextuerBase {
 public:
  CTextuerFontChar() = default;
  CTextuerFontChar(const CTextuerFontChar& other) = default;
  CTextuerFontChar& operator=(const CTextuerFontChar& other) = default;
  // Leaves the device-resource set before its members go, so that a walk never sees it half destroyed.
  ~CTextuerFontChar() override { LeaveDeviceResourceSet(); }

  // Drops the texture; the font and the code stay so that a device reset can make it again.
  void OnDeviceLost() override;
  int OnDeviceReset() override;
  void Release() override;

  // Makes the texture of the character: 0; 1 the texture could not be created; 2 the font could not
  // rasterise the character (both logged).
  int Create(const std::shared_ptr<IFont>& font, int code);

  int GetCode() const { return m_code; }
  // The cell: the font's width (doubled for a double-byte code) by its height.
  int GetWidth() const { return m_width; }
  int GetHeight() const { return m_height; }

 private:
  uint16_t m_code = 0;
  std::shared_ptr<IFont> m_pFont;
  int m_width = 0;
  int m_height = 0;
};

class CTextuerFontCharCache {
 public:
  // The glyph texture of the character (a copy sharing the texture), made on first use; an empty one
  // (no texture) when it could not be made, and then nothing is kept, so the next call tries again.
  CTextuerFontChar Get(const std::shared_ptr<IFont>& font, int code);
  // Keeps the edition's number of most recently used characters and drops the others.
  void Trim();
  void Clear();
  size_t Size() const { return m_entries.size(); }

 private:
  struct Key {
    std::string name;
    int width, height, code;
    bool operator<(const Key& o) const {
      if (name != o.name) return name < o.name;
      if (width != o.width) return width < o.width;
      if (height != o.height) return height < o.height;
      return code < o.code;
    }
  };
  struct Entry {
    CTextuerFontChar glyph;
    uint64_t stamp;
  };
  std::map<Key, Entry> m_entries;
  // Use stamp -> entry; the smallest stamp is the least recently used.
  std::map<uint64_t, std::map<Key, Entry>::iterator> m_byUse;
  uint64_t m_useCounter = 0;
};

}  // namespace ZelSDK
