#pragma once
// A render device with a temporary game folder for the layer kinds' tests, and the pictures and
// definition files they load.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Graphic/RenderDeviceFixture.h"
#include "support/TempDir.h"

namespace zeltest {

class LayerKindTest : public RenderDeviceTest {
 protected:
  void SetUp() override {
    RenderDeviceTest::SetUp();
    CreateWindowed();
    device_.SetDefaultRenderStates();
  }
  // A PNG under the game folder (path with '/'), pixels 0xAARRGGBB row by row.
  void Picture(const std::string& path, int w, int h, const std::vector<uint32_t>& px) {
    const std::filesystem::path p = dir_.path() / path;
    std::filesystem::create_directories(p.parent_path());
    ASSERT_TRUE(WritePng(p.string(), w, h, px));
  }
  void Flat(const std::string& path, int w, int h, uint32_t colour) {
    Picture(path, w, h, std::vector<uint32_t>(size_t(w) * size_t(h), colour));
  }
  void Text(const std::string& path, const std::string& text) {
    std::filesystem::create_directories((dir_.path() / path).parent_path());
    dir_.Write(path, text);
  }
  // The standing character of the tests: a 128x128 picture whose body (64x128) is grey, with three eye
  // cells (red, green, blue) and three mouth cells (yellow, cyan, magenta) of 16x8 to its right; eyes at
  // (24, 20) and mouth at (24, 60) of the body, pivot (32, 128).
  void StandCharacter(const std::string& folder, const std::string& extra = "") {
    std::vector<uint32_t> px(128 * 128, 0xFF808080u);
    const uint32_t cells[6] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFF00u, 0xFF00FFFFu, 0xFFFF00FFu};
    for (int c = 0; c < 6; ++c)
      for (int y = c * 8; y < c * 8 + 8; ++y)
        for (int x = 64; x < 80; ++x) px[size_t(y * 128 + x)] = cells[c];
    // The body's own eyes and mouth: white and black.
    for (int y = 20; y < 28; ++y)
      for (int x = 24; x < 40; ++x) px[size_t(y * 128 + x)] = 0xFFFFFFFFu;
    for (int y = 60; y < 68; ++y)
      for (int x = 24; x < 40; ++x) px[size_t(y * 128 + x)] = 0xFF000000u;
    Picture(folder + "/body.png", 128, 128, px);
    Text(folder + "/stand.txt",
         "#filename body.png\n#std 0 0 64 128\n"
         "#eye 0 64 0 80 8\n#eye 1 64 8 80 16\n#eye 2 64 16 80 24\n"
         "#voice 0 64 24 80 32\n#voice 1 64 32 80 40\n#voice 2 64 40 80 48\n"
         "#eyepos 24 20\n#voicepos 24 60\n#offset 32 128\n" +
             extra);
  }

  TempDir dir_;
};

}  // namespace zeltest
