#pragma once
// The Direct3D 9 objects that the engine's video card driver calls, over OpenGL 3.3 core (SDL2 + libepoxy).
//
// How the stand-in works:
// - The back buffer is an off-screen framebuffer of the size the device asked for; Present scales it,
//   letterboxed, into the window, and its contents survive a present. Full screen is desktop full screen
//   with the same scaling; the real display mode is never changed.
// - Every draw maps Direct3D's clip position to GL's in the vertex stage: pixel centres at integer
//   coordinates, depth range [0, 1] and top-down storage of every render target, so a picture drawn 1:1
//   lands on exact pixels and rectangles, viewports and read-backs take Direct3D's numbers unchanged.
// - Render, texture-stage and sampler states are kept as Direct3D states and become uniforms of one shader.
// - Textures and buffers keep their bytes on the CPU (the managed copy); GL objects are made and filled on
//   the thread that created the device. Any thread may create, lock and release resources; GL names of
//   objects released elsewhere are freed by the device thread at its next frame call.
// Objects are reference counted as COM objects are: AddRef / Release, the creator holds one reference.
#include <functional>

#include "platform/d3d9/D3D9Types.h"

namespace plat {

class IUnknown9 {
 public:
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;

 protected:
  virtual ~IUnknown9() = default;
};

class IDirect3DSurface9 : public IUnknown9 {
 public:
  virtual HRESULT GetDesc(D3DSURFACE_DESC* desc) = 0;
  // Locks the whole surface (rect must be null). Managed texture levels hand out their CPU copy; the back
  // buffer and render targets are read back (on the device thread only) and written back on UnlockRect.
  virtual HRESULT LockRect(D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags) = 0;
  virtual HRESULT UnlockRect() = 0;
};

class IDirect3DTexture9 : public IUnknown9 {
 public:
  virtual DWORD GetLevelCount() = 0;
  virtual HRESULT GetLevelDesc(UINT level, D3DSURFACE_DESC* desc) = 0;
  virtual HRESULT GetSurfaceLevel(UINT level, IDirect3DSurface9** surface) = 0;
  virtual HRESULT LockRect(UINT level, D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags) = 0;
  virtual HRESULT UnlockRect(UINT level) = 0;
};

class IDirect3DVertexBuffer9 : public IUnknown9 {
 public:
  // The buffer's bytes are kept over every lock, DISCARD included.
  virtual HRESULT Lock(UINT offset, UINT size, void** data, DWORD flags) = 0;
  virtual HRESULT Unlock() = 0;
  virtual HRESULT GetDesc(D3DVERTEXBUFFER_DESC* desc) = 0;
};

class IDirect3DIndexBuffer9 : public IUnknown9 {
 public:
  virtual HRESULT Lock(UINT offset, UINT size, void** data, DWORD flags) = 0;
  virtual HRESULT Unlock() = 0;
  virtual HRESULT GetDesc(D3DINDEXBUFFER_DESC* desc) = 0;
};

class IDirect3DVertexShader9 : public IUnknown9 {};
class IDirect3DVertexDeclaration9 : public IUnknown9 {};

class IDirect3DDevice9 : public IUnknown9 {
 public:
  virtual HRESULT GetDeviceCaps(D3DCAPS9* caps) = 0;
  virtual HRESULT GetCreationParameters(D3DDEVICE_CREATION_PARAMETERS* params) = 0;
  virtual UINT GetAvailableTextureMem() = 0;
  virtual HRESULT EvictManagedResources() = 0;
  virtual HRESULT Reset(D3DPRESENT_PARAMETERS* params) = 0;
  virtual HRESULT Present(const RECT* src, const RECT* dst, HWND override, const void* dirty) = 0;
  virtual HRESULT GetBackBuffer(UINT swapChain, UINT index, D3DBACKBUFFER_TYPE type, IDirect3DSurface9** out) = 0;

  virtual HRESULT CreateTexture(UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                                IDirect3DTexture9** out, void* shared) = 0;
  virtual HRESULT CreateVertexBuffer(UINT length, DWORD usage, DWORD fvf, D3DPOOL pool, IDirect3DVertexBuffer9** out,
                                     void* shared) = 0;
  virtual HRESULT CreateIndexBuffer(UINT length, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                                    IDirect3DIndexBuffer9** out, void* shared) = 0;
  virtual HRESULT CreateRenderTarget(UINT width, UINT height, D3DFORMAT format, D3DMULTISAMPLE_TYPE ms,
                                     DWORD msQuality, BOOL lockable, IDirect3DSurface9** out, void* shared) = 0;
  virtual HRESULT CreateDepthStencilSurface(UINT width, UINT height, D3DFORMAT format, D3DMULTISAMPLE_TYPE ms,
                                            DWORD msQuality, BOOL discard, IDirect3DSurface9** out,
                                            void* shared) = 0;
  virtual HRESULT CreateVertexShader(const DWORD* tokens, IDirect3DVertexShader9** out) = 0;
  virtual HRESULT CreateVertexDeclaration(const D3DVERTEXELEMENT9* elements, IDirect3DVertexDeclaration9** out) = 0;

  virtual HRESULT StretchRect(IDirect3DSurface9* src, const RECT* srcRect, IDirect3DSurface9* dst,
                              const RECT* dstRect, DWORD filter) = 0;
  virtual HRESULT SetRenderTarget(DWORD index, IDirect3DSurface9* surface) = 0;
  virtual HRESULT GetRenderTarget(DWORD index, IDirect3DSurface9** out) = 0;
  virtual HRESULT SetDepthStencilSurface(IDirect3DSurface9* surface) = 0;
  virtual HRESULT GetDepthStencilSurface(IDirect3DSurface9** out) = 0;
  virtual HRESULT BeginScene() = 0;
  virtual HRESULT EndScene() = 0;
  virtual HRESULT Clear(DWORD count, const D3DRECT* rects, DWORD flags, D3DCOLOR color, float z, DWORD stencil) = 0;

  virtual HRESULT SetTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* m) = 0;
  virtual HRESULT GetTransform(D3DTRANSFORMSTATETYPE state, D3DMATRIX* m) = 0;
  virtual HRESULT MultiplyTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* m) = 0;
  virtual HRESULT SetViewport(const D3DVIEWPORT9* vp) = 0;
  virtual HRESULT GetViewport(D3DVIEWPORT9* vp) = 0;
  virtual HRESULT SetMaterial(const D3DMATERIAL9* m) = 0;
  virtual HRESULT GetMaterial(D3DMATERIAL9* m) = 0;
  virtual HRESULT SetLight(DWORD index, const D3DLIGHT9* light) = 0;
  virtual HRESULT GetLight(DWORD index, D3DLIGHT9* light) = 0;
  virtual HRESULT LightEnable(DWORD index, BOOL enable) = 0;
  virtual HRESULT SetRenderState(D3DRENDERSTATETYPE state, DWORD value) = 0;
  virtual HRESULT GetRenderState(D3DRENDERSTATETYPE state, DWORD* value) = 0;
  virtual HRESULT SetTexture(DWORD stage, IDirect3DTexture9* texture) = 0;
  virtual HRESULT SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value) = 0;
  virtual HRESULT GetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD* value) = 0;
  virtual HRESULT SetSamplerState(DWORD sampler, D3DSAMPLERSTATETYPE type, DWORD value) = 0;
  virtual HRESULT GetSamplerState(DWORD sampler, D3DSAMPLERSTATETYPE type, DWORD* value) = 0;

  virtual HRESULT SetFVF(DWORD fvf) = 0;
  virtual HRESULT SetVertexShader(IDirect3DVertexShader9* shader) = 0;
  virtual HRESULT SetVertexDeclaration(IDirect3DVertexDeclaration9* decl) = 0;
  virtual HRESULT SetVertexShaderConstantF(UINT start, const float* data, UINT count) = 0;
  virtual HRESULT SetStreamSource(UINT stream, IDirect3DVertexBuffer9* vb, UINT offset, UINT stride) = 0;
  virtual HRESULT SetIndices(IDirect3DIndexBuffer9* ib) = 0;
  virtual HRESULT DrawPrimitive(D3DPRIMITIVETYPE type, UINT startVertex, UINT count) = 0;
  virtual HRESULT DrawIndexedPrimitive(D3DPRIMITIVETYPE type, INT baseVertex, UINT minIndex, UINT numVertices,
                                       UINT startIndex, UINT count) = 0;
  virtual HRESULT DrawPrimitiveUP(D3DPRIMITIVETYPE type, UINT count, const void* data, UINT stride) = 0;
  virtual HRESULT DrawIndexedPrimitiveUP(D3DPRIMITIVETYPE type, UINT minIndex, UINT numVertices, UINT count,
                                         const void* indices, D3DFORMAT indexFormat, const void* data,
                                         UINT stride) = 0;
};

class IDirect3D9 : public IUnknown9 {
 public:
  virtual HRESULT GetAdapterIdentifier(UINT adapter, DWORD flags, D3DADAPTER_IDENTIFIER9* out) = 0;
  virtual UINT GetAdapterModeCount(UINT adapter, D3DFORMAT format) = 0;
  virtual HRESULT EnumAdapterModes(UINT adapter, D3DFORMAT format, UINT mode, D3DDISPLAYMODE* out) = 0;
  virtual HRESULT GetAdapterDisplayMode(UINT adapter, D3DDISPLAYMODE* out) = 0;
  virtual HRESULT CheckDeviceFormat(UINT adapter, D3DDEVTYPE type, D3DFORMAT adapterFormat, DWORD usage,
                                    D3DRESOURCETYPE rtype, D3DFORMAT checkFormat) = 0;
  virtual HRESULT CreateDevice(UINT adapter, D3DDEVTYPE type, HWND window, DWORD flags,
                               D3DPRESENT_PARAMETERS* params, IDirect3DDevice9** out) = 0;
};

// The export of "D3D9.dll": null when the SDK version is not 31 or no OpenGL 3.3 core context can be made.
IDirect3D9* Direct3DCreate9(UINT sdkVersion);

namespace d3d9 {

// Whether an OpenGL 3.3 core context can be made here (probed once, with a hidden window).
bool CanStart();
// The module's exports by name ("Direct3DCreate9"), for the built-in module table.
void* Lookup(const char* procName);
// Tests: makes CanStart answer false (as on a machine without OpenGL 3.3), or restores the probe.
void ForceUnavailableForTests(bool unavailable);

// Maps a point in a window's client coordinates to the back-buffer pixel it shows, through the scaling and
// letterboxing of the present (desktop full screen shows a 640x480 back buffer on the whole screen).
// False, with the point unchanged, when no device presents into the window. A device that presents
// installs this as the window layer's client-point mapper, so mouse messages and cursor positions of its
// window are back-buffer pixels.
bool MapWindowToBackBuffer(HWND window, int* x, int* y);

// Tests: sees every texture request (size, format, usage) before the device answers it; returning false
// refuses it as an unsupported request would be. An empty hook removes it.
using TextureRequestHook = std::function<bool(UINT width, UINT height, D3DFORMAT format, DWORD usage)>;
void SetTextureRequestHookForTests(TextureRequestHook hook);

// Tests: devices draw through the one general fragment program, which reads every texture stage setting
// from uniforms, instead of the programs specialised to the stage settings (their pixels must agree).
void UseGeneralProgramForTests(bool general);
// Tests: how many GL draw calls the devices have made (gathered draws count once).
uint64_t GlDrawCountForTests();

// Whether `format` can be a texture (usage 0, managed) or a render-target texture on the stand-in.
bool IsTextureFormatSupported(D3DFORMAT format, bool renderTarget);

}  // namespace d3d9
}  // namespace plat
