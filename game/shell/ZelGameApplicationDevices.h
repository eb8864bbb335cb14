#pragma once
// The pieces of the game application that stand between the render device and the game's objects: the
// sprite cursor drawn over everything, the back-buffer capture that the scene manager cross-fades with,
// and the back-buffer picture that a scripted run asks for.
#include <string>

#include "Graphic/ZelRenderDevice.h"
#include "Graphic/ZelSpriteFile.h"
#include "Graphic/ZelTextuerTemporary.h"
#include "Input/ZelMouseCursor.h"
#include "shell/ZelSceneRenderTarget.h"

namespace ZelGame {

// The mouse cursor with its sprite: each cursor kind is an animation of the sprite file.
class CGameMouseCursor : public ZelSDK::CMouseCursor {
 public:
  // Empties the kind stack and loads the sprite file; the sprite file's result (0 loaded).
  int LoadCursorFile(const std::string& path);
  // The current frame at the mouse position, while a kind is set and the mouse is over the screen.
  void Draw(ZelSDK::CRenderDevice& device);
  const ZelSDK::CSpriteFile& GetSprite() const { return m_sprite; }

 protected:
  void SetSpriteAnimation(int kind) override { m_sprite.SetAnimation(kind); }
  void StepSprite() override { m_sprite.Step(); }

 private:
  ZelSDK::CSpriteFile m_sprite;
};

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

// Writes the render device's back buffer as a 24-bit BMP file; true when written.
bool WriteBackBufferPicture(ZelSDK::CRenderDevice& device, const std::string& path);

}  // namespace ZelGame
