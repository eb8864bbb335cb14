/*
 * Reads the render device's back buffer for two uses: a capture texture that can be drawn again
 * later, and a BMP file on disk. Both start from BackBufferSurface and treat an empty surface as
 * failure. Drawing the capture does nothing while no capture exists.
 */
#include "shell/ZelGameApplicationDevices.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "Graphic/Blit/ZelSurfaceConvertCopy.h"
#include "Graphic/ImageFile/ZelImageFileBMP.h"
#include "Graphic/ZelBackBuffer.h"
#include "Graphic/ZelSurfaceBuffer.h"

namespace ZelGame {

// The result is empty without a driver or a back buffer, so callers test it before use.
std::shared_ptr<ZelSDK::ISurfaceBuffer> BackBufferSurface(ZelSDK::CRenderDevice& device) {
  std::shared_ptr<ZelSDK::ISurfaceBuffer> surface;
  if (!device.GetDriver()) return surface;
  std::shared_ptr<ZelSDK::IBackBuffer> back = device.GetDriver()->GetBackBuffer();
  if (back) back->GetSurface(surface, 0);
  return surface;
}

// Returns 1 and leaves an earlier capture alone when there is no surface; otherwise returns the
// copy's own result.
int CGameRenderTarget::CaptureBackBuffer() {
  std::shared_ptr<ZelSDK::ISurfaceBuffer> surface = BackBufferSurface(m_device);
  if (!surface) return 1;
  return m_capture.CopyFromSurface(surface.get());
}

void CGameRenderTarget::DrawCapture(int x, int y, const plat::RECT& source, int hotX, int hotY, uint8_t alpha) {
  if (!m_capture.IsCreated()) return;
  m_device.DrawTexture({static_cast<float>(x), static_cast<float>(y)}, m_capture,
                       {source.left, source.top, source.right, source.bottom},
                       {static_cast<float>(hotX), static_cast<float>(hotY)}, alpha);
}

plat::POINT CGameRenderTarget::GetScreenViewportOrigin() {
  ZelSDK::Viewport viewport;
  m_device.GetScreenViewport(viewport);
  return plat::POINT{viewport.left, viewport.top};
}

bool WriteBackBufferPicture(ZelSDK::CRenderDevice& device, const std::string& path) {
  std::shared_ptr<ZelSDK::ISurfaceBuffer> surface = BackBufferSurface(device);
  if (!surface || surface->GetWidth() <= 0 || surface->GetHeight() <= 0) return false;
  ZelSDK::CImageFileBMP picture;
  picture.Create(surface->GetWidth(), surface->GetHeight(), ZelSDK::R8G8B8);
  if (ZelSDK::SurfaceConvertCopy(&picture, nullptr, surface.get(), nullptr) != 0) return false;
  // The picture writer logs its failures and reports none: whether the file is there tells.
  std::error_code ec;
  // A file left by an earlier call would pass the existence check below even if Save wrote
  // nothing, so it is removed first.
  std::filesystem::remove(path, ec);
  picture.Save(path);
  return std::filesystem::exists(path, ec);
}

}  // namespace ZelGame
