/*
 * Renders single characters of a font into textures of their own and caches them by font name,
 * cell size and code. A glyph remembers its font and code, so it can be drawn again after a device
 * reset. The cache keeps two maps in step, one by key and one by last use, and Trim removes from
 * the old end of the second.
 */
#include "Graphic/ZelTextuerFontChar.h"

#include "Auxiliary/ZelEdition.h"
#include "Auxiliary/ZelWarningLog.h"
#include "Graphic/Blit/ZelSurfaceConvertCopy.h"
#include "Graphic/ZelFont.h"
#include "Graphic/ZelSurfaceBuffer.h"
#include "Graphic/ZelTextuerBuffer.h"
#include "Graphic/ZelVideoCardDriver.h"

namespace ZelSDK {

namespace {
const char* const kSource = ".\\Graphic\\ZelTextuerFontChar";

}  // namespace

void CTextuerFontChar::OnDeviceLost() { m_pTextuerBuffer.reset(); }

int CTextuerFontChar::OnDeviceReset() {
  if (!m_pFont) return 0;
  std::shared_ptr<IFont> font = m_pFont;
  return Create(font, m_code);
}

void CTextuerFontChar::Release() {
  OnDeviceLost();
  m_pFont.reset();
}

int CTextuerFontChar::Create(const std::shared_ptr<IFont>& font, int code) {
  m_pTextuerBuffer.reset();
  if (!font) return 1;
  // With a font 8 wide, code 0x41 has lead byte 0 and gets a cell 8 wide; 0x82A0 has lead 0x82 and
  // gets 16.
  const int w = font->GetWidth() * (IsDoubleWidthCode(code) ? 2 : 1);
  const int h = font->GetHeight();
  // The texture creation keeps at least the cell's size, so a glyph never shrinks on screen.
  std::shared_ptr<ITextuerBuffer> texture;
  if (CTextuerBase::CreateBuffer(texture, w, h, A8R8G8B8, false, 1) != 0 || !texture) {
    WarningLog(SourceLocation(kSource, 54), 0, "テクスチャバッファの作成に失敗");
    return 1;
  }
  std::shared_ptr<ISurfaceBuffer> glyph;
  if (font->RasterizeChar(glyph, code) != 0 || !glyph) {
    WarningLog(SourceLocation(kSource, 61), 0, "フォントのラスタライズに失敗");
    return 2;
  }
  std::shared_ptr<ISurfaceBuffer> top;
  if (GetTopSurface(texture, top) == 0 && top) {
    const plat::RECT dst{0, 0, w, h};
    const plat::RECT src{0, 0, glyph->GetWidth(), glyph->GetHeight()};
    SurfaceConvertCopy(top.get(), &dst, glyph.get(), &src);
  }
  // The font and code are stored only on success; a failed remake keeps the earlier ones, so a
  // later reset can try again.
  m_pTextuerBuffer = texture;
  m_pFont = font;
  m_code = uint16_t(code);
  m_width = w;
  m_height = h;
  return 0;
}

CTextuerFontChar CTextuerFontCharCache::Get(const std::shared_ptr<IFont>& font, int code) {
  ++m_useCounter;
  if (!font) return CTextuerFontChar();
  Key key{font->GetName(), font->GetWidth(), font->GetHeight(), code & 0xFFFF};
  auto found = m_entries.find(key);
  if (found != m_entries.end()) {
    // The old stamp goes before the new one is added, so each entry has exactly one place in the
    // use order.
    m_byUse.erase(found->second.stamp);
    found->second.stamp = m_useCounter;
    m_byUse.emplace(m_useCounter, found);
    return found->second.glyph;
  }
  CTextuerFontChar glyph;
  if (glyph.Create(font, code) != 0) return CTextuerFontChar();
  auto inserted = m_entries.emplace(std::move(key), Entry{glyph, m_useCounter}).first;
  m_byUse.emplace(m_useCounter, inserted);
  return glyph;
}

void CTextuerFontCharCache::Trim() {
  const size_t limit = size_t(Edition().glyphCacheSize > 0 ? Edition().glyphCacheSize : 0);
  while (m_entries.size() > limit && !m_byUse.empty()) {
    auto oldest = m_byUse.begin();
    m_entries.erase(oldest->second);
    m_byUse.erase(oldest);
  }
}

void CTextuerFontCharCache::Clear() {
  // The use order holds iterators into the entries, so it goes first.
  m_byUse.clear();
  m_entries.clear();
}

}  // namespace ZelSDK
