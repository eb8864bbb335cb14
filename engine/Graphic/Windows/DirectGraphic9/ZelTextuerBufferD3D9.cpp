/*
 * Creates a Direct3D 9 texture with rounded sides and hands out its levels as surface objects. The
 * size and format reported are those of level 0 as the device made it, so they can differ from the
 * size requested.
 */
#include "Graphic/Windows/DirectGraphic9/ZelTextuerBufferD3D9.h"

#include <algorithm>

#include "Graphic/Windows/DirectGraphic9/ZelSurfaceD3D9.h"
#include "Graphic/Windows/DirectGraphic9/ZelVideoCardDriverD3D9.h"

namespace ZelSDK {

using namespace plat;

CTextuerBufferD3D9::~CTextuerBufferD3D9() {
  if (m_pTexture) m_pTexture->Release();
}

int CTextuerBufferD3D9::GetFormat() { return CVideoCardDriverD3D9::FromD3DFormat(m_desc.Format); }

int CTextuerBufferD3D9::RoundSize(int size) {
  if (size <= 16) return 16;
  if (size > 4096) return size;
  // Doubles from 32 until the size fits: 100 passes 64 and gives 128.
  int r = 32;
  while (r < size) r *= 2;
  return r;
}

int CTextuerBufferD3D9::Create(int width, int height, int format, bool renderTarget, int mipLevels) {
  if (m_pTexture) m_pTexture->Release();
  m_pTexture = nullptr;
  m_desc = {};
  IDirect3DDevice9* device = m_pDriver ? m_pDriver->GetDevice() : nullptr;
  if (!device) return 1;
  int w = RoundSize(width), h = RoundSize(height);
  DWORD usage = renderTarget ? D3DUSAGE_RENDERTARGET : 0;
  // Direct3D restores managed textures after a device reset, but it accepts render targets only in
  // the default pool.
  D3DPOOL pool = renderTarget ? D3DPOOL_DEFAULT : D3DPOOL_MANAGED;
  D3DFORMAT f = CVideoCardDriverD3D9::ToD3DFormat(format);
  // Zero levels asks Direct3D for the full mipmap chain; negative counts are treated the same way.
  UINT levels = UINT(std::max(0, mipLevels));
  if (FAILED(device->CreateTexture(UINT(w), UINT(h), levels, usage, f, pool, &m_pTexture, nullptr))) {
    // A 300 by 100 request is tried as 512 by 128, then as 512 by 512.
    int side = std::max(w, h);
    if (FAILED(device->CreateTexture(UINT(side), UINT(side), levels, usage, f, pool, &m_pTexture, nullptr))) {
      m_pTexture = nullptr;
      return 1;
    }
  }
  if (FAILED(m_pTexture->GetLevelDesc(0, &m_desc))) return 2;
  return 0;
}

int CTextuerBufferD3D9::GetSurface(std::shared_ptr<ISurfaceBuffer>& out, int level) {
  out.reset();
  if (!m_pTexture || level < 0) return 1;
  IDirect3DSurface9* s = nullptr;
  // The call adds a reference to the level's surface, which the new object takes over.
  if (FAILED(m_pTexture->GetSurfaceLevel(UINT(level), &s))) return 1;
  out = std::make_shared<CSurfaceD3D9>(m_pDriver, s);
  return 0;
}

}  // namespace ZelSDK
