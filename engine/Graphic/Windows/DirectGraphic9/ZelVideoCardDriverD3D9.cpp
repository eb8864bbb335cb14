/*
 * Implements an engine's video card driver on top of Direct3D 9, translating small integer engine
 * codes into Direct3D constants and passing calls on to one device. Init loads the DLL and
 * enumerates display modes. SetScreenMode then creates or resets the device and refreshes the back
 * buffer, depth surface, render target, caps and viewport that other methods rely on. Drawing
 * methods build pre-transformed quads on the CPU and send them through DrawQuad, while state
 * setters go through a few small helpers. Int-returning operations mostly report 0 for success and
 * non-zero for failure, and calls made without a device are tolerated.
 */
#include "Graphic/Windows/DirectGraphic9/ZelVideoCardDriverD3D9.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "Auxiliary/ZelEdition.h"
#include "Auxiliary/ZelWarningLog.h"
#include "Graphic/Windows/DirectGraphic9/ZelBackBufferD3D9.h"
#include "Graphic/Windows/DirectGraphic9/ZelTextuerBufferD3D9.h"
#include "Graphic/Windows/DirectGraphic9/ZelVertexBufferD3D9.h"
#include "Graphic/Windows/ZelFontWindows.h"
#include "platform/win32/MessageBox.h"

namespace ZelSDK {

using namespace plat;

namespace {

// Source name given to the warning log together with __LINE__, so log entries can be traced back
// to here.
const char* const kSource = ".\\Graphic\\Windows\\DirectGraphic9\\ZelVideoCardDriverD3D9";

// Engine code -> Direct3D value.
const D3DPRIMITIVETYPE kPrimitive[] = {D3DPT_POINTLIST,    D3DPT_LINELIST,      D3DPT_LINESTRIP,
                                       D3DPT_TRIANGLELIST, D3DPT_TRIANGLESTRIP, D3DPT_TRIANGLEFAN};
// Position in the table is the engine code, so entries must not be reordered or removed. Code 4,
// for example, selects D3DBLEND_SRCALPHA and code 9 selects D3DBLEND_ONE.
const DWORD kBlend[] = {D3DBLEND_SRCCOLOR,  D3DBLEND_INVSRCCOLOR, D3DBLEND_DESTCOLOR, D3DBLEND_INVDESTCOLOR,
                        D3DBLEND_SRCALPHA,  D3DBLEND_INVSRCALPHA, D3DBLEND_DESTALPHA, D3DBLEND_INVDESTALPHA,
                        D3DBLEND_ZERO,      D3DBLEND_ONE};
// Codes 0 to 10 equal the Direct3D value minus one, but code 11 jumps to D3DTOP_DOTPRODUCT3.
// GetStageState reverses this mapping by hand and has to change together with the table.
const DWORD kTextureOp[] = {D3DTOP_DISABLE,   D3DTOP_SELECTARG1, D3DTOP_SELECTARG2,   D3DTOP_MODULATE,
                            D3DTOP_MODULATE2X, D3DTOP_MODULATE4X, D3DTOP_ADD,         D3DTOP_ADDSIGNED,
                            D3DTOP_ADDSIGNED2X, D3DTOP_SUBTRACT,  D3DTOP_ADDSMOOTH,   D3DTOP_DOTPRODUCT3};
// The order differs from Direct3D's own numbering, where D3DTA_DIFFUSE is 0 and D3DTA_CURRENT is
// 1, so reading a value back needs a search and not a cast.
const DWORD kTextureArg[] = {D3DTA_CURRENT, D3DTA_DIFFUSE, D3DTA_TEXTURE};
const DWORD kFilter[] = {D3DTEXF_POINT, D3DTEXF_LINEAR, D3DTEXF_ANISOTROPIC};
const DWORD kMaterialSource[] = {D3DMCS_MATERIAL, D3DMCS_COLOR1, D3DMCS_COLOR2};
const DWORD kCull[] = {D3DCULL_NONE, D3DCULL_CW, D3DCULL_CCW};
const DWORD kFill[] = {D3DFILL_POINT, D3DFILL_WIREFRAME, D3DFILL_SOLID};
// Flexible vertex format bits indexed by vertex format code. The first two entries describe
// TLVertex0 and TLVertex1 below and must stay in step with those layouts.
const DWORD kFvf[] = {0x044, 0x144, 0x244, 0x042, 0x142, 0x242, 0x052, 0x152, 0x252,
                      0x1056, 0x1058, 0x105A, 0x105C, 0x1156, 0x1158, 0x115A, 0x115C};

// Bounds-checked translation from engine code to Direct3D value, with the table length deduced
// from the array. On false, out is left untouched, so callers must test the result before using
// the value.
template <size_t N>
bool Lookup(const DWORD (&table)[N], int code, DWORD* out) {
  // The negative test has to come before the cast, which would otherwise turn the code into a huge
  // unsigned number.
  if (code < 0 || size_t(code) >= N) return false;
  *out = table[code];
  return true;
}

// Codes 1 to 8 already match the D3DCMPFUNC numbering and pass straight through. Other codes
// become a value outside that range, which is still handed to the device instead of being rejected
// here.
DWORD CompareFunc(int code) { return code >= 1 && code <= 8 ? DWORD(code) : 0x7FFFFFFFu; }

// Shared by all driver instances, since it lives at file scope and not in the class.
std::vector<CVideoCardDriverD3D9::SavedWindowRect> g_savedWindows;

// Saving the rectangles of every top-level window has no counterpart here: the list starts empty.
void SaveWindowRects() { g_savedWindows.clear(); }
void RestoreWindowRects() {
  // Only windows that were saved are moved back; nothing is saved on this platform.
}

// Memory layout is fixed by the vertex format: Direct3D reads these bytes directly, so the order
// and size of the fields may not change. XYZRHW means the positions are already in screen pixels
// and skip the transform pipeline.
struct TLVertex1 {  // vertex format 1: XYZRHW, DIFFUSE, TEX1
  float x, y, z, rhw;
  uint32_t color;
  float u, v;
};
// Same as TLVertex1 without texture coordinates, for quads filled with plain vertex colours.
struct TLVertex0 {  // vertex format 0: XYZRHW, DIFFUSE
  float x, y, z, rhw;
  uint32_t color;
};
// The sizes are passed as the vertex stride, so padding would shift every vertex after the first.
// The sums are 16 + 4 + 8 = 28 and 16 + 4 = 20 bytes.
static_assert(sizeof(TLVertex1) == 28 && sizeof(TLVertex0) == 20);

D3DRECT ToD3DRect(const Rect& r) { return {r.left, r.top, r.right, r.bottom}; }

}  // namespace

// Hands out a reference to the shared list itself, so a later SaveWindowRects changes what the
// caller sees.
const std::vector<CVideoCardDriverD3D9::SavedWindowRect>& CVideoCardDriverD3D9::SavedWindowRects() {
  return g_savedWindows;
}

// Translates an engine format code to a Direct3D format, with D3DFMT_UNKNOWN for codes not listed.
// Codes 7 and 8 both give D3DFMT_P8, so the mapping cannot be reversed exactly: 7 comes back from
// FromD3DFormat as 8.
D3DFORMAT CVideoCardDriverD3D9::ToD3DFormat(int f) {
  switch (f) {
    case 0: return D3DFMT_A8R8G8B8;
    case 1: return D3DFMT_X8R8G8B8;
    case 2: return D3DFMT_R8G8B8;
    case 3: return D3DFMT_A4R4G4B4;
    case 4: return D3DFMT_R5G6B5;
    case 5: return D3DFMT_X1R5G5B5;
    case 6: return D3DFMT_A1R5G5B5;
    case 7:
    case 8: return D3DFMT_P8;
    case 50: return D3DFMT_DXT1;
    case 51: return D3DFMT_DXT2;
    case 52: return D3DFMT_DXT3;
    case 53: return D3DFMT_DXT4;
    case 54: return D3DFMT_DXT5;
    case 100: return D3DFMT_D16;
    case 101: return D3DFMT_D24X8;
    case 102: return D3DFMT_D24S8;
    default: return D3DFMT_UNKNOWN;
  }
}

// Reverse of ToD3DFormat. A format without an engine code yields 103, which ToD3DFormat in turn
// maps to D3DFMT_UNKNOWN.
int CVideoCardDriverD3D9::FromD3DFormat(D3DFORMAT f) {
  switch (f) {
    case D3DFMT_A8R8G8B8: return 0;
    case D3DFMT_X8R8G8B8: return 1;
    case D3DFMT_R8G8B8: return 2;
    case D3DFMT_A4R4G4B4: return 3;
    case D3DFMT_R5G6B5: return 4;
    case D3DFMT_X1R5G5B5: return 5;
    case D3DFMT_A1R5G5B5: return 6;
    case D3DFMT_P8: return 8;
    case D3DFMT_DXT1: return 50;
    case D3DFMT_DXT2: return 51;
    case D3DFMT_DXT3: return 52;
    case D3DFMT_DXT4: return 53;
    case D3DFMT_DXT5: return 54;
    case D3DFMT_D16: return 100;
    case D3DFMT_D24X8: return 101;
    case D3DFMT_D24S8: return 102;
    default: return 103;
  }
}

// Yields 0 for an unknown vertex format code, so a caller cannot tell a bad code from the result
// of a failed lookup except by testing for 0.
DWORD CVideoCardDriverD3D9::ToFVF(int vertexFormat) {
  DWORD fvf = 0;
  return Lookup(kFvf, vertexFormat, &fvf) ? fvf : 0;
}

// Touches no Direct3D function; Init and then SetScreenMode must follow before anything can be
// drawn. The surface members receive this while the driver is still being built, so their
// constructors must not call back into it.
CVideoCardDriverD3D9::CVideoCardDriverD3D9(HWND window)
    : m_renderTarget(this),
      m_depthSurface(this),
      m_defaultDepthSurface(this),
      m_pFontSet(std::make_shared<CFontSetWindows>()),
      m_hWnd(window) {}

// The device and its surfaces go first through Release, and the IDirect3D9 object that created
// them goes last.
CVideoCardDriverD3D9::~CVideoCardDriverD3D9() {
  Release();
  if (m_pD3D) m_pD3D->Release();
  m_pD3D = nullptr;
}

// Loads Direct3D 9 at run time and caches the adapter's identity, display modes and preferred
// formats. Returns 0 on success or if already done, 1 if the DLL cannot be loaded, and 2 if the
// Direct3D object cannot be created. The cached data is not refreshed later.
int CVideoCardDriverD3D9::CreateDirect3D() {
  if (m_pD3D) return 0;
  if (m_dll.Load("D3D9.dll") != 0) {
    MessageBoxA(nullptr, "DirectX9がインストールされていません", nullptr, MB_OK);
    return 1;
  }
  using CreateFn = IDirect3D9* (*)(UINT);
  // The entry point is looked up by name, so no direct call to Direct3DCreate9 ties the program to
  // the DLL and its absence can be reported with the message above.
  auto create = reinterpret_cast<CreateFn>(m_dll.GetProcAddress("Direct3DCreate9"));
  if (!create) return 2;
  m_pD3D = create(D3D_SDK_VERSION);
  if (!m_pD3D) return 2;
  m_pD3D->GetAdapterIdentifier(0, 0, &m_adapterIdentifier);
  // Zero equals D3DFMT_UNKNOWN and here means that no usable format of that kind was found.
  m_format16 = m_format32 = m_formatDesktop = 0;
  m_displayModes.clear();
  // The order matters: later formats overwrite earlier ones in m_format16 and m_format32. If the
  // adapter offers both X1R5G5B5 and R5G6B5 modes, m_format16 ends up as R5G6B5.
  const D3DFORMAT formats[] = {D3DFMT_X1R5G5B5, D3DFMT_A1R5G5B5, D3DFMT_R5G6B5,
                               D3DFMT_X8R8G8B8, D3DFMT_A8R8G8B8, D3DFMT_A2R10G10B10};
  for (D3DFORMAT f : formats) {
    UINT count = m_pD3D->GetAdapterModeCount(0, f);
    for (UINT i = 0; i < count; ++i) {
      D3DDISPLAYMODE mode;
      if (FAILED(m_pD3D->EnumAdapterModes(0, f, i, &mode))) continue;
      if (mode.Format == D3DFMT_X1R5G5B5 || mode.Format == D3DFMT_R5G6B5) m_format16 = mode.Format;
      if (mode.Format == D3DFMT_X8R8G8B8 || mode.Format == D3DFMT_A8R8G8B8) m_format32 = mode.Format;
      // Every mode that could be read is kept, including A2R10G10B10 ones, which set neither
      // preferred format.
      m_displayModes.push_back(mode);
    }
  }
  D3DDISPLAYMODE desktop;
  if (SUCCEEDED(m_pD3D->GetAdapterDisplayMode(0, &desktop))) {
    // The desktop format is accepted only if it is one of these five; anything else leaves it at
    // 0.
    switch (desktop.Format) {
      case D3DFMT_X1R5G5B5:
      case D3DFMT_A1R5G5B5:
      case D3DFMT_R5G6B5:
      case D3DFMT_X8R8G8B8:
      case D3DFMT_A8R8G8B8: m_formatDesktop = desktop.Format; break;
      default: m_formatDesktop = 0;
    }
  }
  return 0;
}

// Kinds 0, 1 and 2 are the 16-bit, 32-bit and desktop formats, the same numbering as the mode
// argument of SetScreenMode. The result is 0 for other kinds and for formats that enumeration did
// not find.
D3DFORMAT CVideoCardDriverD3D9::GetDisplayFormat(int kind) const {
  switch (kind) {
    case 0: return m_format16;
    case 1: return m_format32;
    case 2: return m_formatDesktop;
    default: return 0;
  }
}

// Drops any existing device but keeps an existing IDirect3D9 object, so calling it again is cheap.
// The separate error codes of CreateDirect3D are merged into 1. No device exists afterwards until
// SetScreenMode succeeds.
int CVideoCardDriverD3D9::Init() {
  Release();
  if (m_pD3D) return 0;
  return CreateDirect3D() == 0 ? 0 : 1;
}

// Frees the device and everything obtained from it, but leaves m_pD3D and the cached mode list for
// reuse. May be called repeatedly, because the device pointer is cleared.
void CVideoCardDriverD3D9::Release() {
  // The surface wrappers and the back buffer let go before the device does, as they refer to
  // objects the device owns.
  m_renderTarget.Release();
  m_depthSurface.Release();
  m_defaultDepthSurface.Release();
  m_pBackBuffer.reset();
  if (m_pDevice) m_pDevice->Release();
  m_pDevice = nullptr;
  m_bDepthUsable = false;
  // The present parameters outlive the device and still describe the last mode requested. A
  // non-zero width distinguishes a real full-screen mode from parameters that were never filled
  // in.
  if (!m_presentParameters.Windowed && m_presentParameters.BackBufferWidth) RestoreWindowRects();
}

// Rebuilds m_presentParameters from scratch for the requested mode, without calling the device.
// Mode 2 is windowed with the desktop format; other values are set up as full screen, and vsync,
// flip and refreshRate matter only there.
void CVideoCardDriverD3D9::FillPresentParameters(int width, int height, int mode, int refreshRate, bool vsync,
                                                 bool flip) {
  D3DPRESENT_PARAMETERS& pp = m_presentParameters;
  pp = {};
  pp.BackBufferWidth = UINT(width);
  pp.BackBufferHeight = UINT(height);
  pp.BackBufferFormat = GetDisplayFormat(mode);
  // D3DSWAPEFFECT_COPY, used in several branches below, permits just one back buffer.
  pp.BackBufferCount = 1;
  pp.hDeviceWindow = m_hWnd;
  // Direct3D creates a 16-bit depth buffer along with the back buffer and recreates it on Reset.
  // SetScreenMode fetches it afterwards. D16 holds no stencil bits.
  pp.EnableAutoDepthStencil = 1;
  pp.AutoDepthStencilFormat = D3DFMT_D16;
  // Without this flag the back buffer could not be locked for direct pixel access.
  pp.Flags = D3DPRESENTFLAG_LOCKABLE_BACKBUFFER;
  if (mode == 2) {
    pp.Windowed = 1;
    pp.SwapEffect = D3DSWAPEFFECT_COPY;
    pp.PresentationInterval = D3DPRESENT_INTERVAL_DEFAULT;
    // Direct3D requires a refresh rate of 0 for windowed devices, so the caller's value is
    // ignored.
    pp.FullScreen_RefreshRateInHz = 0;
    return;
  }
  pp.Windowed = 0;
  // With vsync, flip chooses a true flip chain and otherwise the edition setting decides between
  // copy and discard. Without vsync the frame is copied and presented immediately, whatever flip
  // says.
  if (vsync) {
    if (flip)
      pp.SwapEffect = D3DSWAPEFFECT_FLIP;
    else
      pp.SwapEffect = Edition().vsyncCopySwapWithoutFlip ? D3DSWAPEFFECT_COPY : D3DSWAPEFFECT_DISCARD;
    pp.PresentationInterval = D3DPRESENT_INTERVAL_DEFAULT;
  } else {
    pp.SwapEffect = D3DSWAPEFFECT_COPY;
    pp.PresentationInterval = D3DPRESENT_INTERVAL_IMMEDIATE;
  }
  // Zero lets Direct3D pick the rate. The requested rate replaces it only if an enumerated mode
  // matches size, rate and format, since asking for an unsupported rate would make device creation
  // fail. A request for 640x480 at 75 Hz on an adapter listing only 60 Hz thus stays at 0.
  pp.FullScreen_RefreshRateInHz = 0;
  for (const D3DDISPLAYMODE& m : m_displayModes) {
    if (m.Width == UINT(width) && m.Height == UINT(height) && m.RefreshRate == UINT(refreshRate) &&
        (pp.BackBufferFormat == 0 || m.Format == pp.BackBufferFormat)) {
      pp.FullScreen_RefreshRateInHz = UINT(refreshRate);
      break;
    }
  }
}

// Creates the device from m_presentParameters and m_vertexProcessing, which SetScreenMode must
// have set beforehand. Each processing type is tried twice; setting 2 tries hardware twice and
// then falls back to software once. Returns 1 if no Direct3D object exists, the setting is unknown
// or all attempts fail.
int CVideoCardDriverD3D9::CreateDevice() {
  if (!m_pD3D) return 1;
  DWORD tries[3];
  int count = 0;
  switch (m_vertexProcessing) {
    case 0: tries[0] = tries[1] = D3DCREATE_HARDWARE_VERTEXPROCESSING; count = 2; break;
    case 1: tries[0] = tries[1] = D3DCREATE_SOFTWARE_VERTEXPROCESSING; count = 2; break;
    case 2:
      tries[0] = tries[1] = D3DCREATE_HARDWARE_VERTEXPROCESSING;
      tries[2] = D3DCREATE_SOFTWARE_VERTEXPROCESSING;
      count = 3;
      break;
    default: return 1;
  }
  for (int i = 0; i < count && !m_pDevice; ++i) {
    // Direct3D may write adjusted values into the structure it is given, so each attempt gets a
    // fresh copy and the member keeps what was requested.
    D3DPRESENT_PARAMETERS pp = m_presentParameters;
    if (FAILED(m_pD3D->CreateDevice(0, D3DDEVTYPE_HAL, m_hWnd, tries[i] | D3DCREATE_MULTITHREADED, &pp,
                                    &m_pDevice)))
      m_pDevice = nullptr;
  }
  return m_pDevice ? 0 : 1;
}

// Creates the device on the first call and resets it on later ones, then refetches everything tied
// to it. Returns 1 if creation fails and 2 if the reset fails. vertexProcessing takes effect only
// at creation, because a reset cannot change it.
int CVideoCardDriverD3D9::SetScreenMode(int width, int height, int mode, int refreshRate, int vertexProcessing,
                                        bool vsync, bool flip) {
  if (!m_pDevice) {
    FillPresentParameters(width, height, mode, refreshRate, vsync, flip);
    m_vertexProcessing = vertexProcessing;
    if (mode == 0 || mode == 1) SaveWindowRects();
    if (CreateDevice() != 0) return 1;
  } else {
    // Resources still bound to the device would stay referenced through the reset, so texture,
    // stream and index bindings of slot 0 are dropped first.
    m_pDevice->SetTexture(0, nullptr);
    m_pDevice->SetStreamSource(0, nullptr, 0, 0);
    m_pDevice->SetIndices(nullptr);
    // Reset returns device state to its defaults. Only the view and projection matrices are
    // carried across; render states, lights, world matrices and the like must be set again by the
    // caller.
    D3DMATRIX view, proj;
    m_pDevice->GetTransform(D3DTS_VIEW, &view);
    m_pDevice->GetTransform(D3DTS_PROJECTION, &proj);
    // Must run before FillPresentParameters, which overwrites the Windowed flag describing the
    // mode being left.
    if (m_presentParameters.Windowed && (mode == 0 || mode == 1)) SaveWindowRects();
    FillPresentParameters(width, height, mode, refreshRate, vsync, flip);
    // Reset fails while surfaces such as the back buffer and default depth buffer are still
    // referenced, so the driver's own holds on them are given up first.
    m_depthSurface.Release();
    m_defaultDepthSurface.Release();
    m_renderTarget.Release();
    m_pBackBuffer.reset();
    D3DPRESENT_PARAMETERS pp = m_presentParameters;
    // After a failure the device pointer is kept but the back buffer and surfaces are already
    // gone. GetBackBuffer then returns null until a later SetScreenMode succeeds, and that call
    // goes through the reset path again.
    if (FAILED(m_pDevice->Reset(&pp))) return 2;
    if (m_presentParameters.Windowed) RestoreWindowRects();
    m_pDevice->EvictManagedResources();
    m_pDevice->SetTransform(D3DTS_VIEW, &view);
    m_pDevice->SetTransform(D3DTS_PROJECTION, &proj);
  }
  // From here on both paths are the same: the old objects were released, so wrappers are rebuilt
  // from the new swap chain.
  m_pBackBuffer = std::make_shared<CBackBufferD3D9>(width, height, 103, this);
  m_bDepthUsable = true;
  IDirect3DSurface9* depth = nullptr;
  if (SUCCEEDED(m_pDevice->GetDepthStencilSurface(&depth))) {
    m_depthSurface.Attach(depth);
    // Both members now refer to the automatic depth buffer. SetDepthSurface replaces
    // m_depthSurface alone, so m_defaultDepthSurface still leads back to the original.
    m_defaultDepthSurface.Share(m_depthSurface);
  }
  IDirect3DSurface9* target = nullptr;
  if (SUCCEEDED(m_pDevice->GetRenderTarget(0, &target))) m_renderTarget.Attach(target);
  // These caps feed GetCapsText and IsTextureOpSupported, which do not query the device for them
  // again.
  m_pDevice->GetDeviceCaps(&m_caps);
  D3DVIEWPORT9 vp;
  // Direct3D describes a viewport by origin and size, the engine by its edges. X = 0 with Width =
  // 640 is therefore stored as left 0 and right 640.
  if (SUCCEEDED(m_pDevice->GetViewport(&vp)))
    m_viewport = {int(vp.X), int(vp.Y), int(vp.X + vp.Width), int(vp.Y + vp.Height), vp.MinZ, vp.MaxZ};
  return 0;
}

// Appends a readable report on adapter and device to text, keeping what is already there, and
// returns 0 in every case. Without a device it still completes, with texture memory given as 0 and
// no vertex processing named.
int CVideoCardDriverD3D9::GetCapsText(std::string& text) {
  char line[1200];
  // Formats one piece into the shared line buffer and appends it; snprintf cuts off whatever does
  // not fit in the buffer.
  auto add = [&](const char* fmt, auto... args) {
    std::snprintf(line, sizeof(line), fmt, args...);
    text += line;
  };
  auto okNone = [](bool ok) { return ok ? "OK" : "NONE"; };
  text += "Adapter Caps----------------------------------------------------------------\r\n";
  add("Driver %s\r\n", m_adapterIdentifier.Driver);
  add("Description %s\r\n", m_adapterIdentifier.Description);
  add("VendorId %x\r\n", unsigned(m_adapterIdentifier.VendorId));
  add("DeviceId %x\r\n", unsigned(m_adapterIdentifier.DeviceId));
  add("SubSysId %x\r\n", unsigned(m_adapterIdentifier.SubSysId));
  add("Revision %x\r\n", unsigned(m_adapterIdentifier.Revision));
  text += "\r\n";
  text += "Device Caps----------------------------------------------------------------\r\n";
  text += "DisplayMode\r\n";
  // Zero-initialised so that a missing Direct3D object or a failed query prints zeros and an
  // unknown pixel format.
  D3DDISPLAYMODE mode{};
  if (m_pD3D) m_pD3D->GetAdapterDisplayMode(0, &mode);
  add("\tWidth=%d Height=%d\r\n", int(mode.Width), int(mode.Height));
  add("\tRefreshRate=%d\r\n", int(mode.RefreshRate));
  add("\tBackBufferNum=%d\r\n", int(m_presentParameters.BackBufferCount));
  switch (mode.Format) {
    case D3DFMT_A8R8G8B8: text += "\tPixelFormat=A8R8G8B8\r\n"; break;
    case D3DFMT_X8R8G8B8: text += "\tPixelFormat=X8R8G8B8\r\n"; break;
    case D3DFMT_R5G6B5: text += "\tPixelFormat=R5G6B5\r\n"; break;
    case D3DFMT_X1R5G5B5: text += "\tPixelFormat=X1R5G5B5\r\n"; break;
    default: text += "\tPixelFormat=UNKNOWN\r\n"; break;
  }
  text += "DeviceType\r\n";
  // One line: the device type, then the vertex processing it was created with.
  switch (m_caps.DeviceType) {
    case D3DDEVTYPE_HAL: text += "\tD3DDEVTYPE_HAL"; break;
    case D3DDEVTYPE_REF: text += "\tD3DDEVTYPE_REF"; break;
    case D3DDEVTYPE_SW: text += "\tD3DDEVTYPE_SW"; break;
    default: break;
  }
  // Asks the device what it was really created with, since setting 2 may have fallen back from
  // hardware to software.
  D3DDEVICE_CREATION_PARAMETERS cp{};
  if (m_pDevice) m_pDevice->GetCreationParameters(&cp);
  if (cp.BehaviorFlags & D3DCREATE_HARDWARE_VERTEXPROCESSING)
    text += "\tHardwareT&L";
  else if (cp.BehaviorFlags & D3DCREATE_MIXED_VERTEXPROCESSING)
    text += "\tMixedT&L";
  else if (cp.BehaviorFlags & D3DCREATE_SOFTWARE_VERTEXPROCESSING)
    text += "\tSoftwareT&L";
  text += "\r\n";
  // Names and capability bits are paired by position, and the tabs inside the names line up the
  // result column.
  const char* blendNames[] = {"\tINVSRCALPHA\t", "\tONE\t\t", "\tSRCALPHA\t"};
  const DWORD blendBits[] = {D3DPBLENDCAPS_INVSRCALPHA, D3DPBLENDCAPS_ONE, D3DPBLENDCAPS_SRCALPHA};
  text += "SrcBlendCaps\r\n";
  for (int i = 0; i < 3; ++i) add("%s%s\r\n", blendNames[i], okNone(m_caps.SrcBlendCaps & blendBits[i]));
  text += "DestBlendCaps\r\n";
  for (int i = 0; i < 3; ++i) add("%s%s\r\n", blendNames[i], okNone(m_caps.DestBlendCaps & blendBits[i]));
  add("MaxTextuer Width=%d Height=%d\r\n", int(m_caps.MaxTextureWidth), int(m_caps.MaxTextureHeight));
  UINT mem = m_pDevice ? m_pDevice->GetAvailableTextureMem() : 0;
  // Shifting right by 20 converts bytes to megabytes: 268435456 becomes 256.
  add("GetAvailableTextureMem %d (%dM)\r\n", int(mem), int(mem >> 20));
  add("MaxSimultaneousTextures %d\r\n", int(m_caps.MaxSimultaneousTextures));
  text += "TextureFormat\r\n";
  struct {
    const char* name;
    D3DFORMAT format;
  } formats[] = {{"D3DFMT_R8G8B8", D3DFMT_R8G8B8},     {"D3DFMT_A8R8G8B8", D3DFMT_A8R8G8B8},
                 {"D3DFMT_X8R8G8B8", D3DFMT_X8R8G8B8}, {"D3DFMT_R5G6B5", D3DFMT_R5G6B5},
                 {"D3DFMT_X1R5G5B5", D3DFMT_X1R5G5B5}, {"D3DFMT_A1R5G5B5", D3DFMT_A1R5G5B5},
                 {"D3DFMT_A4R4G4B4", D3DFMT_A4R4G4B4}, {"D3DFMT_X4R4G4B4", D3DFMT_X4R4G4B4},
                 {"D3DFMT_DXT1", D3DFMT_DXT1},         {"D3DFMT_DXT2", D3DFMT_DXT2},
                 {"D3DFMT_DXT3", D3DFMT_DXT3},         {"D3DFMT_DXT4", D3DFMT_DXT4},
                 {"D3DFMT_DXT5", D3DFMT_DXT5},         {"D3DFMT_A8P8", D3DFMT_A8P8},
                 {"D3DFMT_P8", D3DFMT_P8}};
  for (auto& f : formats) {
    // Support is tested for textures used alongside the current desktop format, so the answers can
    // change with the display mode. Without a Direct3D object each format is listed as NONE.
    bool ok = m_pD3D && SUCCEEDED(m_pD3D->CheckDeviceFormat(0, D3DDEVTYPE_HAL, mode.Format, 0, D3DRTYPE_TEXTURE,
                                                             f.format));
    add("\t%s\t%s\r\n", f.name, ok ? "OK" : "NONE");
  }
  text += "TextureOpCaps\r\n";
  const char* opNames[] = {"\tADD\t\t", "\tSUB\t\t", "\tMODULATE\t", "\tSELECTARG1\t", "\tSELECTARG2\t"};
  const DWORD opBits[] = {D3DTEXOPCAPS_ADD, D3DTEXOPCAPS_SUBTRACT, D3DTEXOPCAPS_MODULATE, D3DTEXOPCAPS_SELECTARG1,
                          D3DTEXOPCAPS_SELECTARG2};
  for (int i = 0; i < 5; ++i) add("%s%s\r\n", opNames[i], okNone(m_caps.TextureOpCaps & opBits[i]));
  return 0;
}

// The factory methods hand each new object a raw pointer to this driver. Holding the returned
// shared_ptr does not keep the driver alive, so the driver has to outlast the objects it creates.
std::shared_ptr<ISurfaceBuffer> CVideoCardDriverD3D9::CreateSurface() { return std::make_shared<CSurfaceD3D9>(this); }
std::shared_ptr<ITextuerBuffer> CVideoCardDriverD3D9::CreateTextuerBuffer() {
  return std::make_shared<CTextuerBufferD3D9>(this);
}
std::shared_ptr<IVertexBuffer> CVideoCardDriverD3D9::CreateVertexBuffer() {
  return std::make_shared<CVertexBufferD3D9>(this);
}
std::shared_ptr<IIndexBuffer> CVideoCardDriverD3D9::CreateIndexBuffer() {
  return std::make_shared<CIndexBufferD3D9>(this);
}
std::shared_ptr<IVertexShaderBuffer> CVideoCardDriverD3D9::CreateVertexShader() {
  return std::make_shared<CVertexShaderBufferD3D9>(this);
}
// Null before the first successful SetScreenMode and after Release. Each successful mode change
// makes a new object, so callers should fetch it again instead of keeping the old one.
std::shared_ptr<IBackBuffer> CVideoCardDriverD3D9::GetBackBuffer() { return m_pBackBuffer; }
std::shared_ptr<IFontSet> CVideoCardDriverD3D9::GetFontSet() { return m_pFontSet; }

// ---------------------------------------------------------------------------------------------------------
int CVideoCardDriverD3D9::SetTexture(int stage, ITextuerBuffer* texture) {
  if (!m_pDevice) return 1;
  // dynamic_cast gives null both for a null argument and for a texture of another driver's type,
  // and either one unbinds the stage. The buffer setters below work the same way.
  auto* t = dynamic_cast<CTextuerBufferD3D9*>(texture);
  return FAILED(m_pDevice->SetTexture(DWORD(stage), t ? t->GetD3DTexture() : nullptr)) ? 1 : 0;
}

int CVideoCardDriverD3D9::SetVertexBuffer(int stream, IVertexBuffer* buffer) {
  if (!m_pDevice) return 1;
  auto* b = dynamic_cast<CVertexBufferD3D9*>(buffer);
  // The stride comes from the buffer itself, so it must have been created with the vertex size
  // that matches the format in use.
  HRESULT r = b ? m_pDevice->SetStreamSource(UINT(stream), b->GetD3DBuffer(), 0, UINT(b->GetVertexSize()))
                : m_pDevice->SetStreamSource(UINT(stream), nullptr, 0, 0);
  return FAILED(r) ? 1 : 0;
}

int CVideoCardDriverD3D9::SetIndexBuffer(IIndexBuffer* buffer) {
  if (!m_pDevice) return 1;
  auto* b = dynamic_cast<CIndexBufferD3D9*>(buffer);
  return FAILED(m_pDevice->SetIndices(b ? b->GetD3DBuffer() : nullptr)) ? 1 : 0;
}

// Sets the shader first and its vertex declaration second, and leaves the declaration alone if the
// shader is refused. A null argument clears both.
int CVideoCardDriverD3D9::SetVertexShader(IVertexShaderBuffer* shader) {
  if (!m_pDevice) return 1;
  auto* s = dynamic_cast<CVertexShaderBufferD3D9*>(shader);
  if (FAILED(m_pDevice->SetVertexShader(s ? s->GetD3DShader() : nullptr))) return 1;
  return FAILED(m_pDevice->SetVertexDeclaration(s ? s->GetD3DDeclaration() : nullptr)) ? 1 : 0;
}

// registerCount counts four-float registers, so data must hold at least 4 * registerCount floats;
// 3 registers need 12.
int CVideoCardDriverD3D9::SetVertexShaderConstant(int firstRegister, const float* data, int registerCount) {
  if (!m_pDevice) return 1;
  return FAILED(m_pDevice->SetVertexShaderConstantF(UINT(firstRegister), data, UINT(registerCount))) ? 1 : 0;
}

// Redirects drawing to a surface and works out whether the current depth surface can serve it.
// Returns 0 on success. If the device refuses, it returns 2 when the depth surface would have
// fitted and 1 when not; a missing device or foreign surface type also gives 1.
int CVideoCardDriverD3D9::SetRenderTarget(ISurfaceBuffer* surface) {
  auto* s = dynamic_cast<CSurfaceD3D9*>(surface);
  if (!m_pDevice || !s) return 1;
  const D3DSURFACE_DESC& d = s->GetDesc();
  const D3DSURFACE_DESC& z = m_depthSurface.GetDesc();
  // Direct3D needs a depth surface at least as large as the target in both directions. A 1024x1024
  // target with a 640x480 depth surface does not fit, so it is still set, but ClearDepth then does
  // nothing until a fitting pair is in place.
  bool fits = m_depthSurface.GetD3DSurface() && d.Width <= z.Width && d.Height <= z.Height;
  HRESULT r = m_pDevice->SetRenderTarget(0, s->GetD3DSurface());
  if (FAILED(r)) {
    WarningLog(SourceLocation(kSource, __LINE__), 0, "m_pDevice->SetRenderTarget()に失敗 エラーコード 0x%x",
               unsigned(r));
    return fits ? 2 : 1;
  }
  m_bDepthUsable = fits;
  // The caller may pass m_renderTarget itself, in which case it must not be shared with itself.
  // The remembered target is what SetDepthSurface measures against.
  if (s != &m_renderTarget) m_renderTarget.Share(*s);
  return 0;
}

// Returns 1 if the surface is smaller than the current render target and 2 for a missing device, a
// foreign surface type or a refusal by Direct3D. When changing both to larger ones, set the target
// first or the depth surface first according to which check you can accept: this one refuses,
// SetRenderTarget only marks depth as unusable.
int CVideoCardDriverD3D9::SetDepthSurface(ISurfaceBuffer* surface) {
  auto* s = dynamic_cast<CSurfaceD3D9*>(surface);
  if (!m_pDevice || !s) return 2;
  const D3DSURFACE_DESC& d = s->GetDesc();
  const D3DSURFACE_DESC& t = m_renderTarget.GetDesc();
  if (d.Width < t.Width || d.Height < t.Height) {
    WarningLog(SourceLocation(kSource, __LINE__), 0, "Zバッファの方が小さいです");
    return 1;
  }
  if (FAILED(m_pDevice->SetDepthStencilSurface(s->GetD3DSurface()))) return 2;
  if (s != &m_depthSurface) m_depthSurface.Share(*s);
  m_bDepthUsable = true;
  return 0;
}

// A null material selects plain white for all four colours with no specular power. The failure
// code tells the cases apart: 1 for the default material, 2 for one supplied by the caller.
int CVideoCardDriverD3D9::SetMaterial(const POLYGONMATERIAL* material) {
  if (!m_pDevice) return material ? 2 : 1;
  D3DMATERIAL9 m{};
  auto conv = [](const FloatColor& c) { return D3DCOLORVALUE{c.r, c.g, c.b, c.a}; };
  if (!material) {
    m.Diffuse = m.Ambient = m.Specular = m.Emissive = {1, 1, 1, 1};
    m.Power = 0;
  } else {
    m.Diffuse = conv(material->diffuse);
    m.Ambient = conv(material->ambient);
    m.Specular = conv(material->specular);
    m.Emissive = conv(material->emissive);
    m.Power = material->power;
  }
  if (FAILED(m_pDevice->SetMaterial(&m))) return material ? 2 : 1;
  return 0;
}

int CVideoCardDriverD3D9::BeginScene() { return !m_pDevice || FAILED(m_pDevice->BeginScene()) ? 1 : 0; }
int CVideoCardDriverD3D9::EndScene() { return !m_pDevice || FAILED(m_pDevice->EndScene()) ? 1 : 0; }

// Presents the whole back buffer to the device window. A failure, such as a lost device, is only
// reported here; recovery needs a new SetScreenMode call. Whether it is logged depends on the
// edition setting.
int CVideoCardDriverD3D9::Flip() {
  if (!m_pDevice) return 1;
  HRESULT r = m_pDevice->Present(nullptr, nullptr, nullptr, nullptr);
  if (FAILED(r)) {
    if (Edition().logFlipFailure) WarningLog(SourceLocation(kSource, __LINE__), 0, "D3D9::Flip()に失敗 %d", int(r));
    return 1;
  }
  return 0;
}

// Copies pixels between two surfaces without scaling. A null srcRect means the whole source and a
// null destPoint means the top-left corner. The last argument is ignored.
int CVideoCardDriverD3D9::CopySurface(ISurfaceBuffer* dest, ISurfaceBuffer* src, const Point* destPoint,
                                      const Rect* srcRect, int) {
  auto* d = dynamic_cast<CSurfaceD3D9*>(dest);
  auto* s = dynamic_cast<CSurfaceD3D9*>(src);
  if (!m_pDevice || !d || !s) return 1;
  RECT sr = srcRect ? RECT{srcRect->left, srcRect->top, srcRect->right, srcRect->bottom}
                    : RECT{0, 0, int32_t(s->GetDesc().Width), int32_t(s->GetDesc().Height)};
  int px = destPoint ? destPoint->x : 0, py = destPoint ? destPoint->y : 0;
  // The destination takes its size from the source rectangle. Copying (10, 10, 42, 42) to point
  // (100, 50) fills (100, 50, 132, 82).
  RECT dr{px, py, px + (sr.right - sr.left), py + (sr.bottom - sr.top)};
  return FAILED(m_pDevice->StretchRect(s->GetD3DSurface(), &sr, d->GetD3DSurface(), &dr, D3DTEXF_NONE)) ? 1 : 0;
}

namespace {
// Common path for the three clear methods; flags select which buffer is affected, and the values
// for the others are ignored by Direct3D. A null pointer or a count of 0 or less clears the whole
// viewport, so an empty list does not mean that nothing is cleared.
HRESULT ClearWith(IDirect3DDevice9* device, const Rect* rects, int count, DWORD flags, D3DCOLOR color, float z,
                  DWORD stencil) {
  std::vector<D3DRECT> list;
  if (rects && count > 0)
    for (int i = 0; i < count; ++i) list.push_back(ToD3DRect(rects[i]));
  return device->Clear(DWORD(list.size()), list.empty() ? nullptr : list.data(), flags, color, z, stencil);
}
}  // namespace

int CVideoCardDriverD3D9::ClearTarget(const Color& color, const Rect* rects, int count) {
  if (!m_pDevice) return 1;
  return FAILED(ClearWith(m_pDevice, rects, count, D3DCLEAR_TARGET, color.Word(), 1.0f, 0)) ? 1 : 0;
}

int CVideoCardDriverD3D9::ClearDepth(float z, const Rect* rects, int count) {
  // A depth surface smaller than the target must not be cleared along with it, so the call is
  // skipped and reported as success. Release also resets this flag, so without a device the result
  // is 0 here too, unlike the other clear methods.
  if (!m_bDepthUsable) return 0;
  if (!m_pDevice) return 1;
  return FAILED(ClearWith(m_pDevice, rects, count, D3DCLEAR_ZBUFFER, 0, z, 0)) ? 1 : 0;
}

// Needs a depth surface with stencil bits. The automatic D16 buffer has none, so Direct3D refuses
// the clear until SetDepthSurface supplies a suitable one.
int CVideoCardDriverD3D9::ClearStencil(int stencil, const Rect* rects, int count) {
  if (!m_pDevice) return 1;
  return FAILED(ClearWith(m_pDevice, rects, count, D3DCLEAR_STENCIL, 0, 1.0f, DWORD(stencil))) ? 1 : 0;
}

// Switches to fixed-function vertex processing with the given layout. The vertex shader is removed
// first, because an active one would go on processing the vertices.
int CVideoCardDriverD3D9::SetVertexFormat(int format) {
  if (!m_pDevice) return 1;
  m_pDevice->SetVertexShader(nullptr);
  return FAILED(m_pDevice->SetFVF(ToFVF(format))) ? 1 : 0;
}

// Converts the engine's edges to origin and size. Negative origins and empty or inverted areas are
// rejected before the unsigned casts, and m_viewport changes only once the device has accepted the
// new one.
int CVideoCardDriverD3D9::SetViewport(const Viewport& viewport) {
  if (!m_pDevice) return 1;
  if (viewport.left < 0 || viewport.top < 0 || viewport.right <= viewport.left || viewport.bottom <= viewport.top)
    return 1;
  D3DVIEWPORT9 vp{DWORD(viewport.left), DWORD(viewport.top), DWORD(viewport.right - viewport.left),
                  DWORD(viewport.bottom - viewport.top), viewport.minZ, viewport.maxZ};
  if (FAILED(m_pDevice->SetViewport(&vp))) return 1;
  m_viewport = viewport;
  return 0;
}

// ---------------------------------------------------------------------------------------------------------
int CVideoCardDriverD3D9::Transform(D3DTRANSFORMSTATETYPE state, const Matrix& m, bool multiply) {
  if (!m_pDevice) return 1;
  HRESULT r = multiply ? m_pDevice->MultiplyTransform(state, &m) : m_pDevice->SetTransform(state, &m);
  return FAILED(r) ? 1 : 0;
}

int CVideoCardDriverD3D9::SetWorldMatrix(int index, const Matrix& m) {
  // The index picks one of the world matrices used for vertex blending, with 0 as the ordinary
  // world matrix.
  return index < 0 ? 1 : Transform(D3DTS_WORLDMATRIX(UINT(index)), m, false);
}
int CVideoCardDriverD3D9::SetViewMatrix(const Matrix& m) { return Transform(D3DTS_VIEW, m, false); }
int CVideoCardDriverD3D9::SetProjectionMatrix(const Matrix& m) { return Transform(D3DTS_PROJECTION, m, false); }
int CVideoCardDriverD3D9::MultiplyWorldMatrix(int index, const Matrix& m) {
  return index < 0 ? 1 : Transform(D3DTS_WORLDMATRIX(UINT(index)), m, true);
}
int CVideoCardDriverD3D9::MultiplyViewMatrix(const Matrix& m) { return Transform(D3DTS_VIEW, m, true); }
int CVideoCardDriverD3D9::MultiplyProjectionMatrix(const Matrix& m) {
  return Transform(D3DTS_PROJECTION, m, true);
}

namespace {
// Fills out with the device's matrix, or with identity if there is no device or the query fails,
// so callers receive a usable matrix in either case. The returned reference is out itself.
Matrix& GetOrIdentity(IDirect3DDevice9* device, D3DTRANSFORMSTATETYPE state, Matrix& out) {
  if (!device || FAILED(device->GetTransform(state, &out))) D3DXMatrixIdentity(&out);
  return out;
}
}  // namespace

Matrix& CVideoCardDriverD3D9::GetWorldMatrix(Matrix& out, int index) {
  if (index < 0) return *D3DXMatrixIdentity(&out);
  return GetOrIdentity(m_pDevice, D3DTS_WORLDMATRIX(UINT(index)), out);
}
Matrix& CVideoCardDriverD3D9::GetViewMatrix(Matrix& out) { return GetOrIdentity(m_pDevice, D3DTS_VIEW, out); }
Matrix& CVideoCardDriverD3D9::GetProjectionMatrix(Matrix& out) {
  return GetOrIdentity(m_pDevice, D3DTS_PROJECTION, out);
}

// ---------------------------------------------------------------------------------------------------------
int CVideoCardDriverD3D9::LogDrawFailure(HRESULT r) {
  // Returns 1 so that draw methods can log and return in one expression. __LINE__ is taken here,
  // so the log shows the same position for each draw method and only the error code differs.
  WarningLog(SourceLocation(kSource, __LINE__), 0, "描画失敗 %x", unsigned(r));
  return 1;
}

int CVideoCardDriverD3D9::DrawPrimitive(int type, int startVertex, int count) {
  if (!m_pDevice) return 1;
  // Starting from an error code lets rejected arguments take the same logging path as a failure
  // from Direct3D. The other draw methods follow this pattern. A missing device returns 1 without
  // logging.
  HRESULT r = D3DERR_INVALIDCALL;
  // count is the number of primitives, not vertices, and type indexes the six entries of
  // kPrimitive.
  if (type >= 0 && type < 6 && startVertex >= 0 && count > 0)
    r = m_pDevice->DrawPrimitive(kPrimitive[type], UINT(startVertex), UINT(count));
  return FAILED(r) ? LogDrawFailure(r) : 0;
}

// Draws from caller memory instead of a vertex buffer. Direct3D unbinds stream 0 as a side effect,
// so SetVertexBuffer must be called again before the next buffered draw.
int CVideoCardDriverD3D9::DrawPrimitiveUP(const void* vertices, int type, int count, int vertexSize) {
  if (!m_pDevice) return 1;
  HRESULT r = D3DERR_INVALIDCALL;
  if (type >= 0 && type < 6 && count > 0 && vertexSize > 0)
    r = m_pDevice->DrawPrimitiveUP(kPrimitive[type], UINT(count), vertices, UINT(vertexSize));
  return FAILED(r) ? LogDrawFailure(r) : 0;
}

int CVideoCardDriverD3D9::DrawIndexedPrimitive(int type, int minIndex, int vertexCount, int startIndex, int count) {
  if (!m_pDevice) return 1;
  HRESULT r = D3DERR_INVALIDCALL;
  // minIndex and vertexCount describe the range of vertices the indices may refer to, while
  // startIndex and count select the indices to read. The base vertex offset is fixed at 0.
  if (type >= 0 && type < 6 && minIndex >= 0 && vertexCount >= 0 && startIndex >= 0 && count > 0)
    r = m_pDevice->DrawIndexedPrimitive(kPrimitive[type], 0, UINT(minIndex), UINT(vertexCount), UINT(startIndex),
                                        UINT(count));
  return FAILED(r) ? LogDrawFailure(r) : 0;
}

int CVideoCardDriverD3D9::DrawIndexedPrimitiveUP(int type, int minIndex, int vertexCount, const void* vertices,
                                                 int vertexSize, int count, const void* indices, int indexSize) {
  if (!m_pDevice) return 1;
  HRESULT r = D3DERR_INVALIDCALL;
  // An index size of 2 means 16-bit indices and any other value is treated as 32-bit. Afterwards
  // both stream 0 and the index buffer are unbound by Direct3D.
  if (type >= 0 && type < 6 && minIndex >= 0 && vertexCount >= 0 && vertexSize > 0 && count > 0)
    r = m_pDevice->DrawIndexedPrimitiveUP(kPrimitive[type], UINT(minIndex), UINT(vertexCount), UINT(count), indices,
                                          indexSize == 2 ? D3DFMT_INDEX16 : D3DFMT_INDEX32, vertices,
                                          UINT(vertexSize));
  return FAILED(r) ? LogDrawFailure(r) : 0;
}

// Draws four vertices as one quad: type 4 is a triangle strip, and two triangles share the middle
// edge. It leaves texture stage 0, the vertex format and the vertex shader changed. The result is
// 0 even without a device or after a failed draw, which at most shows up in the log.
int CVideoCardDriverD3D9::DrawQuad(const void* vertices, int vertexSize, int format, ITextuerBuffer* texture) {
  if (!m_pDevice) return 0;
  SetTexture(0, texture);
  SetVertexFormat(format);
  DrawPrimitiveUP(vertices, 4, 2, vertexSize);
  return 0;
}

// Four corners (top-left, top-right, bottom-left, bottom-right) at origin + (dx, dy) - 0.5.
int CVideoCardDriverD3D9::DrawTextured(const Vector2& origin, ITextuerBuffer* texture, const Rect& src,
                                       const float dx[4], const float dy[4], const Color* colors[4]) {
  // Falling back to 1 avoids division by zero when there is no texture or it has no size.
  float tw = texture && texture->GetWidth() > 0 ? float(texture->GetWidth()) : 1.0f;
  float th = texture && texture->GetHeight() > 0 ? float(texture->GetHeight()) : 1.0f;
  // Pixel coordinates become fractions of the texture. With a 256-pixel-wide texture, a source
  // from 64 to 128 gives u from 0.25 to 0.5.
  const float u[4] = {src.left / tw, src.right / tw, src.left / tw, src.right / tw};
  const float v[4] = {src.top / th, src.top / th, src.bottom / th, src.bottom / th};
  TLVertex1 q[4];
  for (int i = 0; i < 4; ++i)
    q[i] = {origin.x + dx[i] - 0.5f, origin.y + dy[i] - 0.5f, 0.0f, 1.0f, colors[i]->Word(), u[i], v[i]};
  return DrawQuad(q, sizeof(TLVertex1), 1, texture);
}

namespace {
// Corner offsets from the hot spot of a w x h picture, rotated about the axis by the angle.
void Corners(float w, float h, float hx, float hy, float angle, const Vector3* axis, float dx[4], float dy[4]) {
  // Corner positions relative to the hot spot, in strip order: top-left, top-right, bottom-left,
  // bottom-right.
  const float ox[4] = {-hx, w - hx, -hx, w - hx};
  const float oy[4] = {-hy, -hy, h - hy, h - hy};
  // Without an axis the hot spot is added back, so the offsets are simply 0 or w and 0 or h.
  // Callers subtract the hot spot from the position themselves. With an axis the offsets stay
  // relative to the hot spot.
  if (!axis) {
    for (int i = 0; i < 4; ++i) {
      dx[i] = ox[i] + hx;
      dy[i] = oy[i] + hy;
    }
    return;
  }
  // Upper-left part of the rotation matrix about an arbitrary axis, which must have unit length or
  // the picture is distorted. Depth is dropped, so turning about x or y squashes the picture flat.
  // About z = 1 by 90 degrees, c = 0 and s = 1, so offset (-2, -1) becomes (-1, 2).
  float c = std::cos(angle), s = std::sin(angle);
  float m11 = c + (1 - c) * axis->x * axis->x, m12 = (1 - c) * axis->x * axis->y + s * axis->z;
  float m21 = (1 - c) * axis->x * axis->y - s * axis->z, m22 = c + (1 - c) * axis->y * axis->y;
  for (int i = 0; i < 4; ++i) {
    dx[i] = ox[i] * m11 + oy[i] * m12;
    dy[i] = ox[i] * m21 + oy[i] * m22;
  }
}
}  // namespace

int CVideoCardDriverD3D9::DrawTexture2D(const Vector2& pos, ITextuerBuffer* texture, const Rect& src,
                                        const Vector2& hot, const Color& c0, const Color& c1, const Color& c2,
                                        const Color& c3) {
  const Color* colors[4] = {&c0, &c1, &c2, &c3};
  float dx[4], dy[4];
  Corners(float(src.right - src.left), float(src.bottom - src.top), hot.x, hot.y, 0, nullptr, dx, dy);
  // The hot spot of the picture lands on pos: with pos (100, 100) and hot (16, 16) the top-left
  // corner is at (84, 84), before the half-pixel shift.
  return DrawTextured({pos.x - hot.x, pos.y - hot.y}, texture, src, dx, dy, colors);
}

int CVideoCardDriverD3D9::DrawTexture2DScale(const Vector2& pos, ITextuerBuffer* texture, const Rect& src,
                                             const Vector2& scale, const Vector2& hot, const Color& c0,
                                             const Color& c1, const Color& c2, const Color& c3) {
  const Color* colors[4] = {&c0, &c1, &c2, &c3};
  float dx[4], dy[4];
  // The hot spot is given in unscaled picture pixels, so it has to grow with the picture to stay
  // on the same spot of the image.
  float hx = hot.x * scale.x, hy = hot.y * scale.y;
  Corners(float(src.right - src.left) * scale.x, float(src.bottom - src.top) * scale.y, hx, hy, 0, nullptr, dx, dy);
  return DrawTextured({pos.x - hx, pos.y - hy}, texture, src, dx, dy, colors);
}

int CVideoCardDriverD3D9::DrawTexture2DRotate(const Vector2& pos, ITextuerBuffer* texture, const Rect& src,
                                              float angle, const Vector3& axis, const Vector2& hot, const Color& c0,
                                              const Color& c1, const Color& c2, const Color& c3) {
  const Color* colors[4] = {&c0, &c1, &c2, &c3};
  float dx[4], dy[4];
  Corners(float(src.right - src.left), float(src.bottom - src.top), hot.x, hot.y, angle, &axis, dx, dy);
  // pos is passed unchanged, unlike in the unrotated versions, because the offsets are already
  // measured from the hot spot.
  return DrawTextured(pos, texture, src, dx, dy, colors);
}

int CVideoCardDriverD3D9::DrawTexture2DScaleRotate(const Vector2& pos, ITextuerBuffer* texture, const Rect& src,
                                                   const Vector2& scale, float angle, const Vector3& axis,
                                                   const Vector2& hot, const Color& c0, const Color& c1,
                                                   const Color& c2, const Color& c3) {
  const Color* colors[4] = {&c0, &c1, &c2, &c3};
  float dx[4], dy[4];
  // Size and hot spot are scaled before rotating, so the stretch follows the picture's own axes
  // and not those of the screen.
  Corners(float(src.right - src.left) * scale.x, float(src.bottom - src.top) * scale.y, hot.x * scale.x,
          hot.y * scale.y, angle, &axis, dx, dy);
  return DrawTextured(pos, texture, src, dx, dy, colors);
}

// Fills a scaled and rotated rectangle with four corner colours and no texture. The hot spot is
// relative to the rectangle and ends up on its left/top point, so a non-zero hot shifts the shape
// even at angle 0. With rect (10, 10, 30, 30), scale 1 and hot (10, 10), it covers 0 to 20.
int CVideoCardDriverD3D9::FillRect2D(const FloatRect& rect, const Vector2& scale, float angle, const Vector3& axis,
                                     const Vector2& hot, const Color& c0, const Color& c1, const Color& c2,
                                     const Color& c3) {
  const Color* colors[4] = {&c0, &c1, &c2, &c3};
  float dx[4], dy[4];
  Corners((rect.right - rect.left) * scale.x, (rect.bottom - rect.top) * scale.y, hot.x * scale.x, hot.y * scale.y,
          angle, &axis, dx, dy);
  TLVertex0 q[4];
  for (int i = 0; i < 4; ++i) q[i] = {rect.left + dx[i] - 0.5f, rect.top + dy[i] - 0.5f, 0.0f, 1.0f, colors[i]->Word()};
  return DrawQuad(q, sizeof(TLVertex0), 0, nullptr);
}

// ---------------------------------------------------------------------------------------------------------
int CVideoCardDriverD3D9::SetState(D3DRENDERSTATETYPE state, DWORD value) {
  return !m_pDevice || FAILED(m_pDevice->SetRenderState(state, value)) ? 1 : 0;
}

int CVideoCardDriverD3D9::SetAlphaBlend(bool on) { return SetState(D3DRS_ALPHABLENDENABLE, on); }
int CVideoCardDriverD3D9::SetLighting(bool on) { return SetState(D3DRS_LIGHTING, on); }
int CVideoCardDriverD3D9::SetSpecular(bool on) { return SetState(D3DRS_SPECULARENABLE, on); }

// Kinds 1 to 4 blend 1 to 4 indexed matrices, as the last weight is implied, and kind 0 turns
// blending off. The return value shows which step failed: for kind 3, 7 means the blend mode and 8
// the indexed flag. A kind outside the range changes nothing and returns 0.
int CVideoCardDriverD3D9::SetVertexBlend(int kind) {
  static const DWORD blend[] = {D3DVBF_DISABLE, D3DVBF_0WEIGHTS, D3DVBF_1WEIGHTS, D3DVBF_2WEIGHTS, D3DVBF_3WEIGHTS};
  if (kind < 0 || kind > 4) return 0;
  if (SetState(D3DRS_VERTEXBLEND, blend[kind])) return 2 * kind + 1;
  if (SetState(D3DRS_INDEXEDVERTEXBLENDENABLE, kind != 0)) return 2 * kind + 2;
  return 0;
}

// As in the other code-based setters below, an unknown code returns 1 and leaves the device state
// as it was.
int CVideoCardDriverD3D9::SetFillMode(int code) {
  DWORD v;
  if (!Lookup(kFill, code, &v)) return 1;
  return SetState(D3DRS_FILLMODE, v);
}
int CVideoCardDriverD3D9::SetSrcBlend(int code) {
  DWORD v;
  return Lookup(kBlend, code, &v) ? SetState(D3DRS_SRCBLEND, v) : 1;
}
int CVideoCardDriverD3D9::SetDestBlend(int code) {
  DWORD v;
  return Lookup(kBlend, code, &v) ? SetState(D3DRS_DESTBLEND, v) : 1;
}
int CVideoCardDriverD3D9::SetCullMode(int code) {
  DWORD v;
  return Lookup(kCull, code, &v) ? SetState(D3DRS_CULLMODE, v) : 1;
}
int CVideoCardDriverD3D9::SetAmbient(const Color& color) {
  // Packed by hand without alpha: r = 0x10, g = 0x20, b = 0x30 gives 0x102030.
  return SetState(D3DRS_AMBIENT, DWORD(color.b) | DWORD(color.g) << 8 | DWORD(color.r) << 16);
}
int CVideoCardDriverD3D9::SetDiffuseMaterialSource(int code) {
  DWORD v;
  return Lookup(kMaterialSource, code, &v) ? SetState(D3DRS_DIFFUSEMATERIALSOURCE, v) : 1;
}
int CVideoCardDriverD3D9::SetSpecularMaterialSource(int code) {
  DWORD v;
  return Lookup(kMaterialSource, code, &v) ? SetState(D3DRS_SPECULARMATERIALSOURCE, v) : 1;
}
int CVideoCardDriverD3D9::SetAmbientMaterialSource(int code) {
  DWORD v;
  return Lookup(kMaterialSource, code, &v) ? SetState(D3DRS_AMBIENTMATERIALSOURCE, v) : 1;
}
int CVideoCardDriverD3D9::SetEmissiveMaterialSource(int code) {
  DWORD v;
  return Lookup(kMaterialSource, code, &v) ? SetState(D3DRS_EMISSIVEMATERIALSOURCE, v) : 1;
}
int CVideoCardDriverD3D9::SetZWrite(bool on) { return SetState(D3DRS_ZWRITEENABLE, on); }
int CVideoCardDriverD3D9::SetZFunc(int code) { return SetState(D3DRS_ZFUNC, CompareFunc(code)); }
int CVideoCardDriverD3D9::SetAlphaTest(bool on) { return SetState(D3DRS_ALPHATESTENABLE, on); }
// Only the low 8 bits are kept, so 256 wraps to 0 instead of being clamped to 255.
int CVideoCardDriverD3D9::SetAlphaRef(int ref) { return SetState(D3DRS_ALPHAREF, DWORD(ref) & 0xFF); }
int CVideoCardDriverD3D9::SetAlphaFunc(int code) { return SetState(D3DRS_ALPHAFUNC, CompareFunc(code)); }

// The state queries read from the device instead of a cached copy, and answer false when there is
// no device or the query fails.
bool CVideoCardDriverD3D9::IsEmissiveMaterialSourceColor1() {
  DWORD v = 0;
  return m_pDevice && SUCCEEDED(m_pDevice->GetRenderState(D3DRS_EMISSIVEMATERIALSOURCE, &v)) && v == D3DMCS_COLOR1;
}
bool CVideoCardDriverD3D9::IsLighting() {
  DWORD v = 0;
  return m_pDevice && SUCCEEDED(m_pDevice->GetRenderState(D3DRS_LIGHTING, &v)) && v == 1;
}
bool CVideoCardDriverD3D9::IsZWrite() {
  DWORD v = 0;
  return m_pDevice && SUCCEEDED(m_pDevice->GetRenderState(D3DRS_ZWRITEENABLE, &v)) && v != 0;
}

// Takes the same codes as SetColorOp and SetAlphaOp and checks five of them against the caps from
// the last SetScreenMode. Other codes report true without a check.
bool CVideoCardDriverD3D9::IsTextureOpSupported(int op) {
  switch (op) {
    case 1: return m_caps.TextureOpCaps & D3DTEXOPCAPS_SELECTARG1;
    case 2: return m_caps.TextureOpCaps & D3DTEXOPCAPS_SELECTARG2;
    case 3: return m_caps.TextureOpCaps & D3DTEXOPCAPS_MODULATE;
    case 6: return m_caps.TextureOpCaps & D3DTEXOPCAPS_ADD;
    case 9: return m_caps.TextureOpCaps & D3DTEXOPCAPS_SUBTRACT;
    default: return true;
  }
}

// Rejects a negative stage, which the unsigned cast would otherwise turn into a very large one.
int CVideoCardDriverD3D9::SetStageState(int stage, D3DTEXTURESTAGESTATETYPE type, DWORD value) {
  if (!m_pDevice || stage < 0) return 1;
  return FAILED(m_pDevice->SetTextureStageState(DWORD(stage), type, value)) ? 1 : 0;
}

// Reads a stage state and translates it back to the engine code, using the argument table or the
// operation mapping. A failed query returns 0, which cannot be told apart from the valid code 0.
int CVideoCardDriverD3D9::GetStageState(int stage, D3DTEXTURESTAGESTATETYPE type, bool argument) {
  DWORD v = 0;
  if (!m_pDevice || stage < 0 || FAILED(m_pDevice->GetTextureStageState(DWORD(stage), type, &v))) return 0;
  if (argument) {
    for (int i = 0; i < 3; ++i)
      if (kTextureArg[i] == v) return i;
    // Values not in the table, such as an argument combined with a modifier flag, are returned as
    // raw Direct3D values.
    return int(v);
  }
  // Undoes kTextureOp: D3DTOP_MODULATE has the value 4 and becomes code 3. DOTPRODUCT3 lies
  // outside the consecutive run and needs its own line.
  if (v >= 1 && v <= 11) return int(v) - 1;
  if (v == D3DTOP_DOTPRODUCT3) return 11;
  return int(v);
}

int CVideoCardDriverD3D9::SetColorOp(int stage, int code) {
  DWORD v;
  return Lookup(kTextureOp, code, &v) ? SetStageState(stage, D3DTSS_COLOROP, v) : 1;
}
int CVideoCardDriverD3D9::SetColorArg1(int stage, int code) {
  DWORD v;
  return Lookup(kTextureArg, code, &v) ? SetStageState(stage, D3DTSS_COLORARG1, v) : 1;
}
int CVideoCardDriverD3D9::SetColorArg2(int stage, int code) {
  DWORD v;
  return Lookup(kTextureArg, code, &v) ? SetStageState(stage, D3DTSS_COLORARG2, v) : 1;
}
int CVideoCardDriverD3D9::GetColorOp(int stage) { return GetStageState(stage, D3DTSS_COLOROP, false); }
int CVideoCardDriverD3D9::GetColorArg1(int stage) { return GetStageState(stage, D3DTSS_COLORARG1, true); }
int CVideoCardDriverD3D9::GetColorArg2(int stage) { return GetStageState(stage, D3DTSS_COLORARG2, true); }
int CVideoCardDriverD3D9::SetAlphaOp(int stage, int code) {
  DWORD v;
  return Lookup(kTextureOp, code, &v) ? SetStageState(stage, D3DTSS_ALPHAOP, v) : 1;
}
int CVideoCardDriverD3D9::SetAlphaArg1(int stage, int code) {
  DWORD v;
  return Lookup(kTextureArg, code, &v) ? SetStageState(stage, D3DTSS_ALPHAARG1, v) : 1;
}
int CVideoCardDriverD3D9::SetAlphaArg2(int stage, int code) {
  DWORD v;
  return Lookup(kTextureArg, code, &v) ? SetStageState(stage, D3DTSS_ALPHAARG2, v) : 1;
}
int CVideoCardDriverD3D9::SetMinFilter(int stage, int code) {
  DWORD v;
  // Direct3D 9 keeps filters in the sampler state and not the stage state, so SetStageState cannot
  // be used and its checks are repeated here.
  if (!m_pDevice || stage < 0 || !Lookup(kFilter, code, &v)) return 1;
  return FAILED(m_pDevice->SetSamplerState(DWORD(stage), D3DSAMP_MINFILTER, v)) ? 1 : 0;
}
int CVideoCardDriverD3D9::SetMagFilter(int stage, int code) {
  DWORD v;
  if (!m_pDevice || stage < 0 || !Lookup(kFilter, code, &v)) return 1;
  return FAILED(m_pDevice->SetSamplerState(DWORD(stage), D3DSAMP_MAGFILTER, v)) ? 1 : 0;
}

// ---------------------------------------------------------------------------------------------------------
int CVideoCardDriverD3D9::SetLightEnable(int index, bool on) {
  // A missing device or negative index is turned into an error code, so these cases are logged
  // like a refusal by Direct3D.
  HRESULT r = m_pDevice && index >= 0 ? m_pDevice->LightEnable(DWORD(index), on) : D3DERR_INVALIDCALL;
  if (FAILED(r)) {
    WarningLog(SourceLocation(kSource, __LINE__), 0, "m_pDevice->SetLightEnable()に失敗 エラーコード 0x%x",
               unsigned(r));
    return 1;
  }
  return 0;
}

// Direct3D sets a light only as a whole, so this reads the current light, lets change alter one
// member and writes everything back. The callback is a plain function pointer, so the lambdas
// passed in cannot capture and receive their data through value, which needs to live only for the
// duration of the call.
int CVideoCardDriverD3D9::SetLightMember(int index, int failCode, const char* message,
                                         void (*change)(D3DLIGHT9&, const void*), const void* value) {
  D3DLIGHT9 light{};
  // GetLight fails for an index that was never set. The light then starts from these defaults, so
  // the setters can be called in any order on a new index.
  if (!m_pDevice || index < 0 || FAILED(m_pDevice->GetLight(DWORD(index), &light))) {
    light = {};
    light.Type = D3DLIGHT_DIRECTIONAL;
    light.Diffuse = {1, 1, 1, 0};
    light.Specular = {0.2f, 0.2f, 0.2f, 0};
    light.Ambient = {0.5f, 0.5f, 0.5f, 0};
    light.Position = {0, 0, 0};
    light.Direction = {0, 0, 1};
    light.Range = 1000;
  }
  change(light, value);
  HRESULT r = m_pDevice && index >= 0 ? m_pDevice->SetLight(DWORD(index), &light) : D3DERR_INVALIDCALL;
  if (FAILED(r)) {
    // message serves as the format string and must contain exactly one placeholder for an unsigned
    // value.
    WarningLog(SourceLocation(kSource, __LINE__), 0, message, unsigned(r));
    return failCode;
  }
  return 0;
}

int CVideoCardDriverD3D9::SetLightType(int index, int type) {
  return SetLightMember(index, 2, "m_pDevice->SetLightType()に失敗 エラーコード 0x%x",
                        [](D3DLIGHT9& l, const void* v) {
                          int t = *static_cast<const int*>(v);
                          // Types outside 1 to 3 are ignored: the light keeps its type, is written
                          // back as it was, and the call can still return 0.
                          if (t >= 1 && t <= 3) l.Type = D3DLIGHTTYPE(t);
                        },
                        &type);
}
int CVideoCardDriverD3D9::SetLightDiffuse(int index, const FloatColor& color) {
  return SetLightMember(index, 2, "m_pDevice->SetLightDiffuse()に失敗 エラーコード 0x%x",
                        [](D3DLIGHT9& l, const void* v) {
                          auto* c = static_cast<const FloatColor*>(v);
                          l.Diffuse = {c->r, c->g, c->b, c->a};
                        },
                        &color);
}
int CVideoCardDriverD3D9::SetLightSpecular(int index, const FloatColor& color) {
  return SetLightMember(index, 2, "m_pDevice->SetLightSpecular()に失敗 エラーコード 0x%x",
                        [](D3DLIGHT9& l, const void* v) {
                          auto* c = static_cast<const FloatColor*>(v);
                          l.Specular = {c->r, c->g, c->b, c->a};
                        },
                        &color);
}
// A light first created by this call is directional by default, and directional lights ignore
// position. SetLightType is needed before the position has a visible effect.
int CVideoCardDriverD3D9::SetLightPosition(int index, float x, float y, float z) {
  const D3DVECTOR p{x, y, z};
  return SetLightMember(index, 2, "m_pDevice->SetLightPosition()に失敗 エラーコード 0x%x",
                        [](D3DLIGHT9& l, const void* v) { l.Position = *static_cast<const D3DVECTOR*>(v); }, &p);
}
int CVideoCardDriverD3D9::SetLightDirection(int index, float x, float y, float z) {
  const D3DVECTOR d{x, y, z};
  return SetLightMember(index, 2, "m_pDevice->SetLightDirection()に失敗 エラーコード 0x%x",
                        [](D3DLIGHT9& l, const void* v) { l.Direction = *static_cast<const D3DVECTOR*>(v); }, &d);
}
int CVideoCardDriverD3D9::SetLightRange(int index, float range) {
  return SetLightMember(index, 2, "m_pDevice->SetLightRange()に失敗 エラーコード 0x%x",
                        [](D3DLIGHT9& l, const void* v) { l.Range = *static_cast<const float*>(v); }, &range);
}

// ---------------------------------------------------------------------------------------------------------
int CVideoCardDriverD3D9::GetDisplayFormatCode(int kind) {
  if (kind < 0 || kind > 2) return 103;
  return FromD3DFormat(GetDisplayFormat(kind));
}

// Replaces the contents of out with the modes cached by CreateDirect3D, so the list is empty
// before Init. Modes in a format without an engine code, such as A2R10G10B10, appear with format
// 103.
int CVideoCardDriverD3D9::GetDisplayModes(std::vector<DisplayMode>& out) {
  out.clear();
  for (const D3DDISPLAYMODE& m : m_displayModes)
    out.push_back({int(m.Width), int(m.Height), FromD3DFormat(m.Format), int(m.RefreshRate)});
  return 0;
}

}  // namespace ZelSDK
