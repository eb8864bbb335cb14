// Vertex and index buffers that keep their bytes while the device is lost and come back after a reset.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Graphic/ZelIndexBufferHolder.h"
#include "Graphic/ZelVertexBufferHolder.h"
#include "TextuerDevice.h"

using namespace ZelSDK;

namespace {

// Copies the first bytes of a buffer out under its lock. A refused lock or a null pointer gives an
// empty vector, so comparing it with a non-empty expectation fails the check rather than reading
// through null. The caller must not ask for more bytes than the buffer holds.
template <class Buffer>
std::vector<uint8_t> Contents(Buffer& buffer, size_t bytes) {
  void* data = nullptr;
  if (buffer.Lock(&data) != 0 || !data) return {};
  const auto* p = static_cast<const uint8_t*>(data);
  std::vector<uint8_t> out(p, p + bytes);
  buffer.Unlock();
  return out;
}

// Byte i is i * 7 + 3 modulo 256: 3, 10, 17 and so on. As 7 is odd, no value repeats within 256
// bytes, so shifted or cut contents compare unequal.
std::vector<uint8_t> Pattern(size_t n) {
  std::vector<uint8_t> bytes(n);
  for (size_t i = 0; i < n; ++i) bytes[i] = uint8_t(i * 7 + 3);
  return bytes;
}

class BufferHolderTest : public textest::TextuerDeviceTest {};

}  // namespace

TEST(VertexBufferHolder, VertexSizesOfTheFormatCodes) {
  // The index is the format code, 0 to 16. The 0 at index 5 only holds the place of a code without
  // a size.
  const int sizes[] = {20, 28, 36, 16, 24, 0, 28, 36, 44, 32, 36, 40, 44, 40, 44, 48, 52};
  for (int code = 0; code < int(std::size(sizes)); ++code) {
    if (code == 5) continue;
    EXPECT_EQ(CVertexBufferHolder::VertexSize(code), sizes[code]) << code;
  }
  // 17 is the first code past the table, so both ends of the range are covered.
  for (int code : {-1, 5, 17, 1000}) EXPECT_EQ(CVertexBufferHolder::VertexSize(code), 0) << code;
}

TEST_F(BufferHolderTest, BothHoldersKeepTheirBytesAcrossADeviceLoss) {
  const std::vector<uint8_t> vertices = Pattern(24 * 6 + 5);  // six vertices of format 4 and a stray tail
  CVertexBufferHolder vb;
  EXPECT_EQ(vb.GetFormat(), -1);
  ASSERT_EQ(vb.Create(vertices.data(), int(vertices.size()), 4), 0);
  EXPECT_EQ(vb.GetFormat(), 4);
  // 149 bytes / 24 per vertex gives 6 whole vertices; the 5 left over are not counted.
  EXPECT_EQ(vb.GetCount(), 6);
  ASSERT_NE(vb.GetBuffer(), nullptr);
  EXPECT_EQ(vb.GetBuffer()->GetVertexCount(), 6);
  const std::vector<uint8_t> six(vertices.begin(), vertices.begin() + 24 * 6);
  EXPECT_EQ(Contents(*vb.GetBuffer(), six.size()), six);

  const std::vector<uint8_t> indices = Pattern(2 * 9);
  CIndexBufferHolder ib;
  EXPECT_EQ(ib.GetIndexSize(), 0);
  ASSERT_EQ(ib.Create(indices.data(), int(indices.size()), 2), 0);
  EXPECT_EQ(ib.GetIndexSize(), 2);
  EXPECT_EQ(ib.GetCount(), 9);
  EXPECT_EQ(Contents(*ib.GetBuffer(), indices.size()), indices);

  CDeviceResource::NotifyDeviceLost();
  EXPECT_EQ(vb.GetBuffer(), nullptr);
  EXPECT_EQ(ib.GetBuffer(), nullptr);
  // Equal to the 144 whole-vertex bytes, not the 149 passed in: the tail is not kept either.
  EXPECT_EQ(vb.GetKeptBytes(), six);
  EXPECT_EQ(ib.GetKeptBytes(), indices);
  // The mode change goes straight to the driver between two notices sent by hand, which lets the
  // checks above see the state between loss and reset.
  ASSERT_EQ(driver_->SetScreenMode(800, 600, 2, 0, 0, false, false), 0);
  CDeviceResource::NotifyDeviceReset();
  ASSERT_NE(vb.GetBuffer(), nullptr);
  ASSERT_NE(ib.GetBuffer(), nullptr);
  // The kept copy lives only from loss to reset.
  EXPECT_TRUE(vb.GetKeptBytes().empty());
  EXPECT_TRUE(ib.GetKeptBytes().empty());
  EXPECT_EQ(Contents(*vb.GetBuffer(), six.size()), six);
  EXPECT_EQ(Contents(*ib.GetBuffer(), indices.size()), indices);

  // A reset without a loss before it keeps the buffer it has.
  IVertexBuffer* held = vb.GetBuffer().get();
  EXPECT_EQ(vb.OnDeviceReset(), 0);
  EXPECT_EQ(vb.GetBuffer().get(), held);

  // Released holders have nothing to keep or make again.
  vb.Release();
  ib.Release();
  EXPECT_EQ(vb.GetFormat(), -1);
  EXPECT_EQ(ib.GetIndexSize(), 0);
  ChangeScreenMode(640, 480);
  EXPECT_EQ(vb.GetBuffer(), nullptr);
  EXPECT_EQ(ib.GetBuffer(), nullptr);
}

TEST_F(BufferHolderTest, EmptyBuffersUnknownFormatsAndNoDriver) {
  CVertexBufferHolder vb;
  ASSERT_EQ(vb.Create(4, 12), 0);  // of a count, contents open
  EXPECT_EQ(vb.GetBuffer()->GetVertexSize(), 24);
  EXPECT_EQ(vb.GetCount(), 12);
  const std::vector<uint8_t> bytes = Pattern(64);
  // An unknown format has vertices of no size: nothing is made and the holder stays empty.
  EXPECT_EQ(vb.Create(bytes.data(), int(bytes.size()), 5), 1);
  // The holder had a 12-vertex buffer until now, so a failed Create also lets go of the old one.
  EXPECT_EQ(vb.GetBuffer(), nullptr);
  EXPECT_EQ(vb.GetFormat(), -1);
  EXPECT_EQ(vb.Create(bytes.data(), -4, 4), 1);
  EXPECT_EQ(vb.Create(nullptr, 24, 4), 1);
  CIndexBufferHolder ib;
  // An index size of 0 gives no count for the 64 bytes, so it is refused like the negative count
  // below.
  EXPECT_EQ(ib.Create(bytes.data(), int(bytes.size()), 0), 1);
  EXPECT_EQ(ib.Create(4, -1), 1);
  EXPECT_EQ(ib.GetIndexSize(), 0);

  SetCurrentVideoCardDriver(nullptr);
  EXPECT_EQ(vb.Create(4, 3), 1);
  EXPECT_EQ(ib.Create(bytes.data(), 8, 4), 1);
  EXPECT_EQ(vb.GetBuffer(), nullptr);
  // Only EXPECT checks stand since the driver was taken away, so a failing one still gets here and
  // the driver is put back.
  SetCurrentVideoCardDriver(driver_.get());
}
