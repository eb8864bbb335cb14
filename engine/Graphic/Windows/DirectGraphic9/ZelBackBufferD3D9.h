#pragma once
// The driver's back-buffer object: the back-buffer size and its surface.
#include "Graphic/ZelBackBuffer.h"

namespace ZelSDK {

class CVideoCardDriverD3D9;

class CBackBufferD3D9 : public IBackBuffer {
 public:
  CBackBufferD3D9(int width, int height, int format, CVideoCardDriverD3D9* driver)
      : m_width(width), m_height(height), m_format(format), m_pDriver(driver) {}
  int GetWidth() override { return m_width; }
  int GetHeight() override { return m_height; }
  int GetFormat() override { return m_format; }
  // The device's back buffer of that number (swap chain 0) as a new surface; always 0.
  int GetSurface(std::shared_ptr<ISurfaceBuffer>& out, int index) override;

 private:
  int m_width, m_height, m_format;
  CVideoCardDriverD3D9* m_pDriver;
};

}  // namespace ZelSDK
