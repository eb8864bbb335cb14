// Compiling, linking and keeping the device's programs.
#include "platform/d3d9/ProgramCache.h"

#include <cstdio>

#include "platform/d3d9/ProgramText.h"

namespace plat::d3d9 {
namespace {

// Returns the shader's name, or 0 after logging the error and deleting the shader.
GLuint Compile(GLenum kind, const std::string& text) {
  GLuint s = glCreateShader(kind);
  const char* src = text.c_str();
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetShaderInfoLog(s, sizeof(log), nullptr, log);
    std::fprintf(stderr, "d3d9: shader compile failed: %s\n", log);
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

// A failed build is stored too, as a Program with name 0, so the same key returns null later
// without compiling again. The map holds pointers to the programs, so a returned one survives
// later insertions, until ForgetUserVertexProgram or Clear removes it.
Program* ProgramCache::Get(const ProgramKey& key) {
  auto it = programs_.find(key);
  if (it == programs_.end()) it = programs_.emplace(key, Build(key)).first;
  return it->second && it->second->name ? it->second.get() : nullptr;
}

void ProgramCache::RegisterUserVertexProgram(uint32_t id, std::string text) {
  // 0 in a key means the fixed-function vertex stage, so it cannot serve as a program number.
  if (id == 0) return;
  // Drops programs linked with earlier text under this number. It also drops failed entries, so a
  // key that was drawn before its text was registered gets built afresh.
  ForgetUserVertexProgram(id);
  userVertex_[id] = std::move(text);
}

void ProgramCache::ForgetUserVertexProgram(uint32_t id) {
  userVertex_.erase(id);
  for (auto it = programs_.begin(); it != programs_.end();) {
    if (it->first.vertex.userProgram == id) {
      // A failed entry has name 0, which glDeleteProgram ignores.
      if (it->second) glDeleteProgram(it->second->name);
      it = programs_.erase(it);
    } else {
      ++it;
    }
  }
}

// The registered vertex texts stay, so programs can be rebuilt from them on the next Get.
void ProgramCache::Clear() {
  for (auto& [key, program] : programs_)
    if (program) glDeleteProgram(program->name);
  programs_.clear();
}

// Always returns an object; its name stays 0 on every failure path, which Get turns into null.
std::unique_ptr<Program> ProgramCache::Build(const ProgramKey& key) {
  auto p = std::make_unique<Program>();
  std::string vertexText;
  if (key.vertex.userProgram) {
    auto user = userVertex_.find(key.vertex.userProgram);
    if (user == userVertex_.end()) {
      std::fprintf(stderr, "d3d9: vertex program %u is not registered\n", unsigned(key.vertex.userProgram));
      return p;
    }
    vertexText = user->second;
  } else {
    vertexText = VertexProgramText(key.vertex);
  }
  GLuint vs = Compile(GL_VERTEX_SHADER, vertexText);
  // Compiled even if the vertex shader failed, so one attempt logs the errors of both.
  GLuint fs = Compile(GL_FRAGMENT_SHADER, FragmentProgramText(key.fragment));
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return p;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Attached shaders are only marked for deletion here; GL frees them together with the program,
  // so nothing else has to track them.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetProgramInfoLog(program, sizeof(log), nullptr, log);
    std::fprintf(stderr, "d3d9: program link failed: %s\n", log);
    glDeleteProgram(program);
    return p;
  }
  p->name = program;
  auto at = [program](const char* name) { return glGetUniformLocation(program, name); };
  // Samplers read the unit of their stage; they are set once, with the program bound for it.
  GLint previous = 0;
  // glUniform1i acts on the bound program, so this one is bound briefly. Restoring the previous
  // binding keeps the name remembered by GlStateShadow correct.
  glGetIntegerv(GL_CURRENT_PROGRAM, &previous);
  glUseProgram(program);
  for (int i = 0; i < kProgramStages; ++i) {
    const std::string name = "uTex" + std::to_string(i);
    // Stage 2 reads uTex2 from unit 2. A sampler the program does not use has location -1, and GL
    // ignores a set to that.
    glUniform1i(at(name.c_str()), i);
  }
  glUseProgram(GLuint(previous));
  // Names missing from the linked program give -1. For an array uniform, the bare name gives the
  // location of its first element.
  p->wvp = at("uWVP");
  p->worldView = at("uWorldView");
  p->viewport = at("uVp");
  p->alphaRef = at("uAlphaRef");
  p->vertexConstants = at("uC");
  p->material = at("uMaterial");
  p->materialPower = at("uMaterialPower");
  p->globalAmbient = at("uGlobalAmbient");
  p->lightCount = at("uLightCount");
  p->lightDiffuse = at("uLightDiffuse");
  p->lightAmbient = at("uLightAmbient");
  p->lightSpecular = at("uLightSpecular");
  p->lightPosition = at("uLightPosition");
  p->lightDirection = at("uLightDirection");
  p->lightAttenuation = at("uLightAttenuation");
  p->lightCone = at("uLightCone");
  p->hasTex = at("uHasTex");
  p->colorOp = at("uColorOp");
  p->colorArg1 = at("uColorArg1");
  p->colorArg2 = at("uColorArg2");
  p->alphaOp = at("uAlphaOp");
  p->alphaArg1 = at("uAlphaArg1");
  p->alphaArg2 = at("uAlphaArg2");
  p->coordIndex = at("uCoordIndex");
  p->alphaFunc = at("uAlphaFunc");
  return p;
}

}  // namespace plat::d3d9
