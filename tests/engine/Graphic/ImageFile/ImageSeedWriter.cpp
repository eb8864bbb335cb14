// Writes the generator's pictures as fuzz seeds: run with --gtest_also_run_disabled_tests and
// ZEL_WRITE_IMAGE_SEEDS set to the seed folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "ImageGenerator.h"

using namespace imgtest;

// Builds one small picture for each chosen header variant in memory and writes it under a fixed
// name into the folder the environment variable gives. The specs only choose header fields, and
// put stores the finished bytes unchanged in binary mode. GoogleTest skips a DISABLED_ test unless
// asked to run it, so an ordinary run writes no files.
TEST(ImageSeeds, DISABLED_Write) {
  const char* dir = std::getenv("ZEL_WRITE_IMAGE_SEEDS");
  // A fatal assertion leaves the test here, so put never builds a string from a null folder.
  ASSERT_NE(dir, nullptr);
  auto put = [&](const std::string& name, const Bytes& b) {
    std::ofstream(std::string(dir) + "/" + name, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), b.size());
  };
  BmpSpec b8;
  b8.bits = 8, b8.paletteEntries = 16, b8.coloursUsed = 16;
  BmpSpec b32;
  b32.bits = 32, b32.headerSize = 124, b32.compression = 3, b32.topDown = true;
  put("gen-24.bmp", MakeBmp({}).bytes);
  put("gen-8.bmp", MakeBmp(b8).bytes);
  put("gen-v5-32.bmp", MakeBmp(b32).bytes);
  TgaSpec t16;
  t16.bits = 16, t16.topLeft = true, t16.idLength = 3;
  put("gen-16.tga", MakeTga(t16).bytes);
  PngSpec pal;
  pal.colourType = PNG_COLOR_TYPE_PALETTE, pal.paletteEntries = 16, pal.transparency = true;
  PngSpec rgba;
  rgba.colourType = PNG_COLOR_TYPE_RGBA;
  put("gen-pal.png", MakePng(pal).bytes);
  put("gen-rgba.png", MakePng(rgba).bytes);
  DdsSpec dxt;
  dxt.width = 6, dxt.height = 6, dxt.flags = 4, dxt.fourCC = "DXT5";
  Bytes d = MakeDdsHeader(dxt);
  // DXT5 stores 4x4 blocks of 16 bytes: 6x6 pixels round up to 2x2 blocks, hence 64 bytes after
  // the header.
  d.resize(d.size() + 64, 0x5A);
  put("gen-dxt5.dds", d);
  DdsSpec x4;
  x4.bits = 16, x4.r = 0x0F00, x4.g = 0xF0, x4.b = 0x0F;
  put("gen-x4.dds", MakeDdsUncompressed(x4, false).bytes);
  PsdSpec psd;
  psd.compression = 1, psd.channels = 5, psd.layerCount = -1;
  put("gen-rle5.psd", MakePsd(psd).bytes);
  ZgfSpec z8;
  z8.bits = 8;
  put("gen-8.zgf", MakeZgf(z8).bytes);
  put("gen-32.zgf", MakeZgf({}).bytes);
}
