#include "Graphic/Windows/ZelFontWindows.h"

#include <algorithm>
#include <vector>

#include "Auxiliary/ZelEdition.h"
#include "Auxiliary/ZelStringSJIS.h"
#include "Auxiliary/ZelWarningLog.h"
#include "Graphic/Blit/ZelSurfaceFillRect.h"
#include "Graphic/ZelSurfaceBufferMemory.h"

namespace ZelSDK {
namespace {

const char kSource[] = ".\\Graphic\\Windows\\ZelFontWindows";

const char* const kFaceTable[] = {"ＭＳ ゴシック", "ＭＳ 明朝"};
constexpr int kFaceCount = 2;

constexpr unsigned kRaisedBar = 0x815C;  // ―: drawn two rows higher than its metrics place it

bool IsDoubleWidth(int code) { return IsLeadByteSJIS(static_cast<unsigned char>((code >> 8) & 0xFF)); }

}  // namespace

CFontWindows::CFontWindows(const std::string& name, int width, int height, uint8_t grey)
    : font_(plat::CreateFontA(height, width, 0, 0, plat::FW_NORMAL, 0, 0, 0, plat::SHIFTJIS_CHARSET,
                              plat::OUT_DEFAULT_PRECIS, plat::CLIP_DEFAULT_PRECIS, plat::PROOF_QUALITY,
                              plat::FF_MODERN | plat::FIXED_PITCH, name.c_str())),
      name_(name),
      width_(width),
      height_(height),
      grey_(grey) {}

CFontWindows::~CFontWindows() {
  if (font_) plat::DeleteObject(font_);
}

uint8_t CFontWindows::GreyLevelToAlpha(int level, int width) {
  level = std::clamp(level, 0, 64);
  if (width >= 9) {
    if (level == 64) return 255;
    if (level == 27) return 124;
    return static_cast<uint8_t>(4 * level);
  }
  if (level == 0) return 0;
  if (level >= 56) return 255;
  if (level == 27) return 156;
  return static_cast<uint8_t>(32 + 4 * level);
}

int CFontWindows::RasterizeChar(std::shared_ptr<ISurfaceBuffer>& out, int code) {
  // 1. A memory DC with the font in it.
  plat::HDC dc = plat::CreateCompatibleDC(nullptr);
  if (!dc) WarningLog(SourceLocation(kSource, 147), 0, "hdc確保に失敗");
  plat::HGDIOBJ previous = dc ? plat::SelectObject(dc, font_) : nullptr;

  // 2. Its text metrics (zero when there is no DC).
  plat::TEXTMETRICA tm{};
  if (dc) plat::GetTextMetricsA(dc, &tm);

  // 3. The character's cell, cleared to transparent black.
  const bool wide = IsDoubleWidth(code);
  const int cellWidth = wide ? width_ * 2 : width_;
  auto surface = std::make_shared<CSurfaceBufferMemory>();
  surface->Create(cellWidth, height_, A8R8G8B8);
  out = surface;
  const uint32_t clear = 0;
  SurfaceFillRect(surface.get(), nullptr, &clear);

  // 4. The glyph: its size first, then its bitmap into a zeroed buffer.
  const plat::MAT2 identity = {{0, 1}, {0, 0}, {0, 0}, {0, 1}};
  const plat::UINT format = grey_ ? plat::GGO_GRAY8_BITMAP : plat::GGO_BITMAP;
  const plat::UINT glyphCode = static_cast<plat::UINT>(code);
  plat::GLYPHMETRICS gm{};
  std::vector<uint8_t> bits;
  plat::DWORD size = plat::GDI_ERROR;
  if (dc) {
    size = plat::GetGlyphOutlineA(dc, glyphCode, format, &gm, 0, nullptr, &identity);
    if (size != 0 && size != plat::GDI_ERROR) {
      bits.assign(size, 0);
      size = plat::GetGlyphOutlineA(dc, glyphCode, format, &gm, size, bits.data(), &identity);
    }
  }

  if (size != 0 && size != plat::GDI_ERROR) {
    // 5. Placement in the cell.
    const int x = gm.gmptGlyphOrigin.x;
    int top = tm.tmAscent - tm.tmInternalLeading - gm.gmptGlyphOrigin.y;
    // A glyph reaching above the cell is moved into it first; the bar is then placed 2 rows higher, so
    // at a top of 1 or less its highest rows fall outside the cell.
    if (top < 0 && Edition().raiseGlyphTopToCell) top = 0;
    if (static_cast<unsigned>(code) == kRaisedBar) top -= 2;
    const size_t boxWidth = gm.gmBlackBoxX;
    const size_t pitch = grey_ ? (boxWidth + 3) / 4 * 4 : (boxWidth + 31) / 32 * 4;
    // Rows of the buffer, never more than it holds, cut to the surface.
    size_t rows = std::min<size_t>(gm.gmBlackBoxY, pitch ? bits.size() / pitch : 0);
    rows = std::min<size_t>(rows, static_cast<size_t>(std::max(0, height_ - top)));

    // 6. Only the alpha bytes are written; pixels outside the surface are skipped.
    std::shared_ptr<ISurfaceBufferInfo> info;
    if (surface->Lock(info) == 0 && info) {
      const int surfaceWidth = info->GetWidth(), surfaceHeight = info->GetHeight();
      for (size_t row = 0; row < rows; ++row) {
        const int y = top + static_cast<int>(row);
        if (y < 0 || y >= surfaceHeight) continue;
        uint8_t* line = info->GetRow(y);
        const uint8_t* src = bits.data() + row * pitch;
        for (size_t column = 0; column < boxWidth; ++column) {
          const int px = x + static_cast<int>(column);
          if (px < 0 || px >= surfaceWidth) continue;
          const uint8_t alpha = grey_ ? GreyLevelToAlpha(src[column], width_)
                                      : ((src[column / 8] >> (7 - column % 8)) & 1 ? 255 : 0);
          line[px * 4 + 3] = alpha;
        }
      }
      surface->Unlock();
    }
  }

  // 7. The DC goes.
  if (dc) {
    if (previous) plat::SelectObject(dc, previous);
    plat::DeleteDC(dc);
  }
  return 0;
}

std::shared_ptr<IFont> CFontSetWindows::CreateFont(const std::string& name, int width, int height) {
  return std::make_shared<CFontWindows>(name, width, height, 1);
}

std::shared_ptr<IFont> CFontSetWindows::CreateFontByIndex(int index, int width, int height) {
  if (index == 9999) return std::make_shared<CFontWindows>("ＭＳ ゴシック", width, height, 0);
  return std::make_shared<CFontWindows>(kFaceTable[0], width, height, index == 1 ? 0 : 1);
}

int CFontSetWindows::GetFontCount() { return kFaceCount; }

std::string CFontSetWindows::GetFontName(int index) {
  if (index < 0 || index >= kFaceCount) return std::string();
  return kFaceTable[index];
}

}  // namespace ZelSDK
