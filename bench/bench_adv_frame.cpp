// One frame of the adventure scene's layers under Mesa's software OpenGL: ten full-screen background
// layers, a standing character and a page of text, through the layers, their draw kinds and the render
// device, timed per frame; against the same quads and glyphs handed straight to the driver.
//
// Run under a display, e.g.: LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x1024x24" ./bench_adv_frame
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Graphic/ImageFile/ZelImageFileFactory.h"
#include "Graphic/Windows/DirectGraphic9/ZelVideoCardDriverD3D9.h"
#include "Graphic/ZelFont.h"
#include "Graphic/ZelRenderDevice.h"
#include "Graphic/ZelTextuerBuffer.h"
#include "Graphic/ZelTextuerFontChar.h"
#include "platform/win32/Window.h"
#include "scene/adv/ZelAdvCamera.h"
#include "scene/adv/ZelLayer.h"
#include "support/RatioReporter.h"

using namespace ZelSDK;
using ZelGame::CLayer;

namespace {

// Every message gets the default handling, since the benchmark loops drive the frames and no
// window message does.
plat::LRESULT Proc(plat::HWND w, plat::UINT m, plat::WPARAM wp, plat::LPARAM lp) {
  return plat::DefWindowProcA(w, m, wp, lp);
}

// Takes one 32-bit value per pixel, 0xAARRGGBB, which lies in memory as B, G, R, A on a
// little-endian machine. The row stride of 0 tells libpng that the rows are tightly packed, so px
// must hold w * h values. False means libpng could not write the file.
bool WritePng(const std::string& path, int w, int h, const std::vector<uint32_t>& px) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(w);
  image.height = png_uint_32(h);
  image.format = PNG_FORMAT_BGRA;
  return png_image_write_to_file(&image, path.c_str(), 0, px.data(), 0, nullptr) != 0;
}

// Three floats, a packed colour and two floats make 24 bytes without padding. That size is the
// stride given to DrawPrimitiveUP, and the field order has to agree with the vertex format set
// just before the quads are drawn.
struct VertexTex {
  float x, y, z;
  uint32_t colour;
  float u, v;
};

// Owns the window, the device and everything drawn with them, and offers one picture by two
// routes. Init makes the files and layers, Prepare then derives the quads and glyphs from those
// layers, and only after both may StraightThroughDriver be compared with ThroughLayers.
struct Frame {
  plat::HWND window = nullptr;
  std::shared_ptr<CVideoCardDriverD3D9> driver;
  CRenderDevice device;
  ZelGame::CAdvCamera camera;
  std::vector<CLayer> layers;  // drawn from the back of the list to its front
  std::shared_ptr<IFont> font;
  std::vector<std::string> lines;
  std::filesystem::path folder;

  // False at the first step that fails, leaving the object half built; the destructor therefore
  // tests the window and the folder before it removes them.
  bool Init() {
    // mkdtemp writes the final name over the X characters, so this has to be a writable array and
    // not a pointer to a literal.
    char name[] = "/tmp/zel_bench_adv_XXXXXX";
    if (!mkdtemp(name)) return false;
    folder = name;
    // All later relative names, those of the picture loads in Prepare included, resolve against
    // this folder.
    std::filesystem::current_path(folder);
    std::filesystem::create_directories("adv/bg");
    std::filesystem::create_directories("std/s01");
    for (int i = 0; i < 10; ++i) {
      std::vector<uint32_t> px(640 * 480);
      // Alpha runs from 0x30 for picture 0 to 0x78 for picture 9, so no background is opaque and
      // each one has to be blended over those behind it. The largest colour value is 307,199 * 7 +
      // 360 = 2,150,753, below the modulus.
      for (size_t p = 0; p < px.size(); ++p) px[p] = uint32_t(0x30 + i * 8) << 24 | uint32_t(p * 7 + i * 40) % 0xFFFFFF;
      if (!WritePng("adv/bg/bg" + std::to_string(i) + ".png", 640, 480, px)) return false;
    }
    std::vector<uint32_t> body(256 * 256, 0xFFE0B090u);
    if (!WritePng("std/s01/body.png", 256, 256, body)) return false;
    std::ofstream("std/s01/stand.txt") << "#filename body.png\n#std 0 0 128 256\n#eye 0 160 0 192 16\n"
                                          "#eye 1 160 16 192 32\n#eye 2 160 32 192 48\n#voice 0 160 64 192 80\n"
                                          "#voice 1 160 80 192 96\n#voice 2 160 96 192 112\n#eyepos 48 60\n"
                                          "#voicepos 48 110\n#offset 64 256\n";

    plat::WNDCLASSEXA wc;
    wc.lpfnWndProc = Proc;
    wc.lpszClassName = "ZelBenchAdvFrame";
    wc.hInstance = plat::GetModuleHandleA(nullptr);
    plat::RegisterClassExA(&wc);
    window = plat::CreateWindowExA(0, "ZelBenchAdvFrame", "bench", plat::WS_OVERLAPPEDWINDOW, 0, 0, 660, 500, nullptr,
                                   nullptr, wc.hInstance, nullptr);
    driver = std::make_shared<CVideoCardDriverD3D9>(window);
    SCREENSETTINGS s;
    s.mode = 2;
    // A Flip that waited for the display would put the refresh interval into the frame time.
    s.vsync = 0;
    if (device.Create(driver, s) != 0) return false;
    device.SetDefaultRenderStates();
    SetImageFileFactory(std::make_shared<CImageFileFactory>());
    camera.Reset();
    CLayer stand;
    if (stand.CreateStand("std\\s01\\stand.txt") != 0) return false;
    stand.Param().MoveTo(320, 0, 0);
    // The character goes in first and so is drawn last, in front of the backgrounds. Prepare
    // counts on this place when it takes the last quad for the character.
    layers.push_back(stand);
    for (int i = 0; i < 10; ++i) {
      CLayer bg;
      if (bg.CreateBG("adv\\bg\\bg" + std::to_string(i) + ".png") != 0) return false;
      layers.push_back(bg);
    }
    if (device.CreateFontByIndex(font, 0, 12, 24) != 0) return false;
    const char* samples[] = {"あいうえおかきくけこさしすせそたちつてと", "ABCDEFGHIJ漢字の多い行でも同じ数",
                             "０１２３４５６７８９、。「」ー！？…・"};
    // Four lines from three samples: the last repeats the first.
    for (int l = 0; l < 4; ++l) lines.push_back(samples[l % 3]);
    return true;
  }
  // What holds textures or glyphs goes first, while the device still exists, then the device, its
  // driver and the window. The member destructors would run only after this body, too late for
  // that order, hence the explicit clears.
  ~Frame() {
    pictures.clear();
    glyphs.clear();
    layers.clear();
    font.reset();
    device.Release();
    driver.reset();
    if (window) plat::DestroyWindow(window);
    if (!folder.empty()) std::filesystem::remove_all(folder);
  }

  // Both routes end here, so they pay the same closing cost. glFinish blocks until OpenGL has
  // carried out the queued commands; without it an iteration could end with drawing still pending.
  void Finish() {
    device.RenderEnd();
    glFinish();
    device.Flip();
  }

  // The scene's way: layers from the highest number down under the adventure camera, then the page.
  void ThroughLayers() {
    device.RenderBegin();
    driver->ClearTarget(Color{0, 0, 0, 255}, nullptr, 0);
    device.SetCamera(camera.GetCamera());
    // Walks from background 9 down to background 0 and then the character. Update is part of the
    // timed frame, as it is in a running scene.
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
      it->Update();
      it->Draw(device, 0);
    }
    device.SetBlendMode(0);
    for (size_t l = 0; l < lines.size(); ++l)
      device.DrawText({40, 380 + 24.0f * float(l)}, font, Color{255, 255, 255, 255}, lines[l], -1, 0);
    Finish();
  }

  // The same eleven textured quads and the page's glyphs, with their vertices made beforehand.
  struct Prepared {
    // Borrowed from the entry of pictures with the same index, which has to outlive its use here.
    ITextuerBuffer* texture;
    Matrix world;
    // Corners in the order top left, top right, bottom left, bottom right, with y growing upwards.
    VertexTex quad[4];
  };
  std::vector<Prepared> quads;
  std::vector<std::pair<CTextuerFontChar, Vector2>> glyphs;

  // Needs a successful Init and must run once: it appends to quads and glyphs, and a second call
  // would upset the numbering that picks the picture names.
  void Prepare() {
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
      const ZelGame::LayerDrawParam p = it->Param().GetDrawParam();
      Prepared q{};
      // The half-pixel shift left and up is the usual Direct3D 9 correction that lines texels up
      // with pixel centres.
      plat::D3DXMatrixTranslation(&q.world, p.x - 0.5f, p.y + 0.5f, 0.0f);
      const bool stand = it->GetKind() == ZelGame::kLayerStand;
      const int w = stand ? 128 : 640, h = stand ? 256 : 480;
      q.texture = nullptr;
      // The offsets place the quad around the layer's position: with offsetX 64 and offsetY 256, a
      // 128x256 character spans x from -64 to 64 and y from 256 down to 0.
      q.quad[0] = {-p.offsetX, p.offsetY, 0, 0xFFFFFFFFu, 0, 0};
      q.quad[1] = {w - p.offsetX, p.offsetY, 0, 0xFFFFFFFFu, 1, 0};
      q.quad[2] = {-p.offsetX, p.offsetY - h, 0, 0xFFFFFFFFu, 0, 1};
      q.quad[3] = {w - p.offsetX, p.offsetY - h, 0, 0xFFFFFFFFu, 1, 1};
      quads.push_back(q);
    }
    // The pictures the layers hold, taken from the texture cache by name.
    pictures.resize(quads.size());
    for (size_t i = 0; i < quads.size(); ++i) {
      const bool stand = i + 1 == quads.size();
      // Quad 0 takes bg9, quad 9 takes bg0 and quad 10 the body. For that last one 9 - i is not
      // evaluated, which matters because the unsigned result would wrap.
      pictures[i].Load(stand ? "std\\s01\\body.png" : "adv\\bg\\bg" + std::to_string(9 - i) + ".png");
      quads[i].texture = pictures[i].GetTextuerBuffer().get();
      // The picture's own part of its texture (the driver may round a texture's size up), and for the
      // standing character the body's 128 pixels of its 256.
      if (ITextuerBuffer* t = quads[i].texture) {
        // A 640-pixel picture in a texture 1024 wide would end at u = 0.625; the character uses
        // 128 of 256, or 0.5 if the width is kept. The max keeps a zero size from dividing.
        const float u = (stand ? 128.0f : 640.0f) / float(std::max(1, t->GetWidth()));
        const float v = (stand ? 256.0f : 480.0f) / float(std::max(1, t->GetHeight()));
        quads[i].quad[1].u = quads[i].quad[3].u = u;
        quads[i].quad[2].v = quads[i].quad[3].v = v;
      }
    }
    for (size_t l = 0; l < lines.size(); ++l) {
      float x = 40;
      const std::string& s = lines[l];
      for (size_t i = 0; i < s.size();) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        // These are the Shift_JIS lead-byte ranges: 0x82 followed by 0xA0 gives the code 0x82A0. A
        // lead byte at the very end of the string stands alone as its own code.
        const bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
        const int code = lead && i + 1 < s.size() ? (b << 8 | static_cast<unsigned char>(s[i + 1])) : b;
        i += lead ? 2 : 1;
        glyphs.push_back({device.GetCharCache().Get(font, code), Vector2{x, 380 + 24.0f * float(l)}});
        // Two-byte characters advance by 24 and single bytes by 12, in keeping with the 12 by 24
        // font.
        x += lead ? 24.0f : 12.0f;
      }
    }
  }
  // Keeps the textures behind the raw pointers in quads alive.
  std::vector<CTextuerImage> pictures;

  // The baseline: same clear, camera and finish as ThroughLayers, but with no layer updates, layer
  // drawing or text layout, and with glyphs already fetched from the character cache.
  void StraightThroughDriver() {
    device.RenderBegin();
    driver->ClearTarget(Color{0, 0, 0, 255}, nullptr, 0);
    device.SetCamera(camera.GetCamera());
    driver->SetVertexFormat(4);
    for (const Prepared& q : quads) {
      driver->SetWorldMatrix(0, q.world);
      driver->SetTexture(0, q.texture);
      driver->DrawPrimitiveUP(q.quad, 4, 2, sizeof(VertexTex));
    }
    const Color white{255, 255, 255, 255};
    for (const auto& g : glyphs) {
      ITextuerBuffer* t = g.first.GetTextuerBuffer().get();
      // A glyph without a texture has nothing to draw, though its advance was already counted in
      // Prepare.
      if (!t) continue;
      driver->DrawTexture2D(g.second, t, Rect{0, 0, t->GetWidth(), t->GetHeight()}, Vector2{0, 0}, white, white,
                            white, white);
    }
    Finish();
  }
};

// Stays null unless Init succeeded and Prepare has run; both benchmarks test it and report an
// error instead of drawing.
Frame* g_frame = nullptr;

void BM_AdvFrame(benchmark::State& state) {
  if (!g_frame) {
    state.SkipWithError("no render device (run under a display with OpenGL 3.3)");
    return;
  }
  for (auto _ : state) g_frame->ThroughLayers();
}
BENCHMARK(BM_AdvFrame)->Unit(benchmark::kMillisecond);

void BM_DriverFrame(benchmark::State& state) {
  if (!g_frame) {
    state.SkipWithError("no render device (run under a display with OpenGL 3.3)");
    return;
  }
  for (auto _ : state) g_frame->StraightThroughDriver();
}
BENCHMARK(BM_DriverFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  auto* frame = new Frame();
  // A failed Init still lets the run go on, so the benchmarks can report why they were skipped.
  if (frame->Init()) {
    frame->Prepare();
    g_frame = frame;
  }
  zelbench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // The reporter's times are in nanoseconds: 5,000,000 prints as 5.00 ms. A run left out by a
  // command-line filter has no entry and prints nothing.
  if (const auto ms = reporter.times.find("BM_AdvFrame"); ms != reporter.times.end())
    std::printf("adventure frame: %.2f ms\n", ms->second / 1e6);
  reporter.PrintRatio("BM_AdvFrame", "BM_DriverFrame");
  delete frame;
  benchmark::Shutdown();
  return 0;
}
