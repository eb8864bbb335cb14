#pragma once
// Textures and surfaces that the game fills at run time (screen captures, render targets, the movie
// frame, depth surfaces of render targets). They live in the device's default pool, so each remembers how
// it was made and makes itself again after a device reset; the contents are then gone and the owner draws
// into it again. Main thread only.
#include <memory>

#include "Graphic/ZelDeviceResource.h"
#include "Graphic/ZelSurfaceBuffer.h"
#include "Graphic/ZelTextuerBase.h"

namespace ZelSDK {

class CTextuerTemporary : public CTextuerBase {
 public:
  CTextuerTemporary() = default;
  ~CTextuerTemporary() override { LeaveDeviceResourceSet(); }

  // Makes the texture unless it already exists with the same six values. `exactFormat` forbids the
  // format fallbacks. 0; 1 when it could not be made (logged; the object is then not created).
  int CreateTexture(int width, int height, int format, bool renderTarget, int mipLevels, bool exactFormat);
  // A plain texture (the movie frame): no render target, the driver's default levels, fallbacks allowed.
  int Create(int width, int height, int format);
  // A texture to draw into, fallbacks allowed.
  int CreateRenderTarget(int width, int height, int format);
  // A render-target texture of exactly the surface's size and format holding a copy of it. 0; 1 the
  // texture could not be made; 2 the copy failed (logged).
  int CopyFromSurface(ISurfaceBuffer* surface);

  void OnDeviceLost() override;
  // Makes the texture again with the stored values when it had been made; 1 when that fails.
  int OnDeviceReset() override;
  // Drops the texture; the object is not created afterwards.
  void Release() override;

  bool IsCreated() const { return m_bCreated != 0; }
  // The texture's size (rounded up by the driver); 0 without a texture.
  int GetWidth() const { return m_pTextuerBuffer ? m_pTextuerBuffer->GetWidth() : 0; }
  int GetHeight() const { return m_pTextuerBuffer ? m_pTextuerBuffer->GetHeight() : 0; }

 private:
  int m_nWidth = 0;
  int m_nHeight = 0;
  int m_nFormat = 0;
  unsigned char m_bRenderTarget = 0;
  int m_nMipLevels = 0;
  unsigned char m_bExactFormat = 0;
  unsigned char m_bCreated = 0;
  unsigned char m_bLost = 0;
};

// A plain device surface (a render target, or a depth surface for the depth formats 100 to 102) that is
// made again after a device reset. Main thread only.
class CSurfaceTemporary : public CDeviceResource {
 public:
  CSurfaceTemporary() = default;
  ~CSurfaceTemporary() override { LeaveDeviceResourceSet(); }

  // Replaces the surface with a new one through the current driver. 0; 1 when it could not be made (the
  // object is then empty).
  int Create(int width, int height, int format);
  // Drops the surface; the object is empty (format UNKNOWN) afterwards.
  void Release() override;
  void OnDeviceLost() override;
  // Makes the surface again when one had been made; 1 when that fails (a later reset tries again).
  int OnDeviceReset() override;

  // The surface to bind; empty when there is none.
  const std::shared_ptr<ISurfaceBuffer>& GetSurface() const { return m_pSurface; }
  int GetWidth() const { return m_nWidth; }
  int GetHeight() const { return m_nHeight; }
  int GetFormat() const { return m_nFormat; }

 private:
  int Make();

  std::shared_ptr<ISurfaceBuffer> m_pSurface;
  int m_nWidth = 0;
  int m_nHeight = 0;
  int m_nFormat = UNKNOWN;
};

}  // namespace ZelSDK
