#pragma once
// The base of every engine texture: a device resource holding the driver's texture buffer, and the
// texture-creation routine that walks the format fallbacks of the device.
#include <memory>
#include <span>

#include "Graphic/ZelDeviceResource.h"
#include "Graphic/ZelTextuerBuffer.h"

namespace ZelSDK {

class ISurfaceBuffer;

class CTextuerBase : public CDeviceResource {
 public:
  CTextuerBase() = default;
  // The copy is a device resource of its own and shares the texture buffer.
  CTextuerBase(const CTextuerBase& other) : CDeviceResource(other), m_pTextuerBuffer(other.m_pTextuerBuffer) {}
  CTextuerBase& operator=(const CTextuerBase& other) {
    m_pTextuerBuffer = other.m_pTextuerBuffer;
    return *this;
  }
  // Leaves the device-resource set before the texture goes (see LeaveDeviceResourceSet).
  ~CTextuerBase() override { LeaveDeviceResourceSet(); }

  // The texture the drawing calls use; empty when there is none.
  const std::shared_ptr<ITextuerBuffer>& GetTextuerBuffer() const { return m_pTextuerBuffer; }

  // Makes a texture of at least width x height through the current video card driver, trying the format
  // candidates of `format` in order. 0 with the buffer in `out`; 1 when the width or the height is 0 or
  // below; 2 when no candidate could be created (no driver, no candidate for the format, or every one
  // refused). `out` is empty after a failure.
  static int CreateBuffer(std::shared_ptr<ITextuerBuffer>& out, int width, int height, int format,
                          bool renderTarget, int mipLevels);
  // The same with exactly the wanted format.
  static int CreateBufferExact(std::shared_ptr<ITextuerBuffer>& out, int width, int height, int format,
                               bool renderTarget, int mipLevels);

  // The texture formats tried for a wanted format, in order; `prefer16Bit` chooses the column that puts
  // 16-bit formats first. Empty for codes without textures (depth, unknown, out of range).
  static std::span<const int> GetFormatCandidates(int format, bool prefer16Bit);
  // The current driver's 16-bit texture flag (false without a driver).
  static bool IsPrefer16BitTextuer();

 protected:
  std::shared_ptr<ITextuerBuffer> m_pTextuerBuffer;
};

// The top mip level of a texture as a surface; 0 on success, 1 without a texture or surface (`out` empty).
int GetTopSurface(ITextuerBuffer* buffer, std::shared_ptr<ISurfaceBuffer>& out);
inline int GetTopSurface(const std::shared_ptr<ITextuerBuffer>& buffer, std::shared_ptr<ISurfaceBuffer>& out) {
  return GetTopSurface(buffer.get(), out);
}

}  // namespace ZelSDK
