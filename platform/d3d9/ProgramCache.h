#pragma once
// Internal: the GL programs of the device, made from their key on first use and kept for the device's life.
//
// A vertex program of the application replaces the fixed-function vertex stage through the key: its GLSL
// text is registered under a number (RegisterUserVertexProgram) and a key whose vertex part holds only
// that number (VertexKey::userProgram) links it with the fragment program of the current texture stages.
// The text reads the attributes and writes the outputs that ProgramText.h names; the device gives it the
// constant registers of SetVertexShaderConstantF as `uniform vec4 uC[kVertexConstants]` and the viewport
// as `uniform vec4 uVp` (x, y, width, height) for the same pixel-centre and depth mapping as the
// fixed-function stage.
#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/d3d9/ProgramKey.h"

namespace plat::d3d9 {

// One linked program, its uniform locations (-1 where the program has none) and, per group of uniforms,
// the device's version of the values it last received (uniforms live in each program).
struct Program {
  GLuint name = 0;
  GLint wvp = -1, worldView = -1, viewport = -1, alphaRef = -1;
  GLint vertexConstants = -1;  // uC[kVertexConstants] of an application's vertex program
  GLint material = -1, materialPower = -1, globalAmbient = -1, lightCount = -1, lightDiffuse = -1,
        lightAmbient = -1, lightSpecular = -1, lightPosition = -1, lightDirection = -1, lightAttenuation = -1,
        lightCone = -1;
  // The general fragment program's stage settings.
  GLint hasTex = -1, colorOp = -1, colorArg1 = -1, colorArg2 = -1, alphaOp = -1, alphaArg1 = -1,
        alphaArg2 = -1, coordIndex = -1, alphaFunc = -1;
  uint64_t transformVersion = 0, viewportVersion = 0, lightsVersion = 0, alphaRefVersion = 0,
           constantsVersion = 0;
};

class ProgramCache {
 public:
  ProgramCache() = default;
  ProgramCache(const ProgramCache&) = delete;
  ProgramCache& operator=(const ProgramCache&) = delete;

  // The program of the key, compiled and linked on first use (the device's context is current); null when
  // it does not build, which is logged once per key.
  Program* Get(const ProgramKey& key);

  // GLSL text of an application's vertex program under a number other than 0. Forgetting it deletes the
  // programs linked with it.
  void RegisterUserVertexProgram(uint32_t id, std::string text);
  void ForgetUserVertexProgram(uint32_t id);

  // Deletes every program (the context is current).
  void Clear();
  size_t Size() const { return programs_.size(); }

 private:
  std::unique_ptr<Program> Build(const ProgramKey& key);

  std::unordered_map<ProgramKey, std::unique_ptr<Program>, ProgramKeyHash> programs_;
  std::unordered_map<uint32_t, std::string> userVertex_;
};

}  // namespace plat::d3d9
