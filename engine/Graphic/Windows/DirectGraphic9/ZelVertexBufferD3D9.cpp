/*
 * Wraps Direct3D 9 vertex buffers, index buffers and vertex shaders, each object owning its device
 * resources until Release, a new Create or destruction. Both buffer classes follow one path: check
 * the byte count, round it up, create in the default pool and read the description. Shader text is
 * assembled into tokens first and then takes the same route as ready-made tokens, which pairs the
 * shader with a vertex declaration.
 */
#include "Graphic/Windows/DirectGraphic9/ZelVertexBufferD3D9.h"

#include "Auxiliary/ZelEdition.h"
#include "Auxiliary/ZelWarningLog.h"
#include "Graphic/Windows/DirectGraphic9/ZelVideoCardDriverD3D9.h"
#include "platform/d3d9/D3DX9.h"

namespace ZelSDK {

using namespace plat;

namespace {
// Works in 64 bits so that adding 31 cannot wrap: 33 bytes become 64, and 64 stay 64.
UINT RoundUp32(uint64_t bytes) { return UINT((bytes + 31) / 32 * 32); }
}  // namespace

int CVertexBufferD3D9::Create(int vertexSize, int vertexCount, int vertexFormat) {
  Release();
  IDirect3DDevice9* device = m_pDriver ? m_pDriver->GetDevice() : nullptr;
  // Negative arguments count as 0 and so end in the refusal below. The product is formed in 64
  // bits, because two large ints would overflow 32.
  uint64_t bytes = uint64_t(vertexSize > 0 ? vertexSize : 0) * uint64_t(vertexCount > 0 ? vertexCount : 0);
  // The limit is itself a multiple of 32, so no accepted size can be rounded up past it.
  if (!device || bytes == 0 || bytes > 0x7FFFFFE0u) return 1;
  DWORD usage = Edition().dynamicVertexBuffers ? D3DUSAGE_DYNAMIC : 0;
  if (FAILED(device->CreateVertexBuffer(RoundUp32(bytes), usage, CVideoCardDriverD3D9::ToFVF(vertexFormat),
                                        D3DPOOL_DEFAULT, &m_pBuffer, nullptr))) {
    m_pBuffer = nullptr;
    return 1;
  }
  if (FAILED(m_pBuffer->GetDesc(&m_desc))) return 2;
  m_vertexSize = vertexSize;
  m_vertexCount = vertexCount;
  m_vertexFormat = vertexFormat;
  return 0;
}

void CVertexBufferD3D9::Release() {
  if (m_pBuffer) m_pBuffer->Release();
  m_pBuffer = nullptr;
}

int CVertexBufferD3D9::Lock(void** data) {
  if (!m_pBuffer || !data) return 1;
  // Offset 0 with size 0 locks the whole buffer.
  return FAILED(m_pBuffer->Lock(0, 0, data, D3DLOCK_DISCARD)) ? 1 : 0;
}

int CVertexBufferD3D9::Unlock() { return !m_pBuffer || FAILED(m_pBuffer->Unlock()) ? 1 : 0; }

int CIndexBufferD3D9::Create(int indexSize, int indexCount) {
  Release();
  IDirect3DDevice9* device = m_pDriver ? m_pDriver->GetDevice() : nullptr;
  uint64_t bytes = uint64_t(indexSize > 0 ? indexSize : 0) * uint64_t(indexCount > 0 ? indexCount : 0);
  if (!device || (indexSize != 2 && indexSize != 4) || bytes == 0 || bytes > 0x7FFFFFE0u) return 1;
  D3DFORMAT format = indexSize == 4 ? D3DFMT_INDEX32 : D3DFMT_INDEX16;
  // Direct3D does not allow dynamic buffers in the managed pool. Resources in the default pool
  // must be released before the device is reset.
  if (FAILED(device->CreateIndexBuffer(RoundUp32(bytes), D3DUSAGE_DYNAMIC, format, D3DPOOL_DEFAULT, &m_pBuffer,
                                       nullptr))) {
    m_pBuffer = nullptr;
    return 1;
  }
  if (FAILED(m_pBuffer->GetDesc(&m_desc))) return 2;
  m_indexSize = indexSize;
  m_indexCount = indexCount;
  return 0;
}

void CIndexBufferD3D9::Release() {
  if (m_pBuffer) m_pBuffer->Release();
  m_pBuffer = nullptr;
}

int CIndexBufferD3D9::Lock(void** data) {
  if (!m_pBuffer || !data) return 1;
  // Discarding gives up the old contents, so the caller must write every index it will draw with.
  return FAILED(m_pBuffer->Lock(0, 0, data, D3DLOCK_DISCARD)) ? 1 : 0;
}

int CIndexBufferD3D9::Unlock() { return !m_pBuffer || FAILED(m_pBuffer->Unlock()) ? 1 : 0; }

namespace {
// Vertex format 3 (position, colour) and 4 (position, colour, one texture coordinate set).
const D3DVERTEXELEMENT9 kDeclaration3[] = {
    {0, 0, D3DDECLTYPE_FLOAT3, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_POSITION, 0},
    {0, 12, D3DDECLTYPE_D3DCOLOR, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_COLOR, 0},
    {0xFF, 0, D3DDECLTYPE_UNUSED, 0, 0, 0}};
// The offsets add up without gaps: 12 bytes of position and 4 of colour put the texture
// coordinates at 16, and the 24 bytes match GetVertexSize(4).
const D3DVERTEXELEMENT9 kDeclaration4[] = {
    {0, 0, D3DDECLTYPE_FLOAT3, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_POSITION, 0},
    {0, 12, D3DDECLTYPE_D3DCOLOR, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_COLOR, 0},
    {0, 16, D3DDECLTYPE_FLOAT2, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_TEXCOORD, 0},
    {0xFF, 0, D3DDECLTYPE_UNUSED, 0, 0, 0}};
}  // namespace

int CVertexShaderBufferD3D9::Create(uintptr_t declaration, const uint32_t* tokens) {
  Release();
  IDirect3DDevice9* device = m_pDriver ? m_pDriver->GetDevice() : nullptr;
  if (!device || FAILED(device->CreateVertexShader(reinterpret_cast<const DWORD*>(tokens), &m_pShader))) {
    m_pShader = nullptr;
    return 2;
  }
  // The argument is either the number 3 or 4, which selects a table above, or the address of an
  // element array. Such an array must finish with the same 0xFF end element, since no length is
  // passed.
  const D3DVERTEXELEMENT9* elements = declaration == 3   ? kDeclaration3
                                      : declaration == 4 ? kDeclaration4
                                                         : reinterpret_cast<const D3DVERTEXELEMENT9*>(declaration);
  if (FAILED(device->CreateVertexDeclaration(elements, &m_pDeclaration))) {
    m_pDeclaration = nullptr;
    return 3;
  }
  return 0;
}

int CVertexShaderBufferD3D9::CreateFromText(uintptr_t declaration, const char* text, int length) {
  ID3DXBuffer* code = nullptr;
  ID3DXBuffer* errors = nullptr;
  // The length is passed along, so the text needs no closing null byte; a negative length counts
  // as 0.
  HRESULT r = D3DXAssembleShader(text, UINT(length > 0 ? length : 0), nullptr, nullptr, 0, &code, &errors);
  // The assembler's messages are dropped, and the log below carries just the result code.
  if (errors) errors->Release();
  if (FAILED(r) || !code) {
    if (code) code->Release();
    WarningLog(SourceLocation(".\\Graphic\\Windows\\DirectGraphic9\\ZelVertexShaderBufferD3D9", __LINE__), 0,
               "シェーダーのコンパイルに失敗 %x", unsigned(r));
    return 1;
  }
  // The tokens live inside the code buffer, so it may be released only after Create has handed
  // them to the device.
  int result = Create(declaration, static_cast<const uint32_t*>(code->GetBufferPointer()));
  code->Release();
  // Both failures of Create, 2 and 3, come back as 2 here.
  return result == 0 ? 0 : 2;
}

// Either pointer may be null when Create stopped early. Clearing both makes a repeated call
// harmless, as when the destructor follows an explicit Release.
void CVertexShaderBufferD3D9::Release() {
  if (m_pShader) m_pShader->Release();
  if (m_pDeclaration) m_pDeclaration->Release();
  m_pShader = nullptr;
  m_pDeclaration = nullptr;
}

}  // namespace ZelSDK
