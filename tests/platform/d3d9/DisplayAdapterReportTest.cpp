// The system report describes the display adapter by what the graphics device's own context says, as
// soon as a device exists.
#include <gtest/gtest.h>

#include <vector>

#include "platform/d3d9/D3D9.h"
#include "platform/d3d9/GlInfo.h"
#include "platform/sysinfo/SystemInfo.h"

using namespace plat;

namespace {

TEST(DisplayAdapterReport, ADeviceDescribesItsAdapterToTheSystemReport) {
  SetDisplayAdapters({{"stale", "nobody", "0.0", 1u}});
  IDirect3D9* d3d = Direct3DCreate9(D3D_SDK_VERSION);
  ASSERT_NE(d3d, nullptr) << "no OpenGL 3.3 core context";
  // Making the Direct3D object alone does not touch the report.
  ASSERT_EQ(DisplayAdapters().size(), 1u);
  EXPECT_EQ(DisplayAdapters()[0].renderer, "stale");
  D3DPRESENT_PARAMETERS pp{};
  pp.BackBufferWidth = 64;
  pp.BackBufferHeight = 48;
  pp.BackBufferFormat = D3DFMT_X8R8G8B8;
  pp.BackBufferCount = 1;
  pp.SwapEffect = D3DSWAPEFFECT_COPY;
  pp.Windowed = 1;
  IDirect3DDevice9* dev = nullptr;
  ASSERT_EQ(d3d->CreateDevice(0, D3DDEVTYPE_HAL, nullptr, D3DCREATE_MULTITHREADED, &pp, &dev), D3D_OK);
  const std::vector<DisplayAdapterInfo> adapters = DisplayAdapters();
  ASSERT_EQ(adapters.size(), 1u);
  // The same OpenGL implementation as the probe's: the same strings, and the memory its query reports.
  const d3d9::GlInfo& gl = d3d9::ProbeGl();
  EXPECT_FALSE(adapters[0].renderer.empty());
  EXPECT_EQ(adapters[0].renderer, gl.renderer);
  EXPECT_EQ(adapters[0].vendor, gl.vendor);
  EXPECT_EQ(adapters[0].version, gl.version);
  if (gl.videoMemoryBytes > 0) {
    EXPECT_EQ(adapters[0].memoryMegabytes, uint32_t(gl.videoMemoryBytes >> 20));
  } else {
    EXPECT_FALSE(adapters[0].memoryMegabytes.has_value());
  }
  // The description outlives the device: the machine still has the adapter.
  dev->Release();
  d3d->Release();
  EXPECT_EQ(DisplayAdapters().size(), 1u);
}

}  // namespace
