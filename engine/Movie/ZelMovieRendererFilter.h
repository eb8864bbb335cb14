#pragma once
// The engine's video renderer: instead of showing frames in a window it copies each decoded frame into a
// memory surface under the frame lock and raises the new-frame flag; the main thread copies the newest
// frame out with CopyFrame (the movie scene copies it into its texture). It takes 24-bit RGB only, which
// the graph delivers as packed rows, the last row of the picture first.
#include <cstdint>

#include "Auxiliary/ZelCriticalSection.h"
#include "Graphic/ZelSurfaceBufferMemory.h"
#include "platform/dshow/DirectShow.h"

namespace ZelSDK {

class CMovieRendererFilter : public plat::dshow::CBaseVideoRenderer {
 public:
  // {642E7020-ACB4-458D-81C9-AAA5E76EEAC6}
  static const plat::dshow::CLSID kClassId;

  // `result` receives the construction's result (S_OK). Made with one reference.
  explicit CMovieRendererFilter(plat::dshow::HRESULT* result);

  // E_POINTER for null; E_INVALIDARG for a format other than a VIDEOINFOHEADER; E_FAIL for a major type
  // other than video or a subtype other than RGB24; S_OK otherwise.
  plat::dshow::HRESULT CheckMediaType(const plat::dshow::CMediaType* type) override;
  // Takes the size from the bitmap header (height as its absolute value) and clears the new-frame flag.
  plat::dshow::HRESULT SetMediaType(const plat::dshow::CMediaType* type) override;
  // The streaming thread's call: copies the frame into the frame surface and raises the new-frame flag.
  plat::dshow::HRESULT DoRenderSample(plat::dshow::IMediaSample* sample) override;

  // 1 when no new frame came since the last copy (the destination is left alone); otherwise converts the
  // frame into the destination rectangle (null: the whole destination), clears the flag and returns 0.
  int CopyFrame(ISurfaceBuffer* destination, const plat::RECT* rectangle);
  bool IsNewFrame();
  int GetWidth();
  int GetHeight();

 private:
  ~CMovieRendererFilter() override = default;

  CCriticalSection m_frameLock;
  uint8_t m_newFrame = 0;
  int m_width = 0;
  int m_height = 0;
  int m_format = UNKNOWN;
  CSurfaceBufferMemory m_frame;
};

}  // namespace ZelSDK
