// The Direct3D object: adapter 0 is the SDL display 0; its modes are the display's own sizes, offered in
// the 32-bit format X8R8G8B8 and, rendered into the same 32-bit back buffer, the 16-bit format R5G6B5.
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <tuple>
#include <vector>

#include "platform/d3d9/D3D9.h"
#include "platform/d3d9/Device.h"
#include "platform/d3d9/GlInfo.h"

namespace plat {
namespace d3d9 {

// Render targets are limited to the two 32-bit colour formats, while plain textures may also use
// the 16-bit ones. R5G6B5 therefore passes with renderTarget false and fails with it true.
bool IsTextureFormatSupported(D3DFORMAT format, bool renderTarget) {
  if (renderTarget) return format == D3DFMT_A8R8G8B8 || format == D3DFMT_X8R8G8B8;
  switch (format) {
    case D3DFMT_A8R8G8B8:
    case D3DFMT_A4R4G4B4:
    case D3DFMT_R5G6B5:
    case D3DFMT_X1R5G5B5:
    case D3DFMT_A1R5G5B5:
      return true;
    default:
      return false;
  }
}

namespace {

// Answers adapter queries from data gathered in the constructor, so the query methods make no SDL
// or GL calls. The private destructor leaves Release as the way to destroy an object, which must
// therefore live on the heap.
class Direct3D9 final : public IDirect3D9 {
 public:
  explicit Direct3D9(const GlInfo& info) : info_(info) { ReadModes(); }

  ULONG AddRef() override { return ++refs_; }
  ULONG Release() override {
    // The count is kept in a local because the members are gone after delete this.
    ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
  }

  HRESULT GetAdapterIdentifier(UINT adapter, DWORD, D3DADAPTER_IDENTIFIER9* out) override {
    if (adapter != 0 || !out) return D3DERR_INVALIDCALL;
    // Clearing the whole structure first zeroes the fields not set below; snprintf then cuts long
    // strings to their buffers and still terminates them.
    std::memset(out, 0, sizeof(*out));
    std::snprintf(out->Driver, sizeof(out->Driver), "%s", info_.version.c_str());
    std::snprintf(out->Description, sizeof(out->Description), "%s", info_.renderer.c_str());
    std::snprintf(out->DeviceName, sizeof(out->DeviceName), "%s", "display0");
    out->VendorId = info_.vendorId;
    out->DeviceId = info_.deviceId;
    out->SubSysId = 0;
    out->Revision = 0;
    return D3D_OK;
  }

  UINT GetAdapterModeCount(UINT adapter, D3DFORMAT format) override {
    if (adapter != 0) return 0;
    // Both formats share one mode list, so the count does not depend on which of the two is asked
    // for. Any other format has no modes.
    if (format != D3DFMT_X8R8G8B8 && format != D3DFMT_R5G6B5) return 0;
    return UINT(modes_.size());
  }

  HRESULT EnumAdapterModes(UINT adapter, D3DFORMAT format, UINT mode, D3DDISPLAYMODE* out) override {
    // The count is 0 for an unsupported format, so this one comparison rejects bad formats as well
    // as indices past the end.
    if (adapter != 0 || !out || mode >= GetAdapterModeCount(adapter, format)) return D3DERR_INVALIDCALL;
    *out = modes_[mode];
    // Stored modes carry X8R8G8B8; the copy takes the format the caller enumerated with.
    out->Format = format;
    return D3D_OK;
  }

  HRESULT GetAdapterDisplayMode(UINT adapter, D3DDISPLAYMODE* out) override {
    if (adapter != 0 || !out) return D3DERR_INVALIDCALL;
    *out = desktop_;
    return D3D_OK;
  }

  // The adapter format and device type are ignored. Depth-stencil usage is tested first and
  // decides alone, whatever the resource type: D24S8 passes with it, while A8R8G8B8 does not.
  // Resource types other than textures and surfaces end as not available.
  HRESULT CheckDeviceFormat(UINT adapter, D3DDEVTYPE, D3DFORMAT, DWORD usage, D3DRESOURCETYPE rtype,
                            D3DFORMAT check) override {
    if (adapter != 0) return D3DERR_INVALIDCALL;
    bool ok = false;
    if (usage & D3DUSAGE_DEPTHSTENCIL)
      ok = check == D3DFMT_D16 || check == D3DFMT_D24X8 || check == D3DFMT_D24S8;
    else if (rtype == D3DRTYPE_TEXTURE || rtype == D3DRTYPE_SURFACE)
      ok = IsTextureFormatSupported(check, (usage & D3DUSAGE_RENDERTARGET) != 0);
    return ok ? D3D_OK : D3DERR_NOTAVAILABLE;
  }

  HRESULT CreateDevice(UINT adapter, D3DDEVTYPE type, HWND window, DWORD flags, D3DPRESENT_PARAMETERS* params,
                       IDirect3DDevice9** out) override {
    // The out pointer is cleared before the other arguments are checked, so a call refused below
    // leaves null in it.
    if (!out) return D3DERR_INVALIDCALL;
    *out = nullptr;
    if (adapter != 0 || type != D3DDEVTYPE_HAL || !params) return D3DERR_INVALIDCALL;
    return CreateGlDevice(info_, window, flags, params, desktop_, out);
  }

 private:
  ~Direct3D9() override = default;

  // Needs the SDL video subsystem running, which a successful ProbeGl in Direct3DCreate9 leaves in
  // place. The 640x480 values stand if the desktop mode cannot be read.
  void ReadModes() {
    desktop_ = {640, 480, 60, D3DFMT_X8R8G8B8};
    SDL_DisplayMode dm;
    if (SDL_GetDesktopDisplayMode(0, &dm) == 0) {
      desktop_.Width = UINT(dm.w);
      desktop_.Height = UINT(dm.h);
      desktop_.RefreshRate = dm.refresh_rate > 0 ? UINT(dm.refresh_rate) : 60;
      desktop_.Format = SDL_BITSPERPIXEL(dm.format) == 16 ? D3DFMT_R5G6B5 : D3DFMT_X8R8G8B8;
    }
    std::vector<std::tuple<UINT, UINT, UINT>> sizes;
    // A failed count is negative, so the loop simply does not run.
    int n = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < n; ++i) {
      SDL_DisplayMode m;
      if (SDL_GetDisplayMode(0, i, &m) != 0 || m.w <= 0 || m.h <= 0) continue;
      sizes.emplace_back(UINT(m.w), UINT(m.h), m.refresh_rate > 0 ? UINT(m.refresh_rate) : 60);
    }
    // Adding the desktop size keeps the list from being empty, even when SDL reports no modes.
    sizes.emplace_back(desktop_.Width, desktop_.Height, desktop_.RefreshRate);
    // unique removes neighbouring duplicates only, hence the sort by width, height and rate. A
    // size SDL lists in two pixel formats, say 1920x1080 at 60 twice, becomes one entry.
    std::sort(sizes.begin(), sizes.end());
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    for (auto& [w, h, r] : sizes) modes_.push_back({w, h, r, D3DFMT_X8R8G8B8});
  }

  std::atomic<ULONG> refs_{1};
  GlInfo info_;
  D3DDISPLAYMODE desktop_{};
  std::vector<D3DDISPLAYMODE> modes_;
};

}  // namespace
}  // namespace d3d9

// Returns null for another SDK version or when no usable GL context could be made. Otherwise the
// caller owns the single reference the object starts with.
IDirect3D9* Direct3DCreate9(UINT sdkVersion) {
  if (sdkVersion != D3D_SDK_VERSION) return nullptr;
  const d3d9::GlInfo& info = d3d9::ProbeGl();
  if (!info.ok) return nullptr;
  return new d3d9::Direct3D9(info);
}

}  // namespace plat
