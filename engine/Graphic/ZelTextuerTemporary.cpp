/*
 * Keeps run-time textures and surfaces together with the values they were made from, so that a
 * device reset can make them again. Both texture creators and the surface copy go through
 * CreateTexture, which records the values and sets the created flag last. A device loss drops the
 * texture but keeps that record. CSurfaceTemporary works in a similar way through Make, with its
 * format serving as the sign that something was made.
 */
#include "Graphic/ZelTextuerTemporary.h"

#include "Auxiliary/ZelCurrentVideoCardDriver.h"
#include "Auxiliary/ZelWarningLog.h"
#include "Graphic/ZelVideoCardDriver.h"

namespace ZelSDK {
namespace {

const char kSource[] = ".\\Graphic\\ZelTextuerTemporary";

}  // namespace

int CTextuerTemporary::CreateTexture(int width, int height, int format, bool renderTarget, int mipLevels,
                                     bool exactFormat) {
  // The lost flag blocks this shortcut after a device loss, when the values still match but the
  // texture is gone.
  if (m_bCreated && !m_bLost && width == m_nWidth && height == m_nHeight && format == m_nFormat &&
      renderTarget == (m_bRenderTarget != 0) && mipLevels == m_nMipLevels && exactFormat == (m_bExactFormat != 0))
    return 0;
  Release();
  std::shared_ptr<ITextuerBuffer> buffer;
  const int r = exactFormat ? CreateBufferExact(buffer, width, height, format, renderTarget, mipLevels)
                            : CreateBuffer(buffer, width, height, format, renderTarget, mipLevels);
  if (r != 0) {
    WarningLog(SourceLocation(kSource, __LINE__), 0, "%dx%d mode %d のレンダリングテクスチャの作成に失敗", width,
               height, format);
    return 1;
  }
  m_pTextuerBuffer = std::move(buffer);
  m_nWidth = width;
  m_nHeight = height;
  m_nFormat = format;
  m_bRenderTarget = renderTarget ? 1 : 0;
  m_nMipLevels = mipLevels;
  m_bExactFormat = exactFormat ? 1 : 0;
  m_bCreated = 1;
  return 0;
}

int CTextuerTemporary::Create(int width, int height, int format) {
  return CreateTexture(width, height, format, false, 0, false) != 0 ? 1 : 0;
}

int CTextuerTemporary::CreateRenderTarget(int width, int height, int format) {
  return CreateTexture(width, height, format, true, 0, false) != 0 ? 1 : 0;
}

int CTextuerTemporary::CopyFromSurface(ISurfaceBuffer* surface) {
  // A null surface becomes 0x0, which the buffer creation refuses, so the call ends with 1.
  const int width = surface ? surface->GetWidth() : 0;
  const int height = surface ? surface->GetHeight() : 0;
  const int format = surface ? surface->GetFormat() : UNKNOWN;
  if (CreateTexture(width, height, format, true, 0, true) != 0) return 1;
  std::shared_ptr<ISurfaceBuffer> top;
  IVideoCardDriver* driver = GetCurrentVideoCardDriver();
  if (GetTopSurface(m_pTextuerBuffer, top) != 0 || !driver ||
      driver->CopySurface(top.get(), surface, nullptr, nullptr, 0) != 0) {
    WarningLog(SourceLocation(kSource, __LINE__), 0, "%dx%d のテクスチャのコピーに失敗", width, height);
    return 2;
  }
  return 0;
}

void CTextuerTemporary::OnDeviceLost() {
  if (!m_bCreated) return;
  m_pTextuerBuffer.reset();
  m_bLost = 1;
}

int CTextuerTemporary::OnDeviceReset() {
  if (!m_bCreated) return 0;
  // CreateTexture releases first, which clears the flags but not the stored values. If it then
  // fails, the created flag stays 0 and later resets do nothing.
  if (CreateTexture(m_nWidth, m_nHeight, m_nFormat, m_bRenderTarget != 0, m_nMipLevels, m_bExactFormat != 0) != 0)
    return 1;
  m_bLost = 0;
  return 0;
}

void CTextuerTemporary::Release() {
  m_pTextuerBuffer.reset();
  m_bCreated = 0;
  m_bLost = 0;
}

// Reads the stored size and format and leaves them alone on failure, which lets a later reset try
// again; Create instead calls Release to forget the format.
int CSurfaceTemporary::Make() {
  m_pSurface.reset();
  IVideoCardDriver* driver = GetCurrentVideoCardDriver();
  std::shared_ptr<ISurfaceBuffer> surface = driver ? driver->CreateSurface() : nullptr;
  if (!surface || surface->Create(m_nWidth, m_nHeight, m_nFormat) != 0) return 1;
  m_pSurface = std::move(surface);
  return 0;
}

int CSurfaceTemporary::Create(int width, int height, int format) {
  Release();
  m_nWidth = width;
  m_nHeight = height;
  m_nFormat = format;
  if (Make() != 0) {
    Release();
    return 1;
  }
  return 0;
}

void CSurfaceTemporary::Release() {
  m_pSurface.reset();
  m_nFormat = UNKNOWN;
}

void CSurfaceTemporary::OnDeviceLost() { m_pSurface.reset(); }

int CSurfaceTemporary::OnDeviceReset() {
  if (m_nFormat == UNKNOWN) return 0;
  return Make();
}

}  // namespace ZelSDK
