/*
 * Supplies what the filter graph and its renderer share: the identifiers they compare, media types
 * that own their format block, reference counting, the renderer's default behaviour, message
 * posting and text conversion. The graph describes its picture with Rgb24VideoType and offers that
 * type to a renderer. When an event is queued, PostGraphMessage carries the notification to a
 * window through the installed poster or PostMessageA. The poster is the one piece of mutable
 * global state here and has its own lock.
 */
#include "platform/dshow/DirectShow.h"

#include <cstring>
#include <mutex>

#include "platform/base/Text.h"
#include "platform/dshow/GraphInternal.h"
#include "platform/win32/Messages.h"

namespace plat::dshow {

bool operator==(const GUID& a, const GUID& b) {
  return a.Data1 == b.Data1 && a.Data2 == b.Data2 && a.Data3 == b.Data3 &&
         std::memcmp(a.Data4, b.Data4, sizeof a.Data4) == 0;
}

const GUID GUID_NULL = {0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};
const IID IID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
const IID IID_IBaseFilter = {0x56a86895, 0x0ad4, 0x11ce, {0xb0, 0x3a, 0x00, 0x20, 0xaf, 0x0b, 0xa7, 0x70}};
const CLSID CLSID_FilterGraph = {0xe436ebb3, 0x524f, 0x11ce, {0x9f, 0x53, 0x00, 0x20, 0xaf, 0x0b, 0xa7, 0x70}};
const IID IID_IGraphBuilder = {0x56a868a9, 0x0ad4, 0x11ce, {0xb0, 0x3a, 0x00, 0x20, 0xaf, 0x0b, 0xa7, 0x70}};
const IID IID_IMediaControl = {0x56a868b1, 0x0ad4, 0x11ce, {0xb0, 0x3a, 0x00, 0x20, 0xaf, 0x0b, 0xa7, 0x70}};
const IID IID_IMediaEventEx = {0x56a868c0, 0x0ad4, 0x11ce, {0xb0, 0x3a, 0x00, 0x20, 0xaf, 0x0b, 0xa7, 0x70}};
const IID IID_IMediaSeeking = {0x36b73880, 0xc2c8, 0x11cf, {0x8b, 0x46, 0x00, 0x80, 0x5f, 0x6c, 0xef, 0x60}};
const IID IID_IBasicAudio = {0x56a868b3, 0x0ad4, 0x11ce, {0xb0, 0x3a, 0x00, 0x20, 0xaf, 0x0b, 0xa7, 0x70}};
const GUID MEDIATYPE_Video = {0x73646976, 0x0000, 0x0010, {0x80, 0x00, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};
const GUID MEDIATYPE_Audio = {0x73647561, 0x0000, 0x0010, {0x80, 0x00, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};
const GUID MEDIASUBTYPE_RGB24 = {0xe436eb7d, 0x524f, 0x11ce, {0x9f, 0x53, 0x00, 0x20, 0xaf, 0x0b, 0xa7, 0x70}};
const GUID MEDIASUBTYPE_RGB565 = {0xe436eb7b, 0x524f, 0x11ce, {0x9f, 0x53, 0x00, 0x20, 0xaf, 0x0b, 0xa7, 0x70}};
const GUID MEDIASUBTYPE_YUY2 = {0x32595559, 0x0000, 0x0010, {0x80, 0x00, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};
const GUID FORMAT_VideoInfo = {0x05589f80, 0xc356, 0x11ce, {0xbf, 0x01, 0x00, 0xaa, 0x00, 0x55, 0x59, 0x5a}};
const GUID FORMAT_WaveFormatEx = {0x05589f81, 0xc356, 0x11ce, {0xbf, 0x01, 0x00, 0xaa, 0x00, 0x55, 0x59, 0x5a}};

// --- CMediaType

CMediaType::CMediaType() : AM_MEDIA_TYPE{GUID_NULL, GUID_NULL, 1, 0, 0, GUID_NULL, nullptr, 0, nullptr} {}

// The base copy also takes the other object's pbFormat, so it is cleared before SetFormat runs;
// otherwise SetFormat would delete a block that `other` still owns.
CMediaType::CMediaType(const CMediaType& other) : AM_MEDIA_TYPE(other) {
  pbFormat = nullptr;
  cbFormat = 0;
  SetFormat(other.pbFormat, other.cbFormat);
}

CMediaType& CMediaType::operator=(const CMediaType& other) {
  // Without this check SetFormat would free the block and then copy from it.
  if (this == &other) return *this;
  // The member-wise assignment overwrites pbFormat with the other object's pointer. Saving and
  // restoring our own lets SetFormat free the right block and copy the other's bytes into a new
  // one.
  BYTE* format = pbFormat;
  static_cast<AM_MEDIA_TYPE&>(*this) = other;
  pbFormat = format;
  SetFormat(other.pbFormat, other.cbFormat);
  return *this;
}

CMediaType::~CMediaType() { delete[] pbFormat; }

// The old block is freed before the new bytes are read, so `data` must not point into the current
// block. Null data or a zero length leaves the type with no block.
void CMediaType::SetFormat(const void* data, ULONG length) {
  delete[] pbFormat;
  pbFormat = nullptr;
  cbFormat = 0;
  if (!data || length == 0) return;
  pbFormat = new BYTE[length];
  std::memcpy(pbFormat, data, length);
  // Set last, so that if the allocation throws, the type is left empty with pointer and length in
  // agreement.
  cbFormat = length;
}

CMediaType Rgb24VideoType(int width, int height, REFERENCE_TIME timePerFrame) {
  CMediaType type;
  type.majortype = MEDIATYPE_Video;
  type.subtype = MEDIASUBTYPE_RGB24;
  type.formattype = FORMAT_VideoInfo;
  type.bFixedSizeSamples = 1;
  type.bTemporalCompression = 0;
  VIDEOINFOHEADER info{};
  info.rcSource = {0, 0, width, height};
  info.rcTarget = {0, 0, width, height};
  info.AvgTimePerFrame = timePerFrame;
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  // Rows carry no padding to a multiple of 4 bytes: a 5 x 2 picture gives 5 * 3 * 2 = 30 bytes,
  // not 32.
  info.bmiHeader.biSizeImage = static_cast<DWORD>(width) * 3u * static_cast<DWORD>(height);
  type.lSampleSize = info.bmiHeader.biSizeImage;
  type.SetFormat(&info, sizeof info);
  return type;
}

// --- reference counts

// Deleting through this base is sound (its destructor is virtual); GCC's inliner cannot see that when the
// base sits at an offset inside the derived object and warns about freeing a non-heap pointer.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wfree-nonheap-object"
ULONG RefCounted::ReleaseImpl() {
  // The decision rests on the value this decrement returned. Reading refs_ again could see another
  // thread's release, or touch an object already deleted. The count starts at 1, so the creator
  // owes one Release.
  ULONG left = --refs_;
  if (left == 0) delete this;
  return left;
}
#pragma GCC diagnostic pop

// --- CBaseVideoRenderer

CBaseVideoRenderer::CBaseVideoRenderer(const CLSID& classId, const char* name, IUnknown*, HRESULT* result)
    : classId_(classId), name_(name ? name : "") {
  // A derived constructor's body runs after this, so a failure it stores in `result` is not
  // overwritten.
  if (result) *result = S_OK;
}

HRESULT CBaseVideoRenderer::QueryInterface(const IID& iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (iid != IID_IUnknown && iid != IID_IBaseFilter) return E_NOINTERFACE;
  *object = static_cast<IBaseFilter*>(this);
  // The caller receives a reference of its own and must Release it.
  AddRef();
  return S_OK;
}

// Accepts any type by default. An override that returns a failure makes the graph try its next
// renderer.
HRESULT CBaseVideoRenderer::SetMediaType(const CMediaType*) { return S_OK; }

// --- notification posts

namespace {
std::mutex g_posterLock;
WindowMessagePoster g_poster;
}  // namespace

void SetWindowMessagePoster(WindowMessagePoster poster) {
  std::lock_guard<std::mutex> lock(g_posterLock);
  g_poster = std::move(poster);
}

void PostGraphMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowMessagePoster poster;
  {
    // The poster is copied under the lock and called after it is released, so a poster may itself
    // call SetWindowMessagePoster without deadlock. A call already under way may therefore still
    // use the poster that was just replaced.
    std::lock_guard<std::mutex> lock(g_posterLock);
    poster = g_poster;
  }
  if (poster)
    poster(window, message, wParam, lParam);
  else
    PostMessageA(window, message, wParam, lParam);
}

// --- text

std::u16string AnsiToWide(const std::string& sjis, size_t maxChars) {
  std::string utf8 = SjisToUtf8(sjis);
  std::u16string wide;
  size_t i = 0;
  while (i < utf8.size()) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    // Stays U+FFFD, advancing one byte, when the byte starts no sequence or the text ends inside
    // one.
    uint32_t code = 0xFFFD;
    size_t length = 1;
    if (c < 0x80) {
      code = c;
    } else if ((c & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
      code = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
      length = 2;
    } else if ((c & 0xF0) == 0xE0 && i + 2 < utf8.size()) {
      code = ((c & 0x0Fu) << 12) | ((static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu) << 6) |
             (static_cast<unsigned char>(utf8[i + 2]) & 0x3Fu);
      length = 3;
    } else if ((c & 0xF8) == 0xF0 && i + 3 < utf8.size()) {
      code = ((c & 0x07u) << 18) | ((static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu) << 12) |
             ((static_cast<unsigned char>(utf8[i + 2]) & 0x3Fu) << 6) |
             (static_cast<unsigned char>(utf8[i + 3]) & 0x3Fu);
      length = 4;
    }
    i += length;
    size_t units = code >= 0x10000 ? 2 : 1;
    // `maxChars` counts UTF-16 units, and a surrogate pair that would not fit whole is left out
    // rather than split.
    if (wide.size() + units > maxChars) break;
    if (code >= 0x10000) {
      // For example, U+1F600 leaves 0xF600, whose upper bits give 0xD83D and lower ten bits
      // 0xDE00.
      code -= 0x10000;
      wide += static_cast<char16_t>(0xD800 + (code >> 10));
      wide += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
    } else {
      wide += static_cast<char16_t>(code);
    }
  }
  return wide;
}

// Reads up to the terminating zero; a null pointer gives an empty string.
std::string WideToUtf8(const char16_t* wide) {
  std::string out;
  if (!wide) return out;
  for (size_t i = 0; wide[i]; ++i) {
    uint32_t code = wide[i];
    // Looking at wide[i + 1] stays within the text, because wide[i] is not zero and the next unit
    // is at worst the terminator.
    if (code >= 0xD800 && code < 0xDC00 && wide[i + 1] >= 0xDC00 && wide[i + 1] < 0xE000) {
      code = 0x10000 + ((code - 0xD800) << 10) + (static_cast<uint32_t>(wide[i + 1]) - 0xDC00);
      ++i;
    } else if (code >= 0xD800 && code < 0xE000) {
      // A surrogate without its partner has no valid UTF-8 form, so it becomes the replacement
      // character.
      code = 0xFFFD;
    }
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      // For example, U+3042 becomes the bytes E3 81 82.
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return out;
}

}  // namespace plat::dshow
