// The OpenGL 3.3 core device: state shadow, resources, programs by state, gathered draws and the present.
#include "platform/d3d9/Device.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/d3d9/DrawBatch.h"
#include "platform/d3d9/GlStateShadow.h"
#include "platform/d3d9/ProgramCache.h"
#include "platform/d3d9/ProgramText.h"
#include "platform/d3d9/ShaderGlsl.h"
#include "platform/sysinfo/SystemInfo.h"
#include "platform/win32/Window.h"
#include "platform/win32/WindowHandle.h"

namespace plat::d3d9 {
namespace {

// ---------------------------------------------------------------------------------------------------------
// What the device shares with its resources: the context, its thread and the GL names waiting to be freed.
// Small textures of one size and format share texture arrays, a layer each, so that draws of different
// ones gather into one GL draw. Layers are taken on the owner thread and given back from any thread.
struct LayerArrays {
  // Layers of an array: the first of a size and format has kFirstLayers (room for a page of glyphs of
  // one cell size, at most 1 MB for the largest size), each further one twice the last, up to kLayers.
  static constexpr int kFirstLayers = 64, kLayers = 256;
  // One GL texture array and the occupancy of its layers. Width, height and format must all match
  // for a texture to take a layer, and used has one entry per layer, so its size is also the layer
  // count.
  struct Array {
    UINT w, h;
    D3DFORMAT format;
    GLuint name;
    std::vector<uint8_t> used;
  };
  std::vector<Array> arrays;  // guarded by GlShared::mu
};
static_assert(LayerArrays::kLayers <= DrawBatch::kMaxLayers, "a batch notes every layer it reads");

// The device and each surface and texture hold this through a shared pointer, so a resource
// released after its device still finds it. It then sees alive as false and queues nothing. The
// mutex covers the queues of dead names and the layer arrays, which other threads may reach
// through a final Release.
struct GlShared {
  std::mutex mu;
  LayerArrays layers;
  bool alive = true;
  std::thread::id owner;
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  GLuint readFbo = 0;
  bool rgb565 = false;
  std::vector<GLuint> deadTextures, deadRenderbuffers;
  // Draws the device holds back for gathering; called before the GL side of a surface is read.
  std::function<void()> flushDraws;

  // Kept beside the pointer because a destroyed window's address proves nothing: WindowAlive looks
  // the id up and compares the result.
  Uint32 windowId = 0;

  bool OnOwner() const { return std::this_thread::get_id() == owner; }
  // Whether the window still exists (the window layer may destroy it before the device is released).
  bool WindowAlive() const { return window && SDL_GetWindowFromID(windowId) == window; }
  // Makes the context current on the owner thread; false elsewhere, after the device went away or once
  // its window is gone.
  bool MakeCurrent() {
    if (!OnOwner() || !alive || !WindowAlive()) return false;
    // Switching contexts is costly, so it is done just when another context or window is current,
    // for example after a second device has drawn.
    if (SDL_GL_GetCurrentContext() != context || SDL_GL_GetCurrentWindow() != window)
      SDL_GL_MakeCurrent(window, context);
    return true;
  }
  void FreeTexture(GLuint name) {
    if (!name) return;
    std::lock_guard<std::mutex> lock(mu);
    // The name is queued and not deleted here, because the releasing thread may not have the
    // context. Once the device is gone its context has taken the names along, so nothing needs
    // queuing.
    if (alive) deadTextures.push_back(name);
  }
  // Gives back a layer of an array (the array itself lives as long as the context).
  void FreeLayer(GLuint array, int layer) {
    // Zero means the texture never took a layer. Giving one back clears just its flag; the old
    // picture stays until the next taker uploads its own.
    if (!array) return;
    std::lock_guard<std::mutex> lock(mu);
    for (auto& a : layers.arrays)
      if (a.name == array) a.used[size_t(layer)] = 0;
  }
  void FreeRenderbuffer(GLuint name) {
    if (!name) return;
    std::lock_guard<std::mutex> lock(mu);
    if (alive) deadRenderbuffers.push_back(name);
  }
  // Frees the queued names; true when any texture went (its name may come back for a new texture).
  bool Drain() {
    // The lists are swapped out under the lock and deleted after it, so threads releasing
    // resources do not wait for GL calls.
    std::vector<GLuint> t, r;
    {
      std::lock_guard<std::mutex> lock(mu);
      t.swap(deadTextures);
      r.swap(deadRenderbuffers);
    }
    if (!t.empty()) glDeleteTextures(GLsizei(t.size()), t.data());
    if (!r.empty()) glDeleteRenderbuffers(GLsizei(r.size()), r.data());
    return !t.empty();
  }
};
using Shared = std::shared_ptr<GlShared>;

// How a Direct3D format is stored and uploaded in GL. bytes is the pixel size of the CPU copy, and
// alphaOne marks formats without an alpha channel, whose alpha must read as 1.
struct FormatGl {
  GLenum internal = 0, format = 0, type = 0;
  int bytes = 0;
  bool alphaOne = false;
};

bool ToGl(D3DFORMAT f, bool rgb565, FormatGl* out) {
  // The packed _REV types read a whole Direct3D pixel word with blue in its lowest bits:
  // 0xAARRGGBB matches GL_BGRA with GL_UNSIGNED_INT_8_8_8_8_REV, so no bytes need swapping. R5G6B5
  // falls back to GL_RGB8 storage when rgb565 is off, still fed from 16-bit words. An unlisted
  // format returns false and leaves out as it was.
  switch (f) {
    case D3DFMT_A8R8G8B8: *out = {GL_RGBA8, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, 4, false}; return true;
    case D3DFMT_X8R8G8B8: *out = {GL_RGBA8, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, 4, true}; return true;
    case D3DFMT_A4R4G4B4: *out = {GL_RGBA4, GL_BGRA, GL_UNSIGNED_SHORT_4_4_4_4_REV, 2, false}; return true;
    case D3DFMT_R5G6B5: *out = {GLenum(rgb565 ? GL_RGB565 : GL_RGB8), GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 2, true}; return true;
    case D3DFMT_X1R5G5B5: *out = {GL_RGB5_A1, GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV, 2, true}; return true;
    case D3DFMT_A1R5G5B5: *out = {GL_RGB5_A1, GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV, 2, false}; return true;
    default: return false;
  }
}

// Drops error flags left by earlier calls, so that the next check speaks of the call that follows.
void ClearGlErrors() {
  // The count is bounded so that a context which keeps reporting errors cannot hold the thread
  // here.
  for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
  }
}

// Uploads bind on a texture unit of their own, so that the units of the draw stages keep what they hold.
constexpr GLenum kUploadUnit = GL_TEXTURE0 + 7;
// Leaves the upload unit active. Code that binds for drawing therefore selects its own unit first,
// and the device's record of what the draw units hold stays true.
void BindForUpload(GLuint t) {
  glActiveTexture(kUploadUnit);
  glBindTexture(GL_TEXTURE_2D, t);
}

// Makes a texture name with level 0 only, non-mip filtering and the alpha swizzle of formats without alpha.
GLuint MakeGlTexture(const FormatGl& f, UINT w, UINT h, const void* pixels) {
  GLuint t = 0;
  glGenTextures(1, &t);
  BindForUpload(t);
  // Rows are tightly packed. With GL's default alignment of 4, a row of three 16-bit pixels would
  // be read as 8 bytes where it has 6, and the picture would shear.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GLint(f.internal), GLsizei(w), GLsizei(h), 0, f.format, f.type, pixels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
  // Without this limit GL would expect a full mip chain under a mipmapping filter; with it the
  // texture is complete with its single level.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Shaders then see alpha 1 whatever the unused bits of the uploaded pixels hold.
  if (f.alphaOne) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_ONE);
  return t;
}

// Reads a 32-bit colour texture into BGRA bytes (top-down, as stored) through the shared read framebuffer.
void ReadColor(GlShared& sh, GLuint tex, UINT w, UINT h, void* out) {
  // The caller provides room for w * h * 4 bytes and has the context current. The texture is
  // detached again at the end so that the framebuffer does not keep a reference to it, but readFbo
  // stays bound for reading.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, sh.readFbo);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  glReadPixels(0, 0, GLsizei(w), GLsizei(h), GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, out);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
}

std::mutex g_hookMu;
TextureRequestHook g_textureHook;
// Read when a draw is gathered and again when its program is chosen; atomic because a test may set
// it from outside the device.
std::atomic<bool> g_generalProgram{false};
std::atomic<uint64_t> g_glDraws{0};

bool TextureRequestAllowed(UINT w, UINT h, D3DFORMAT f, DWORD usage) {
  // The hook runs with g_hookMu held, so it must not install or remove a hook itself.
  std::lock_guard<std::mutex> lock(g_hookMu);
  return !g_textureHook || g_textureHook(w, h, f, usage);
}

// Where each device presents: its window and back-buffer size, for mapping window points to pixels.
struct PresentTarget {
  SDL_Window* window;
  UINT width, height;
};
// Guards the list below, which has at most one entry per window because SetPresentTarget updates
// an existing entry.
std::mutex g_presentMu;
std::vector<PresentTarget> g_presentTargets;

// The window layer's mapper once a device presents: points of a window with a device become back-buffer
// pixels, every other window keeps its own coordinates.
POINT BackBufferPointOf(HWND window, int x, int y) {
  // Copies are mapped so that the original point can be returned when no device presents into the
  // window.
  int bx = x, by = y;
  if (MapWindowToBackBuffer(window, &bx, &by)) return POINT{bx, by};
  return POINT{x, y};
}

void SetPresentTarget(SDL_Window* window, UINT w, UINT h) {
  {
    std::lock_guard<std::mutex> lock(g_presentMu);
    bool found = false;
    // After a Reset the window is already listed and just its size changes, so points are mapped
    // with the new back buffer from then on.
    for (auto& t : g_presentTargets)
      if (t.window == window) {
        t.width = w;
        t.height = h;
        found = true;
      }
    if (!found) g_presentTargets.push_back({window, w, h});
  }
  // Mouse positions of the window arrive in back-buffer pixels from now on.
  SetClientPointMapper(&BackBufferPointOf);
}
void ClearPresentTarget(SDL_Window* window) {
  // The mapper function stays installed; without an entry its window goes back to its own
  // coordinates. A window that was never listed is no error.
  std::lock_guard<std::mutex> lock(g_presentMu);
  for (size_t i = 0; i < g_presentTargets.size(); ++i)
    if (g_presentTargets[i].window == window) {
      g_presentTargets.erase(g_presentTargets.begin() + long(i));
      return;
    }
}

// The letterboxed rectangle of a bw x bh picture in a dw x dh area.
void Letterbox(int dw, int dh, UINT bw, UINT bh, int* x, int* y, int* w, int* h) {
  *w = dw;
  *h = int(int64_t(dw) * bh / bw);
  // The width is tried first and the height decides if that is too tall. A 640x480 picture in
  // 1920x1080 would need 1440 rows, so it becomes 1440x1080 at x = 240, y = 0. The products are
  // 64-bit to avoid overflow, and callers make sure that bw and bh are not zero.
  if (*h > dh) {
    *h = dh;
    *w = int(int64_t(dh) * bw / bh);
  }
  *x = (dw - *w) / 2;
  *y = (dh - *h) / 2;
}

// ---------------------------------------------------------------------------------------------------------
class SurfaceBase : public IDirect3DSurface9 {
 public:
  // Common base of the three surface kinds below. It carries the description, and its virtual
  // functions let the device ask any surface for a colour texture or renderbuffer and get 0 where
  // there is none.
  explicit SurfaceBase(Shared sh) : sh_(std::move(sh)) {}
  HRESULT GetDesc(D3DSURFACE_DESC* d) override {
    if (!d) return D3DERR_INVALIDCALL;
    *d = desc_;
    return D3D_OK;
  }
  const D3DSURFACE_DESC& Desc() const { return desc_; }
  bool IsDepth() const { return desc_.Usage & D3DUSAGE_DEPTHSTENCIL; }
  // The GL colour texture behind a render-target surface (made on demand, owner thread); 0 for others.
  virtual GLuint ColorTexture() { return 0; }
  virtual GLuint DepthRenderbuffer() { return 0; }
  // Called after the GL side of a colour surface changed (a draw, a clear, a copy).
  virtual void Touched() {}

 protected:
  Shared sh_;
  D3DSURFACE_DESC desc_{};
};

// The cast is unchecked: a surface passed to the device must be one that this module created.
SurfaceBase* AsSurface(IDirect3DSurface9* s) { return static_cast<SurfaceBase*>(s); }

// Lock and unlock of a 32-bit GL colour surface: read back into a staging block, written back on unlock.
class ColorLock {
 public:
  HRESULT Lock(GlShared& sh, GLuint tex, const D3DSURFACE_DESC& d, D3DLOCKED_RECT* out) {
    // One lock at a time; a second one fails until Unlock, since both would share the staging
    // block.
    if (!out || locked_) return D3DERR_INVALIDCALL;
    if (!tex || !sh.MakeCurrent()) return D3DERR_INVALIDCALL;
    // Gathered draws may still target this surface, so they are issued first; otherwise the pixels
    // read back would lack them.
    if (sh.flushDraws) sh.flushDraws();
    staging_.assign(size_t(d.Width) * d.Height * 4, 0);
    ReadColor(sh, tex, d.Width, d.Height, staging_.data());
    // The pointer is valid until Unlock, which releases the block. Rows are top-down and Width * 4
    // bytes apart.
    out->pBits = staging_.data();
    out->Pitch = INT(d.Width * 4);
    locked_ = true;
    return D3D_OK;
  }
  HRESULT Unlock(GlShared& sh, GLuint tex, const D3DSURFACE_DESC& d) {
    if (!locked_) return D3DERR_INVALIDCALL;
    // Cleared before the GL checks, so a failed unlock still ends the lock and the surface can be
    // locked again.
    locked_ = false;
    if (!tex || !sh.MakeCurrent()) return D3DERR_INVALIDCALL;
    if (d.Format == D3DFMT_X8R8G8B8)  // the unused byte reads as opaque when blended against
      for (size_t i = 3; i < staging_.size(); i += 4) staging_[i] = 0xFF;
    BindForUpload(tex);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // The whole surface is written back, whether or not the caller changed it, so anything drawn
    // to it between lock and unlock is overwritten.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, GLsizei(d.Width), GLsizei(d.Height), GL_BGRA,
                    GL_UNSIGNED_INT_8_8_8_8_REV, staging_.data());
    // Swapping with an empty vector gives the memory back, where clear() would keep a full-screen
    // block allocated.
    std::vector<uint8_t>().swap(staging_);
    return D3D_OK;
  }

 private:
  std::vector<uint8_t> staging_;
  bool locked_ = false;
};

// A render target or the back buffer: a GL colour texture of its own.
class ColorSurface final : public SurfaceBase {
 public:
  ColorSurface(Shared sh, UINT w, UINT h, D3DFORMAT fmt) : SurfaceBase(std::move(sh)) {
    desc_ = {fmt, D3DRTYPE_SURFACE, D3DUSAGE_RENDERTARGET, D3DPOOL_DEFAULT, D3DMULTISAMPLE_NONE, 0, w, h};
    ToGl(fmt, false, &gl_);
    // Makes the texture now if the creator is on the device's thread; elsewhere this does nothing
    // and the first use on that thread makes it.
    ColorTexture();
  }
  ULONG AddRef() override { return ++refs_; }
  ULONG Release() override {
    // The result of the atomic decrement is used instead of reading refs_ again, as another thread
    // may change the count, or delete the object, in between.
    ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
  }
  HRESULT LockRect(D3DLOCKED_RECT* out, const RECT* rect, DWORD) override {
    if (rect) return D3DERR_INVALIDCALL;
    return lock_.Lock(*sh_, ColorTexture(), desc_, out);
  }
  HRESULT UnlockRect() override { return lock_.Unlock(*sh_, ColorTexture(), desc_); }
  GLuint ColorTexture() override {
    if (!tex_ && sh_->MakeCurrent()) {
      // New targets start black, with alpha 0 or, for formats without alpha, 255, so that blending
      // against destination alpha sees them as opaque.
      std::vector<uint8_t> init(size_t(desc_.Width) * desc_.Height * 4, 0);
      if (gl_.alphaOne)
        for (size_t i = 3; i < init.size(); i += 4) init[i] = 0xFF;
      tex_ = MakeGlTexture(gl_, desc_.Width, desc_.Height, init.data());
    }
    return tex_;
  }

 private:
  // Private, so that an object can go away through Release alone. The name is queued because this
  // may run on any thread.
  ~ColorSurface() override { sh_->FreeTexture(tex_); }
  std::atomic<ULONG> refs_{1};
  FormatGl gl_;
  GLuint tex_ = 0;
  ColorLock lock_;
};

class DepthSurface final : public SurfaceBase {
 public:
  DepthSurface(Shared sh, UINT w, UINT h, D3DFORMAT fmt) : SurfaceBase(std::move(sh)) {
    desc_ = {fmt, D3DRTYPE_SURFACE, D3DUSAGE_DEPTHSTENCIL, D3DPOOL_DEFAULT, D3DMULTISAMPLE_NONE, 0, w, h};
    DepthRenderbuffer();
  }
  ULONG AddRef() override { return ++refs_; }
  ULONG Release() override {
    ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
  }
  // Depth contents are not readable by the caller; both lock calls fail for every depth format.
  HRESULT LockRect(D3DLOCKED_RECT*, const RECT*, DWORD) override { return D3DERR_INVALIDCALL; }
  HRESULT UnlockRect() override { return D3DERR_INVALIDCALL; }
  bool HasStencil() const { return desc_.Format == D3DFMT_D24S8; }
  GLuint DepthRenderbuffer() override {
    if (!rb_ && sh_->MakeCurrent()) {
      // D3DFMT_D24X8 ends in the last branch: 24 bits of depth without a stencil part.
      GLenum internal = desc_.Format == D3DFMT_D16    ? GL_DEPTH_COMPONENT16
                        : desc_.Format == D3DFMT_D24S8 ? GL_DEPTH24_STENCIL8
                                                       : GL_DEPTH_COMPONENT24;
      glGenRenderbuffers(1, &rb_);
      glBindRenderbuffer(GL_RENDERBUFFER, rb_);
      glRenderbufferStorage(GL_RENDERBUFFER, internal, GLsizei(desc_.Width), GLsizei(desc_.Height));
    }
    return rb_;
  }

 private:
  ~DepthSurface() override { sh_->FreeRenderbuffer(rb_); }
  std::atomic<ULONG> refs_{1};
  GLuint rb_ = 0;
};

// ---------------------------------------------------------------------------------------------------------
class Texture9;

// One level of a texture; its references are the texture's.
class LevelSurface final : public SurfaceBase {
 public:
  // owner_ is a plain pointer and holds no reference. The texture owns its levels and the levels
  // forward their counting to it, so a counted pointer back would keep both alive forever.
  LevelSurface(Shared sh, Texture9* owner, UINT level, const D3DSURFACE_DESC& d)
      : SurfaceBase(std::move(sh)), owner_(owner), level_(level) {
    desc_ = d;
  }
  ULONG AddRef() override;
  ULONG Release() override;
  HRESULT LockRect(D3DLOCKED_RECT* out, const RECT* rect, DWORD flags) override;
  HRESULT UnlockRect() override;
  GLuint ColorTexture() override;

 private:
  Texture9* owner_;
  UINT level_;
};

// The largest side of a texture drawn from a layer of a shared array.
constexpr UINT kLayerSide = 64;

class Texture9 final : public IDirect3DTexture9 {
 public:
  Texture9(Shared sh, UINT w, UINT h, UINT levels, DWORD usage, D3DFORMAT fmt, D3DPOOL pool, const FormatGl& gl)
      : sh_(std::move(sh)), gl_(gl), renderTarget_(usage & D3DUSAGE_RENDERTARGET) {
    UINT lw = w, lh = h;
    // A level count of 0 asks for the full chain. Sides halve down to 1 and the loop ends at 1x1,
    // also when more levels were requested: 64x16 gives 64x16, 32x8, 16x4, 8x2, 4x1, 2x1 and 1x1,
    // seven levels.
    for (UINT i = 0; levels == 0 || i < levels; ++i) {
      D3DSURFACE_DESC d{fmt, D3DRTYPE_SURFACE, usage, pool, D3DMULTISAMPLE_NONE, 0, lw, lh};
      levels_.push_back(std::make_unique<LevelSurface>(sh_, this, i, d));
      // Render targets have no CPU copy; their pixels live in GL and are locked through rtLock_.
      if (!renderTarget_) cpu_.emplace_back(size_t(lw) * lh * gl_.bytes, 0);
      if (lw == 1 && lh == 1) break;
      lw = std::max(1u, lw / 2);
      lh = std::max(1u, lh / 2);
    }
    // From another thread the GL texture has to wait until the device first uses it.
    if (renderTarget_ && sh_->OnOwner()) Gl();
  }

  ULONG AddRef() override { return ++refs_; }
  ULONG Release() override {
    ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
  }
  DWORD GetLevelCount() override { return DWORD(levels_.size()); }
  HRESULT GetLevelDesc(UINT level, D3DSURFACE_DESC* d) override {
    if (level >= levels_.size()) return D3DERR_INVALIDCALL;
    return levels_[level]->GetDesc(d);
  }
  HRESULT GetSurfaceLevel(UINT level, IDirect3DSurface9** out) override {
    if (!out || level >= levels_.size()) return D3DERR_INVALIDCALL;
    // The reference is counted on the texture, so a caller that holds just the level keeps the
    // whole texture alive.
    AddRef();
    *out = levels_[level].get();
    return D3D_OK;
  }
  HRESULT LockRect(UINT level, D3DLOCKED_RECT* out, const RECT* rect, DWORD flags) override {
    if (level >= levels_.size()) return D3DERR_INVALIDCALL;
    return levels_[level]->LockRect(out, rect, flags);
  }
  HRESULT UnlockRect(UINT level) override {
    if (level >= levels_.size()) return D3DERR_INVALIDCALL;
    return levels_[level]->UnlockRect();
  }

  bool IsRenderTarget() const { return renderTarget_; }
  // Null for render targets and for levels that do not exist.
  std::vector<uint8_t>* Cpu(UINT level) { return level < cpu_.size() ? &cpu_[level] : nullptr; }
  int BytesPerPixel() const { return gl_.bytes; }
  void MarkDirty() {
    // Two flags, because the texture's own GL copy and its array layer are filled at different
    // times and each must learn of the change.
    dirty_.store(true);
    layerDirty_.store(true);
  }
  // Whether the CPU copy changed since the GL texture was filled (the next Gl() uploads it).
  bool Dirty() const { return !renderTarget_ && dirty_.load(); }
  ColorLock& RtLock() { return rtLock_; }
  GlShared& Sh() { return *sh_; }
  D3DFORMAT Format() const { return levels_[0]->Desc().Format; }

  // Whether the texture may be drawn from a layer of a shared texture array: one level, small, not a
  // target. A layer samples as a texture of its own would (addressing and filters act within the layer).
  bool Layerable() const {
    const D3DSURFACE_DESC& d = levels_[0]->Desc();
    return !renderTarget_ && levels_.size() == 1 && d.Width <= kLayerSide && d.Height <= kLayerSide;
  }
  // The texture array holding the texture's layer, taking a layer first (owner thread; 0 elsewhere or
  // when no array can be made). The layer's picture is given by UploadLayer.
  GLuint LayerArray(int* layer) {
    // The layer is taken at the first draw and kept until the texture dies. If no array could be
    // made, layerArray_ stays 0, the draw uses a texture of its own, and the next draw tries
    // again.
    if (!layerArray_ && sh_->MakeCurrent()) TakeLayer();
    *layer = layer_;
    return layerArray_;
  }
  bool LayerDirty() const { return layerDirty_.load(); }
  // Fills the layer from the CPU copy when the picture changed since it was last filled.
  void UploadLayer() {
    // The flag is cleared before the pixels are read. A change marked by another thread during the
    // upload sets it again and is picked up by a later draw.
    if (!layerArray_ || !layerDirty_.exchange(false)) return;
    const D3DSURFACE_DESC& d = levels_[0]->Desc();
    glActiveTexture(kUploadUnit);
    glBindTexture(GL_TEXTURE_2D_ARRAY, layerArray_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, layer_, GLsizei(d.Width), GLsizei(d.Height), 1, gl_.format,
                    gl_.type, cpu_[0].data());
  }

  // The GL texture, made and filled from the CPU copy on the owner thread; 0 elsewhere.
  GLuint Gl() {
    // Called for each draw that binds this texture, so the usual case costs a check of the flag.
    // An upload leaves kUploadUnit active.
    if (!sh_->MakeCurrent()) return 0;
    const D3DSURFACE_DESC& d = levels_[0]->Desc();
    if (!tex_) {
      if (renderTarget_) {
        std::vector<uint8_t> init(size_t(d.Width) * d.Height * 4, 0);
        if (gl_.alphaOne)
          for (size_t i = 3; i < init.size(); i += 4) init[i] = 0xFF;
        // Drawing creates the contents of a target, so they start out cleared and are not tracked
        // by dirty_.
        tex_ = MakeGlTexture(gl_, d.Width, d.Height, init.data());
      } else {
        // Cleared before the copy is read, so a change made meanwhile leads to another upload.
        dirty_.store(false);
        tex_ = MakeGlTexture(gl_, d.Width, d.Height, cpu_[0].data());
      }
    } else if (!renderTarget_ && dirty_.exchange(false)) {
      BindForUpload(tex_);
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, GLsizei(d.Width), GLsizei(d.Height), gl_.format, gl_.type,
                      cpu_[0].data());
    }
    return tex_;
  }

 private:
  ~Texture9() override {
    sh_->FreeTexture(tex_);
    // The layer may already be taken again while gathered draws still read it; Draw notices that
    // when the new owner's picture is to be uploaded.
    sh_->FreeLayer(layerArray_, layer_);
  }

  // Takes a free layer of an array of the texture's size and format, making a new array when all are taken.
  void TakeLayer() {
    const D3DSURFACE_DESC& d = levels_[0]->Desc();
    // The lock covers the search and the creation, so a layer given back on another thread cannot
    // disturb the flags. Nothing called below may take mu again.
    std::lock_guard<std::mutex> lock(sh_->mu);
    int layers = LayerArrays::kFirstLayers;
    for (auto& a : sh_->layers.arrays) {
      if (a.w != d.Width || a.h != d.Height || a.format != d.Format) continue;
      // Sizes the array to be made if all matching ones turn out full: the first has 64 layers,
      // the next 128, then 256, and 256 from there on.
      layers = std::max(layers, std::min(LayerArrays::kLayers, int(a.used.size()) * 2));
      for (size_t i = 0; i < a.used.size(); ++i)
        if (!a.used[i]) {
          a.used[i] = 1;
          layerArray_ = a.name;
          layer_ = int(i);
          // The layer still shows the picture of whoever had it before, so an upload must follow.
          layerDirty_.store(true);
          return;
        }
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    glActiveTexture(kUploadUnit);
    glBindTexture(GL_TEXTURE_2D_ARRAY, name);
    // Errors from earlier calls would otherwise be taken for a failed allocation.
    ClearGlErrors();
    glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GLint(gl_.internal), GLsizei(d.Width), GLsizei(d.Height), layers, 0,
                 gl_.format, gl_.type, nullptr);
    if (glGetError() != GL_NO_ERROR) {
      // layerArray_ is left at 0, which makes the caller fall back to a texture of its own.
      glDeleteTextures(1, &name);
      return;
    }
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_BASE_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (gl_.alphaOne) glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_SWIZZLE_A, GL_ONE);
    // The new array has exactly as many flags as layers, and this texture takes layer 0 at once.
    LayerArrays::Array a{d.Width, d.Height, d.Format, name, std::vector<uint8_t>(size_t(layers), 0)};
    a.used[0] = 1;
    sh_->layers.arrays.push_back(std::move(a));
    layerArray_ = name;
    layer_ = 0;
    layerDirty_.store(true);
  }

  std::atomic<ULONG> refs_{1};
  Shared sh_;
  FormatGl gl_;
  bool renderTarget_;
  std::vector<std::unique_ptr<LevelSurface>> levels_;
  std::vector<std::vector<uint8_t>> cpu_;
  // True from the start, so a texture that was never locked still gets its zeroed pixels uploaded.
  std::atomic<bool> dirty_{true};
  GLuint tex_ = 0;
  // The layer of a shared array the texture is drawn from at stage 0 (see Layerable), taken on first use.
  std::atomic<bool> layerDirty_{true};
  GLuint layerArray_ = 0;
  int layer_ = 0;
  ColorLock rtLock_;
};

// A level has no count of its own; see LevelSurface for the ownership.
ULONG LevelSurface::AddRef() { return owner_->AddRef(); }
ULONG LevelSurface::Release() { return owner_->Release(); }
// Just level 0 of a render target can be drawn to or copied. For other levels the 0 makes
// StretchRect refuse the surface.
GLuint LevelSurface::ColorTexture() { return owner_->IsRenderTarget() && level_ == 0 ? owner_->Gl() : 0; }

HRESULT LevelSurface::LockRect(D3DLOCKED_RECT* out, const RECT* rect, DWORD) {
  // Partial locks are refused, so the pointer handed out is always the first pixel of the level.
  if (!out || rect) return D3DERR_INVALIDCALL;
  if (owner_->IsRenderTarget()) {
    if (level_ != 0) return D3DERR_INVALIDCALL;
    return owner_->RtLock().Lock(owner_->Sh(), owner_->Gl(), desc_, out);
  }
  // Draws held back that read this picture are drawn before it changes (on the device's thread; a
  // picture changed elsewhere is uploaded with the next draw that the device makes after it).
  GlShared& sh = owner_->Sh();
  // Draw looks at the flags when it gathers, not when the batch is issued. A texture of its own
  // would be uploaded again by Gl() during the flush, and earlier draws would then show the later
  // picture.
  if (level_ == 0 && sh.OnOwner() && sh.flushDraws) sh.flushDraws();
  std::vector<uint8_t>* cpu = owner_->Cpu(level_);
  // The bytes are the CPU copy itself, whose vectors keep their size for the texture's whole life,
  // and rows have no padding.
  out->pBits = cpu->data();
  out->Pitch = INT(desc_.Width * owner_->BytesPerPixel());
  return D3D_OK;
}

HRESULT LevelSurface::UnlockRect() {
  if (owner_->IsRenderTarget()) return owner_->RtLock().Unlock(owner_->Sh(), owner_->Gl(), desc_);
  // Just level 0 is drawn from, so changes to smaller levels stay on the CPU without causing an
  // upload.
  if (level_ == 0) owner_->MarkDirty();
  return D3D_OK;
}

// ---------------------------------------------------------------------------------------------------------
template <class Iface, class Desc>
class Buffer9 final : public Iface {
 public:
  // Vertex and index buffers alike are plain zeroed memory with no GL object. Draws read the bytes
  // directly and pass them to the batch.
  Buffer9(const Desc& d) : desc_(d), bytes_(d.Size, 0) {}
  ULONG AddRef() override { return ++refs_; }
  ULONG Release() override {
    ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
  }
  HRESULT Lock(UINT offset, UINT size, void** data, DWORD) override {
    // The offset is checked first so that the subtraction cannot wrap. In a 100-byte buffer,
    // offset 80 with size 20 passes and size 21 fails. Size 0 means up to the end.
    if (!data || offset > bytes_.size() || (size && size > bytes_.size() - offset)) return D3DERR_INVALIDCALL;
    *data = bytes_.data() + offset;
    return D3D_OK;
  }
  // Nothing to do: the caller wrote into the very bytes that the next draw reads.
  HRESULT Unlock() override { return D3D_OK; }
  HRESULT GetDesc(Desc* d) override {
    if (!d) return D3DERR_INVALIDCALL;
    *d = desc_;
    return D3D_OK;
  }
  const std::vector<uint8_t>& Bytes() const { return bytes_; }

 private:
  ~Buffer9() override = default;
  std::atomic<ULONG> refs_{1};
  Desc desc_;
  std::vector<uint8_t> bytes_;
};
using VertexBuffer9 = Buffer9<IDirect3DVertexBuffer9, D3DVERTEXBUFFER_DESC>;
using IndexBuffer9 = Buffer9<IDirect3DIndexBuffer9, D3DINDEXBUFFER_DESC>;

// Just a counted handle. The elements are not kept, since the vertex layout comes from the FVF
// code.
class Declaration9 final : public IDirect3DVertexDeclaration9 {
 public:
  ULONG AddRef() override { return ++refs_; }
  ULONG Release() override {
    ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
  }

 private:
  ~Declaration9() override = default;
  std::atomic<ULONG> refs_{1};
};

// A vertex shader of the application: its translated program is registered with the device's program
// cache under the shader's number; releasing the last reference queues the number for the device to forget.
struct ReleasedVertexShaders {
  std::mutex lock;
  std::vector<uint32_t> numbers;
};

class VertexShader9 final : public IDirect3DVertexShader9 {
 public:
  // The number, not the object, is what the device remembers as its current program, so a shader
  // can be released while it is set.
  VertexShader9(uint32_t number, std::shared_ptr<ReleasedVertexShaders> released)
      : number_(number), released_(std::move(released)) {}
  ULONG AddRef() override { return ++refs_; }
  ULONG Release() override {
    ULONG left = --refs_;
    if (left == 0) {
      std::lock_guard<std::mutex> guard(released_->lock);
      released_->numbers.push_back(number_);
      delete this;
    }
    return left;
  }
  uint32_t Number() const { return number_; }

 private:
  ~VertexShader9() override = default;
  std::atomic<ULONG> refs_{1};
  uint32_t number_;
  std::shared_ptr<ReleasedVertexShaders> released_;
};

// ---------------------------------------------------------------------------------------------------------
constexpr int kStages = 8;  // texture stages kept as states
constexpr int kGlStages = kProgramStages;  // stages the programs run

GLenum GlCompare(DWORD f) {
  static const GLenum t[] = {GL_NEVER, GL_LESS, GL_EQUAL, GL_LEQUAL, GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
  // Direct3D numbers its comparisons from 1 to 8 in the order of the table; any other value, 0
  // included, passes every pixel.
  return f >= 1 && f <= 8 ? t[f - 1] : GL_ALWAYS;
}
GLenum GlBlend(DWORD b) {
  switch (b) {
    case D3DBLEND_ZERO: return GL_ZERO;
    case D3DBLEND_ONE: return GL_ONE;
    case D3DBLEND_SRCCOLOR: return GL_SRC_COLOR;
    case D3DBLEND_INVSRCCOLOR: return GL_ONE_MINUS_SRC_COLOR;
    case D3DBLEND_SRCALPHA: return GL_SRC_ALPHA;
    case D3DBLEND_INVSRCALPHA: return GL_ONE_MINUS_SRC_ALPHA;
    case D3DBLEND_DESTALPHA: return GL_DST_ALPHA;
    case D3DBLEND_INVDESTALPHA: return GL_ONE_MINUS_DST_ALPHA;
    case D3DBLEND_DESTCOLOR: return GL_DST_COLOR;
    case D3DBLEND_INVDESTCOLOR: return GL_ONE_MINUS_DST_COLOR;
    // Blend factors without an entry here, which the caps do not offer either, act as one.
    default: return GL_ONE;
  }
}

D3DMATRIX Identity() {
  D3DMATRIX m;
  std::memset(&m, 0, sizeof(m));
  m._11 = m._22 = m._33 = m._44 = 1.0f;
  return m;
}
D3DMATRIX Mul(const D3DMATRIX& a, const D3DMATRIX& b) {
  // Returned by value, so a caller may assign the result to one of the operands, as
  // MultiplyTransform does.
  D3DMATRIX r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j] + a.m[i][3] * b.m[3][j];
  return r;
}

// ---------------------------------------------------------------------------------------------------------
class Device9 final : public IDirect3DDevice9 {
 public:
  // Makes no GL calls. Until Init has created sh_ the object can do nothing but be released, and
  // the destructor checks for that.
  Device9(const GlInfo& info, const D3DDISPLAYMODE& desktop) : info_(info), desktop_(desktop) {}

  HRESULT Init(HWND window, DWORD flags, D3DPRESENT_PARAMETERS* pp) {
    flags_ = flags;
    hwnd_ = window;
    SDL_Window* sdl = SdlWindowOf(window);
    // Declared ahead of the window and the context, because SDL takes its GL attributes at the
    // moment these are created.
    ScopedContextAttributes attributes;
    if (!sdl) {
      // No window of ours behind the handle: render off-screen into a hidden window of the device's own.
      sdl = SDL_CreateWindow("device", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 16, 16,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
      if (!sdl) return D3DERR_NOTAVAILABLE;
      ownWindow_ = true;
    }
    SDL_GLContext ctx = SDL_GL_CreateContext(sdl);
    if (!ctx) {
      std::fprintf(stderr, "d3d9: no OpenGL context: %s\n", SDL_GetError());
      // sh_ does not exist yet, so the destructor would not know of this window; it has to be
      // destroyed here.
      if (ownWindow_) SDL_DestroyWindow(sdl);
      return D3DERR_NOTAVAILABLE;
    }
    sh_ = std::make_shared<GlShared>();
    // The calling thread becomes the owner. GL work from any other thread is refused by
    // MakeCurrent or waits in a queue.
    sh_->owner = std::this_thread::get_id();
    sh_->window = sdl;
    sh_->windowId = SDL_GetWindowID(sdl);
    sh_->context = ctx;
    sh_->rgb565 = info_.rgb565;
    // BuildGl and the calls after it need the new context current.
    SDL_GL_MakeCurrent(sdl, ctx);
    if (!BuildGl()) return D3DERR_NOTAVAILABLE;
    DescribeAdapter();
    return ApplyPresentParameters(pp);
  }

  // Tells the system report what this device's context runs on (its own probe is only the fallback).
  void DescribeAdapter() {
    auto text = [](GLenum name) {
      const GLubyte* s = glGetString(name);
      // glGetString may return null, which a std::string cannot be built from.
      return s ? std::string(reinterpret_cast<const char*>(s)) : std::string();
    };
    DisplayAdapterInfo adapter{text(GL_RENDERER), text(GL_VENDOR), text(GL_VERSION), std::nullopt};
    GlInfo query;
    ReadRendererQuery(query);
    // The figure queried on this context wins; the one gathered before the device existed serves
    // when the query gives 0. The shift turns bytes into megabytes, so 2147483648 becomes 2048.
    const uint64_t memory = query.videoMemoryBytes > 0 ? query.videoMemoryBytes : info_.videoMemoryBytes;
    if (memory > 0) adapter.memoryMegabytes = static_cast<uint32_t>(memory >> 20);
    SetDisplayAdapters({adapter});
  }

  ULONG AddRef() override { return ++refs_; }
  ULONG Release() override {
    ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
  }

  HRESULT GetDeviceCaps(D3DCAPS9* c) override {
    if (!c) return D3DERR_INVALIDCALL;
    // Everything not filled in below is reported as 0, that is, as not available.
    std::memset(c, 0, sizeof(*c));
    c->DeviceType = D3DDEVTYPE_HAL;
    c->DevCaps = D3DDEVCAPS_HWTRANSFORMANDLIGHT;
    DWORD blend = D3DPBLENDCAPS_ZERO | D3DPBLENDCAPS_ONE | D3DPBLENDCAPS_SRCCOLOR | D3DPBLENDCAPS_INVSRCCOLOR |
                  D3DPBLENDCAPS_SRCALPHA | D3DPBLENDCAPS_INVSRCALPHA | D3DPBLENDCAPS_DESTALPHA |
                  D3DPBLENDCAPS_INVDESTALPHA | D3DPBLENDCAPS_DESTCOLOR | D3DPBLENDCAPS_INVDESTCOLOR;
    c->SrcBlendCaps = c->DestBlendCaps = blend;
    c->MaxTextureWidth = c->MaxTextureHeight = DWORD(info_.maxTextureSize);
    c->TextureOpCaps = D3DTEXOPCAPS_DISABLE | D3DTEXOPCAPS_SELECTARG1 | D3DTEXOPCAPS_SELECTARG2 |
                       D3DTEXOPCAPS_MODULATE | D3DTEXOPCAPS_MODULATE2X | D3DTEXOPCAPS_MODULATE4X |
                       D3DTEXOPCAPS_ADD | D3DTEXOPCAPS_ADDSIGNED | D3DTEXOPCAPS_ADDSIGNED2X |
                       D3DTEXOPCAPS_SUBTRACT | D3DTEXOPCAPS_ADDSMOOTH | D3DTEXOPCAPS_DOTPRODUCT3;
    // Limited to the stages the programs run, even though more stages are kept as states; at least
    // 1 is reported.
    c->MaxSimultaneousTextures = DWORD(std::min(kGlStages, std::max(1, info_.maxTextureUnits)));
    c->MaxActiveLights = 8;
    return D3D_OK;
  }
  HRESULT GetCreationParameters(D3DDEVICE_CREATION_PARAMETERS* p) override {
    if (!p) return D3DERR_INVALIDCALL;
    *p = {0, D3DDEVTYPE_HAL, hwnd_, flags_};
    return D3D_OK;
  }
  UINT GetAvailableTextureMem() override {
    // Bytes, as the renderer reports its memory; the count stays within a signed 32-bit number.
    uint64_t limit = (uint64_t(1) << 31) - (uint64_t(1) << 20);
    // The cap is 2047 MB. A card with 8 GB would otherwise wrap to 0 in 32 bits, and one with 3 GB
    // would look negative to a caller using a signed number.
    return UINT(std::min(info_.videoMemoryBytes, limit));
  }
  HRESULT EvictManagedResources() override { return D3D_OK; }

  HRESULT Reset(D3DPRESENT_PARAMETERS* pp) override {
    // The context survives a reset, so textures, buffers and shaders remain usable; the back
    // buffer, the automatic depth surface and the states are made anew.
    if (!pp || !sh_->MakeCurrent()) return D3DERR_INVALIDCALL;
    return ApplyPresentParameters(pp);
  }

  HRESULT Present(const RECT*, const RECT*, HWND, const void*) override {
    if (!sh_->MakeCurrent() || !backBuffer_) return D3DERR_INVALIDCALL;
    // The last draws of the frame are still in the batch and must reach the back buffer before it
    // is shown.
    Flush();
    // Comes after the flush so that the result at the end speaks of the present alone.
    ClearGlErrors();
    DrainDeleted();
    int dw = 0, dh = 0;
    // The size in pixels, which differs from the window size on displays with scaled coordinates.
    SDL_GL_GetDrawableSize(sh_->window, &dw, &dh);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // A scissor left on would clip both the clear and the blit. The clear is what paints the bars
    // beside the picture black.
    gl_.Scissor(false);
    gl_.ColorMask(true);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    UINT bw = backBuffer_->Desc().Width, bh = backBuffer_->Desc().Height;
    if (dw > 0 && dh > 0 && bw > 0 && bh > 0) {
      // Letterboxed: the largest size of the back buffer's aspect that fits the drawable, centred.
      int x, y, w, h;
      Letterbox(dw, dh, bw, bh, &x, &y, &w, &h);
      // Whole-number scales keep hard pixels and others are smoothed. 640x480 shown at 1280x960
      // has factor 2 both ways and uses GL_NEAREST; at 1440x1080 the remainder 160 selects
      // GL_LINEAR.
      bool integral = (w % int(bw) == 0) && (h % int(bh) == 0) && w / int(bw) == h / int(bh);
      glBindFramebuffer(GL_READ_FRAMEBUFFER, sh_->readFbo);
      glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                             backBuffer_->ColorTexture(), 0);
      // The destination is given upside down: row 0 of the back buffer is its top line, while row
      // 0 of the window is its bottom one.
      glBlitFramebuffer(0, 0, GLint(bw), GLint(bh), x, y + h, x + w, y, GL_COLOR_BUFFER_BIT,
                        integral ? GL_NEAREST : GL_LINEAR);
      glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    }
    SDL_GL_SwapWindow(sh_->window);
    // The window's framebuffer is still bound for drawing; the next draw must bind the render
    // target again and restore scissor and masks.
    targetsDirty_ = true;
    glStateDirty_ = true;
    return glGetError() == GL_NO_ERROR ? D3D_OK : D3DERR_INVALIDCALL;
  }

  HRESULT GetBackBuffer(UINT swapChain, UINT index, D3DBACKBUFFER_TYPE, IDirect3DSurface9** out) override {
    if (!out) return D3DERR_INVALIDCALL;
    *out = nullptr;
    // There is a single swap chain with one back buffer, whatever count was asked for.
    if (swapChain != 0 || index != 0 || !backBuffer_) return D3DERR_INVALIDCALL;
    // The caller gets a reference of its own and has to release it.
    backBuffer_->AddRef();
    *out = backBuffer_;
    return D3D_OK;
  }

  HRESULT CreateTexture(UINT w, UINT h, UINT levels, DWORD usage, D3DFORMAT fmt, D3DPOOL pool,
                        IDirect3DTexture9** out, void*) override {
    if (!out) return D3DERR_INVALIDCALL;
    *out = nullptr;
    bool rt = usage & D3DUSAGE_RENDERTARGET;
    // Asked before the sizes and the format are checked, so a hook sees requests that would fail
    // anyway.
    if (!TextureRequestAllowed(w, h, fmt, usage)) return D3DERR_NOTAVAILABLE;
    if (w == 0 || h == 0 || w > UINT(info_.maxTextureSize) || h > UINT(info_.maxTextureSize))
      return D3DERR_INVALIDCALL;
    // A render target's pixels exist in GL alone, so the managed pools, which imply a CPU copy,
    // are refused.
    if (rt && pool != D3DPOOL_DEFAULT) return D3DERR_INVALIDCALL;
    FormatGl gl;
    if (!IsTextureFormatSupported(fmt, rt) || !ToGl(fmt, info_.rgb565, &gl)) return D3DERR_NOTAVAILABLE;
    *out = new Texture9(sh_, w, h, rt ? 1 : levels, usage, fmt, pool, gl);
    return D3D_OK;
  }

  HRESULT CreateVertexBuffer(UINT length, DWORD usage, DWORD fvf, D3DPOOL pool, IDirect3DVertexBuffer9** out,
                             void*) override {
    if (!out || length == 0) return D3DERR_INVALIDCALL;
    *out = new VertexBuffer9({D3DFMT_UNKNOWN, D3DRTYPE_VERTEXBUFFER, usage, pool, length, fvf});
    return D3D_OK;
  }
  HRESULT CreateIndexBuffer(UINT length, DWORD usage, D3DFORMAT fmt, D3DPOOL pool, IDirect3DIndexBuffer9** out,
                            void*) override {
    // The index size at draw time is derived from the format, so nothing but the two index formats
    // may get in.
    if (!out || length == 0 || (fmt != D3DFMT_INDEX16 && fmt != D3DFMT_INDEX32)) return D3DERR_INVALIDCALL;
    *out = new IndexBuffer9({fmt, D3DRTYPE_INDEXBUFFER, usage, pool, length});
    return D3D_OK;
  }
  HRESULT CreateRenderTarget(UINT w, UINT h, D3DFORMAT fmt, D3DMULTISAMPLE_TYPE ms, DWORD, BOOL,
                             IDirect3DSurface9** out, void*) override {
    if (!out) return D3DERR_INVALIDCALL;
    *out = nullptr;
    if (w == 0 || h == 0 || w > UINT(info_.maxTextureSize) || h > UINT(info_.maxTextureSize) || ms != 0)
      return D3DERR_INVALIDCALL;
    if (!IsTextureFormatSupported(fmt, true)) return D3DERR_NOTAVAILABLE;
    *out = new ColorSurface(sh_, w, h, fmt);
    return D3D_OK;
  }
  HRESULT CreateDepthStencilSurface(UINT w, UINT h, D3DFORMAT fmt, D3DMULTISAMPLE_TYPE ms, DWORD, BOOL,
                                    IDirect3DSurface9** out, void*) override {
    if (!out) return D3DERR_INVALIDCALL;
    *out = nullptr;
    if (w == 0 || h == 0 || w > UINT(info_.maxTextureSize) || h > UINT(info_.maxTextureSize) || ms != 0)
      return D3DERR_INVALIDCALL;
    if (fmt != D3DFMT_D16 && fmt != D3DFMT_D24X8 && fmt != D3DFMT_D24S8) return D3DERR_NOTAVAILABLE;
    *out = new DepthSurface(sh_, w, h, fmt);
    return D3D_OK;
  }
  // Version 1.1 vertex shaders run as GLSL programs translated from their tokens.
  HRESULT CreateVertexShader(const DWORD* tokens, IDirect3DVertexShader9** out) override {
    if (!out) return D3DERR_INVALIDCALL;
    *out = nullptr;
    TranslatedVertexShader program;
    std::string error;
    if (!tokens || !TranslateVertexShader(reinterpret_cast<const uint32_t*>(tokens), 1 << 16, program, error)) {
      std::fprintf(stderr, "d3d9: vertex shader refused: %s\n", error.c_str());
      return D3DERR_INVALIDCALL;
    }
    // The first shader gets 1, which leaves 0 to mean the fixed-function stage. Numbers of
    // released shaders are not handed out again, so a queued release cannot hit a newer shader.
    const uint32_t number = ++lastShaderNumber_;
    programs_.RegisterUserVertexProgram(number, std::move(program.glsl));
    *out = new VertexShader9(number, releasedShaders_);
    return D3D_OK;
  }
  HRESULT CreateVertexDeclaration(const D3DVERTEXELEMENT9* elements, IDirect3DVertexDeclaration9** out) override {
    // The elements are checked for null and otherwise not read; see Declaration9.
    if (!out || !elements) return D3DERR_INVALIDCALL;
    *out = new Declaration9();
    return D3D_OK;
  }

  HRESULT StretchRect(IDirect3DSurface9* src, const RECT* sr, IDirect3DSurface9* dst, const RECT* dr,
                      DWORD filter) override {
    if (!src || !dst || !sh_->MakeCurrent()) return D3DERR_INVALIDCALL;
    // Held draws may have either surface as their target, and the copy must come after them.
    Flush();
    SurfaceBase* s = AsSurface(src);
    SurfaceBase* d = AsSurface(dst);
    GLuint st = s->ColorTexture(), dt = d->ColorTexture();
    // A depth surface or a level without a render target texture answers 0 and cannot take part in
    // a copy.
    if (!st || !dt) return D3DERR_INVALIDCALL;
    RECT a = sr ? *sr : RECT{0, 0, INT(s->Desc().Width), INT(s->Desc().Height)};
    RECT b = dr ? *dr : RECT{0, 0, INT(d->Desc().Width), INT(d->Desc().Height)};
    // Empty and mirrored rectangles fail as well as those reaching outside, because left must be
    // below right and top below bottom.
    auto inside = [](const RECT& r, const D3DSURFACE_DESC& desc) {
      return r.left >= 0 && r.top >= 0 && r.left < r.right && r.top < r.bottom && r.right <= INT(desc.Width) &&
             r.bottom <= INT(desc.Height);
    };
    if (!inside(a, s->Desc()) || !inside(b, d->Desc())) return D3DERR_INVALIDCALL;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sh_->readFbo);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, st, 0);
    // Source and destination use framebuffers of their own, so drawFbo_ keeps its attachments.
    // Both pictures are stored top-down, so unlike in Present nothing is flipped.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, blitFbo_);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, dt, 0);
    gl_.Scissor(false);
    gl_.ColorMask(true);
    glBlitFramebuffer(a.left, a.top, a.right, a.bottom, b.left, b.top, b.right, b.bottom, GL_COLOR_BUFFER_BIT,
                      filter == D3DTEXF_LINEAR ? GL_LINEAR : GL_NEAREST);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    // blitFbo_ is still bound for drawing, with its texture detached.
    targetsDirty_ = true;
    glStateDirty_ = true;
    return D3D_OK;
  }

  HRESULT SetRenderTarget(DWORD index, IDirect3DSurface9* surface) override {
    if (index != 0 || !surface) return D3DERR_INVALIDCALL;
    SurfaceBase* s = AsSurface(surface);
    // A texture level qualifies through the same usage flag as a surface made by
    // CreateRenderTarget.
    if (s->IsDepth() || !(s->Desc().Usage & D3DUSAGE_RENDERTARGET)) return D3DERR_INVALIDCALL;
    // Must come before rt_ changes, since a flush draws into whatever target is current at that
    // time.
    Flush();
    Hold(rt_, s);
    // A new render target resets the viewport to the whole target.
    D3DVIEWPORT9 vp{0, 0, s->Desc().Width, s->Desc().Height, 0.0f, 1.0f};
    vp_ = vp;
    ++viewportVersion_;
    targetsDirty_ = true;
    glStateDirty_ = true;
    return D3D_OK;
  }
  HRESULT GetRenderTarget(DWORD index, IDirect3DSurface9** out) override {
    if (!out || index != 0 || !rt_) return D3DERR_INVALIDCALL;
    rt_->AddRef();
    *out = rt_;
    return D3D_OK;
  }
  HRESULT SetDepthStencilSurface(IDirect3DSurface9* surface) override {
    SurfaceBase* s = surface ? AsSurface(surface) : nullptr;
    if (s && !s->IsDepth()) return D3DERR_INVALIDCALL;
    // Setting the same surface again returns early and does not end the batch.
    if (s == ds_) return D3D_OK;
    Flush();
    Hold(ds_, s);
    targetsDirty_ = true;
    glStateDirty_ = true;
    return D3D_OK;
  }
  HRESULT GetDepthStencilSurface(IDirect3DSurface9** out) override {
    if (!out) return D3DERR_INVALIDCALL;
    *out = nullptr;
    if (!ds_) return D3DERR_NOTAVAILABLE;
    // As with the other getters of surfaces, the reference added here belongs to the caller.
    ds_->AddRef();
    *out = ds_;
    return D3D_OK;
  }
  HRESULT BeginScene() override {
    // Scenes must alternate between begin and end. The draw calls themselves do not look at
    // inScene_.
    if (inScene_) return D3DERR_INVALIDCALL;
    inScene_ = true;
    if (sh_->MakeCurrent()) {
      Flush();
      // A scene start is one of the regular points at which names released on other threads are
      // freed.
      DrainDeleted();
    }
    return D3D_OK;
  }
  HRESULT EndScene() override {
    if (!inScene_) return D3DERR_INVALIDCALL;
    inScene_ = false;
    return D3D_OK;
  }

  HRESULT Clear(DWORD count, const D3DRECT* rects, DWORD flags, D3DCOLOR color, float z, DWORD) override {
    if (!sh_->MakeCurrent() || !rt_) return D3DERR_INVALIDCALL;
    // Draws issued before the clear have to land before it, or they would appear on top of the
    // cleared picture.
    Flush();
    if (!BindTargets()) return D3DERR_INVALIDCALL;
    // Asking for depth or stencil without a suitable surface fails the whole call, and no colour
    // is cleared either.
    if ((flags & (D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL)) && !ds_) return D3DERR_INVALIDCALL;
    if ((flags & D3DCLEAR_STENCIL) && ds_->Desc().Format != D3DFMT_D24S8) return D3DERR_INVALIDCALL;
    GLbitfield mask = 0;
    if (flags & D3DCLEAR_TARGET) {
      mask |= GL_COLOR_BUFFER_BIT;
      bool noAlpha = rt_->Desc().Format == D3DFMT_X8R8G8B8;
      gl_.ColorMask(true);
      // The colour is packed as 0xAARRGGBB: 0x80FF4000 gives red 1.0, green 64 / 255, blue 0 and
      // alpha 128 / 255. A target without alpha is cleared to opaque, which keeps its unused byte
      // at 1.
      glClearColor(float((color >> 16) & 0xFF) / 255.0f, float((color >> 8) & 0xFF) / 255.0f,
                   float(color & 0xFF) / 255.0f, noAlpha ? 1.0f : float(color >> 24) / 255.0f);
    }
    // A depth surface smaller than the target is not attached; its part of the clear is then
    // skipped without an error.
    if ((flags & D3DCLEAR_ZBUFFER) && depthAttached_) {
      mask |= GL_DEPTH_BUFFER_BIT;
      gl_.DepthMask(true);  // a clear writes depth whatever the Z-write state
      glClearDepth(std::clamp(z, 0.0f, 1.0f));
    }
    if ((flags & D3DCLEAR_STENCIL) && depthAttached_) {
      mask |= GL_STENCIL_BUFFER_BIT;
      glStencilMask(0xFF);
    }
    // GL clears ignore the viewport, so the scissor has to stand in for it.
    gl_.Scissor(true);
    // Clears are clipped to the viewport, then to each rectangle.
    int vx0 = int(vp_.X), vy0 = int(vp_.Y), vx1 = int(vp_.X + vp_.Width), vy1 = int(vp_.Y + vp_.Height);
    auto clearRect = [&](int x0, int y0, int x1, int y1) {
      x0 = std::max(x0, vx0);
      y0 = std::max(y0, vy0);
      x1 = std::min(x1, vx1);
      y1 = std::min(y1, vy1);
      // A rectangle wholly outside the viewport leaves nothing to clear, and glScissor would
      // reject a negative size. A viewport at (100, 100) and a rectangle from (0, 0) to (150, 150)
      // leave 50x50 pixels at (100, 100).
      if (x1 <= x0 || y1 <= y0) return;
      glScissor(x0, y0, x1 - x0, y1 - y0);
      glClear(mask);
    };
    if (mask) {
      if (count == 0 || !rects)
        clearRect(vx0, vy0, vx1, vy1);
      else
        for (DWORD i = 0; i < count; ++i) clearRect(rects[i].x1, rects[i].y1, rects[i].x2, rects[i].y2);
    }
    gl_.Scissor(false);
    // The scissor and the write masks were changed for the clear, so the next batch applies the
    // render states again.
    glStateDirty_ = true;
    return D3D_OK;
  }

  HRESULT SetTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* m) override {
    D3DMATRIX* slot = Matrix(state);
    if (!slot || !m) return D3DERR_INVALIDCALL;
    // Callers often set the matrix that is already there; comparing first keeps such calls from
    // splitting a batch.
    if (std::memcmp(slot, m, sizeof(D3DMATRIX)) != 0) {
      // The held draws use the matrices current when they are issued, so they go out before the
      // new one is stored. All state setters that affect gathered draws keep this order of flush,
      // then change.
      Flush();
      *slot = *m;
      ++transformVersion_;
      if (state == D3DTS_VIEW) ++lightsVersion_;  // lights are uploaded in view space
    }
    return D3D_OK;
  }
  HRESULT GetTransform(D3DTRANSFORMSTATETYPE state, D3DMATRIX* m) override {
    D3DMATRIX* slot = Matrix(state);
    if (!slot || !m) return D3DERR_INVALIDCALL;
    *m = *slot;
    return D3D_OK;
  }
  HRESULT MultiplyTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* m) override {
    D3DMATRIX* slot = Matrix(state);
    if (!slot || !m) return D3DERR_INVALIDCALL;
    // The given matrix is multiplied on the left, so with row vectors it acts on a vertex before
    // the matrix already in the slot.
    Flush();
    *slot = Mul(*m, *slot);
    ++transformVersion_;
    if (state == D3DTS_VIEW) ++lightsVersion_;
    return D3D_OK;
  }
  HRESULT SetViewport(const D3DVIEWPORT9* vp) override {
    if (!vp || vp->Width == 0 || vp->Height == 0) return D3DERR_INVALIDCALL;
    // The sums are 64-bit: in 32 bits X = 0xFFFFFFFF with width 2 would wrap to 1 and pass.
    if (rt_ && (uint64_t(vp->X) + vp->Width > rt_->Desc().Width || uint64_t(vp->Y) + vp->Height > rt_->Desc().Height))
      return D3DERR_INVALIDCALL;
    if (std::memcmp(&vp_, vp, sizeof(*vp)) != 0) {
      Flush();
      vp_ = *vp;
      ++viewportVersion_;
      glStateDirty_ = true;
    }
    return D3D_OK;
  }
  HRESULT GetViewport(D3DVIEWPORT9* vp) override {
    if (!vp) return D3DERR_INVALIDCALL;
    *vp = vp_;
    return D3D_OK;
  }
  HRESULT SetMaterial(const D3DMATERIAL9* m) override {
    if (!m) return D3DERR_INVALIDCALL;
    if (std::memcmp(&material_, m, sizeof(*m)) == 0) return D3D_OK;
    Flush();
    material_ = *m;
    // The material travels with the lights as one group of uniforms, so it shares their version.
    ++lightsVersion_;
    return D3D_OK;
  }
  HRESULT GetMaterial(D3DMATERIAL9* m) override {
    if (!m) return D3DERR_INVALIDCALL;
    *m = material_;
    return D3D_OK;
  }
  HRESULT SetLight(DWORD index, const D3DLIGHT9* light) override {
    // Accepts the range of types from point to directional; 0 and larger numbers are refused.
    if (!light || light->Type < D3DLIGHT_POINT || light->Type > D3DLIGHT_DIRECTIONAL) return D3DERR_INVALIDCALL;
    auto it = lights_.find(index);
    if (it != lights_.end() && std::memcmp(&it->second, light, sizeof(*light)) == 0) return D3D_OK;
    Flush();
    lights_[index] = *light;
    ++lightsVersion_;
    return D3D_OK;
  }
  HRESULT GetLight(DWORD index, D3DLIGHT9* light) override {
    auto it = lights_.find(index);
    if (!light || it == lights_.end()) return D3DERR_INVALIDCALL;
    *light = it->second;
    return D3D_OK;
  }
  HRESULT LightEnable(DWORD index, BOOL enable) override {
    // The first call for an index does not return early, even to disable it, because it has no
    // recorded state yet. It also creates the light, so UploadLights finds one for every entry in
    // lightOn_.
    auto on = lightOn_.find(index);
    if (on != lightOn_.end() && on->second == (enable != 0)) return D3D_OK;
    Flush();
    if (lights_.find(index) == lights_.end()) {
      // Enabling a light that was never set gives it Direct3D's default light.
      D3DLIGHT9 l{};
      l.Type = D3DLIGHT_DIRECTIONAL;
      l.Diffuse = {1, 1, 1, 0};
      l.Direction = {0, 0, 1};
      lights_[index] = l;
    }
    lightOn_[index] = enable != 0;
    ++lightsVersion_;
    return D3D_OK;
  }

  HRESULT SetRenderState(D3DRENDERSTATETYPE state, DWORD value) override {
    if (state >= rs_.size()) return D3DERR_INVALIDCALL;
    if (rs_[state] != value) {
      Flush();
      rs_[state] = value;
      glStateDirty_ = true;
      // These two values reach the shaders as uniforms, so besides GL state the matching version
      // must move on.
      if (state == D3DRS_ALPHAREF) ++alphaRefVersion_;
      if (state == D3DRS_AMBIENT) ++lightsVersion_;
    }
    return D3D_OK;
  }
  HRESULT GetRenderState(D3DRENDERSTATETYPE state, DWORD* value) override {
    if (state >= rs_.size() || !value) return D3DERR_INVALIDCALL;
    *value = rs_[state];
    return D3D_OK;
  }
  HRESULT SetTexture(DWORD stage, IDirect3DTexture9* texture) override {
    if (stage >= kStages) return D3DERR_INVALIDCALL;
    Texture9* t = static_cast<Texture9*>(texture);
    if (tex_[stage] != t) {
      // Draws gathered from a texture array go on with another texture of it: each vertex names its layer.
      const bool sameArray = stage == 0 && batch_.LayerArray() && t && t->Layerable();
      // Stages beyond those the programs run affect no draw. In the case of a shared array the
      // batch knows its array itself and does not look at tex_[0], and Draw still ends it if the
      // new texture lives in another array.
      if (stage < kGlStages && !sameArray) Flush();
      // A bound texture is kept alive by the device until another is set, the device is reset or
      // it is destroyed.
      if (t) t->AddRef();
      if (tex_[stage]) tex_[stage]->Release();
      tex_[stage] = t;
    }
    return D3D_OK;
  }
  HRESULT SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value) override {
    if (stage >= kStages || type >= tss_[0].size()) return D3DERR_INVALIDCALL;
    if (tss_[stage][type] != value) {
      // Settings of the higher stages are stored for the getter but read by no program, so they
      // need not end the batch.
      if (stage < kGlStages) Flush();
      tss_[stage][type] = value;
    }
    return D3D_OK;
  }
  HRESULT GetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD* value) override {
    if (stage >= kStages || type >= tss_[0].size() || !value) return D3DERR_INVALIDCALL;
    *value = tss_[stage][type];
    return D3D_OK;
  }
  HRESULT SetSamplerState(DWORD sampler, D3DSAMPLERSTATETYPE type, DWORD value) override {
    if (sampler >= kStages || type >= ss_[0].size()) return D3DERR_INVALIDCALL;
    if (ss_[sampler][type] != value) {
      if (sampler < kGlStages) Flush();
      ss_[sampler][type] = value;
      // Sampler settings live in GL sampler objects and are applied apart from the render states.
      samplersDirty_ = true;
    }
    return D3D_OK;
  }
  HRESULT GetSamplerState(DWORD sampler, D3DSAMPLERSTATETYPE type, DWORD* value) override {
    if (sampler >= kStages || type >= ss_[0].size() || !value) return D3DERR_INVALIDCALL;
    *value = ss_[sampler][type];
    return D3D_OK;
  }

  HRESULT SetFVF(DWORD fvf) override {
    // No flush is needed: the batch keeps the FVF it was begun with, and Draw compares it with the
    // new one.
    fvf_ = fvf;
    return D3D_OK;
  }
  HRESULT SetVertexShader(IDirect3DVertexShader9* shader) override {
    const uint32_t number = shader ? static_cast<VertexShader9*>(shader)->Number() : 0;
    // The program is chosen when the batch is issued, so held draws must go out under the old one.
    if (number != userVertexProgram_) Flush();
    userVertexProgram_ = number;
    return D3D_OK;
  }
  HRESULT SetVertexDeclaration(IDirect3DVertexDeclaration9*) override { return D3D_OK; }
  // Constant registers of vertex programs, kept for the program that replaces the fixed-function stage.
  HRESULT SetVertexShaderConstantF(UINT start, const float* data, UINT count) override {
    // Comparing count with the room left avoids a sum that could wrap. Each register is four
    // floats, hence the factor 4 on the index and 16 bytes in the copies.
    if (!data || start > kVertexConstants || count > kVertexConstants - start) return D3DERR_INVALIDCALL;
    if (std::memcmp(&vertexConstants_[size_t(start) * 4], data, size_t(count) * 16) == 0) return D3D_OK;
    Flush();
    std::memcpy(&vertexConstants_[size_t(start) * 4], data, size_t(count) * 16);
    ++constantsVersion_;
    return D3D_OK;
  }
  HRESULT SetStreamSource(UINT stream, IDirect3DVertexBuffer9* vb, UINT offset, UINT stride) override {
    // Vertices are read from one stream; any other index fails.
    if (stream != 0) return D3DERR_INVALIDCALL;
    VertexBuffer9* v = static_cast<VertexBuffer9*>(vb);
    // The new reference is taken before the old one is dropped, so setting the same buffer again
    // cannot destroy it. Held draws do not depend on the buffer, because the batch has vertices of
    // its own.
    if (v) v->AddRef();
    if (stream_) stream_->Release();
    stream_ = v;
    streamOffset_ = offset;
    streamStride_ = stride;
    return D3D_OK;
  }
  HRESULT SetIndices(IDirect3DIndexBuffer9* ib) override {
    IndexBuffer9* i = static_cast<IndexBuffer9*>(ib);
    if (i) i->AddRef();
    if (indices_) indices_->Release();
    indices_ = i;
    return D3D_OK;
  }

  HRESULT DrawPrimitive(D3DPRIMITIVETYPE type, UINT start, UINT count) override {
    if (!stream_ || streamStride_ == 0) return D3DERR_INVALIDCALL;
    UINT n = VertexCount(type, count);
    const std::vector<uint8_t>& bytes = stream_->Bytes();
    // The range is computed in 64 bits and must lie inside the buffer. With offset 0, start 4,
    // stride 28 and 6 vertices it runs from byte 112 to 280.
    uint64_t begin = uint64_t(streamOffset_) + uint64_t(start) * streamStride_;
    if (n == 0 || begin + uint64_t(n) * streamStride_ > bytes.size()) return D3DERR_INVALIDCALL;
    return Draw(type, n, bytes.data() + begin, size_t(n) * streamStride_, streamStride_, nullptr, 0, 0, 0);
  }
  HRESULT DrawIndexedPrimitive(D3DPRIMITIVETYPE type, INT base, UINT, UINT, UINT startIndex, UINT count) override {
    if (!stream_ || !indices_ || streamStride_ == 0) return D3DERR_INVALIDCALL;
    UINT n = VertexCount(type, count);
    D3DINDEXBUFFER_DESC id;
    indices_->GetDesc(&id);
    UINT isize = id.Format == D3DFMT_INDEX32 ? 4 : 2;
    const std::vector<uint8_t>& ib = indices_->Bytes();
    // Just the index range is checked here; whether each index names an existing vertex is checked
    // in Draw.
    if (n == 0 || uint64_t(startIndex + uint64_t(n)) * isize > ib.size()) return D3DERR_INVALIDCALL;
    const std::vector<uint8_t>& vb = stream_->Bytes();
    if (streamOffset_ > vb.size()) return D3DERR_INVALIDCALL;
    // Whole vertices only: a buffer's size is rounded up past its last vertex, and a batch that took the
    // rest along would place the vertices of the draws after it off their stride.
    size_t vbytes = (vb.size() - streamOffset_) / streamStride_ * streamStride_;
    return Draw(type, n, vb.data() + streamOffset_, vbytes, streamStride_, ib.data() + size_t(startIndex) * isize,
                size_t(n) * isize, isize, base);
  }
  HRESULT DrawPrimitiveUP(D3DPRIMITIVETYPE type, UINT count, const void* data, UINT stride) override {
    UINT n = VertexCount(type, count);
    // The count of vertices is 0 for zero primitives and for an unknown type, so both are refused
    // here.
    if (!data || n == 0 || stride == 0) return D3DERR_INVALIDCALL;
    return Draw(type, n, data, size_t(n) * stride, stride, nullptr, 0, 0, 0);
  }
  HRESULT DrawIndexedPrimitiveUP(D3DPRIMITIVETYPE type, UINT minIndex, UINT numVertices, UINT count,
                                 const void* indices, D3DFORMAT fmt, const void* data, UINT stride) override {
    UINT n = VertexCount(type, count);
    if (!data || !indices || n == 0 || stride == 0) return D3DERR_INVALIDCALL;
    UINT isize = fmt == D3DFMT_INDEX32 ? 4 : 2;
    // Indices count from the start of data and not from minIndex, so the vertices below it are
    // part of the range: minIndex 4 with 8 vertices covers 12.
    size_t vbytes = size_t(minIndex + numVertices) * stride;
    return Draw(type, n, data, vbytes, stride, indices, size_t(n) * isize, isize, 0);
  }

 private:
  ~Device9() override {
    // References go first, while the shared state is still alive, so that the GL names of
    // resources dying here are queued and then deleted by Drain below.
    for (auto& t : tex_)
      if (t) t->Release();
    if (stream_) stream_->Release();
    if (indices_) indices_->Release();
    if (rt_) rt_->Release();
    if (ds_) ds_->Release();
    if (backBuffer_) backBuffer_->Release();
    if (autoDepth_) autoDepth_->Release();
    if (sh_) {
      // The callback captures this device and must not outlive it, since surfaces that survive the
      // device still hold sh_. Held draws are dropped, not drawn.
      sh_->flushDraws = nullptr;
      batch_.Clear();
      // Where the context cannot be made current, the single deletions are skipped and the names
      // end with the context.
      if (sh_->MakeCurrent()) {
        sh_->Drain();
        programs_.Clear();
        glDeleteVertexArrays(1, &vao_);
        GLuint bufs[2] = {vbo_, ibo_};
        glDeleteBuffers(2, bufs);
        GLuint fbos[3] = {drawFbo_, blitFbo_, sh_->readFbo};
        glDeleteFramebuffers(3, fbos);
        glDeleteSamplers(kGlStages, samplers_.data());
        // The lock ends with this block; the next one takes the same mutex again, which would hang
        // if this were still held.
        std::lock_guard<std::mutex> lock(sh_->mu);
        for (auto& a : sh_->layers.arrays) glDeleteTextures(1, &a.name);
        sh_->layers.arrays.clear();
      }
      {
        std::lock_guard<std::mutex> lock(sh_->mu);
        // From here on a resource released later queues no names, and MakeCurrent fails for it.
        sh_->alive = false;
        sh_->deadTextures.clear();
        sh_->deadRenderbuffers.clear();
      }
      // The window may already have been destroyed by the window layer, so it is touched below
      // just when it still exists.
      bool windowAlive = sh_->WindowAlive();
      // The context is detached from the thread before it is deleted.
      if (SDL_GL_GetCurrentContext() == sh_->context) SDL_GL_MakeCurrent(windowAlive ? sh_->window : nullptr, nullptr);
      SDL_GL_DeleteContext(sh_->context);
      ClearPresentTarget(sh_->window);
      if (windowAlive) {
        if (ownWindow_)
          SDL_DestroyWindow(sh_->window);
        else if ((SDL_GetWindowFlags(sh_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP)
          SDL_SetWindowFullscreen(sh_->window, 0);
      }
    }
  }

  void DrainDeleted() {
    if (sh_->Drain())
      for (auto& b : boundTex_) b = GLuint(-1);  // a freed name may be reused: bind every stage again
  }

  template <class T>
  static void Hold(T*& slot, T* s) {
    // Counts the new object before releasing the old one, and setting the same object again
    // changes nothing. Either may be null.
    if (slot == s) return;
    if (s) s->AddRef();
    if (slot) slot->Release();
    slot = s;
  }

  D3DMATRIX* Matrix(D3DTRANSFORMSTATETYPE s) {
    if (s == D3DTS_VIEW) return &view_;
    if (s == D3DTS_PROJECTION) return &proj_;
    // The 256 world matrices have the state numbers 256 to 511. All can be set and read back;
    // drawing uses the first.
    if (s >= 256 && s < 512) return &world_[s - 256];
    return nullptr;
  }

  static UINT VertexCount(D3DPRIMITIVETYPE type, UINT c) {
    // Checked first because a strip or fan of zero primitives would otherwise count 2 vertices.
    // For 4 primitives a triangle list needs 12 vertices and a strip or fan 6.
    if (c == 0) return 0;
    switch (type) {
      case D3DPT_POINTLIST: return c;
      case D3DPT_LINELIST: return 2 * c;
      case D3DPT_LINESTRIP: return c + 1;
      case D3DPT_TRIANGLELIST: return 3 * c;
      case D3DPT_TRIANGLESTRIP:
      case D3DPT_TRIANGLEFAN: return c + 2;
      default: return 0;
    }
  }

  bool BuildGl() {
    // Surfaces about to be read draw what the device still holds back first.
    sh_->flushDraws = [this] { Flush(); };
    glGenVertexArrays(1, &vao_);
    // The one vertex array object stays bound for the device's whole life, so the attribute layout
    // set for one draw still holds for the next.
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glGenFramebuffers(1, &drawFbo_);
    glGenFramebuffers(1, &blitFbo_);
    glGenFramebuffers(1, &sh_->readFbo);
    glGenSamplers(kGlStages, samplers_.data());
    // The sampler objects stay on their units and override the filters and wrapping stored in the
    // textures themselves.
    for (int i = 0; i < kGlStages; ++i) glBindSampler(GLuint(i), samplers_[i]);
    glFrontFace(GL_CCW);
    gl_.Invalidate();
    // No filter or wrap constant equals -1, so the first ApplySamplers sends every parameter.
    for (auto& stage : samplerSet_) stage.fill(-1);
    return glGetError() == GL_NO_ERROR;
  }

  void ResetStates() {
    // All states go to zero and then to the Direct3D defaults that differ. The caller has flushed
    // before, because held draws would otherwise go out with these values.
    rs_.fill(0);
    rs_[D3DRS_ZENABLE] = 1;
    rs_[D3DRS_FILLMODE] = D3DFILL_SOLID;
    rs_[D3DRS_ZWRITEENABLE] = 1;
    rs_[D3DRS_SRCBLEND] = D3DBLEND_ONE;
    rs_[D3DRS_DESTBLEND] = D3DBLEND_ZERO;
    rs_[D3DRS_CULLMODE] = D3DCULL_CCW;
    rs_[D3DRS_ZFUNC] = D3DCMP_LESSEQUAL;
    rs_[D3DRS_ALPHAFUNC] = D3DCMP_ALWAYS;
    rs_[D3DRS_LIGHTING] = 1;
    rs_[D3DRS_COLORVERTEX] = 1;
    rs_[D3DRS_DIFFUSEMATERIALSOURCE] = D3DMCS_COLOR1;
    rs_[D3DRS_SPECULARMATERIALSOURCE] = D3DMCS_COLOR2;
    for (int s = 0; s < kStages; ++s) {
      tss_[s].fill(0);
      // By default stage 0 multiplies the texture by the incoming colour and the others are off.
      tss_[s][D3DTSS_COLOROP] = s == 0 ? D3DTOP_MODULATE : D3DTOP_DISABLE;
      tss_[s][D3DTSS_COLORARG1] = D3DTA_TEXTURE;
      tss_[s][D3DTSS_COLORARG2] = D3DTA_CURRENT;
      tss_[s][D3DTSS_ALPHAOP] = s == 0 ? D3DTOP_SELECTARG1 : D3DTOP_DISABLE;
      tss_[s][D3DTSS_ALPHAARG1] = D3DTA_TEXTURE;
      tss_[s][D3DTSS_ALPHAARG2] = D3DTA_CURRENT;
      tss_[s][D3DTSS_TEXCOORDINDEX] = DWORD(s);
      ss_[s].fill(0);
      ss_[s][D3DSAMP_ADDRESSU] = ss_[s][D3DSAMP_ADDRESSV] = D3DTADDRESS_WRAP;
      ss_[s][D3DSAMP_MAGFILTER] = ss_[s][D3DSAMP_MINFILTER] = D3DTEXF_POINT;
      ss_[s][D3DSAMP_MIPFILTER] = D3DTEXF_NONE;
      // Bound textures lose the device's reference here, so a reset leaves nothing bound.
      if (tex_[s]) tex_[s]->Release();
      tex_[s] = nullptr;
    }
    view_ = proj_ = Identity();
    for (auto& w : world_) w = Identity();
    material_ = {};
    lights_.clear();
    lightOn_.clear();
    fvf_ = 0;
    if (stream_) stream_->Release();
    stream_ = nullptr;
    if (indices_) indices_->Release();
    indices_ = nullptr;
    inScene_ = false;
    // Everything GL was told counts as outdated, and the versions move on because cached programs
    // still hold uniforms from before the reset.
    glStateDirty_ = samplersDirty_ = targetsDirty_ = true;
    ++transformVersion_;
    ++viewportVersion_;
    ++lightsVersion_;
    ++alphaRefVersion_;
    vertexConstants_.fill(0);
    ++constantsVersion_;
  }

  HRESULT ApplyPresentParameters(D3DPRESENT_PARAMETERS* pp) {
    // A size of 0 becomes 640x480, and the values chosen are written back so that the caller
    // learns the real size.
    UINT w = pp->BackBufferWidth ? pp->BackBufferWidth : 640;
    UINT h = pp->BackBufferHeight ? pp->BackBufferHeight : 480;
    if (w > UINT(info_.maxTextureSize) || h > UINT(info_.maxTextureSize)) return D3DERR_INVALIDCALL;
    pp->BackBufferWidth = w;
    pp->BackBufferHeight = h;
    pp->BackBufferCount = std::max(1u, pp->BackBufferCount);
    pp_ = *pp;
    // Draws issued before the reset go to the old target, which rt_ still holds at this point.
    Flush();
    ClearGlErrors();
    DrainDeleted();
    // Drops just the device's own reference. If the old back buffer is still the render target or
    // held by the application, it lives until that reference goes too.
    if (backBuffer_) backBuffer_->Release();
    if (autoDepth_) autoDepth_->Release();
    autoDepth_ = nullptr;
    backBuffer_ = new ColorSurface(sh_, w, h, D3DFMT_X8R8G8B8);
    if (pp->EnableAutoDepthStencil)
      autoDepth_ = new DepthSurface(sh_, w, h, pp->AutoDepthStencilFormat ? pp->AutoDepthStencilFormat : D3DFMT_D16);
    ResetStates();
    // The back buffer now has two references, one as such and one as render target; the destructor
    // releases both.
    Hold<SurfaceBase>(rt_, backBuffer_);
    Hold<SurfaceBase>(ds_, autoDepth_);
    vp_ = {0, 0, w, h, 0.0f, 1.0f};
    SetPresentTarget(sh_->window, w, h);
    // The hidden window of a device without a window is never shown, so it is left alone.
    if (!ownWindow_) SDL_SetWindowFullscreen(sh_->window, pp->Windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_GL_SetSwapInterval(pp->PresentationInterval == D3DPRESENT_INTERVAL_IMMEDIATE ? 0 : 1);
    // Start from a black, opaque back buffer and a far depth.
    if (BindTargets()) {
      // The states come fresh from ResetStates but GL may still hold old masks, and these would
      // keep the clears from reaching everything.
      gl_.Scissor(false);
      gl_.ColorMask(true);
      gl_.DepthMask(true);
      glClearColor(0, 0, 0, 1);
      glClearDepth(1.0);
      glClear(GL_COLOR_BUFFER_BIT | (depthAttached_ ? GL_DEPTH_BUFFER_BIT : 0));
    }
    return glGetError() == GL_NO_ERROR ? D3D_OK : D3DERR_INVALIDCALL;
  }

  // Binds the draw framebuffer with the current target and, when it is large enough, the depth surface.
  bool BindTargets() {
    if (!rt_) return false;
    if (targetsDirty_) {
      // Also creates the GL texture of a target that was made on another thread.
      GLuint ct = rt_->ColorTexture();
      if (!ct) return false;
      glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, ct, 0);
      // Direct3D lets a depth surface be larger than the target but not smaller. One that is too
      // small stays set but takes no part in draws or clears.
      depthAttached_ = ds_ && ds_->Desc().Width >= rt_->Desc().Width && ds_->Desc().Height >= rt_->Desc().Height;
      GLuint rb = depthAttached_ ? ds_->DepthRenderbuffer() : 0;
      bool stencil = depthAttached_ && ds_->Desc().Format == D3DFMT_D24S8;
      // Both parts are detached first; otherwise switching from a surface with stencil to one
      // without would leave the old stencil attached.
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, stencil ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT,
                                GL_RENDERBUFFER, rb);
      // On failure targetsDirty_ stays set, so the next call tries the whole binding again.
      if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return false;
      targetsDirty_ = false;
    }
    // Otherwise the draw framebuffer is still bound: only the present and copies bind others, and they
    // mark the targets for binding again.
    return true;
  }

  void ApplyState() {
    // Must run after BindTargets, which decides depthAttached_. The viewport needs no vertical
    // flip because targets are stored top-down.
    gl_.Viewport(GLint(vp_.X), GLint(vp_.Y), GLsizei(vp_.Width), GLsizei(vp_.Height));
    gl_.DepthRange(vp_.MinZ, vp_.MaxZ);
    gl_.Blend(rs_[D3DRS_ALPHABLENDENABLE] != 0, GlBlend(rs_[D3DRS_SRCBLEND]), GlBlend(rs_[D3DRS_DESTBLEND]));
    // Without an attached depth surface the test is switched off, whatever the render state says.
    gl_.DepthTest(rs_[D3DRS_ZENABLE] && depthAttached_, GlCompare(rs_[D3DRS_ZFUNC]));
    gl_.DepthMask(rs_[D3DRS_ZWRITEENABLE] != 0);
    // Top-down storage mirrors the picture for GL, so triangles that Direct3D calls clockwise are
    // counter-clockwise to GL and count as front faces. Culling CCW therefore drops GL's back
    // faces.
    switch (rs_[D3DRS_CULLMODE]) {
      case D3DCULL_CW: gl_.Cull(GL_FRONT); break;
      case D3DCULL_CCW: gl_.Cull(GL_BACK); break;
      default: gl_.Cull(0); break;
    }
    DWORD fill = rs_[D3DRS_FILLMODE];
    gl_.PolygonMode(fill == D3DFILL_POINT ? GL_POINT : fill == D3DFILL_WIREFRAME ? GL_LINE : GL_FILL);
    // For a target without alpha the writes to the fourth byte are held back, so it stays at the
    // opaque value it was created and cleared with.
    gl_.ColorMask(rt_->Desc().Format != D3DFMT_X8R8G8B8);
  }

  // Sampler parameters of the stages whose settings changed since they were last given to GL.
  void ApplySamplers() {
    // Anything but point filtering becomes linear, and the mip filter is not consulted because
    // textures have a single level in GL.
    auto filter = [](DWORD f) { return GLint(f == D3DTEXF_POINT ? GL_NEAREST : GL_LINEAR); };
    // Addressing modes other than clamp and mirror repeat the texture.
    auto wrap = [](DWORD a) {
      return GLint(a == D3DTADDRESS_CLAMP ? GL_CLAMP_TO_EDGE : a == D3DTADDRESS_MIRROR ? GL_MIRRORED_REPEAT : GL_REPEAT);
    };
    static const GLenum names[4] = {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER, GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T};
    for (int s = 0; s < kGlStages; ++s) {
      const GLint want[4] = {filter(ss_[s][D3DSAMP_MINFILTER]), filter(ss_[s][D3DSAMP_MAGFILTER]),
                             wrap(ss_[s][D3DSAMP_ADDRESSU]), wrap(ss_[s][D3DSAMP_ADDRESSV])};
      for (int i = 0; i < 4; ++i)
        if (samplerSet_[s][i] != want[i]) {
          glSamplerParameteri(samplers_[s], names[i], want[i]);
          samplerSet_[s][i] = want[i];
        }
    }
  }

  // The program key of the current state for vertices of this layout, with the stages' bound textures.
  ProgramKey CurrentKey(const FvfLayout& layout, const GLint (&has)[kGlStages]) const {
    // Zeroed first, because fields that do not apply are left alone and keys are compared as a
    // whole; stray values would give equal states different programs.
    ProgramKey key{};
    VertexKey& v = key.vertex;
    if (userVertexProgram_) {
      // The application's vertex program replaces the whole fixed-function vertex stage.
      v.userProgram = userVertexProgram_;
    } else {
      FixedFunctionVertexKey(layout, &v);
    }
    const bool lighting = v.lighting != 0;
    const bool specular = rs_[D3DRS_SPECULARENABLE] != 0;
    // The stage settings then stay out of the key and travel as uniforms, so one fragment program
    // serves all of them.
    if (g_generalProgram.load()) {
      key.fragment.general = 1;
      return key;
    }
    StageState stages[kGlStages];
    for (int s = 0; s < kGlStages; ++s)
      stages[s] = {tss_[s][D3DTSS_COLOROP],   tss_[s][D3DTSS_COLORARG1], tss_[s][D3DTSS_COLORARG2],
                   tss_[s][D3DTSS_ALPHAOP],   tss_[s][D3DTSS_ALPHAARG1], tss_[s][D3DTSS_ALPHAARG2],
                   tss_[s][D3DTSS_TEXCOORDINDEX], has[s] != 0};
    // Unlit vertices add their own specular colour (without one there is nothing to add); a vertex
    // program writes the specular colour itself.
    const bool specularColor = lighting || userVertexProgram_ != 0 || layout.specularOffset >= 0;
    key.fragment = MakeFragmentKey(stages, rs_[D3DRS_ALPHATESTENABLE] != 0, rs_[D3DRS_ALPHAFUNC],
                                   specular && specularColor);
    return key;
  }

  // The fixed-function vertex stage's part of the key.
  void FixedFunctionVertexKey(const FvfLayout& layout, VertexKey* out) const {
    VertexKey& v = *out;
    v.pretransformed = layout.rhw;
    // Vertices already in screen coordinates have no position in space to light, so the lighting
    // state is ignored for them.
    const bool lighting = rs_[D3DRS_LIGHTING] != 0 && !layout.rhw;
    v.lighting = lighting;
    v.specular = lighting && rs_[D3DRS_SPECULARENABLE] != 0;
    if (lighting) {
      // A vertex colour stands in for the material's only where the vertices have it.
      auto source = [&](DWORD s) {
        if (s == D3DMCS_COLOR1 && layout.colorOffset >= 0) return ColorSource::kDiffuse;
        if (s == D3DMCS_COLOR2 && layout.specularOffset >= 0) return ColorSource::kSpecular;
        return ColorSource::kMaterial;
      };
      v.diffuse = source(rs_[D3DRS_DIFFUSEMATERIALSOURCE]);
      v.ambient = source(rs_[D3DRS_AMBIENTMATERIALSOURCE]);
      v.emissive = source(rs_[D3DRS_EMISSIVEMATERIALSOURCE]);
      v.specularSource = source(rs_[D3DRS_SPECULARMATERIALSOURCE]);
    }
  }

  // Forgets the programs of the shaders released since the last draw (the context is current).
  void ForgetReleasedShaders() {
    std::vector<uint32_t> numbers;
    {
      // Swapped out under the lock and processed after it, as shaders may be released on other
      // threads.
      std::lock_guard<std::mutex> guard(releasedShaders_->lock);
      numbers.swap(releasedShaders_->numbers);
    }
    for (uint32_t n : numbers) {
      programs_.ForgetUserVertexProgram(n);
      // program_ points into the cache, where this entry is now gone; clearing it makes the next
      // comparison fetch a program again.
      if (programKey_.vertex.userProgram == n) program_ = nullptr;
    }
  }

  // Gives the program the values that changed since it last drew.
  void UploadUniforms(Program& p, const GLint (&has)[kGlStages]) {
    // Uniform values belong to each program object, so each remembers the versions it last got. A
    // program used again after others catches up on just the groups that changed meanwhile.
    if (p.transformVersion != transformVersion_) {
      const D3DMATRIX wv = Mul(world_[0], view_);
      const D3DMATRIX wvp = Mul(wv, proj_);
      // The matrices are row-major for row vectors. Passed without transposing, GL reads the rows
      // as columns, so matrix times column vector in the shader equals vector times matrix in
      // Direct3D.
      glUniformMatrix4fv(p.wvp, 1, GL_FALSE, &wvp.m[0][0]);
      // A location of -1 means that the program does not have this uniform; the same test guards
      // the optional ones below.
      if (p.worldView >= 0) glUniformMatrix4fv(p.worldView, 1, GL_FALSE, &wv.m[0][0]);
      p.transformVersion = transformVersion_;
    }
    if (p.viewportVersion != viewportVersion_) {
      glUniform4f(p.viewport, float(vp_.X), float(vp_.Y), float(vp_.Width), float(vp_.Height));
      p.viewportVersion = viewportVersion_;
    }
    if (p.alphaRef >= 0 && p.alphaRefVersion != alphaRefVersion_) {
      glUniform1i(p.alphaRef, GLint(rs_[D3DRS_ALPHAREF] & 0xFF));
      p.alphaRefVersion = alphaRefVersion_;
    }
    if (p.vertexConstants >= 0 && p.constantsVersion != constantsVersion_) {
      glUniform4fv(p.vertexConstants, kVertexConstants, vertexConstants_.data());
      p.constantsVersion = constantsVersion_;
    }
    if (p.lightCount >= 0 && p.lightsVersion != lightsVersion_) {
      UploadLights(p);
      p.lightsVersion = lightsVersion_;
    }
    if (p.colorOp >= 0) {  // the general program: stage settings and textures as uniforms, every draw
      GLint op[kGlStages], a1[kGlStages], a2[kGlStages], aop[kGlStages], aa1[kGlStages], aa2[kGlStages],
          ci[kGlStages];
      for (int s = 0; s < kGlStages; ++s) {
        op[s] = GLint(tss_[s][D3DTSS_COLOROP]);
        a1[s] = GLint(tss_[s][D3DTSS_COLORARG1] & 0xF);
        a2[s] = GLint(tss_[s][D3DTSS_COLORARG2] & 0xF);
        aop[s] = GLint(tss_[s][D3DTSS_ALPHAOP]);
        aa1[s] = GLint(tss_[s][D3DTSS_ALPHAARG1] & 0xF);
        aa2[s] = GLint(tss_[s][D3DTSS_ALPHAARG2] & 0xF);
        ci[s] = GLint(tss_[s][D3DTSS_TEXCOORDINDEX] & 0xFFFF);
      }
      glUniform4iv(p.colorOp, 1, op);
      glUniform4iv(p.colorArg1, 1, a1);
      glUniform4iv(p.colorArg2, 1, a2);
      glUniform4iv(p.alphaOp, 1, aop);
      glUniform4iv(p.alphaArg1, 1, aa1);
      glUniform4iv(p.alphaArg2, 1, aa2);
      glUniform4iv(p.coordIndex, 1, ci);
      glUniform4iv(p.hasTex, 1, has);
      // 8 is the comparison that always passes, so a disabled alpha test needs no switch of its
      // own in the shader.
      glUniform1i(p.alphaFunc, rs_[D3DRS_ALPHATESTENABLE] ? GLint(rs_[D3DRS_ALPHAFUNC]) : 8);
      glUniform1i(p.alphaRef, GLint(rs_[D3DRS_ALPHAREF] & 0xFF));
    }
  }

  // Checks a draw and adds it to the batch; the batch is drawn when the next draw cannot join it, before a
  // state change, a read-back, a copy, a target switch, a clear or the present.
  HRESULT Draw(D3DPRIMITIVETYPE type, UINT n, const void* vdata, size_t vbytes, UINT stride, const void* idata,
               size_t ibytes, UINT isize, INT baseVertex) {
    if (!sh_->MakeCurrent()) return D3DERR_INVALIDCALL;
    FvfLayout layout = DecodeFvf(fvf_);
    // The stride may be larger than the layout, leaving unused bytes, but not smaller, or
    // attributes would run into the next vertex.
    if (!layout.valid || stride < UINT(layout.size)) return D3DERR_INVALIDCALL;
    if (idata) {
      // Every index must name a vertex of the data handed over.
      uint64_t vertices = vbytes / stride;
      for (UINT i = 0; i < n; ++i) {
        uint64_t index = isize == 4 ? static_cast<const uint32_t*>(idata)[i] : static_cast<const uint16_t*>(idata)[i];
        // Signed 64-bit sums cover a negative base: index 2 with base -3 gives -1 and is refused.
        // Direct3D callers get an error here instead of GL reading past the data.
        if (int64_t(index) + baseVertex < 0 || uint64_t(int64_t(index) + baseVertex) >= vertices)
          return D3DERR_INVALIDCALL;
      }
      (void)ibytes;
    }
    // Checked when a batch starts, so a bad target fails this very draw. Later draws of the batch
    // have the same target, because changing it flushes.
    if (batch_.Empty() && !BindTargets()) return D3DERR_INVALIDCALL;
    const GLenum mode = DrawBatch::ModeOf(type);
    // A small texture at stage 0 is drawn from its layer of a shared array (the general program and the
    // application's vertex programs take textures of their own).
    GLuint layerArray = 0;
    int layer = 0;
    if (tex_[0] && tex_[0]->Layerable() && !userVertexProgram_ && !g_generalProgram.load())
      layerArray = tex_[0]->LayerArray(&layer);
    // A texture whose picture changed since the batch began is uploaded, and drawn with, only after it; a
    // layer that no draw of the batch reads is filled at once.
    bool texturesChanged = false;
    // UsesLayer goes by layer number. That also catches a new texture that took over the layer of
    // one released after it was drawn in this batch; uploading at once would change the earlier
    // draw.
    for (int s = 0; s < kGlStages; ++s) {
      if (s == 0 && layerArray)
        texturesChanged |= tex_[0]->LayerDirty() && batch_.LayerArray() == layerArray && batch_.UsesLayer(layer);
      else
        texturesChanged |= tex_[s] && tex_[s]->Dirty();
    }
    if (!batch_.Joins(mode, fvf_, stride, layerArray, vbytes) || texturesChanged) {
      // An error of the earlier batch is returned from this call, and the present draw is then not
      // gathered.
      HRESULT r = Flush();
      if (FAILED(r)) return r;
      batch_.Begin(mode, fvf_, stride, layerArray);
    }
    // Comes after the possible flush, so the layer is not overwritten while a held draw still
    // needs its old picture.
    if (layerArray) tex_[0]->UploadLayer();
    batch_.Add(type, n, vdata, vbytes, idata, isize, baseVertex, float(layer));
    return D3D_OK;
  }

  // Draws the gathered draws with the current state (which has not changed since they were gathered).
  HRESULT Flush() {
    // Cheap when nothing is held, which lets every setter call it without asking first.
    if (batch_.Empty()) return D3D_OK;
    if (!sh_->MakeCurrent()) {
      // Without the context the draws cannot be made up later, since the states may change; they
      // are dropped and the call fails.
      batch_.Clear();
      return D3DERR_INVALIDCALL;
    }
    HRESULT r = DrawBatchNow();
    // Cleared after a failure too, so that one bad batch is not attempted again with each
    // following call.
    batch_.Clear();
    return r;
  }

  HRESULT DrawBatchNow() {
    // Taken from the batch and not from fvf_, which SetFVF may have changed since these draws were
    // gathered.
    const FvfLayout layout = DecodeFvf(batch_.Fvf());
    const UINT stride = batch_.StoredStride();
    const GLuint layerArray = batch_.LayerArray();
    if (!BindTargets()) return D3DERR_INVALIDCALL;
    ClearGlErrors();
    if (glStateDirty_) {
      ApplyState();
      glStateDirty_ = false;
    }
    if (samplersDirty_) {
      ApplySamplers();
      samplersDirty_ = false;
    }
    GLint has[kGlStages] = {0, 0, 0, 0};
    for (int s = 0; s < kGlStages; ++s) {
      if (s == 0 && layerArray) {
        has[0] = 1;
        // An array and a 2D texture have separate bindings on the same unit, so this record and
        // boundTex_[0] hold independently. Drained names do not affect it, because arrays last as
        // long as the context.
        if (boundArray_ != layerArray) {
          glActiveTexture(GL_TEXTURE0);
          glBindTexture(GL_TEXTURE_2D_ARRAY, layerArray);
          boundArray_ = layerArray;
        }
        continue;
      }
      // May upload and so change the active unit; the unit of the stage is therefore selected
      // afterwards. A texture that could not be made counts as absent for the program key.
      GLuint name = tex_[s] ? tex_[s]->Gl() : 0;
      has[s] = name != 0;
      if (boundTex_[s] != name) {
        glActiveTexture(GL_TEXTURE0 + GLenum(s));
        glBindTexture(GL_TEXTURE_2D, name);
        boundTex_[s] = name;
      }
    }
    // Must precede the comparison below, since it may clear program_.
    ForgetReleasedShaders();
    ProgramKey key = CurrentKey(layout, has);
    if (layerArray && !key.fragment.general) key.vertex.layered = key.fragment.layered = 1;
    // The same key as last time skips the lookup in the cache and leaves the program bound.
    if (!program_ || !(key == programKey_)) {
      program_ = programs_.Get(key);
      programKey_ = key;
      if (!program_) return D3DERR_INVALIDCALL;
      gl_.UseProgram(program_->name);
    }
    UploadUniforms(*program_, has);
    // Vertices go into a ring in one buffer, written without waiting for draws still using it; the
    // attribute layout is specified again only when the format or the stride changes.
    const std::vector<uint8_t>& vertices = batch_.Vertices();
    const std::vector<uint32_t>& indices = batch_.Indices();
    GLint first = 0, firstIndex = 0;
    // Each position is a multiple of the element size: the vertex position becomes the base vertex
    // and the index position the first index. Indices are 32-bit here, whatever size the
    // application used.
    if (!Stream(GL_ARRAY_BUFFER, vbo_, vboCapacity_, vboPos_, vertices.data(), vertices.size(), stride, &first) ||
        !Stream(GL_ELEMENT_ARRAY_BUFFER, ibo_, iboCapacity_, iboPos_, indices.data(), indices.size() * 4, 4,
                &firstIndex))
      return D3DERR_OUTOFVIDEOMEMORY;
    // The pointers are given from the start of the buffer and the base vertex selects the place in
    // the ring, so moving along the ring, or orphaning the store, does not require new ones.
    // Streaming has just bound vbo_, which these calls refer to.
    if (attribFvf_ != batch_.Fvf() || attribStride_ != stride || attribLayered_ != (layerArray != 0)) {
      SetAttributes(layout, stride);
      if (layerArray) {
        glEnableVertexAttribArray(kLayer);
        glVertexAttribPointer(kLayer, 1, GL_FLOAT, GL_FALSE, GLsizei(stride),
                              reinterpret_cast<const void*>(intptr_t(batch_.LayerOffset())));
      } else {
        glDisableVertexAttribArray(kLayer);
      }
      attribFvf_ = batch_.Fvf();
      attribStride_ = stride;
      attribLayered_ = layerArray != 0;
    }
    // The range of the batch's indices goes with the draw: without it GL may take every vertex from the
    // base to the end of the ring as the draw's own and process them all.
    const GLuint last = GLuint(vertices.size() / stride) - 1;
    glDrawRangeElementsBaseVertex(batch_.Mode(), 0, last, GLsizei(indices.size()), GL_UNSIGNED_INT,
                                  reinterpret_cast<const void*>(intptr_t(firstIndex) * 4), first);
    g_glDraws.fetch_add(1);
    GLenum err = glGetError();
    return err == GL_NO_ERROR ? D3D_OK : D3DERR_INVALIDCALL;
  }

  // Material, global ambient and the enabled lights (in view space) as the program's lighting uniforms.
  void UploadLights(const Program& p) {
    auto rgba = [](const D3DCOLORVALUE& c) { return std::array<float, 4>{c.r, c.g, c.b, c.a}; };
    // Four vectors in the order diffuse, ambient, emissive, specular, uploaded as one array.
    std::array<float, 16> mat;
    auto d = rgba(material_.Diffuse), a = rgba(material_.Ambient), e = rgba(material_.Emissive),
         sp = rgba(material_.Specular);
    std::copy(d.begin(), d.end(), mat.begin());
    std::copy(a.begin(), a.end(), mat.begin() + 4);
    std::copy(e.begin(), e.end(), mat.begin() + 8);
    std::copy(sp.begin(), sp.end(), mat.begin() + 12);
    glUniform4fv(p.material, 4, mat.data());
    if (p.materialPower >= 0) glUniform1f(p.materialPower, material_.Power);
    DWORD amb = rs_[D3DRS_AMBIENT];
    glUniform3f(p.globalAmbient, float((amb >> 16) & 0xFF) / 255.0f, float((amb >> 8) & 0xFF) / 255.0f,
                float(amb & 0xFF) / 255.0f);
    // Zeroed, because the full arrays are uploaded even when fewer lights are on.
    std::array<float, 4 * kMaxLights> dif{}, ambient{}, spec{}, pos{}, dir{}, att{};
    std::array<float, 2 * kMaxLights> cone{};
    int count = 0;
    for (auto& [index, on] : lightOn_) {
      // The map is walked in ascending light index, so when more than kMaxLights are enabled the
      // ones with the highest indices are left out.
      if (!on || count == kMaxLights) continue;
      const D3DLIGHT9& l = lights_[index];
      const D3DMATRIX& v = view_;
      float px = l.Position.x, py = l.Position.y, pz = l.Position.z;
      float dx = l.Direction.x, dy = l.Direction.y, dz = l.Direction.z;
      float* P = &pos[count * 4];
      // A position takes the translation row of the view matrix, while the direction below is
      // turned without it. This is why SetTransform outdates the lights when the view changes.
      P[0] = px * v._11 + py * v._21 + pz * v._31 + v._41;
      P[1] = px * v._12 + py * v._22 + pz * v._32 + v._42;
      P[2] = px * v._13 + py * v._23 + pz * v._33 + v._43;
      // The spare fourth components carry scalars: the type here, the range with the direction and
      // the falloff with the attenuation.
      P[3] = float(l.Type);
      float* D = &dir[count * 4];
      D[0] = dx * v._11 + dy * v._21 + dz * v._31;
      D[1] = dx * v._12 + dy * v._22 + dz * v._32;
      D[2] = dx * v._13 + dy * v._23 + dz * v._33;
      D[3] = l.Range;
      auto ld = rgba(l.Diffuse), la = rgba(l.Ambient), ls = rgba(l.Specular);
      std::copy(ld.begin(), ld.end(), dif.begin() + count * 4);
      std::copy(la.begin(), la.end(), ambient.begin() + count * 4);
      std::copy(ls.begin(), ls.end(), spec.begin() + count * 4);
      float* A = &att[count * 4];
      A[0] = l.Attenuation0;
      A[1] = l.Attenuation1;
      A[2] = l.Attenuation2;
      A[3] = l.Falloff;
      // Theta and Phi are full cone angles, so half of each is measured from the axis: a Phi of 60
      // degrees is passed as cos 30, about 0.866.
      cone[count * 2] = std::cos(l.Theta / 2);
      cone[count * 2 + 1] = std::cos(l.Phi / 2);
      ++count;
    }
    glUniform1i(p.lightCount, count);
    glUniform4fv(p.lightDiffuse, kMaxLights, dif.data());
    glUniform4fv(p.lightAmbient, kMaxLights, ambient.data());
    if (p.lightSpecular >= 0) glUniform4fv(p.lightSpecular, kMaxLights, spec.data());
    glUniform4fv(p.lightPosition, kMaxLights, pos.data());
    glUniform4fv(p.lightDirection, kMaxLights, dir.data());
    glUniform4fv(p.lightAttenuation, kMaxLights, att.data());
    glUniform2fv(p.lightCone, kMaxLights, cone.data());
  }

  // Copies `bytes` into the ring of `buffer` at a multiple of `unit`; *first is that position in units.
  static bool Stream(GLenum target, GLuint buffer, size_t& capacity, size_t& pos, const void* data, size_t bytes,
                     UINT unit, GLint* first) {
    glBindBuffer(target, buffer);
    // Rounds up to a whole element: position 100 with unit 28 becomes 112, which makes *first 4.
    // The unit must not be 0, which the stride checks before a draw ensure.
    size_t at = (pos + unit - 1) / unit * unit;
    if (capacity < bytes || at + bytes > capacity) {
      // Orphan the store: draws still reading the old one keep it until they are done.
      capacity = std::max(capacity, std::max<size_t>(bytes * 2, size_t(4) << 20));
      glBufferData(target, GLsizeiptr(capacity), nullptr, GL_STREAM_DRAW);
      at = 0;
    }
    // GL is told not to wait. That holds because writing moves forward through bytes not used
    // since the store was last replaced, and a full ring starts over in a new store.
    void* p = glMapBufferRange(target, GLintptr(at), GLsizeiptr(bytes),
                               GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT);
    // The position is left as it was and the draw fails.
    if (!p) return false;
    std::memcpy(p, data, bytes);
    glUnmapBuffer(target);
    pos = at + bytes;
    *first = GLint(at / unit);
    return true;
  }

  static void SetAttributes(const FvfLayout& layout, UINT stride) {
    glEnableVertexAttribArray(kPosition);
    // Pretransformed positions carry a fourth value, the reciprocal w; others have three floats,
    // and blend weights after them are skipped.
    glVertexAttribPointer(kPosition, layout.rhw ? 4 : 3, GL_FLOAT, GL_FALSE, GLsizei(stride), nullptr);
    auto color = [stride](GLuint at, int offset, float fill) {
      if (offset >= 0) {
        glEnableVertexAttribArray(at);
        // A D3DCOLOR lies in memory as the bytes B, G, R, A; GL_BGRA as the size puts them in
        // order and normalising maps 255 to 1.0.
        glVertexAttribPointer(at, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, GLsizei(stride),
                              reinterpret_cast<const void*>(intptr_t(offset)));
      } else {
        glDisableVertexAttribArray(at);
        // Without the attribute the shader reads this constant: white for diffuse, which leaves a
        // texture unchanged when multiplied, and zero for specular, which adds nothing.
        glVertexAttrib4f(at, fill, fill, fill, fill);
      }
    };
    color(kDiffuse, layout.colorOffset, 1.0f);
    color(kSpecular, layout.specularOffset, 0.0f);
    if (layout.normalOffset >= 0) {
      glEnableVertexAttribArray(kNormal);
      glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, GLsizei(stride),
                            reinterpret_cast<const void*>(intptr_t(layout.normalOffset)));
    } else {
      glDisableVertexAttribArray(kNormal);
      glVertexAttrib3f(kNormal, 0.0f, 0.0f, 0.0f);
    }
    // Two coordinate sets are passed on; a missing one reads as (0, 0).
    for (int t = 0; t < 2; ++t) {
      const GLuint at = GLuint(kTexCoord0 + t);
      if (layout.uvOffset[t] >= 0) {
        glEnableVertexAttribArray(at);
        glVertexAttribPointer(at, 2, GL_FLOAT, GL_FALSE, GLsizei(stride),
                              reinterpret_cast<const void*>(intptr_t(layout.uvOffset[t])));
      } else {
        glDisableVertexAttribArray(at);
        glVertexAttrib2f(at, 0.0f, 0.0f);
      }
    }
  }

  std::atomic<ULONG> refs_{1};
  GlInfo info_;
  D3DDISPLAYMODE desktop_;
  size_t vboCapacity_ = 0, vboPos_ = 0, iboCapacity_ = 0, iboPos_ = 0;
  // No valid vertex format has this value, so the first draw specifies the attributes.
  DWORD attribFvf_ = 0xFFFFFFFFu;
  UINT attribStride_ = 0;
  bool attribLayered_ = false;
  Shared sh_;
  HWND hwnd_ = nullptr;
  DWORD flags_ = 0;
  bool ownWindow_ = false;
  D3DPRESENT_PARAMETERS pp_{};

  // These four are counted references, replaced through Hold or in ApplyPresentParameters and
  // released by the destructor.
  ColorSurface* backBuffer_ = nullptr;
  DepthSurface* autoDepth_ = nullptr;
  SurfaceBase* rt_ = nullptr;
  SurfaceBase* ds_ = nullptr;
  bool depthAttached_ = false;

  // The sizes of these tables are the limits that the setters check state numbers against.
  std::array<DWORD, 256> rs_{};
  std::array<std::array<DWORD, 33>, kStages> tss_{};
  std::array<std::array<DWORD, 14>, kStages> ss_{};
  std::array<Texture9*, kStages> tex_{};
  D3DMATRIX view_{}, proj_{};
  std::array<D3DMATRIX, 256> world_{};
  D3DVIEWPORT9 vp_{};
  D3DMATERIAL9 material_{};
  std::map<DWORD, D3DLIGHT9> lights_;
  std::map<DWORD, bool> lightOn_;
  DWORD fvf_ = 0;
  VertexBuffer9* stream_ = nullptr;
  UINT streamOffset_ = 0, streamStride_ = 0;
  IndexBuffer9* indices_ = nullptr;
  bool inScene_ = false;

  // What GL was last given: state, sampler parameters, texture names, the program and its key.
  bool glStateDirty_ = true, samplersDirty_ = true, targetsDirty_ = true;
  GlStateShadow gl_;
  std::array<std::array<GLint, 4>, kGlStages> samplerSet_{};
  // Names last bound to each stage's unit; -1 after a drain forces a new binding, since GL may
  // give a freed name to another texture.
  GLuint boundTex_[kGlStages] = {0, 0, 0, 0};
  GLuint boundArray_ = 0;  // the texture array bound at stage 0's unit
  ProgramCache programs_;
  // The number under which the current vertex program of the application is registered with the
  // program cache; 0 while the fixed-function vertex stage draws. A change of it ends the batch.
  uint32_t userVertexProgram_ = 0, lastShaderNumber_ = 0;
  std::shared_ptr<ReleasedVertexShaders> releasedShaders_ = std::make_shared<ReleasedVertexShaders>();
  // Borrowed from programs_ and not owned; it belongs to programKey_.
  Program* program_ = nullptr;
  ProgramKey programKey_{};
  // Versions of the values programs keep as uniforms; each program notes the versions it last received.
  uint64_t transformVersion_ = 1, viewportVersion_ = 1, lightsVersion_ = 1, alphaRefVersion_ = 1,
           constantsVersion_ = 1;
  std::array<float, 4 * kVertexConstants> vertexConstants_{};
  DrawBatch batch_;

  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0, drawFbo_ = 0, blitFbo_ = 0;
  std::array<GLuint, kGlStages> samplers_{};
};

}  // namespace

void UseGeneralProgramForTests(bool general) { g_generalProgram.store(general); }
uint64_t GlDrawCountForTests() { return g_glDraws.load(); }

void SetTextureRequestHookForTests(TextureRequestHook hook) {
  std::lock_guard<std::mutex> lock(g_hookMu);
  g_textureHook = std::move(hook);
}

bool MapWindowToBackBuffer(HWND window, int* px, int* py) {
  SDL_Window* sdl = SdlWindowOf(window);
  if (!sdl || !px || !py) return false;
  // The size is copied under the lock, which is released before SDL is called. A window without an
  // entry leaves both at 0 and fails below.
  UINT bw = 0, bh = 0;
  {
    std::lock_guard<std::mutex> lock(g_presentMu);
    for (auto& t : g_presentTargets)
      if (t.window == sdl) {
        bw = t.width;
        bh = t.height;
      }
  }
  int ww = 0, wh = 0;
  // Window units and not drawable pixels, because that is what mouse positions are given in.
  SDL_GetWindowSize(sdl, &ww, &wh);
  if (!bw || !bh || ww <= 0 || wh <= 0) return false;
  int x, y, w, h;
  Letterbox(ww, wh, bw, bh, &x, &y, &w, &h);
  // With 640x480 in a 1920x1080 window the picture is 1440 wide from x = 240, so (960, 540) maps
  // to (320, 240). A point in the left bar at x = 0 gives -107: rounding down keeps points just
  // outside from becoming column 0.
  if (w <= 0 || h <= 0) return false;
  *px = int(std::floor((double(*px) - x) * bw / w));
  *py = int(std::floor((double(*py) - y) * bh / h));
  return true;
}

// Walks the fields in the fixed order of Direct3D vertices and adds up their offsets. Position,
// diffuse colour and one texture set with XYZRHW give colour at 16, coordinates at 20 and a size
// of 28.
FvfLayout DecodeFvf(DWORD fvf) {
  FvfLayout l;
  DWORD pos = fvf & D3DFVF_POSITION_MASK;
  int offset = 0;
  if (pos == D3DFVF_XYZ) {
    offset = 12;
  } else if (pos == D3DFVF_XYZRHW) {
    offset = 16;
    l.rhw = true;
  } else if (pos >= D3DFVF_XYZB1 && pos <= D3DFVF_XYZB5 && (pos & 1) == 0) {
    // Blend weights follow the position, four bytes each: D3DFVF_XYZB1 is 6 and gives 16 bytes,
    // D3DFVF_XYZB5 is 14 and gives 32.
    offset = 12 + 4 * int((pos - 4) / 2);
  } else {
    // Returned before valid is set, and Draw refuses such a format.
    return l;
  }
  if (fvf & D3DFVF_NORMAL) {
    l.normalOffset = offset;
    offset += 12;
  }
  // The point size is stepped over so that later offsets are right, but it is not passed to the
  // shaders.
  if (fvf & D3DFVF_PSIZE) offset += 4;
  if (fvf & D3DFVF_DIFFUSE) {
    l.colorOffset = offset;
    offset += 4;
  }
  if (fvf & D3DFVF_SPECULAR) {
    l.specularOffset = offset;
    offset += 4;
  }
  int sets = int((fvf & D3DFVF_TEXCOUNT_MASK) >> 8);
  for (int i = 0; i < sets && i < 8; ++i) {
    // Further sets are not recorded but still count towards the size, each as two floats.
    if (i < 2) l.uvOffset[i] = offset;
    offset += 8;
  }
  l.size = offset;
  l.valid = true;
  return l;
}

HRESULT CreateGlDevice(const GlInfo& info, HWND window, DWORD flags, D3DPRESENT_PARAMETERS* params,
                       const D3DDISPLAYMODE& desktop, IDirect3DDevice9** out) {
  auto* device = new Device9(info, desktop);
  HRESULT r = device->Init(window, flags, params);
  if (FAILED(r)) {
    // Init may have stopped at any step; the last reference goes here, and the destructor frees
    // whatever had been made. out is left untouched on failure.
    device->Release();
    return r;
  }
  *out = device;
  return D3D_OK;
}

}  // namespace plat::d3d9
