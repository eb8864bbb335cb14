/*
 * Checks the format arithmetic and the memory surface whose storage is sized by it. Bytes are
 * reached through Data(), in storage order, or through the accessor that Lock fills in, whose
 * GetRow counts from the top of the picture. One accessor pointer is reused across Lock calls, so
 * each group of expectations reads the state as of the latest Lock.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Graphic/ZelSurfaceBuffer.h"
#include "Graphic/ZelSurfaceBufferMemory.h"

using namespace ZelSDK;

namespace {

TEST(SurfaceBuffer, BitsPerPixelAndBlockRange) {
  const struct {
    int format, bits;
  } cases[] = {{0, 32}, {1, 32}, {101, 32}, {102, 32}, {2, 24}, {3, 16}, {4, 16}, {5, 16}, {6, 16},
               {100, 16}, {7, 8}, {8, 8}, {51, 8}, {54, 8}, {50, 4}, {9, 0}, {49, 0}, {55, 0}, {99, 0},
               {103, 0}, {104, 0}, {-1, 0}};
  for (const auto& c : cases) EXPECT_EQ(GetFormatBitsPerPixel(c.format), c.bits) << c.format;
  // The block range is 50 to 99 inclusive, wider than the formats with a known size: 99 counts as
  // block-compressed although its bits per pixel are 0.
  EXPECT_FALSE(IsBlockCompressedFormat(49));
  EXPECT_TRUE(IsBlockCompressedFormat(50));
  EXPECT_TRUE(IsBlockCompressedFormat(99));
  EXPECT_FALSE(IsBlockCompressedFormat(100));
  // Partial blocks count whole: 6x6 is 2x2 blocks of 8 bytes, 8x4 in DXT5 is 2x1 blocks of 16.
  EXPECT_EQ(GetBlockCompressedSize(6, 6, DXT1), 32u);
  EXPECT_EQ(GetBlockCompressedSize(8, 4, DXT5), 32u);
  EXPECT_EQ(GetBlockCompressedSize(8, 4, A8R8G8B8), 0u);
}

TEST(SurfaceBufferMemory, CreateSizesPitchAndStorageOrder) {
  CSurfaceBufferMemory s;
  EXPECT_EQ(s.Create(100, 50, R8G8B8), 0);
  EXPECT_EQ(s.Size(), 15000u);
  std::shared_ptr<ISurfaceBufferInfo> info;
  ASSERT_EQ(s.Lock(info), 0);
  EXPECT_EQ(info->GetPitch(), 300);
  EXPECT_EQ(info->GetWidth(), 100);
  EXPECT_EQ(info->GetHeight(), 50);
  EXPECT_EQ(info->GetFormat(), R8G8B8);
  EXPECT_EQ(info->GetPalette(), nullptr);
  EXPECT_EQ(info->GetRow(0), s.Data());
  EXPECT_EQ(info->GetRow(2), s.Data() + 600);
  EXPECT_EQ(s.Unlock(), 0);

  s.SetBottomUp(1);
  s.Lock(info);
  // Row 0 stays the top of the picture, which bottom-up storage keeps last.
  EXPECT_EQ(info->GetRow(0), s.Data() + 49 * 300);
  EXPECT_EQ(info->GetRow(49), s.Data());
  s.Create(100, 50, R8G8B8);  // clears the flag again
  s.Lock(info);
  EXPECT_EQ(info->GetRow(0), s.Data());

  // Block formats keep the pixel-row pitch, with room for every whole block (13 block rows here).
  CSurfaceBufferMemory dxt;
  dxt.Create(100, 50, DXT1);
  dxt.Lock(info);
  EXPECT_EQ(info->GetPitch(), 50);
  // Pitch times height gives only 50 * 50 = 2500 bytes, short of the 25 * 13 blocks of 8 bytes.
  EXPECT_GE(dxt.Size(), GetBlockCompressedSize(100, 50, DXT1));
  EXPECT_EQ(GetBlockCompressedSize(100, 50, DXT1), 2600u);
}

TEST(SurfaceBufferMemory, RecreateKeepsOldBytesAndZeroesNewOnes) {
  CSurfaceBufferMemory s;
  s.Create(4, 2, A8R8G8B8);
  for (size_t i = 0; i < s.Size(); ++i) s.Data()[i] = static_cast<uint8_t>(i + 1);
  const uint8_t* before = s.Data();
  s.Create(4, 2, A8R8G8B8);  // same values: nothing changes, no reallocation
  EXPECT_EQ(s.Data(), before);
  EXPECT_EQ(s.Data()[31], 32);
  s.Create(4, 3, A8R8G8B8);
  ASSERT_EQ(s.Size(), 48u);
  // Bytes 0 to 31 hold 1 to 32, so growth must keep 32 at index 31 and zero indices 32 to 47.
  EXPECT_EQ(s.Data()[31], 32);
  EXPECT_EQ(s.Data()[32], 0);
  EXPECT_EQ(s.Data()[47], 0);
  s.Create(2, 1, R5G6B5);  // smaller: the first bytes stay
  EXPECT_EQ(s.Size(), 4u);
  EXPECT_EQ(s.Data()[3], 4);
}

TEST(SurfaceBufferMemory, ReleasedOrEmptySurfacesHandOutNoPixels) {
  CSurfaceBufferMemory s;
  s.Create(8, 8, A8R8G8B8);
  s.Release();
  EXPECT_EQ(s.Size(), 0u);
  // Release drops the pixels but not the remembered size and format; a locked accessor reports 0x0
  // instead.
  EXPECT_EQ(s.GetWidth(), 8);
  EXPECT_EQ(s.GetHeight(), 8);
  EXPECT_EQ(s.GetFormat(), A8R8G8B8);
  std::shared_ptr<ISurfaceBufferInfo> info;
  s.Lock(info);
  EXPECT_EQ(info->GetWidth(), 0);
  EXPECT_EQ(info->GetHeight(), 0);
  s.Create(8, 8, A8R8G8B8);  // same values after Release allocate again
  EXPECT_EQ(s.Size(), 256u);

  CSurfaceBufferMemory unknown, negative;
  unknown.Create(16, 16, UNKNOWN);
  EXPECT_EQ(unknown.Size(), 0u);
  unknown.Lock(info);
  EXPECT_EQ(info->GetWidth(), 0);
  EXPECT_EQ(info->GetPitch(), 0);
  negative.Create(-5, 10, A8R8G8B8);
  EXPECT_EQ(negative.GetWidth(), 0);
  EXPECT_EQ(negative.Size(), 0u);
}

}  // namespace
