#include "Movie/ZelMovieRendererFilter.h"

#include <algorithm>
#include <cstring>

#include "Graphic/Blit/ZelSurfaceConvertCopy.h"

namespace ZelSDK {

using namespace plat::dshow;

namespace {
constexpr int kMaxFrameSide = 8192;
}

const CLSID CMovieRendererFilter::kClassId = {
    0x642E7020, 0xACB4, 0x458D, {0x81, 0xC9, 0xAA, 0xA5, 0xE7, 0x6E, 0xEA, 0xC6}};

CMovieRendererFilter::CMovieRendererFilter(HRESULT* result)
    : CBaseVideoRenderer(kClassId, "CMovieRendererFilter", nullptr, result) {}

HRESULT CMovieRendererFilter::CheckMediaType(const CMediaType* type) {
  if (!type) return E_POINTER;
  if (*type->FormatType() != FORMAT_VideoInfo) return E_INVALIDARG;
  if (*type->Type() != MEDIATYPE_Video) return E_FAIL;
  if (*type->Subtype() != MEDIASUBTYPE_RGB24) return E_FAIL;
  return S_OK;
}

HRESULT CMovieRendererFilter::SetMediaType(const CMediaType* type) {
  if (!type) return E_POINTER;
  // The header is read from the format block, so the block must hold one.
  if (!type->Format() || type->FormatLength() < sizeof(VIDEOINFOHEADER)) return E_INVALIDARG;
  VIDEOINFOHEADER info;
  std::memcpy(&info, type->Format(), sizeof info);
  int64_t width = info.bmiHeader.biWidth;
  int64_t height = info.bmiHeader.biHeight < 0 ? -static_cast<int64_t>(info.bmiHeader.biHeight)
                                               : info.bmiHeader.biHeight;
  if (width <= 0 || height <= 0 || width > kMaxFrameSide || height > kMaxFrameSide) return E_INVALIDARG;
  CScopedLock lock(m_frameLock);
  m_width = static_cast<int>(width);
  m_height = static_cast<int>(height);
  m_format = R8G8B8;
  m_newFrame = 0;
  return S_OK;
}

HRESULT CMovieRendererFilter::DoRenderSample(IMediaSample* sample) {
  if (!sample) return E_POINTER;
  BYTE* data = nullptr;
  if (FAILED(sample->GetPointer(&data)) || !data) return E_POINTER;
  CScopedLock lock(m_frameLock);
  if (m_format != R8G8B8) return E_UNEXPECTED;  // no media type set
  // Rows are packed (width x 3 bytes); a sample shorter than a whole frame is dropped, so that no frame
  // is shown with rows left over from the one before.
  size_t frameBytes = static_cast<size_t>(m_width) * 3 * static_cast<size_t>(m_height);
  LONG length = sample->GetActualDataLength();
  if (length < 0 || static_cast<size_t>(length) < frameBytes) return S_OK;
  m_frame.Create(m_width, m_height, R8G8B8);  // reallocates only when a value changes; clears bottom-up
  std::shared_ptr<ISurfaceBufferInfo> info;
  m_frame.Lock(info);
  std::memcpy(m_frame.Data(), data, std::min(frameBytes, m_frame.Size()));
  m_frame.Unlock();
  // The sample's first row is the picture's last: row 0 of the surface is then its top row.
  m_frame.SetBottomUp(1);
  m_newFrame = 1;
  return S_OK;
}

int CMovieRendererFilter::CopyFrame(ISurfaceBuffer* destination, const plat::RECT* rectangle) {
  CScopedLock lock(m_frameLock);
  if (!m_newFrame) return 1;
  SurfaceConvertCopy(destination, rectangle, &m_frame, nullptr);
  m_newFrame = 0;
  return 0;
}

bool CMovieRendererFilter::IsNewFrame() {
  CScopedLock lock(m_frameLock);
  return m_newFrame != 0;
}

int CMovieRendererFilter::GetWidth() {
  CScopedLock lock(m_frameLock);
  return m_width;
}

int CMovieRendererFilter::GetHeight() {
  CScopedLock lock(m_frameLock);
  return m_height;
}

}  // namespace ZelSDK
