#pragma once
// Our stand-in for the part of DirectShow that the engine's movie player drives: a filter graph that
// renders one file, with the media control (run, stop), the event queue with its notification window
// message, the seeking interface (current position, duration, absolute and relative seeks) and the basic
// audio interface (volume in hundredths of a decibel); and the base video renderer from which the
// engine's own renderer derives, with its media-type checks and the per-sample render call.
//
// Underneath, FFmpeg does the work (Graph.cpp): the container is found by probing the file's bytes, the
// decoders are FFmpeg's, and the picture reaches the renderer as 24-bit RGB, packed rows of width x 3
// bytes (B, G, R), the last row of the picture first, as DirectShow delivers a bottom-up bitmap. The
// graph's streaming thread calls the renderer's DoRenderSample at each frame's presentation time. The
// movie's sound goes to a movie audio output (MovieAudio.h) and is the graph's clock when there is sound;
// a movie without sound runs on the program's clock (platform/base/Clock.h).
//
// Everything lives in plat::dshow so that its result codes and GUIDs meet no other module's.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/win32/Results.h"
#include "platform/win32/Types.h"

namespace plat::dshow {

// The Win32 types, visible to users of this namespace as well.
using plat::BOOL;
using plat::BYTE;
using plat::DWORD;
using plat::HRESULT;
using plat::HWND;
using plat::LPARAM;
using plat::RECT;
using plat::UINT;
using plat::WORD;
using plat::WPARAM;

using LONG = int32_t;
using ULONG = uint32_t;
using LONGLONG = int64_t;
using REFERENCE_TIME = int64_t;  // 100-nanosecond units
using LONG_PTR = intptr_t;

// --- result codes

// The shared codes (platform/win32/Results.h), visible through `using namespace plat::dshow` too.
using plat::E_ABORT;
using plat::E_FAIL;
using plat::E_INVALIDARG;
using plat::E_NOINTERFACE;
using plat::E_NOTIMPL;
using plat::E_OUTOFMEMORY;
using plat::E_POINTER;
using plat::E_UNEXPECTED;
using plat::FAILED;
using plat::S_FALSE;
using plat::S_OK;
using plat::SUCCEEDED;

constexpr HRESULT HRESULT_FILE_NOT_FOUND = static_cast<HRESULT>(0x80070002u);  // from ERROR_FILE_NOT_FOUND
constexpr HRESULT VFW_S_PARTIAL_RENDER = 0x00040242;
constexpr HRESULT VFW_E_NOT_FOUND = static_cast<HRESULT>(0x80040216u);
constexpr HRESULT VFW_E_CANNOT_RENDER = static_cast<HRESULT>(0x80040218u);
constexpr HRESULT VFW_E_UNSUPPORTED_STREAM = static_cast<HRESULT>(0x80040265u);
constexpr HRESULT VFW_E_WRONG_STATE = static_cast<HRESULT>(0x80040227u);
constexpr HRESULT VFW_E_DUPLICATE_NAME = static_cast<HRESULT>(0x8004023Cu);

// --- GUIDs

struct GUID {
  uint32_t Data1;
  uint16_t Data2;
  uint16_t Data3;
  uint8_t Data4[8];
};
using CLSID = GUID;
using IID = GUID;
bool operator==(const GUID& a, const GUID& b);
inline bool operator!=(const GUID& a, const GUID& b) { return !(a == b); }

extern const GUID GUID_NULL;
extern const IID IID_IUnknown;
extern const IID IID_IBaseFilter;
extern const CLSID CLSID_FilterGraph;
extern const IID IID_IGraphBuilder;
extern const IID IID_IMediaControl;
extern const IID IID_IMediaEventEx;
extern const IID IID_IMediaSeeking;
extern const IID IID_IBasicAudio;
extern const GUID MEDIATYPE_Video;      // "vids"
extern const GUID MEDIATYPE_Audio;      // "auds"
extern const GUID MEDIASUBTYPE_RGB24;
extern const GUID MEDIASUBTYPE_RGB565;
extern const GUID MEDIASUBTYPE_YUY2;
extern const GUID FORMAT_VideoInfo;
extern const GUID FORMAT_WaveFormatEx;

// --- media types

struct BITMAPINFOHEADER {
  DWORD biSize;
  int32_t biWidth;
  int32_t biHeight;  // positive: bottom-up rows
  WORD biPlanes;
  WORD biBitCount;
  DWORD biCompression;
  DWORD biSizeImage;
  int32_t biXPelsPerMeter;
  int32_t biYPelsPerMeter;
  DWORD biClrUsed;
  DWORD biClrImportant;
};
constexpr DWORD BI_RGB = 0;

struct VIDEOINFOHEADER {
  RECT rcSource;
  RECT rcTarget;
  DWORD dwBitRate;
  DWORD dwBitErrorRate;
  REFERENCE_TIME AvgTimePerFrame;
  BITMAPINFOHEADER bmiHeader;
};

struct AM_MEDIA_TYPE {
  GUID majortype;
  GUID subtype;
  BOOL bFixedSizeSamples;
  BOOL bTemporalCompression;
  ULONG lSampleSize;
  GUID formattype;
  void* pUnk;
  ULONG cbFormat;
  BYTE* pbFormat;
};

// A media type that owns its format block.
class CMediaType : public AM_MEDIA_TYPE {
 public:
  CMediaType();
  CMediaType(const CMediaType& other);
  CMediaType& operator=(const CMediaType& other);
  ~CMediaType();
  const GUID* Type() const { return &majortype; }
  const GUID* Subtype() const { return &subtype; }
  const GUID* FormatType() const { return &formattype; }
  BYTE* Format() const { return pbFormat; }
  ULONG FormatLength() const { return cbFormat; }
  // Replaces the format block with a copy of `length` bytes.
  void SetFormat(const void* data, ULONG length);
};

// The 24-bit RGB video type of a width x height picture, bottom-up, packed rows.
CMediaType Rgb24VideoType(int width, int height, REFERENCE_TIME timePerFrame);

// --- objects with a reference count

class IUnknown {
 public:
  virtual HRESULT QueryInterface(const IID& iid, void** object) = 0;
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;

 protected:
  virtual ~IUnknown() = default;
};

// A reference count for the classes below; the object deletes itself at 0.
class RefCounted {
 public:
  ULONG AddRefImpl() { return ++refs_; }
  ULONG ReleaseImpl();

 protected:
  virtual ~RefCounted() = default;

 private:
  std::atomic<ULONG> refs_{1};
};

// One picture handed to the renderer. Its bytes stay valid while the renderer holds a reference.
class IMediaSample : public IUnknown {
 public:
  virtual HRESULT GetPointer(BYTE** buffer) = 0;
  virtual LONG GetSize() = 0;
  virtual LONG GetActualDataLength() = 0;
  virtual HRESULT GetTime(REFERENCE_TIME* start, REFERENCE_TIME* end) = 0;
};

class IBaseFilter : public IUnknown {};

// --- the base video renderer

// The engine's renderer derives from this. The graph offers the renderer's input pin the media type of
// the movie's picture (CheckMediaType; a failed check leaves the picture unrendered), sets it
// (SetMediaType, during RenderFile, on the caller's thread), and then calls DoRenderSample on its
// streaming thread at each frame's time. The graph holds a reference while the filter is in it.
class CBaseVideoRenderer : public IBaseFilter, protected RefCounted {
 public:
  // `result` receives S_OK (the base cannot fail; a derived constructor may report its own failure there).
  CBaseVideoRenderer(const CLSID& classId, const char* name, IUnknown* outer, HRESULT* result);

  HRESULT QueryInterface(const IID& iid, void** object) override;
  ULONG AddRef() override { return AddRefImpl(); }
  ULONG Release() override { return ReleaseImpl(); }

  virtual HRESULT CheckMediaType(const CMediaType* type) = 0;
  virtual HRESULT SetMediaType(const CMediaType* type);
  virtual HRESULT DoRenderSample(IMediaSample* sample) = 0;

  const CLSID& ClassId() const { return classId_; }
  const std::string& Name() const { return name_; }
  // The name of the renderer's one input pin.
  const char* InputPinName() const { return "Input"; }
  // Whether a graph has connected the input pin (set by the graph).
  bool IsConnected() const { return connected_; }
  void SetConnected(bool connected) { connected_ = connected; }

 private:
  CLSID classId_;
  std::string name_;
  bool connected_ = false;
};

// --- graph interfaces

class IGraphBuilder : public IUnknown {
 public:
  // Adds a filter under a name; the graph takes a reference. Only video renderers can be added.
  virtual HRESULT AddFilter(IBaseFilter* filter, const char16_t* name) = 0;
  // Builds the graph for a file (a game path: relative to the game folder, backslashes allowed). The
  // video stream is offered to a renderer already in the graph; the sound goes to the movie audio output.
  // S_OK with everything rendered; VFW_S_PARTIAL_RENDER when a stream could not be; HRESULT_FILE_NOT_FOUND
  // for a file that cannot be opened; VFW_E_UNSUPPORTED_STREAM for bytes no demuxer takes;
  // VFW_E_CANNOT_RENDER when nothing could be rendered. A graph that rendered nothing still runs: Run
  // then posts EC_COMPLETE at once, as an unconnected renderer does.
  virtual HRESULT RenderFile(const char16_t* file, const char16_t* playList) = 0;
};

class IMediaControl : public IUnknown {
 public:
  virtual HRESULT Run() = 0;
  virtual HRESULT Pause() = 0;
  // Stops the streaming thread; the position stays where it is (Run continues from it).
  virtual HRESULT Stop() = 0;
  // 0 stopped, 1 paused, 2 running.
  virtual HRESULT GetState(LONG timeoutMs, LONG* state) = 0;
};

constexpr LONG State_Stopped = 0;
constexpr LONG State_Paused = 1;
constexpr LONG State_Running = 2;

constexpr LONG EC_COMPLETE = 1;
constexpr LONG EC_USERABORT = 2;
constexpr LONG EC_ERRORABORT = 3;

class IMediaEventEx : public IUnknown {
 public:
  // Takes the next event; with a timeout of 0 it returns E_ABORT at once when there is none.
  virtual HRESULT GetEvent(LONG* code, LONG_PTR* param1, LONG_PTR* param2, LONG timeoutMs) = 0;
  virtual HRESULT FreeEventParams(LONG code, LONG_PTR param1, LONG_PTR param2) = 0;
  // Every event queued from now on also posts `message` (wParam 0, lParam = instance) to the window.
  // A null window stops the notifications.
  virtual HRESULT SetNotifyWindow(HWND window, UINT message, LONG_PTR instance) = 0;
};

constexpr DWORD AM_SEEKING_NoPositioning = 0;
constexpr DWORD AM_SEEKING_AbsolutePositioning = 1;
constexpr DWORD AM_SEEKING_RelativePositioning = 2;
constexpr DWORD AM_SEEKING_PositioningBitsMask = 3;

class IMediaSeeking : public IUnknown {
 public:
  // Positions in 100-ns units from the start of the movie.
  virtual HRESULT GetDuration(LONGLONG* duration) = 0;
  virtual HRESULT GetCurrentPosition(LONGLONG* current) = 0;
  // Moves the current position (absolute or relative, clamped to 0..duration); the stop position is
  // always the end, so its flags must be AM_SEEKING_NoPositioning.
  virtual HRESULT SetPositions(LONGLONG* current, DWORD currentFlags, LONGLONG* stop, DWORD stopFlags) = 0;
};

class IBasicAudio : public IUnknown {
 public:
  // -10000 (silent) .. 0 hundredths of a decibel; E_INVALIDARG outside; E_NOTIMPL when no sound is
  // rendered.
  virtual HRESULT put_Volume(LONG volume) = 0;
  virtual HRESULT get_Volume(LONG* volume) = 0;
};

// Stands for CoCreateInstance(CLSID_FilterGraph, ..., IID_IGraphBuilder): a new, empty graph.
HRESULT CreateFilterGraph(IGraphBuilder** graph);

// How a graph's notification message reaches a window: the window layer's PostMessageA unless a test
// installs its own (an empty function restores PostMessageA). Called from the graph's streaming thread,
// after the event is queued.
using WindowMessagePoster = std::function<void(HWND window, UINT message, WPARAM wParam, LPARAM lParam)>;
void SetWindowMessagePoster(WindowMessagePoster poster);

// Narrow (the program's Shift-JIS) to the wide text RenderFile takes, at most `maxChars` characters.
std::u16string AnsiToWide(const std::string& sjis, size_t maxChars = 260);

}  // namespace plat::dshow
