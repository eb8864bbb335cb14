#pragma once
// A Direct3D 9 surface as an engine surface buffer: texture levels, the back buffer, render targets and
// depth surfaces. The driver's holders (render target, depth surface) are objects of this class too.
#include <memory>

#include "Graphic/ZelSurfaceBuffer.h"
#include "platform/d3d9/D3D9.h"

namespace ZelSDK {

class CVideoCardDriverD3D9;

class CSurfaceD3D9 : public ISurfaceBuffer {
 public:
  explicit CSurfaceD3D9(CVideoCardDriverD3D9* driver);
  // Takes over a reference that the caller already holds and reads the surface's description.
  CSurfaceD3D9(CVideoCardDriverD3D9* driver, plat::IDirect3DSurface9* surface);
  ~CSurfaceD3D9() override;
  CSurfaceD3D9(const CSurfaceD3D9&) = delete;
  CSurfaceD3D9& operator=(const CSurfaceD3D9&) = delete;

  int GetWidth() override { return int(m_desc.Width); }
  int GetHeight() override { return int(m_desc.Height); }
  int GetFormat() override;
  // Depth formats 100 to 102 make a depth-stencil surface, others a render target. 0; 1 depth surface
  // refused; 2 render target refused; 3 no description.
  int Create(int width, int height, int format) override;
  void Release() override;
  // The whole surface; nested locks hand out the same rows (one Unlock each). 1 when the lock fails.
  int Lock(std::shared_ptr<ISurfaceBufferInfo>& info) override;
  int Unlock() override;

  // Holders: take over a reference without adding one, or share another holder's surface.
  void Attach(plat::IDirect3DSurface9* surface);
  void Share(const CSurfaceD3D9& other);
  plat::IDirect3DSurface9* GetD3DSurface() const { return m_pSurface; }
  const plat::D3DSURFACE_DESC& GetDesc() const { return m_desc; }

 private:
  void ReadDesc();

  plat::IDirect3DSurface9* m_pSurface = nullptr;
  plat::D3DSURFACE_DESC m_desc{};
  CVideoCardDriverD3D9* m_pDriver;
  int m_lockCount = 0;
  plat::D3DLOCKED_RECT m_locked{};
};

}  // namespace ZelSDK
