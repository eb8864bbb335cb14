/*
 * Finds out once whether an OpenGL 3.3 core context can be made and keeps what it reports for the
 * whole process. ProbeGl is the entry: it checks the test switch, then runs Probe under a once
 * flag, which makes a context on a hidden window, fills the shared g_info and takes both down
 * again. ScopedContextAttributes sets the requested version and profile around that work. CanStart
 * and Direct3DCreate9 depend on the result, and Lookup hands out the creation function by name.
 */
#include "platform/d3d9/GlInfo.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <epoxy/glx.h>

#include <atomic>
#include <cstring>
#include <mutex>

#include "platform/d3d9/D3D9.h"

namespace plat::d3d9 {
namespace {

std::atomic<bool> g_forceUnavailable{false};
std::once_flag g_probeOnce;
GlInfo g_info;

void Probe(GlInfo& info) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
  // Has to come before the context is created, because SDL reads these attributes at that moment.
  ScopedContextAttributes attributes;
  SDL_Window* window = SDL_CreateWindow("probe", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 16, 16,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!window) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (context) {
    int major = 0, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    // The version is checked again on the context itself; info.ok stays false below 3.3, and the
    // remaining fields keep their defaults.
    if (major > 3 || (major == 3 && minor >= 3)) {
      info.ok = true;
      auto str = [](GLenum name) {
        const GLubyte* s = glGetString(name);
        return s ? std::string(reinterpret_cast<const char*>(s)) : std::string();
      };
      info.version = str(GL_VERSION);
      info.renderer = str(GL_RENDERER);
      info.vendor = str(GL_VENDOR);
      glGetIntegerv(GL_MAX_TEXTURE_SIZE, &info.maxTextureSize);
      glGetIntegerv(GL_MAX_TEXTURE_IMAGE_UNITS, &info.maxTextureUnits);
      // epoxy reports the version as major times ten plus minor, so 41 means 4.1, where GL_RGB565
      // became part of desktop GL.
      info.rgb565 = epoxy_gl_version() >= 41 || epoxy_has_gl_extension("GL_ARB_ES2_compatibility");
      ReadRendererQuery(info);
    }
    SDL_GL_MakeCurrent(window, nullptr);
    SDL_GL_DeleteContext(context);
  }
  SDL_DestroyWindow(window);
  // On success this subsystem reference is kept on purpose, since the display modes are read
  // through SDL afterwards.
  if (!info.ok) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace

namespace {
// Only the version and the profile: the buffer sizes stay as the window's own visual was chosen with.
const SDL_GLattr kAttributes[3] = {SDL_GL_CONTEXT_MAJOR_VERSION, SDL_GL_CONTEXT_MINOR_VERSION,
                                   SDL_GL_CONTEXT_PROFILE_MASK};
const int kValues[3] = {3, 3, SDL_GL_CONTEXT_PROFILE_CORE};
}  // namespace

ScopedContextAttributes::ScopedContextAttributes() {
  for (int i = 0; i < 3; ++i) {
    saved_[i] = 0;
    SDL_GL_GetAttribute(kAttributes[i], &saved_[i]);
    SDL_GL_SetAttribute(kAttributes[i], kValues[i]);
  }
}

ScopedContextAttributes::~ScopedContextAttributes() {
  for (int i = 0; i < 3; ++i) SDL_GL_SetAttribute(kAttributes[i], saved_[i]);
}

// Fills the fields from the context current on this thread. Every early return, and every query
// that fails, leaves its fields as they were.
void ReadRendererQuery(GlInfo& info) {
  const char* driver = SDL_GetCurrentVideoDriver();
  // The GLX calls below make sense only on X11, so other video drivers stop here.
  if (!driver || std::strcmp(driver, "x11") != 0) return;
  Display* display = glXGetCurrentDisplay();
  if (!display) return;
  if (!epoxy_has_glx_extension(display, DefaultScreen(display), "GLX_MESA_query_renderer")) return;
  unsigned int value = 0;
  // 0xFFFFFFFF is the extension's "unknown" (software renderers): reported as 0, as with no extension.
  if (glXQueryCurrentRendererIntegerMESA(GLX_RENDERER_VENDOR_ID_MESA, &value) && value != 0xFFFFFFFFu)
    info.vendorId = value;
  if (glXQueryCurrentRendererIntegerMESA(GLX_RENDERER_DEVICE_ID_MESA, &value) && value != 0xFFFFFFFFu)
    info.deviceId = value;
  // The extension reports megabytes, and the shift turns them into bytes: 2048 becomes 2147483648.
  // Widening to 64 bits first keeps 4096 and above from overflowing.
  if (glXQueryCurrentRendererIntegerMESA(GLX_RENDERER_VIDEO_MEMORY_MESA, &value))
    info.videoMemoryBytes = uint64_t(value) << 20;
}

bool GlForcedUnavailable() { return g_forceUnavailable.load(); }

const GlInfo& ProbeGl() {
  static const GlInfo kUnavailable;
  // Tested before the once flag, so a forced answer does not use up the probe; after the switch is
  // cleared, the real probe can still run. A failed probe, by contrast, is kept and not retried.
  if (g_forceUnavailable.load()) return kUnavailable;
  std::call_once(g_probeOnce, [] { Probe(g_info); });
  return g_info;
}

bool CanStart() { return ProbeGl().ok; }

void ForceUnavailableForTests(bool unavailable) { g_forceUnavailable.store(unavailable); }

// Returns null for a null name or any name other than the one known here.
void* Lookup(const char* procName) {
  if (procName && std::strcmp(procName, "Direct3DCreate9") == 0)
    return reinterpret_cast<void*>(&plat::Direct3DCreate9);
  return nullptr;
}

}  // namespace plat::d3d9
