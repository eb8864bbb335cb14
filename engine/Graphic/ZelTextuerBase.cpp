/*
 * Makes device textures by turning a wanted format into an ordered list of format codes and asking
 * the current driver for each until one fits. CreateBuffer takes its list from the tables, with
 * the column chosen by the driver's 16-bit flag, while CreateBufferExact passes a list of one;
 * both end in TryCandidates. Nothing is kept between calls, and the result goes back through the
 * caller's pointer.
 */
#include "Graphic/ZelTextuerBase.h"

#include "Auxiliary/ZelCurrentVideoCardDriver.h"
#include "Graphic/Windows/DirectGraphic9/ZelVideoCardDriverD3D9.h"
#include "Graphic/ZelSurfaceBuffer.h"
#include "Graphic/ZelVideoCardDriver.h"

namespace ZelSDK {
namespace {

// Candidate lists: [0] keeps the wanted depth first, [1] prefers 16-bit formats.
constexpr int kA8R8G8B8[2][2] = {{0, 3}, {3, 0}};
constexpr int kX8R8G8B8[2][7] = {{1, 2, 0, 5, 4, 6, 3}, {5, 4, 6, 3, 1, 2, 0}};
constexpr int kR8G8B8[2][7] = {{2, 1, 0, 4, 5, 6, 3}, {4, 5, 6, 3, 2, 1, 0}};
constexpr int kA4R4G4B4[1] = {3};
constexpr int kR5G6B5[4] = {4, 5, 6, 3};
constexpr int kX1R5G5B5[4] = {5, 4, 6, 3};
constexpr int kA1R5G5B5[2] = {6, 3};
constexpr int kPaletted[2] = {0, 3};
constexpr int kDXT1[2][4] = {{50, 0, 6, 3}, {50, 6, 3, 0}};
// DXT2 to DXT5: the same code, then the two formats with full alpha.
constexpr int kDXTn[4][2][3] = {{{51, 0, 3}, {51, 3, 0}},
                                {{52, 0, 3}, {52, 3, 0}},
                                {{53, 0, 3}, {53, 3, 0}},
                                {{54, 0, 3}, {54, 3, 0}}};

// Tries each candidate on one new buffer until the device creates one at least as large as asked.
int TryCandidates(std::shared_ptr<ITextuerBuffer>& out, int width, int height, std::span<const int> candidates,
                  bool renderTarget, int mipLevels) {
  out.reset();
  if (width <= 0 || height <= 0) return 1;
  IVideoCardDriver* driver = GetCurrentVideoCardDriver();
  if (!driver || candidates.empty()) return 2;
  std::shared_ptr<ITextuerBuffer> buffer = driver->CreateTextuerBuffer();
  if (!buffer) return 2;
  for (int format : candidates) {
    // The same buffer object is used for every attempt, so Create must accept another call after a
    // refusal or after a texture that came out too small. Asked for 300x200, a 256x256 result
    // fails on the width and the next code is tried.
    if (buffer->Create(width, height, format, renderTarget, mipLevels) != 0) continue;
    // A texture smaller than asked would cut the picture: count it as refused.
    if (buffer->GetWidth() < width || buffer->GetHeight() < height) continue;
    out = std::move(buffer);
    return 0;
  }
  return 2;
}

}  // namespace

std::span<const int> CTextuerBase::GetFormatCandidates(int format, bool prefer16Bit) {
  const int column = prefer16Bit ? 1 : 0;
  switch (format) {
    case A8R8G8B8: return kA8R8G8B8[column];
    case X8R8G8B8: return kX8R8G8B8[column];
    case R8G8B8: return kR8G8B8[column];
    case A4R4G4B4: return kA4R4G4B4;
    case R5G6B5: return kR5G6B5;
    case X1R5G5B5: return kX1R5G5B5;
    case A1R5G5B5: return kA1R5G5B5;
    case P8_X8R8G8B8:
    case P8_A8R8G8B8: return kPaletted;
    case DXT1: return kDXT1[column];
    case DXT2:
    case DXT3:
    case DXT4:
    // The row is the distance from DXT2, so the four codes must stay consecutive: DXT3 gives row
    // 1, and with 16-bit preferred the order is 52, 3, 0.
    case DXT5: return kDXTn[format - DXT2][column];
    default: return {};
  }
}

bool CTextuerBase::IsPrefer16BitTextuer() {
  // A null driver and one of another class both give null from the cast, so both count as no
  // preference.
  auto* driver = dynamic_cast<CVideoCardDriverD3D9*>(GetCurrentVideoCardDriver());
  return driver && driver->Is16BitTexture();
}

int CTextuerBase::CreateBuffer(std::shared_ptr<ITextuerBuffer>& out, int width, int height, int format,
                               bool renderTarget, int mipLevels) {
  return TryCandidates(out, width, height, GetFormatCandidates(format, IsPrefer16BitTextuer()), renderTarget,
                       mipLevels);
}

int CTextuerBase::CreateBufferExact(std::shared_ptr<ITextuerBuffer>& out, int width, int height, int format,
                                    bool renderTarget, int mipLevels) {
  // The code is not looked up in the tables, so even one without candidates there reaches the
  // driver.
  const int only[1] = {format};
  return TryCandidates(out, width, height, only, renderTarget, mipLevels);
}

int GetTopSurface(ITextuerBuffer* buffer, std::shared_ptr<ISurfaceBuffer>& out) {
  out.reset();
  if (!buffer) return 1;
  if (buffer->GetSurface(out, 0) != 0 || !out) {
    out.reset();
    return 1;
  }
  return 0;
}

}  // namespace ZelSDK
