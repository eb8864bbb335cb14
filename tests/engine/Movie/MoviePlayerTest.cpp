#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Graphic/ZelSurfaceBufferMemory.h"
#include "Movie/ZelMoviePlayer.h"
#include "Movie/ZelMovieRendererFilter.h"
#include "platform/win32/Messages.h"
#include "support/TempDir.h"
#include "tests/platform/dshow/MovieTestSupport.h"

using namespace ZelSDK;
using namespace movietest;

namespace {

CMediaType VideoType(const GUID& major, const GUID& sub, const GUID& format, int width, int height) {
  CMediaType type = Rgb24VideoType(width, height, 400000);
  type.majortype = major;
  type.subtype = sub;
  type.formattype = format;
  return type;
}

// A sample of packed rows as the graph delivers them.
class FakeSample : public IMediaSample {
 public:
  explicit FakeSample(std::vector<BYTE> bytes) : bytes_(std::move(bytes)) {}
  HRESULT QueryInterface(const IID&, void**) override { return E_NOINTERFACE; }
  ULONG AddRef() override { return 2; }
  ULONG Release() override { return 1; }
  HRESULT GetPointer(BYTE** buffer) override {
    *buffer = bytes_.data();
    return S_OK;
  }
  LONG GetSize() override { return static_cast<LONG>(bytes_.size()); }
  LONG GetActualDataLength() override { return static_cast<LONG>(bytes_.size()); }
  HRESULT GetTime(REFERENCE_TIME* s, REFERENCE_TIME* e) override {
    *s = *e = 0;
    return S_OK;
  }

 private:
  std::vector<BYTE> bytes_;
};

struct RendererRef {
  RendererRef() {
    HRESULT hr = E_FAIL;
    renderer = new CMovieRendererFilter(&hr);
    EXPECT_EQ(hr, S_OK);
  }
  ~RendererRef() { renderer->Release(); }
  CMovieRendererFilter* operator->() { return renderer; }
  CMovieRendererFilter* renderer;
};

TEST(MovieRenderer, AcceptsOnly24BitRgbVideo) {
  RendererRef r;
  struct Case {
    const char* name;
    GUID major, sub, format;
    HRESULT expected;
  };
  const Case cases[] = {
      {"RGB24", MEDIATYPE_Video, MEDIASUBTYPE_RGB24, FORMAT_VideoInfo, S_OK},
      {"16-bit", MEDIATYPE_Video, MEDIASUBTYPE_RGB565, FORMAT_VideoInfo, E_FAIL},
      {"YUV", MEDIATYPE_Video, MEDIASUBTYPE_YUY2, FORMAT_VideoInfo, E_FAIL},
      {"audio", MEDIATYPE_Audio, MEDIASUBTYPE_RGB24, FORMAT_VideoInfo, E_FAIL},
      {"wave format", MEDIATYPE_Video, MEDIASUBTYPE_RGB24, FORMAT_WaveFormatEx, E_INVALIDARG},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CMediaType type = VideoType(c.major, c.sub, c.format, 320, 240);
    EXPECT_EQ(r->CheckMediaType(&type), c.expected);
  }
  EXPECT_EQ(r->CheckMediaType(nullptr), E_POINTER);
}

TEST(MovieRenderer, SizeFromTheMediaType) {
  RendererRef r;
  EXPECT_EQ(r->GetWidth(), 0);
  EXPECT_EQ(r->GetHeight(), 0);
  CMediaType type = Rgb24VideoType(320, 240, 0);
  ASSERT_EQ(r->SetMediaType(&type), S_OK);
  EXPECT_EQ(r->GetWidth(), 320);
  EXPECT_EQ(r->GetHeight(), 240);
  reinterpret_cast<VIDEOINFOHEADER*>(type.Format())->bmiHeader.biHeight = -120;  // a top-down type
  ASSERT_EQ(r->SetMediaType(&type), S_OK);
  EXPECT_EQ(r->GetHeight(), 120);
  CMediaType empty;
  EXPECT_EQ(r->SetMediaType(&empty), E_INVALIDARG);  // no header to read
  EXPECT_EQ(r->GetHeight(), 120);
}

// A frame whose rows come last row first reaches the destination upright; a second copy without a new
// sample returns 1 and leaves the destination alone; a short sample is no frame.
TEST(MovieRenderer, FramesAreCopiedUprightOncePerSample) {
  RendererRef r;
  const int w = 5, h = 3;  // 15-byte rows: packed, not padded to 4
  CMediaType type = Rgb24VideoType(w, h, 0);
  ASSERT_EQ(r->SetMediaType(&type), S_OK);
  EXPECT_FALSE(r->IsNewFrame());
  std::vector<BYTE> bytes;
  for (int row = 0; row < h; ++row)  // sample row 0 is the picture's last row
    for (int x = 0; x < w; ++x) {
      int pictureRow = h - 1 - row;
      bytes.push_back(static_cast<BYTE>(10 * pictureRow + x));  // B
      bytes.push_back(static_cast<BYTE>(100 + pictureRow));     // G
      bytes.push_back(static_cast<BYTE>(200 + x));              // R
    }
  FakeSample sample(bytes);
  EXPECT_EQ(r->DoRenderSample(nullptr), E_POINTER);
  ASSERT_EQ(r->DoRenderSample(&sample), S_OK);
  EXPECT_TRUE(r->IsNewFrame());

  CSurfaceBufferMemory destination;
  destination.Create(w, h, X8R8G8B8);
  ASSERT_EQ(r->CopyFrame(&destination, nullptr), 0);
  EXPECT_FALSE(r->IsNewFrame());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint8_t* p = destination.Data() + (y * w + x) * 4;
      EXPECT_EQ(p[0], 10 * y + x) << y << "," << x;
      EXPECT_EQ(p[1], 100 + y);
      EXPECT_EQ(p[2], 200 + x);
    }
  std::vector<uint8_t> before(destination.Data(), destination.Data() + destination.Size());
  EXPECT_EQ(r->CopyFrame(&destination, nullptr), 1);
  EXPECT_EQ(std::vector<uint8_t>(destination.Data(), destination.Data() + destination.Size()), before);

  FakeSample shortSample(std::vector<BYTE>(bytes.begin(), bytes.end() - 1));
  EXPECT_EQ(r->DoRenderSample(&shortSample), S_OK);
  EXPECT_FALSE(r->IsNewFrame());
}

// Takes the graph's notification from the window queue and hands it to the player, as the window
// procedure does; true once one was there.
bool PumpGraphMessage(CMoviePlayer& player) {
  plat::MSG msg;
  bool any = false;
  while (plat::PeekMessageA(&msg, nullptr, CMoviePlayer::kGraphEventMessage, CMoviePlayer::kGraphEventMessage,
                            plat::PM_REMOVE)) {
    WindowMessage m{msg.hwnd, msg.message, msg.wParam, msg.lParam};
    EXPECT_TRUE(player.OnMessage(m));
    any = true;
  }
  return any;
}

HWND TestWindow() { return reinterpret_cast<HWND>(uintptr_t{0x4242}); }

// A whole movie: the size is known after Open, each new frame is copied upright, and the completion
// message finishes the player.
TEST(MoviePlayer, PlaysAMovieToTheEnd) {
  zeltest::TempDir dir;
  CopyFixture("count_mpeg1.ampg", "opening64x48.ampg");
  plat::DiscardQueuedMessages();
  SteppedClock clock;
  ScopedClock useClock(&clock);
  ScopedNullSound quiet;
  CMoviePlayer player;
  ASSERT_EQ(player.Open(TestWindow(), "opening64x48.ampg"), 0);
  EXPECT_EQ(player.GetWidth(), 64);
  EXPECT_EQ(player.GetHeight(), 48);
  EXPECT_FALSE(player.IsNewFrame());
  player.SetVolume(5000);  // a movie without sound: nothing to set
  player.Play();
  EXPECT_TRUE(player.IsPlaying());

  CSurfaceBufferMemory texture;
  texture.Create(64, 48, A8R8G8B8);
  std::vector<int> shown;
  for (int step = 0; step <= 30 && !player.IsFinished(); ++step) {
    clock.Set(1000 + step * 40 + 5);
    for (int i = 0; i < 2000 && !player.IsNewFrame() && step < 25; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (player.CopyFrame(&texture, nullptr) == 0) {
      const uint8_t* top = texture.Data() + (2 * 64 + 32) * 4;
      const uint8_t* bottom = texture.Data() + (40 * 64 + 32) * 4;
      EXPECT_GT(top[2], 200);  // the red band is at the top
      EXPECT_LT(top[0], 40);
      shown.push_back(FrameOfGrey(bottom[1]));
    }
    if (step >= 25)
      for (int i = 0; i < 2000 && !PumpGraphMessage(player); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(player.IsFinished());
  ASSERT_EQ(shown.size(), 25u);
  for (int n = 0; n < 25; ++n) EXPECT_EQ(shown[n], n);
  player.Stop();
  EXPECT_FALSE(player.IsPlaying());
}

// Missing, broken and non-movie files: Open still returns 0 with a 0 x 0 frame, and Play finishes at once.
TEST(MoviePlayer, UnplayableFilesFinishAtOnce) {
  zeltest::TempDir dir;
  dir.Write("text.ampg", "no movie here\n");
  dir.Write("noise.ampg", std::string(3000, '\x5a'));
  RunningClock clock;
  ScopedClock useClock(&clock);
  for (const char* name : {"missing.ampg", "text.ampg", "noise.ampg"}) {
    SCOPED_TRACE(name);
    plat::DiscardQueuedMessages();
    CMoviePlayer player;
    ASSERT_EQ(player.Open(TestWindow(), name), 0);
    EXPECT_EQ(player.GetWidth(), 0);
    EXPECT_EQ(player.GetHeight(), 0);
    player.SetVolume(10000);
    player.Play();
    for (int i = 0; i < 2000 && !PumpGraphMessage(player); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(player.IsFinished());
    CSurfaceBufferMemory texture;
    texture.Create(4, 4, A8R8G8B8);
    EXPECT_EQ(player.CopyFrame(&texture, nullptr), 1);
  }
}

// The volume reaches the graph in hundredths of a decibel by the engine's volume law; other messages
// are passed on untouched; a player can be opened again and destroyed while it plays.
TEST(MoviePlayer, VolumeMessagesAndReopening) {
  zeltest::TempDir dir;
  CopyFixture("count_mpeg2_tone.ampg", "yokoku.ampg");
  SteppedClock clock;
  ScopedClock useClock(&clock);
  ScopedSink sink;
  CMoviePlayer player;
  ASSERT_EQ(player.Open(TestWindow(), "yokoku.ampg"), 0);
  struct Case {
    int volume;
    int32_t hundredths;
  };
  for (Case c : {Case{10000, 0}, Case{5000, -602}, Case{1, -8000}, Case{0, -10000}, Case{20000, 0}, Case{-3, -10000}}) {
    player.SetVolume(c.volume);
    EXPECT_EQ(sink.state->volume, c.hundredths) << c.volume;
  }
  EXPECT_TRUE(player.OnMessage(WindowMessage{TestWindow(), plat::WM_KEYDOWN, 0, 0}));
  EXPECT_TRUE(player.OnMessage(WindowMessage{TestWindow(), CMoviePlayer::kGraphEventMessage, 0, 0}));
  EXPECT_FALSE(player.IsFinished());

  player.Play();
  ASSERT_EQ(player.Open(TestWindow(), "yokoku.ampg"), 0);  // the first graph is let go
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(player.GetWidth(), 64);
  player.Play();
  for (int i = 0; i < 2000 && sink.state->Written() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  sink.state->Play(4410);
  for (int i = 0; i < 2000 && !player.IsNewFrame(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(player.IsNewFrame());
}  // destroyed while playing

}  // namespace
