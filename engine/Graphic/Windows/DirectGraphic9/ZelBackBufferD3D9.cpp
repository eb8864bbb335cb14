/*
 * Fetches a back buffer from the driver's device and wraps it in a surface object, which is
 * created around a null surface when there is no device.
 */
#include "Graphic/Windows/DirectGraphic9/ZelBackBufferD3D9.h"

#include "Graphic/Windows/DirectGraphic9/ZelSurfaceD3D9.h"
#include "Graphic/Windows/DirectGraphic9/ZelVideoCardDriverD3D9.h"

namespace ZelSDK {

int CBackBufferD3D9::GetSurface(std::shared_ptr<ISurfaceBuffer>& out, int index) {
  plat::IDirect3DSurface9* s = nullptr;
  plat::IDirect3DDevice9* device = m_pDriver ? m_pDriver->GetDevice() : nullptr;
  if (device) device->GetBackBuffer(0, plat::UINT(index), plat::D3DBACKBUFFER_TYPE_MONO, &s);
  // GetBackBuffer added a reference, which the new object takes over.
  out = std::make_shared<CSurfaceD3D9>(m_pDriver, s);
  return 0;
}

}  // namespace ZelSDK
