/*
 * Holds one reference to a Direct3D 9 surface, whether created here, handed over or shared, and
 * gives it up on release, replacement or destruction. The description is read when a surface
 * arrives and then answers size and format queries. Locks are counted, so the first locks the
 * device surface and the last unlock frees it.
 */
#include "Graphic/Windows/DirectGraphic9/ZelSurfaceD3D9.h"

#include "Graphic/Windows/DirectGraphic9/ZelVideoCardDriverD3D9.h"

namespace ZelSDK {

using namespace plat;

CSurfaceD3D9::CSurfaceD3D9(CVideoCardDriverD3D9* driver) : m_pDriver(driver) {}

CSurfaceD3D9::CSurfaceD3D9(CVideoCardDriverD3D9* driver, IDirect3DSurface9* surface)
    : m_pSurface(surface), m_pDriver(driver) {
  ReadDesc();
}

CSurfaceD3D9::~CSurfaceD3D9() { Release(); }

int CSurfaceD3D9::GetFormat() { return CVideoCardDriverD3D9::FromD3DFormat(m_desc.Format); }

void CSurfaceD3D9::ReadDesc() {
  // Cleared first, so that a null surface reports a size of 0 by 0.
  m_desc = {};
  if (m_pSurface) m_pSurface->GetDesc(&m_desc);
}

int CSurfaceD3D9::Create(int width, int height, int format) {
  Release();
  IDirect3DDevice9* device = m_pDriver ? m_pDriver->GetDevice() : nullptr;
  // The code still tells which kind was asked for: format 101 gives 1, a colour format 2.
  if (!device || width <= 0 || height <= 0) return format >= 100 && format <= 102 ? 1 : 2;
  D3DFORMAT f = CVideoCardDriverD3D9::ToD3DFormat(format);
  if (format >= 100 && format <= 102) {
    if (FAILED(device->CreateDepthStencilSurface(UINT(width), UINT(height), f, D3DMULTISAMPLE_NONE, 0, 0,
                                                 &m_pSurface, nullptr)))
      return 1;
  } else {
    if (FAILED(device->CreateRenderTarget(UINT(width), UINT(height), f, D3DMULTISAMPLE_NONE, 0, 0, &m_pSurface,
                                          nullptr)))
      return 2;
  }
  if (FAILED(m_pSurface->GetDesc(&m_desc))) return 3;
  return 0;
}

void CSurfaceD3D9::Release() {
  if (m_pSurface) {
    // One UnlockRect is enough for any count, because nested locks made just one LockRect call.
    if (m_lockCount > 0) m_pSurface->UnlockRect();
    m_pSurface->Release();
  }
  m_pSurface = nullptr;
  m_lockCount = 0;
}

int CSurfaceD3D9::Lock(std::shared_ptr<ISurfaceBufferInfo>& info) {
  if (!m_pSurface) return 1;
  if (m_lockCount == 0 && FAILED(m_pSurface->LockRect(&m_locked, nullptr, 0))) return 1;
  ++m_lockCount;
  // The info points straight into the locked rows, so its pixels may be used only until the last
  // Unlock. Rows are Pitch bytes apart, which can exceed the pixel width.
  info = std::make_shared<ISurfaceBufferInfoNormal>(static_cast<uint8_t*>(m_locked.pBits), nullptr,
                                                     int(m_desc.Width), int(m_desc.Height), GetFormat(),
                                                     ptrdiff_t(m_locked.Pitch));
  return 0;
}

int CSurfaceD3D9::Unlock() {
  if (!m_pSurface || m_lockCount == 0) return 1;
  if (--m_lockCount > 0) return 0;
  return FAILED(m_pSurface->UnlockRect()) ? 1 : 0;
}

void CSurfaceD3D9::Attach(IDirect3DSurface9* surface) {
  Release();
  m_pSurface = surface;
  ReadDesc();
}

void CSurfaceD3D9::Share(const CSurfaceD3D9& other) {
  if (&other == this) return;
  IDirect3DSurface9* s = other.m_pSurface;
  // The reference is added before the old one is dropped, since both holders may have the same
  // surface and releasing first could destroy it.
  if (s) s->AddRef();
  Release();
  m_pSurface = s;
  ReadDesc();
}

}  // namespace ZelSDK
