#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "platform/dshow/DirectShow.h"
#include "platform/dsound/AudioOutput.h"
#include "platform/dsound/AudioOutput.h"
#include "support/TempDir.h"
#include "tests/platform/dshow/MovieTestSupport.h"
#include "tests/platform/dshow/MovieWriter.h"

using namespace movietest;
using plat::HWND;

namespace {

constexpr const char* kMpeg1 = "count_mpeg1.ampg";
constexpr const char* kMpeg2Tone = "count_mpeg2_tone.ampg";
constexpr const char* kMpeg4 = "count_mpeg4_66x50.avi";
constexpr UINT kGraphMessage = 0x40D;

struct Posted {
  HWND window;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

// Collects the graph's notification posts.
class ScopedPoster {
 public:
  ScopedPoster() {
    SetWindowMessagePoster([this](HWND w, UINT m, WPARAM wp, LPARAM lp) {
      std::lock_guard<std::mutex> lock(mutex_);
      posts_.push_back({w, m, wp, lp});
    });
  }
  ~ScopedPoster() { SetWindowMessagePoster(nullptr); }
  // The posts so far, once there are at least `atLeast` of them (waiting at most 5 s).
  std::vector<Posted> Posts(size_t atLeast = 0) {
    for (int i = 0; i < 5000; ++i) {
      {
        std::lock_guard<std::mutex> lock(mutex_);
        if (posts_.size() >= atLeast) return posts_;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::lock_guard<std::mutex> lock(mutex_);
    return posts_;
  }

 private:
  std::mutex mutex_;
  std::vector<Posted> posts_;
};

HWND FakeWindow() { return reinterpret_cast<HWND>(uintptr_t{0x1234}); }

// A graph with its interfaces and (normally) a test renderer in it, as the player builds it.
struct Graph {
  explicit Graph(bool withRenderer = true, bool accept = true) {
    EXPECT_EQ(CreateFilterGraph(&builder), S_OK);
    EXPECT_EQ(builder->QueryInterface(IID_IMediaControl, reinterpret_cast<void**>(&control)), S_OK);
    EXPECT_EQ(builder->QueryInterface(IID_IMediaEventEx, reinterpret_cast<void**>(&events)), S_OK);
    EXPECT_EQ(builder->QueryInterface(IID_IMediaSeeking, reinterpret_cast<void**>(&seeking)), S_OK);
    EXPECT_EQ(builder->QueryInterface(IID_IBasicAudio, reinterpret_cast<void**>(&audio)), S_OK);
    if (withRenderer) {
      renderer = TestRenderer::Create(accept);
      EXPECT_EQ(builder->AddFilter(renderer, u"DIBRENDERER"), S_OK);
    }
    events->SetNotifyWindow(FakeWindow(), kGraphMessage, 77);
  }
  ~Graph() {
    control->Stop();
    audio->Release();
    seeking->Release();
    events->Release();
    control->Release();
    builder->Release();
    if (renderer) renderer->Release();
  }
  HRESULT Render(const std::string& sjisName) {
    std::u16string wide = AnsiToWide(sjisName);
    return builder->RenderFile(wide.c_str(), nullptr);
  }
  // Takes events until `code` comes, for at most `bound`.
  bool WaitEvent(LONG code, std::chrono::milliseconds bound = std::chrono::milliseconds(10000)) {
    auto end = std::chrono::steady_clock::now() + bound;
    while (std::chrono::steady_clock::now() < end) {
      LONG c = 0;
      LONG_PTR p1 = 0, p2 = 0;
      if (events->GetEvent(&c, &p1, &p2, 20) == S_OK) {
        events->FreeEventParams(c, p1, p2);
        if (c == code) return true;
      }
    }
    return false;
  }
  bool HasEvent() {
    LONG c = 0;
    LONG_PTR p1 = 0, p2 = 0;
    return events->GetEvent(&c, &p1, &p2, 0) == S_OK;
  }
  int64_t PositionMs() {
    LONGLONG p = -1;
    seeking->GetCurrentPosition(&p);
    return p / 10000;
  }

  IGraphBuilder* builder = nullptr;
  IMediaControl* control = nullptr;
  IMediaEventEx* events = nullptr;
  IMediaSeeking* seeking = nullptr;
  IBasicAudio* audio = nullptr;
  TestRenderer* renderer = nullptr;
};

// Each movie is offered to the renderer as packed bottom-up RGB24 while RenderFile runs; then, on a clock
// the test steps frame by frame, every frame arrives once, in order, upright and in B, G, R order, and
// after the last one the graph queues EC_COMPLETE and posts its notification message.
TEST(FilterGraph, FramesArriveInOrderUprightAtTheirTimes) {
  struct Case {
    const char* file;
    int width, height;
    bool sound;
  };
  const Case cases[] = {{kMpeg1, 64, 48, false}, {kMpeg4, 66, 50, false}, {kMpeg2Tone, 64, 48, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    zeltest::TempDir dir;
    CopyFixture(c.file, c.file);
    SteppedClock clock;
    ScopedNullSound quiet;  // the sound plays on the test clock
    ScopedClock useClock(&clock);
    ScopedPoster poster;
    Graph g;
    ASSERT_EQ(g.Render(c.file), S_OK);
    ASSERT_EQ(g.renderer->offered.size(), 1u);
    const CMediaType& type = g.renderer->offered[0];
    EXPECT_EQ(*type.Type(), MEDIATYPE_Video);
    EXPECT_EQ(*type.Subtype(), MEDIASUBTYPE_RGB24);
    EXPECT_EQ(*type.FormatType(), FORMAT_VideoInfo);
    ASSERT_EQ(type.FormatLength(), sizeof(VIDEOINFOHEADER));
    const auto* info = reinterpret_cast<const VIDEOINFOHEADER*>(type.Format());
    EXPECT_EQ(info->bmiHeader.biBitCount, 24);
    EXPECT_EQ(info->bmiHeader.biSizeImage, static_cast<DWORD>(c.width * 3 * c.height));  // no row padding
    EXPECT_EQ(g.renderer->width, c.width);  // known as soon as RenderFile returns
    EXPECT_EQ(g.renderer->height, c.height);
    EXPECT_TRUE(g.renderer->IsConnected());

    ASSERT_EQ(g.control->Run(), S_OK);
    // The first frame is due at once; each later one when the clock reaches its time (25 per second;
    // a few ms later in the file with sound, whose sound starts first).
    for (int n = 0; n < 25; ++n) {
      clock.Set(1000 + n * 40 + 12);
      ASSERT_TRUE(g.renderer->WaitFor([n](const std::vector<SeenFrame>& f) { return !f.empty() && f.back().number >= n; }))
          << "frame " << n;
      EXPECT_EQ(g.renderer->LastNumber(), n);
    }
    std::vector<SeenFrame> frames = g.renderer->Frames();
    ASSERT_EQ(frames.size(), 25u);
    for (int n = 0; n < 25; ++n) {
      EXPECT_EQ(frames[n].number, n);
      EXPECT_TRUE(frames[n].upright) << n;
      EXPECT_TRUE(frames[n].bgrOrder) << n;
      EXPECT_EQ(frames[n].length, c.width * 3 * c.height);
    }
    EXPECT_FALSE(g.HasEvent());  // the last frame is still on screen
    clock.Set(1000 + 1200);
    ASSERT_TRUE(g.WaitEvent(EC_COMPLETE));
    // The notification is posted right after the event is queued.
    std::vector<Posted> posts = poster.Posts(1);
    ASSERT_FALSE(posts.empty());
    EXPECT_EQ(posts.back().window, FakeWindow());
    EXPECT_EQ(posts.back().message, kGraphMessage);
    EXPECT_EQ(posts.back().lParam, 77);
  }
}

// A renderer that falls behind gets only the newest frame that is due.
TEST(FilterGraph, LateFramesAreDropped) {
  zeltest::TempDir dir;
  CopyFixture(kMpeg1, "m.ampg");
  SteppedClock clock;
  ScopedNullSound quiet;  // the sound plays on the test clock
  ScopedClock useClock(&clock);
  Graph g;
  ASSERT_EQ(g.Render("m.ampg"), S_OK);
  ASSERT_EQ(g.control->Run(), S_OK);
  ASSERT_TRUE(g.renderer->WaitFor([](const std::vector<SeenFrame>& f) { return !f.empty(); }));
  clock.Set(1000 + 500);
  ASSERT_TRUE(g.renderer->WaitFor([](const std::vector<SeenFrame>& f) { return f.size() >= 2; }));
  std::vector<SeenFrame> frames = g.renderer->Frames();
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0].number, 0);
  EXPECT_EQ(frames[1].number, 12);  // 480 ms <= 500 ms < 520 ms
}

// Stop halts the stream where it is; Run goes on from there; absolute and relative seeks move the
// position; the duration is about a second and the position ends at it.
TEST(FilterGraph, StopRunAndPositions) {
  zeltest::TempDir dir;
  CopyFixture(kMpeg1, "m.ampg");
  SteppedClock clock;
  ScopedNullSound quiet;  // the sound plays on the test clock
  ScopedClock useClock(&clock);
  Graph g;
  ASSERT_EQ(g.Render("m.ampg"), S_OK);
  LONGLONG duration = 0;
  ASSERT_EQ(g.seeking->GetDuration(&duration), S_OK);
  EXPECT_GE(duration, 7'500'000);
  EXPECT_LE(duration, 11'000'000);
  EXPECT_EQ(g.PositionMs(), 0);

  ASSERT_EQ(g.control->Run(), S_OK);
  clock.Set(1000 + 205);
  ASSERT_TRUE(g.renderer->WaitFor([](const std::vector<SeenFrame>& f) { return !f.empty() && f.back().number == 5; }));
  ASSERT_EQ(g.control->Stop(), S_OK);
  LONG state = -1;
  g.control->GetState(0, &state);
  EXPECT_EQ(state, State_Stopped);
  EXPECT_NEAR(static_cast<double>(g.PositionMs()), 205, 1);
  size_t seen = g.renderer->Frames().size();
  clock.Set(1000 + 900);  // stopped: time passes, nothing moves
  EXPECT_EQ(g.renderer->Frames().size(), seen);
  EXPECT_NEAR(static_cast<double>(g.PositionMs()), 205, 1);

  ASSERT_EQ(g.control->Run(), S_OK);  // goes on from 205 ms
  clock.Set(1000 + 900 + 40);
  ASSERT_TRUE(g.renderer->WaitFor([](const std::vector<SeenFrame>& f) { return !f.empty() && f.back().number == 6; }));
  EXPECT_EQ(g.renderer->Frames().size(), seen + 1);

  LONGLONG target = 6'000'000;  // 600 ms: frame 15
  ASSERT_EQ(g.seeking->SetPositions(&target, AM_SEEKING_AbsolutePositioning, nullptr, AM_SEEKING_NoPositioning), S_OK);
  ASSERT_TRUE(g.renderer->WaitFor([](const std::vector<SeenFrame>& f) { return !f.empty() && f.back().number == 15; }));
  EXPECT_NEAR(static_cast<double>(g.PositionMs()), 600, 1);
  LONGLONG back = -2'000'000;  // 200 ms back: frame 10
  ASSERT_EQ(g.seeking->SetPositions(&back, AM_SEEKING_RelativePositioning, nullptr, AM_SEEKING_NoPositioning), S_OK);
  ASSERT_TRUE(g.renderer->WaitFor([](const std::vector<SeenFrame>& f) { return !f.empty() && f.back().number == 10; }));
  for (const SeenFrame& f : g.renderer->Frames()) EXPECT_TRUE(f.upright);

  // Stopped seeks move the position too, and Run starts there.
  g.control->Stop();
  LONGLONG start = 0;
  ASSERT_EQ(g.seeking->SetPositions(&start, AM_SEEKING_AbsolutePositioning, nullptr, AM_SEEKING_NoPositioning), S_OK);
  EXPECT_EQ(g.PositionMs(), 0);
  size_t before = g.renderer->Frames().size();
  g.control->Run();
  ASSERT_TRUE(g.renderer->WaitFor([before](const std::vector<SeenFrame>& f) { return f.size() > before; }));
  EXPECT_EQ(g.renderer->LastNumber(), 0);
  LONGLONG stop = 0;
  EXPECT_EQ(g.seeking->SetPositions(&start, AM_SEEKING_AbsolutePositioning, &stop, AM_SEEKING_AbsolutePositioning),
            E_NOTIMPL);

  clock.Set(clock.now.load() + 2000);
  ASSERT_TRUE(g.WaitEvent(EC_COMPLETE));
  EXPECT_EQ(g.renderer->LastNumber(), 24);
  LONGLONG end = 0, total = 0;
  g.seeking->GetCurrentPosition(&end);
  g.seeking->GetDuration(&total);
  EXPECT_EQ(end, total);
  EXPECT_GE(total, 10'000'000);  // the real end once it has been played
}

// With sound, the sound output's played frames are the clock: time on the program clock does not move
// the pictures, playing the sound does. The sound reaches the output as a 440 Hz tone and the volume
// goes to the output.
TEST(FilterGraph, SoundIsTheClock) {
  zeltest::TempDir dir;
  CopyFixture(kMpeg2Tone, "t.ampg");
  SteppedClock clock;
  ScopedNullSound quiet;  // the sound plays on the test clock
  ScopedClock useClock(&clock);
  ScopedSink sink;
  Graph g;
  ASSERT_EQ(g.Render("t.ampg"), S_OK);
  EXPECT_EQ(sink.state->rate, 44100);
  EXPECT_EQ(sink.state->channels, 2);
  EXPECT_EQ(sink.state->volume, 0);  // full volume until told otherwise

  EXPECT_EQ(g.audio->put_Volume(-1500), S_OK);
  LONG volume = 0;
  EXPECT_EQ(g.audio->get_Volume(&volume), S_OK);
  EXPECT_EQ(volume, -1500);
  EXPECT_EQ(sink.state->volume, -1500);
  EXPECT_EQ(g.audio->put_Volume(1), E_INVALIDARG);
  EXPECT_EQ(g.audio->put_Volume(-10001), E_INVALIDARG);
  EXPECT_EQ(g.audio->put_Volume(-10000), S_OK);
  EXPECT_EQ(sink.state->volume, -10000);

  ASSERT_EQ(g.control->Run(), S_OK);
  // Sound is written ahead; the program clock moving changes nothing: the first frame (10.9 ms after the
  // sound's start) waits for the sound.
  for (int i = 0; i < 500 && sink.state->Written() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_GT(sink.state->Written(), 0u);
  clock.Set(1000 + 600);
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_TRUE(g.renderer->Frames().empty());
  sink.state->Play(44100 * 12 / 1000);
  ASSERT_TRUE(g.renderer->WaitFor([](const std::vector<SeenFrame>& f) { return !f.empty(); }));
  EXPECT_EQ(g.renderer->LastNumber(), 0);

  sink.state->Play(44100 * 203 / 1000);  // 215 ms of sound: frame 5 (its time is 10.9 + 200 ms)
  ASSERT_TRUE(g.renderer->WaitFor([](const std::vector<SeenFrame>& f) { return !f.empty() && f.back().number == 5; }));
  EXPECT_NEAR(static_cast<double>(g.PositionMs()), 215, 2);

  // Play the rest; the movie completes when both the pictures and the sound are done.
  bool complete = false;
  for (int i = 0; i < 400 && !complete; ++i) {
    sink.state->Play(2205);
    complete = g.WaitEvent(EC_COMPLETE, std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(complete);
  EXPECT_EQ(g.renderer->LastNumber(), 24);

  std::vector<int16_t> samples;
  {
    std::lock_guard<std::mutex> lock(sink.state->mutex);
    samples = sink.state->samples;
  }
  size_t frames = samples.size() / 2;
  EXPECT_NEAR(static_cast<double>(frames), 44100, 2500);
  // A 440 Hz tone crosses zero 880 times a second.
  int crossings = 0;
  int16_t peak = 0;
  for (size_t i = 1; i < frames; ++i) {
    if ((samples[2 * (i - 1)] < 0) != (samples[2 * i] < 0)) ++crossings;
    peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(samples[2 * i])));
  }
  EXPECT_NEAR(crossings * 44100.0 / static_cast<double>(frames), 880, 40);
  EXPECT_GT(peak, 3000);
}

// Files that give nothing to render: RenderFile says why, the renderer stays unconnected with no size,
// and Run queues EC_COMPLETE at once (and posts the notification), so a player can go on.
TEST(FilterGraph, UnrenderableFilesCompleteAtOnce) {
  zeltest::TempDir dir;
  std::string mpeg;
  {
    std::ifstream in(std::string(ZEL_TEST_FIXTURES) + "/movie/" + kMpeg1, std::ios::binary);
    mpeg.assign(std::istreambuf_iterator<char>(in), {});
  }
  ASSERT_GT(mpeg.size(), 1000u);
  dir.Write("empty.ampg", "");
  dir.Write("text.ampg", std::string(2000, 'a') + "\nThis is not a movie.\n");
  std::string noise;
  for (int i = 0; i < 5000; ++i) noise += static_cast<char>((i * 7919 + 13) % 251);
  dir.Write("noise.ampg", noise);
  const unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                               0, 0, 0, 16, 0, 0, 0, 16, 8, 2, 0, 0, 0, 0x90, 0x91, 0x68, 0x36};
  dir.Write("picture.ampg", std::string(reinterpret_cast<const char*>(png), sizeof png));
  dir.Write("header_only.ampg", mpeg.substr(0, 40));
  struct Case {
    const char* file;
    HRESULT expected;
  };
  const Case cases[] = {
      {"missing.ampg", HRESULT_FILE_NOT_FOUND},
      {"..\\outside.ampg", HRESULT_FILE_NOT_FOUND},
      {"empty.ampg", VFW_E_UNSUPPORTED_STREAM},
      {"text.ampg", VFW_E_UNSUPPORTED_STREAM},
      {"noise.ampg", VFW_E_UNSUPPORTED_STREAM},
      {"picture.ampg", VFW_E_UNSUPPORTED_STREAM},
      {"header_only.ampg", 0},  // any failure
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ScopedPoster poster;
    Graph g;
    HRESULT hr = g.Render(c.file);
    if (c.expected) {
      EXPECT_EQ(hr, c.expected);
    }
    EXPECT_TRUE(FAILED(hr));
    EXPECT_FALSE(g.renderer->IsConnected());
    EXPECT_EQ(g.renderer->width, 0);
    EXPECT_EQ(g.audio->put_Volume(-100), E_NOTIMPL);
    EXPECT_EQ(g.control->Run(), S_OK);
    EXPECT_TRUE(g.HasEvent());
    EXPECT_EQ(poster.Posts(1).size(), 1u);
    EXPECT_TRUE(g.renderer->Frames().empty());
    EXPECT_EQ(g.control->Stop(), S_OK);
  }
}

// A movie whose middle is damaged or whose end is cut off plays what it can and completes.
TEST(FilterGraph, DamagedMoviesPlayToTheEnd) {
  zeltest::TempDir dir;
  for (const char* file : {kMpeg1, kMpeg2Tone, kMpeg4}) {
    SCOPED_TRACE(file);
    std::string bytes;
    {
      std::ifstream in(std::string(ZEL_TEST_FIXTURES) + "/movie/" + file, std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::string damaged = bytes;
    for (size_t i = damaged.size() / 3; i < damaged.size() / 3 + 600 && i < damaged.size(); ++i)
      damaged[i] = static_cast<char>(i * 37);
    dir.Write("damaged.ampg", damaged);
    dir.Write("cut.ampg", bytes.substr(0, bytes.size() / 2));
    for (const char* name : {"damaged.ampg", "cut.ampg"}) {
      SCOPED_TRACE(name);
      RunningClock clock;
      ScopedNullSound quiet;  // the sound plays on the test clock
      ScopedClock useClock(&clock);
      Graph g;
      HRESULT hr = g.Render(name);
      if (FAILED(hr)) continue;  // refused outright is fine too
      EXPECT_EQ(g.control->Run(), S_OK);
      EXPECT_TRUE(g.WaitEvent(EC_COMPLETE));
      for (const SeenFrame& f : g.renderer->Frames()) EXPECT_EQ(f.length, g.renderer->width * 3 * g.renderer->height);
    }
  }
}

// An ASF movie of WMV2 pictures and WMA sound, as common encoders write it: its first sound comes after
// its first picture. Every picture reaches the renderer, frame 0 first and in order, with sound and
// without; the clock runs only while the graph waits, so no picture is ever late against it.
TEST(FilterGraph, AsfWithSoundShowsEveryPictureFromTheFirst) {
  zeltest::TempDir dir;
  for (bool sound : {true, false}) {
    SCOPED_TRACE(sound);
    CountingMovie movie;
    movie.sound = sound;
    ASSERT_EQ(WriteCountingAsf("wmv.wmv", movie), "");
    RunningClock clock;
    ScopedNullSound quiet;  // the sound plays on the test clock
    ScopedClock useClock(&clock);
    Graph g;
    ASSERT_EQ(g.Render("wmv.wmv"), S_OK);
    ASSERT_EQ(g.control->Run(), S_OK);
    ASSERT_TRUE(g.WaitEvent(EC_COMPLETE, std::chrono::milliseconds(120000)));
    const std::vector<SeenFrame> frames = g.renderer->Frames();
    ASSERT_EQ(frames.size(), 300u);
    for (size_t i = 0; i < frames.size(); ++i) ASSERT_EQ(frames[i].number, static_cast<int>(i % 25)) << i;
  }
}

// A renderer that refuses RGB24 leaves the picture unrendered: video-only files cannot be rendered,
// a file with sound renders partly and still plays its sound to the end.
TEST(FilterGraph, RefusedPictureRendersPartly) {
  zeltest::TempDir dir;
  CopyFixture(kMpeg1, "m.ampg");
  CopyFixture(kMpeg2Tone, "t.ampg");
  RunningClock clock;
  ScopedNullSound quiet;  // the sound plays on the test clock
  ScopedClock useClock(&clock);
  {
    Graph g(true, false);
    EXPECT_EQ(g.Render("m.ampg"), VFW_E_CANNOT_RENDER);
    EXPECT_EQ(g.renderer->offered.size(), 1u);
    EXPECT_FALSE(g.renderer->IsConnected());
    g.control->Run();
    EXPECT_TRUE(g.HasEvent());
  }
  {
    Graph g(false);  // no renderer at all
    EXPECT_EQ(g.Render("t.ampg"), VFW_S_PARTIAL_RENDER);
    EXPECT_EQ(g.audio->put_Volume(-500), S_OK);
    g.control->Run();
    EXPECT_TRUE(g.WaitEvent(EC_COMPLETE));
  }
  {
    // The sound output cannot open: the pictures play alone, on the program clock.
    ScopedSink sink;
    sink.state->refuseOpen = true;
    Graph g;
    EXPECT_EQ(g.Render("t.ampg"), VFW_S_PARTIAL_RENDER);
    EXPECT_EQ(g.audio->put_Volume(-500), E_NOTIMPL);
    g.control->Run();
    EXPECT_TRUE(g.WaitEvent(EC_COMPLETE));
    EXPECT_EQ(g.renderer->LastNumber(), 24);
  }
}

// Names and states: the file name goes through the program's code page, a second RenderFile is refused,
// an unknown interface is refused, and without a notification window events still queue.
TEST(FilterGraph, NamesStatesAndInterfaces) {
  zeltest::TempDir dir;
  CopyFixture(kMpeg1, reinterpret_cast<const char*>(u8"ムービー.ampg"));
  RunningClock clock;
  ScopedNullSound quiet;  // the sound plays on the test clock
  ScopedClock useClock(&clock);
  ScopedPoster poster;
  Graph g;
  g.events->SetNotifyWindow(nullptr, 0, 0);
  EXPECT_EQ(g.Render("ムービー.ampg"), S_OK);  // Shift-JIS in the program
  EXPECT_EQ(g.Render("ムービー.ampg"), VFW_E_WRONG_STATE);
  TestRenderer* second = TestRenderer::Create();
  EXPECT_EQ(g.builder->AddFilter(second, u"DIBRENDERER"), VFW_E_DUPLICATE_NAME);
  EXPECT_EQ(g.builder->AddFilter(g.renderer, u"OTHER"), E_INVALIDARG);
  second->Release();
  void* nothing = reinterpret_cast<void*>(1);
  EXPECT_EQ(g.builder->QueryInterface(MEDIATYPE_Video, &nothing), E_NOINTERFACE);
  EXPECT_EQ(nothing, nullptr);
  LONG state = -1;
  g.control->Run();
  g.control->GetState(0, &state);
  EXPECT_EQ(state, State_Running);
  EXPECT_TRUE(g.WaitEvent(EC_COMPLETE));
  EXPECT_TRUE(poster.Posts().empty());
  EXPECT_FALSE(g.HasEvent());
  EXPECT_EQ(g.control->Pause(), S_OK);
  g.control->GetState(0, &state);
  EXPECT_EQ(state, State_Paused);

  EXPECT_EQ(AnsiToWide("abc", 2), u"ab");
  EXPECT_EQ(AnsiToWide("ムービー"), u"ムービー");
}

// A graph released while it plays stops its thread and frees the movie.
TEST(FilterGraph, ReleaseWhilePlaying) {
  zeltest::TempDir dir;
  CopyFixture(kMpeg2Tone, "t.ampg");
  SteppedClock clock;
  ScopedNullSound quiet;  // the sound plays on the test clock
  ScopedClock useClock(&clock);
  TestRenderer* renderer = TestRenderer::Create();
  IGraphBuilder* builder = nullptr;
  ASSERT_EQ(CreateFilterGraph(&builder), S_OK);
  builder->AddFilter(renderer, u"DIBRENDERER");
  std::u16string name = AnsiToWide("t.ampg");
  ASSERT_EQ(builder->RenderFile(name.c_str(), nullptr), S_OK);
  IMediaControl* control = nullptr;
  builder->QueryInterface(IID_IMediaControl, reinterpret_cast<void**>(&control));
  control->Run();
  clock.Set(1200);
  EXPECT_TRUE(renderer->WaitFor([](const std::vector<SeenFrame>& f) { return !f.empty(); }));
  control->Release();
  builder->Release();  // the last reference to the graph: it stops and lets the renderer go
  EXPECT_FALSE(renderer->IsConnected());
  renderer->Release();
}

}  // namespace

namespace {

// By default the sound goes through the program's mixer: rendering the mix moves the movie, the tone is
// in the mix at the volume set, and after the end the voice is silent (no old sound is replayed).
TEST(FilterGraph, SoundThroughTheMixer) {
  zeltest::TempDir dir;
  CopyFixture(kMpeg2Tone, "t.ampg");
  SteppedClock clock;
  ScopedClock useClock(&clock);
  plat::audio::SetOutputKind(plat::audio::OutputKind::Manual);
  struct Restore {
    ~Restore() { plat::audio::SetOutputKind(plat::audio::OutputKind::Sdl); }
  } restore;
  int peakLoud = 0, peakQuiet = 0;
  {
    Graph g;
    ASSERT_EQ(g.Render("t.ampg"), S_OK);
    ASSERT_EQ(g.control->Run(), S_OK);
    std::vector<int16_t> mix(2 * 441);
    auto render = [&](int times, int* peak) {
      for (int i = 0; i < times; ++i) {
        // Let the graph write ahead before each 10 ms of output.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ASSERT_TRUE(plat::audio::RenderManual(mix.data(), 441));
        for (int16_t s : mix) *peak = std::max(*peak, std::abs(static_cast<int>(s)));
      }
    };
    render(20, &peakLoud);  // 200 ms
    ASSERT_TRUE(g.renderer->WaitFor([](const std::vector<SeenFrame>& f) { return !f.empty() && f.back().number >= 4; }));
    EXPECT_LE(g.renderer->LastNumber(), 5);
    EXPECT_NEAR(static_cast<double>(g.PositionMs()), 200, 25);
    EXPECT_EQ(g.audio->put_Volume(-600), S_OK);  // about half the amplitude
    render(20, &peakQuiet);
    bool complete = false;
    int unused = 0;
    for (int i = 0; i < 200 && !complete; ++i) {
      render(1, &unused);
      complete = g.WaitEvent(EC_COMPLETE, std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(complete);
    int after = 0;
    render(30, &after);
    EXPECT_EQ(after, 0);
  }
  EXPECT_GT(peakLoud, 3000);
  EXPECT_NEAR(static_cast<double>(peakQuiet) / peakLoud, 0.5, 0.1);
}

}  // namespace
