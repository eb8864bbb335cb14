/*
 * Renders a caller's layers into a texture instead of the screen: both surfaces are made first,
 * and only then is the target switched, drawn and switched back, so a failure leaves the device's
 * target and viewport untouched.
 */
#include "scene/adv/ZelSnapShotCapture.h"

#include <memory>

#include "Auxiliary/ZelWarningLog.h"
#include "Graphic/ZelRenderDevice.h"
#include "Graphic/ZelSurfaceBuffer.h"
#include "Graphic/ZelTextuerTemporary.h"

namespace ZelGame {
namespace {
const char* const kSource = "scene/adv/CSceneAdv3";
}

int CaptureSnapShot(ZelSDK::CRenderDevice& device, const std::function<void()>& drawLayers,
                    ZelSDK::CTextuerTemporary& texture, ZelSDK::CSurfaceTemporary& depth) {
  ZelSDK::IVideoCardDriver* d = device.GetDriver().get();
  std::shared_ptr<ZelSDK::ISurfaceBuffer> target;
  if (!d || texture.CreateRenderTarget(640, 480, ZelSDK::R8G8B8) != 0 ||
      ZelSDK::GetTopSurface(texture.GetTextuerBuffer(), target) != 0) {
    ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, 264), 0, "SnapShot に失敗 1");
    return 1;
  }
  if (depth.Create(texture.GetWidth(), texture.GetHeight(), ZelSDK::D16) != 0) {
    ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, 266), 0, "SnapShot に失敗 2");
    return 2;
  }
  // Read before the switch, because Direct3D sets the viewport anew along with the render target,
  // and put back once the back buffer is current again.
  const ZelSDK::Viewport saved = d->GetViewport();
  device.SetRenderTarget(target, depth.GetSurface(), 1);
  device.RenderBegin();
  d->SetViewport(ZelSDK::Viewport{0, 0, 640, 480, 0.0f, 1.0f});
  d->ClearTarget(ZelSDK::Color{0, 0, 0, 255}, nullptr, 0);
  d->ClearDepth(1.0f, nullptr, 0);
  // Called between RenderBegin and RenderEnd, so the callback must not begin a scene of its own.
  drawLayers();
  device.RenderEnd();
  device.ResetRenderTarget();
  d->SetViewport(saved);
  return 0;
}

}  // namespace ZelGame
