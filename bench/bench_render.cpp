// One frame of the game's heaviest ordinary load through the render device under Mesa's software OpenGL:
// 200 textured quads (a screen of layers and effect pieces) and 400 glyphs (a full page of text), timed per
// frame from the first call to the present, GL's work finished. The same frame is then drawn straight
// through OpenGL 3.3 in the same run: a minimal textured-quad program with one draw per quad and glyph
// (the reference), and once more with the quads and the glyphs in one draw each from atlases. Prints
// the device's frame time over each reference's, the share of the device's frame spent issuing the calls
// (our code and GL's front end) against the time GL then needs to finish drawing them.
//
// Run under a display, e.g.: LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x1024x24" ./bench_render
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <SDL2/SDL.h>
#include <time.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Graphic/Windows/DirectGraphic9/ZelVideoCardDriverD3D9.h"
#include "Graphic/ZelCamera.h"
#include "Graphic/ZelFont.h"
#include "Graphic/ZelRenderDevice.h"
#include "Graphic/ZelSurfaceBuffer.h"
#include "Graphic/ZelTextuerBase.h"
#include "Graphic/ZelTextuerBuffer.h"
#include "platform/win32/Window.h"
#include "support/RatioReporter.h"

using namespace ZelSDK;

namespace {

uint64_t NowMicroseconds() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return uint64_t(t.tv_sec) * 1000000u + uint64_t(t.tv_nsec) / 1000u;
}

plat::LRESULT Proc(plat::HWND w, plat::UINT m, plat::WPARAM wp, plat::LPARAM lp) {
  return plat::DefWindowProcA(w, m, wp, lp);
}

// A driver texture held as the drawing calls take textures.
class Picture : public CTextuerBase {
 public:
  explicit Picture(std::shared_ptr<ITextuerBuffer> buffer) { m_pTextuerBuffer = std::move(buffer); }
  void OnDeviceLost() override {}
  int OnDeviceReset() override { return 0; }
  void Release() override { m_pTextuerBuffer.reset(); }
};

struct Scene {
  plat::HWND window = nullptr;
  std::shared_ptr<CVideoCardDriverD3D9> driver;
  CRenderDevice device;
  CCamera camera;
  std::vector<Picture> pictures;
  std::shared_ptr<IFont> font;
  std::vector<std::string> lines;

  bool Init() {
    plat::WNDCLASSEXA wc;
    wc.lpfnWndProc = Proc;
    wc.lpszClassName = "ZelBenchRender";
    wc.hInstance = plat::GetModuleHandleA(nullptr);
    plat::RegisterClassExA(&wc);
    // A 640x480 client area, as the game's window has: the present shows the back buffer 1:1.
    plat::RECT outer{0, 0, 640, 480};
    plat::AdjustWindowRect(&outer, plat::WS_OVERLAPPEDWINDOW, 0);
    window = plat::CreateWindowExA(0, "ZelBenchRender", "bench", plat::WS_OVERLAPPEDWINDOW, 0, 0,
                                   outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr, wc.hInstance,
                                   nullptr);
    driver = std::make_shared<CVideoCardDriverD3D9>(window);
    SCREENSETTINGS s;
    s.mode = 2;
    s.vsync = 0;
    if (device.Create(driver, s) != 0) return false;
    camera.Init(640, 480, 1.0f, 1000.0f);
    // Eight pictures of 128x128 with some transparency.
    for (int i = 0; i < 8; ++i) {
      auto tex = driver->CreateTextuerBuffer();
      if (tex->Create(128, 128, A8R8G8B8, false, 1) != 0) return false;
      std::shared_ptr<ISurfaceBuffer> surface;
      tex->GetSurface(surface, 0);
      std::shared_ptr<ISurfaceBufferInfo> info;
      surface->Lock(info);
      for (int y = 0; y < 128; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(info->GetRow(y));
        for (int x = 0; x < 128; ++x) row[x] = uint32_t((x ^ y) & 0xFF) << 24 | uint32_t(i * 30) << 16 | uint32_t(x * 2) << 8 | uint32_t(y * 2);
      }
      surface->Unlock();
      pictures.emplace_back(tex);
    }
    if (device.CreateFontByIndex(font, 0, 12, 24) != 0) return false;
    // 20 lines of 20 characters: 400 glyphs, mostly double-byte as the game's text is.
    const char* samples[] = {"あいうえおかきくけこさしすせそたちつてと", "ABCDEFGHIJ漢字の多い行でも同じ数", "０１２３４５６７８９、。「」ー！？…・"};
    for (int l = 0; l < 20; ++l) lines.push_back(samples[l % 3]);
    return true;
  }

  // The draw calls of one frame; returns the time they took to issue, in milliseconds.
  void Frame(double& issueMs, double& finishMs) {
    const uint64_t t0 = NowMicroseconds();
    device.RenderBegin();
    driver->ClearTarget(Color{0, 0, 0, 255}, nullptr, 0);
    device.SetCamera(camera);
    for (int i = 0; i < 200; ++i) {
      const Picture& tex = pictures[size_t(i) % pictures.size()];
      const float x = float((i * 37) % 560), y = float((i * 53) % 400);
      if (i % 4 == 3)
        device.DrawTexture3D({x, 480 - y, 0}, tex, Rect{0, 0, 128, 128}, {0, 0, 0}, 200);
      else
        device.DrawTexture({x, y}, tex, Rect{0, 0, 128, 128}, {0, 0}, 255);
    }
    for (size_t l = 0; l < lines.size(); ++l)
      device.DrawText({40, 8 + 23.0f * float(l)}, font, Color{255, 255, 255, 255}, lines[l], -1, 0);
    device.RenderEnd();
    device.Flip();
    const uint64_t t1 = NowMicroseconds();
    glFinish();
    const uint64_t t2 = NowMicroseconds();
    issueMs = double(t1 - t0) / 1000.0;
    finishMs = double(t2 - t1) / 1000.0;
  }
};

void BM_RenderFrame(benchmark::State& state) {
  static Scene scene;
  static bool ready = scene.Init();
  if (!ready) {
    state.SkipWithError("no render device (run under a display with OpenGL 3.3)");
    return;
  }
  double issueTotal = 0, finishTotal = 0;
  int frames = 0;
  for (auto _ : state) {
    double issue, finish;
    scene.Frame(issue, finish);
    issueTotal += issue;
    finishTotal += finish;
    ++frames;
  }
  const double frameMs = (issueTotal + finishTotal) / frames;
  state.counters["fps"] = 1000.0 / frameMs;
  state.counters["issue_share"] = issueTotal / (issueTotal + finishTotal);
  state.counters["gl_finish_share"] = finishTotal / (issueTotal + finishTotal);
  std::printf("render frame: %.2f ms (%.1f fps); issuing the calls %.1f%%, GL finishing them %.1f%%\n", frameMs,
              1000.0 / frameMs, 100.0 * issueTotal / (issueTotal + finishTotal),
              100.0 * finishTotal / (issueTotal + finishTotal));
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond);

// The reference: the same pictures, rectangles and blending straight through OpenGL 3.3 in a context of
// its own, into a 640x480 texture that is then shown in its window, as the device presents.
class PlainGl {
 public:
  bool Init() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    window_ = SDL_CreateWindow("reference", 0, 0, 640, 480, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window_) return false;
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) return false;
    SDL_GL_MakeCurrent(window_, context_);
    SDL_GL_SetSwapInterval(0);
    const char* vs = "#version 330 core\n"
                     "layout(location = 0) in vec2 aPos; layout(location = 1) in vec2 aUV; layout(location = 2) in vec4 aColor;\n"
                     "out vec2 vUV; out vec4 vColor;\n"
                     "void main() { gl_Position = vec4(aPos.x / 320.0 - 1.0, 1.0 - aPos.y / 240.0, 0.0, 1.0); vUV = aUV; vColor = aColor; }\n";
    const char* fs = "#version 330 core\n"
                     "in vec2 vUV; in vec4 vColor; uniform sampler2D uTex; out vec4 oColor;\n"
                     "void main() { oColor = texture(uTex, vUV) * vColor; }\n";
    program_ = glCreateProgram();
    for (auto [kind, text] : {std::pair{GLenum(GL_VERTEX_SHADER), vs}, std::pair{GLenum(GL_FRAGMENT_SHADER), fs}}) {
      GLuint sh = glCreateShader(kind);
      glShaderSource(sh, 1, &text, nullptr);
      glCompileShader(sh);
      glAttachShader(program_, sh);
      glDeleteShader(sh);
    }
    glLinkProgram(program_);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) return false;
    glUseProgram(program_);
    glUniform1i(glGetUniformLocation(program_, "uTex"), 0);
    // The eight pictures one by one and side by side in an atlas; the glyphs' cells in an atlas of their own.
    std::vector<uint32_t> atlas(size_t(512) * 256);
    for (int i = 0; i < 8; ++i) {
      std::vector<uint32_t> texels(128 * 128);
      for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
          const uint32_t t = uint32_t((x ^ y) & 0xFF) << 24 | uint32_t(i * 30) << 16 | uint32_t(x * 2) << 8 | uint32_t(y * 2);
          texels[size_t(y) * 128 + x] = t;
          atlas[size_t((i / 4) * 128 + y) * 512 + size_t((i % 4) * 128 + x)] = t;
        }
      pictures_.push_back(Texture(128, 128, texels.data()));
    }
    pictureAtlas_ = Texture(512, 256, atlas.data());
    std::vector<uint32_t> glyphs(size_t(512) * 512);
    for (int y = 0; y < 512; ++y)
      for (int x = 0; x < 512; ++x) glyphs[size_t(y) * 512 + x] = ((x * 7 + y * 3) % 11 < 5 ? 0xFF000000u : 0u) | 0xFFFFFFu;
    glyphAtlas_ = Texture(512, 512, glyphs.data());
    glGenTextures(1, &target_);
    glBindTexture(GL_TEXTURE_2D, target_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 640, 480, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target_, 0);
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(8));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(16));
    for (GLuint a = 0; a < 3; ++a) glEnableVertexAttribArray(a);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, 640, 480);
    return glGetError() == GL_NO_ERROR;
  }

  // One frame: the quads and then the glyphs, each its own draw, or all of a kind in one draw.
  void Frame(bool batched) {
    SDL_GL_MakeCurrent(window_, context_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    std::vector<Vertex> v;
    v.reserve(600 * 6);
    for (int i = 0; i < 200; ++i) {
      const float x = float((i * 37) % 560), y = float((i * 53) % 400);
      const int p = i % 8;
      const float u0 = batched ? float(p % 4) / 4 : 0, v0 = batched ? float(p / 4) / 2 : 0;
      const float du = batched ? 0.25f : 1, dv = batched ? 0.5f : 1;
      Quad(v, x, y, 128, 128, u0, v0, u0 + du, v0 + dv, i % 4 == 3 ? 0xC8FFFFFFu : 0xFFFFFFFFu);
    }
    for (int g = 0; g < 400; ++g) {
      const int cell = g % 400;
      const float u0 = float(cell % 20) * 24 / 512, v0 = float(cell / 20) * 24 / 512;
      Quad(v, 40 + 23.0f * float(g % 20), 8 + 23.0f * float(g / 20), 24, 24, u0, v0, u0 + 24.0f / 512,
           v0 + 24.0f / 512, 0xFFFFFFFFu);
    }
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(v.size() * sizeof(Vertex)), v.data(), GL_STREAM_DRAW);
    if (batched) {
      glBindTexture(GL_TEXTURE_2D, pictureAtlas_);
      glDrawArrays(GL_TRIANGLES, 0, 200 * 6);
      glBindTexture(GL_TEXTURE_2D, glyphAtlas_);
      glDrawArrays(GL_TRIANGLES, 200 * 6, 400 * 6);
    } else {
      for (int i = 0; i < 200; ++i) {
        glBindTexture(GL_TEXTURE_2D, pictures_[size_t(i) % 8]);
        glDrawArrays(GL_TRIANGLES, i * 6, 6);
      }
      glBindTexture(GL_TEXTURE_2D, glyphAtlas_);
      for (int g = 0; g < 400; ++g) glDrawArrays(GL_TRIANGLES, (200 + g) * 6, 6);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, 640, 480, 0, 480, 640, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    SDL_GL_SwapWindow(window_);
    glFinish();
  }

 private:
  struct Vertex {
    float x, y, u, v;
    uint32_t color;
  };
  static void Quad(std::vector<Vertex>& out, float x, float y, float w, float h, float u0, float v0, float u1,
                   float v1, uint32_t color) {
    const Vertex a{x, y, u0, v0, color}, b{x + w, y, u1, v0, color}, c{x, y + h, u0, v1, color},
        d{x + w, y + h, u1, v1, color};
    out.insert(out.end(), {a, b, c, c, b, d});
  }
  static GLuint Texture(int w, int h, const uint32_t* texels) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, texels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);  // the device's filtering of pictures
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return t;
  }

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  GLuint program_ = 0, vao_ = 0, vbo_ = 0, fbo_ = 0, target_ = 0, pictureAtlas_ = 0, glyphAtlas_ = 0;
  std::vector<GLuint> pictures_;
};

void PlainGlFrames(benchmark::State& state, bool batched) {
  static PlainGl gl;
  static bool ready = gl.Init();
  if (!ready) {
    state.SkipWithError("no OpenGL 3.3 core context");
    return;
  }
  for (auto _ : state) gl.Frame(batched);
}
void BM_PlainGl(benchmark::State& state) { PlainGlFrames(state, false); }
void BM_PlainGlBatched(benchmark::State& state) { PlainGlFrames(state, true); }
BENCHMARK(BM_PlainGl)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainGlBatched)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  zelbench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("BM_RenderFrame", "BM_PlainGl");
  reporter.PrintRatio("BM_RenderFrame", "BM_PlainGlBatched");
  benchmark::Shutdown();
  return 0;
}
