#pragma once
// A Direct3D 9 texture: managed pictures, or a render target in the default pool.
#include "Graphic/ZelTextuerBuffer.h"
#include "platform/d3d9/D3D9.h"

namespace ZelSDK {

class CVideoCardDriverD3D9;

class CTextuerBufferD3D9 : public ITextuerBuffer {
 public:
  explicit CTextuerBufferD3D9(CVideoCardDriverD3D9* driver) : m_pDriver(driver) {}
  ~CTextuerBufferD3D9() override;
  CTextuerBufferD3D9(const CTextuerBufferD3D9&) = delete;
  CTextuerBufferD3D9& operator=(const CTextuerBufferD3D9&) = delete;

  int GetWidth() override { return int(m_desc.Width); }
  int GetHeight() override { return int(m_desc.Height); }
  int GetFormat() override;
  int GetSurface(std::shared_ptr<ISurfaceBuffer>& out, int level) override;
  // Sizes are rounded up (RoundSize); a refused texture is tried once more as a square of the larger
  // rounded side. 0; 1 both tries refused; 2 no level-0 description.
  int Create(int width, int height, int format, bool renderTarget, int mipLevels) override;

  // 16 for sizes up to 16, else the next power of two up to 4096; larger sizes stay as they are.
  static int RoundSize(int size);
  plat::IDirect3DTexture9* GetD3DTexture() const { return m_pTexture; }

 private:
  plat::IDirect3DTexture9* m_pTexture = nullptr;
  plat::D3DSURFACE_DESC m_desc{};
  CVideoCardDriverD3D9* m_pDriver;
};

}  // namespace ZelSDK
