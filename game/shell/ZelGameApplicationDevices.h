#pragma once
// The pieces of the game application that stand between the render device and the game's objects: the
// back-buffer capture that the scene manager cross-fades with, and the back-buffer picture that a
// scripted run asks for.
#include <string>

#include "Graphic/ZelRenderDevice.h"
#include "Graphic/ZelTextuerTemporary.h"
#include "shell/ZelSceneRenderTarget.h"

namespace ZelGame {

// The scene manager's capture of the back buffer, on the render device.
class CGameRenderTarget : public ISceneRenderTarget {
 public:
  explicit CGameRenderTarget(ZelSDK::CRenderDevice& device) : m_device(device) {}
  int CaptureBackBuffer() override;
  void ReleaseCapture() override { m_capture.Release(); }
  void DrawCapture(int x, int y, const plat::RECT& source, int hotX, int hotY, uint8_t alpha) override;
  plat::POINT GetScreenViewportOrigin() override;
  bool HasCapture() const { return m_capture.IsCreated(); }

 private:
  ZelSDK::CRenderDevice& m_device;
  ZelSDK::CTextuerTemporary m_capture;
};

// The back buffer's surface (read back upright), or none without a driver.
std::shared_ptr<ZelSDK::ISurfaceBuffer> BackBufferSurface(ZelSDK::CRenderDevice& device);

// Writes the render device's back buffer as a 24-bit BMP file; true when written.
bool WriteBackBufferPicture(ZelSDK::CRenderDevice& device, const std::string& path);

}  // namespace ZelGame
