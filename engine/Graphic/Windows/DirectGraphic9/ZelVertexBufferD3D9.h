#pragma once
// Direct3D 9 vertex and index buffers and vertex shaders.
#include "Graphic/ZelVertexBuffer.h"
#include "platform/d3d9/D3D9.h"

namespace ZelSDK {

class CVideoCardDriverD3D9;

class CVertexBufferD3D9 : public IVertexBuffer {
 public:
  explicit CVertexBufferD3D9(CVideoCardDriverD3D9* driver) : m_pDriver(driver) {}
  ~CVertexBufferD3D9() override { Release(); }
  CVertexBufferD3D9(const CVertexBufferD3D9&) = delete;
  CVertexBufferD3D9& operator=(const CVertexBufferD3D9&) = delete;

  int GetVertexSize() override { return m_vertexSize; }
  int GetVertexCount() override { return m_vertexCount; }
  int GetVertexFormat() override { return m_vertexFormat; }
  // vertex size x count bytes rounded up to 32; 0; 1 refused; 2 no description.
  int Create(int vertexSize, int vertexCount, int vertexFormat) override;
  void Release() override;
  int Lock(void** data) override;
  int Unlock() override;
  plat::IDirect3DVertexBuffer9* GetD3DBuffer() const { return m_pBuffer; }

 private:
  plat::IDirect3DVertexBuffer9* m_pBuffer = nullptr;
  plat::D3DVERTEXBUFFER_DESC m_desc{};
  int m_vertexSize = 0, m_vertexCount = 0, m_vertexFormat = 0;
  CVideoCardDriverD3D9* m_pDriver;
};

class CIndexBufferD3D9 : public IIndexBuffer {
 public:
  explicit CIndexBufferD3D9(CVideoCardDriverD3D9* driver) : m_pDriver(driver) {}
  ~CIndexBufferD3D9() override { Release(); }
  CIndexBufferD3D9(const CIndexBufferD3D9&) = delete;
  CIndexBufferD3D9& operator=(const CIndexBufferD3D9&) = delete;

  int GetIndexSize() override { return m_indexSize; }
  int GetIndexCount() override { return m_indexCount; }
  // indexSize x indexCount bytes rounded up to 32: 16-bit indices for an index size of 2, 32-bit for 4;
  // other sizes are refused (1). 0; 1 refused; 2 no description.
  int Create(int indexSize, int indexCount) override;
  void Release() override;
  int Lock(void** data) override;
  int Unlock() override;
  plat::IDirect3DIndexBuffer9* GetD3DBuffer() const { return m_pBuffer; }

 private:
  plat::IDirect3DIndexBuffer9* m_pBuffer = nullptr;
  plat::D3DINDEXBUFFER_DESC m_desc{};
  int m_indexSize = 0, m_indexCount = 0;
  CVideoCardDriverD3D9* m_pDriver;
};

class CVertexShaderBufferD3D9 : public IVertexShaderBuffer {
 public:
  explicit CVertexShaderBufferD3D9(CVideoCardDriverD3D9* driver) : m_pDriver(driver) {}
  ~CVertexShaderBufferD3D9() override { Release(); }
  CVertexShaderBufferD3D9(const CVertexShaderBufferD3D9&) = delete;
  CVertexShaderBufferD3D9& operator=(const CVertexShaderBufferD3D9&) = delete;

  // 0; 2 the shader was refused; 3 the declaration was refused.
  int Create(uintptr_t declaration, const uint32_t* tokens) override;
  // 1 (logged) when the text cannot be assembled; else as Create.
  int CreateFromText(uintptr_t declaration, const char* text, int length) override;
  void Release() override;
  plat::IDirect3DVertexShader9* GetD3DShader() const { return m_pShader; }
  plat::IDirect3DVertexDeclaration9* GetD3DDeclaration() const { return m_pDeclaration; }

 private:
  plat::IDirect3DVertexShader9* m_pShader = nullptr;
  plat::IDirect3DVertexDeclaration9* m_pDeclaration = nullptr;
  CVideoCardDriverD3D9* m_pDriver;
};

}  // namespace ZelSDK
