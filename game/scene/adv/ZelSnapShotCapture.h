#pragma once
// The picture of the screen that a snapshot layer shows: the layers drawn into a 640x480 render texture.
#include <functional>

namespace ZelSDK {
class CRenderDevice;
class CSurfaceTemporary;
class CTextuerTemporary;
}  // namespace ZelSDK

namespace ZelGame {

// Makes `texture` a 640x480 render target and `depth` a depth surface of the texture's own size (a depth
// surface smaller than its target cannot be used), draws `drawLayers` into them on black and goes back to
// the back buffer and the viewport it had. 0; 1 the texture, 2 the depth surface could not be made
// (logged; nothing is drawn).
int CaptureSnapShot(ZelSDK::CRenderDevice& device, const std::function<void()>& drawLayers,
                    ZelSDK::CTextuerTemporary& texture, ZelSDK::CSurfaceTemporary& depth);

}  // namespace ZelGame
