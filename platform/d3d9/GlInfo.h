#pragma once
// What the OpenGL implementation tells about itself, read once from a probe context made on a hidden
// window (no window is ever shown for it).
#include <cstdint>
#include <string>

namespace plat::d3d9 {

struct GlInfo {
  bool ok = false;              // an OpenGL 3.3 core context could be made
  std::string version;          // GL_VERSION
  std::string renderer;         // GL_RENDERER
  std::string vendor;           // GL_VENDOR
  uint32_t vendorId = 0;        // renderer query extension, else 0
  uint32_t deviceId = 0;
  uint64_t videoMemoryBytes = 0;
  int maxTextureSize = 0;
  int maxTextureUnits = 0;
  bool rgb565 = false;          // GL_RGB565 is a valid internal format
};

// Probes on first use; later calls return the same answer. The SDL video subsystem stays initialised
// while the answer is ok.
const GlInfo& ProbeGl();
// Asks for a 3.3 core context for its lifetime and gives the earlier version and profile back afterwards
// (other SDL users, such as a renderer, set their own).
class ScopedContextAttributes {
 public:
  ScopedContextAttributes();
  ~ScopedContextAttributes();
  ScopedContextAttributes(const ScopedContextAttributes&) = delete;
  ScopedContextAttributes& operator=(const ScopedContextAttributes&) = delete;

 private:
  int saved_[3];
};
// Tests: makes ProbeGl answer "not ok" without probing.
bool GlForcedUnavailable();

// Reads the renderer query values from the current context (GLX only; zeros elsewhere).
void ReadRendererQuery(GlInfo& info);

}  // namespace plat::d3d9
