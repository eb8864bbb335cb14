/*
 * Checks the DirectSound buffers, mixer and module entry points against worked sample values,
 * cursors and result codes. In the ManualDevice tests no audio thread runs: time passes only when
 * Render asks for frames, so a test makes a buffer, fills it, starts it, renders an exact count
 * and then reads the output or the cursor. Output is 44100 Hz stereo, while positions and sizes
 * are in bytes of the buffer's own format. The output kind and the mixer lines are global state,
 * so the kind is chosen before DirectSoundCreate and tests that change either put them back.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/dsound/AudioOutput.h"
#include "platform/dsound/DirectSound.h"
#include "platform/mixer/MasterVolume.h"
#include "platform/win32/Modules.h"

using namespace plat;

namespace {

// Derives the dependent fields the way PCM requires: 44100 Hz, 16 bits, 2 channels gives a block
// of 4 bytes and 176400 bytes per second.
WAVEFORMATEX Pcm(int rate, int bits, int channels) {
  WAVEFORMATEX f{};
  f.wFormatTag = WAVE_FORMAT_PCM;
  f.nChannels = static_cast<WORD>(channels);
  f.nSamplesPerSec = static_cast<DWORD>(rate);
  f.nBlockAlign = static_cast<WORD>(channels * bits / 8);
  f.nAvgBytesPerSec = f.nSamplesPerSec * f.nBlockAlign;
  f.wBitsPerSample = static_cast<WORD>(bits);
  return f;
}

// A device on the manual output: nothing plays until the test renders.
class ManualDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    audio::SetOutputKind(audio::OutputKind::Manual);
    ASSERT_EQ(DirectSoundCreate(nullptr, &ds, nullptr), DS_OK);
    ASSERT_EQ(ds->SetCooperativeLevel(nullptr, DSSCL_PRIORITY), DS_OK);
  }
  // Also runs when an assertion in SetUp fails, and after a test has released the device itself
  // and set ds to null, hence the check. The mixer lines and output kind would otherwise leak into
  // later tests.
  void TearDown() override {
    for (auto* b : buffers) b->Release();
    if (ds) ds->Release();
    mixer::RestoreLines();
    audio::SetOutputKind(audio::OutputKind::Sdl);
  }

  // The fixture keeps the reference and releases it in TearDown, so tests must not release what
  // they get here. Returns null when creation is refused; the code then comes back through result.
  IDirectSoundBuffer* Make(int rate, int bits, int channels, DWORD bytes, HRESULT* result = nullptr) {
    WAVEFORMATEX f = Pcm(rate, bits, channels);
    DSBUFFERDESC d{};
    d.dwSize = 36;
    d.dwFlags = DSBCAPS_GETCURRENTPOSITION2 | DSBCAPS_CTRLVOLUME | DSBCAPS_CTRLPAN | DSBCAPS_LOCSOFTWARE;
    d.dwBufferBytes = bytes;
    // Points at a local, so the description is valid only during this call.
    d.lpwfxFormat = &f;
    IDirectSoundBuffer* b = nullptr;
    HRESULT hr = ds->CreateSoundBuffer(&d, &b, nullptr);
    if (result) *result = hr;
    if (b) buffers.push_back(b);
    return b;
  }

  // Starts at offset 0 and expects a single region, so count must not exceed the buffer size. A
  // failed assertion leaves only this function, not the calling test.
  static void Fill(IDirectSoundBuffer* b, const void* bytes, DWORD count) {
    void *p1, *p2;
    DWORD n1, n2;
    ASSERT_EQ(b->Lock(0, count, &p1, &n1, &p2, &n2, 0), DS_OK);
    ASSERT_EQ(n1, count);
    std::memcpy(p1, bytes, count);
    ASSERT_EQ(b->Unlock(p1, n1, p2, n2), DS_OK);
  }

  // A 16-bit stereo buffer whose frame i holds (i + 1, -(i + 1)).
  IDirectSoundBuffer* Ramp(int frames, int rate = 44100) {
    // Values start at 1, so a 0 in the output can only be silence, and the sign tells left from
    // right. Up to 32767 frames fit in 16 bits.
    std::vector<int16_t> pcm(frames * 2);
    for (int i = 0; i < frames; ++i) {
      pcm[2 * i] = static_cast<int16_t>(i + 1);
      pcm[2 * i + 1] = static_cast<int16_t>(-(i + 1));
    }
    IDirectSoundBuffer* b = Make(rate, 16, 2, frames * 4);
    Fill(b, pcm.data(), frames * 4);
    return b;
  }

  static std::vector<int16_t> Render(int frames) {
    // Prefilled with a value the tests do not expect, so samples the mixer leaves unwritten cannot
    // pass as silence.
    std::vector<int16_t> out(frames * 2, 12345);
    EXPECT_TRUE(audio::RenderManual(out.data(), frames));
    return out;
  }

  // The play cursor in bytes, not frames.
  static DWORD Play(IDirectSoundBuffer* b) {
    DWORD p = 0;
    b->GetCurrentPosition(&p, nullptr);
    return p;
  }
  static bool Playing(IDirectSoundBuffer* b) {
    DWORD s = 0;
    b->GetStatus(&s);
    return (s & DSBSTATUS_PLAYING) != 0;
  }

  IDirectSound* ds = nullptr;
  std::vector<IDirectSoundBuffer*> buffers;
};

TEST_F(ManualDevice, NewBufferIsSilentStoppedAtZero) {
  // Both buffers hold 100 frames, so neither has ended after the 50 rendered below.
  IDirectSoundBuffer* b16 = Make(44100, 16, 2, 400);
  IDirectSoundBuffer* b8 = Make(44100, 8, 1, 100);
  ASSERT_TRUE(b16 && b8);
  EXPECT_FALSE(Playing(b16));
  EXPECT_EQ(Play(b16), 0u);
  b16->Play(0, 0, 0);
  b8->Play(0, 0, 0);
  auto out = Render(50);
  for (int16_t s : out) ASSERT_EQ(s, 0);  // 0x80 is the silence of 8-bit data
}

TEST_F(ManualDevice, CursorAdvancesByTheBufferRate) {
  // The expected cursor is frames * rate / 44100 rounded down: 441 * 22050 / 44100 = 220.5 gives
  // 220, and 441 * 48000 / 44100 gives 480. The buffers hold 100000 frames, so no case reaches the
  // end, where the write cursor could wrap below the play cursor.
  struct Case {
    int rate;
    int frames;
    DWORD expectFrames;
  } cases[] = {{44100, 441, 441}, {22050, 441, 220}, {11025, 4410, 1102}, {48000, 441, 480}};
  for (const auto& c : cases) {
    IDirectSoundBuffer* b = Make(c.rate, 16, 1, 2 * 100000);
    b->Play(0, 0, 0);
    Render(c.frames);
    EXPECT_EQ(Play(b), c.expectFrames * 2) << c.rate;
    DWORD play = 0, write = 0;
    b->GetCurrentPosition(&play, &write);
    EXPECT_GT(write, play) << c.rate;
    b->Stop();
  }
}

TEST_F(ManualDevice, OneShotStopsAtItsEndWithCursorAtZero) {
  IDirectSoundBuffer* b = Ramp(100);
  b->Play(0, 0, 0);
  auto out = Render(150);
  for (int i = 0; i < 100; ++i) {
    ASSERT_EQ(out[2 * i], i + 1);
    ASSERT_EQ(out[2 * i + 1], -(i + 1));
  }
  // Indices 200 to 299 are both channels of frames 100 to 149, the part after the buffer's end.
  for (int i = 200; i < 300; ++i) ASSERT_EQ(out[i], 0);
  EXPECT_FALSE(Playing(b));
  EXPECT_EQ(Play(b), 0u);
  // Play again starts from the start.
  b->Play(0, 0, 0);
  out = Render(1);
  EXPECT_EQ(out[0], 1);
}

TEST_F(ManualDevice, LoopingWrapsAndStopKeepsTheCursor) {
  IDirectSoundBuffer* b = Ramp(100);
  b->Play(0, 0, DSBPLAY_LOOPING);
  auto out = Render(250);
  for (int i = 0; i < 250; ++i) ASSERT_EQ(out[2 * i], i % 100 + 1) << i;
  EXPECT_TRUE(Playing(b));
  // 250 frames are two laps of 100 and 50 more, so the cursor stands at frame 50, whose value is
  // 51.
  EXPECT_EQ(Play(b), 50u * 4);
  b->Stop();
  Render(10);
  EXPECT_EQ(Play(b), 50u * 4);
  b->Play(0, 0, DSBPLAY_LOOPING);
  out = Render(1);
  EXPECT_EQ(out[0], 51);
}

TEST_F(ManualDevice, PlayOnAPlayingBufferOnlyChangesLooping) {
  IDirectSoundBuffer* b = Ramp(100);
  b->Play(0, 0, DSBPLAY_LOOPING);
  Render(30);
  b->Play(0, 0, 0);  // the loop is switched off, the cursor stays
  EXPECT_EQ(Play(b), 30u * 4);
  auto out = Render(100);
  EXPECT_EQ(out[0], 31);
  // 70 frames were left, 31 to 100 in value, so the last sits at output frame 69 and silence
  // begins at 70.
  EXPECT_EQ(out[2 * 69], 100);
  EXPECT_EQ(out[2 * 70], 0);
  EXPECT_FALSE(Playing(b));
}

TEST_F(ManualDevice, SetPositionMovesAPlayingBufferAtOnce) {
  IDirectSoundBuffer* b = Ramp(100);
  b->Play(0, 0, DSBPLAY_LOOPING);
  Render(5);
  EXPECT_EQ(b->SetCurrentPosition(80 * 4), DS_OK);
  EXPECT_EQ(Render(1)[0], 81);
  // The buffer is 400 bytes, so offset 400 is just past the last valid one. The refusal leaves the
  // cursor at frame 81, where the single rendered frame put it.
  EXPECT_NE(b->SetCurrentPosition(100 * 4), DS_OK);
  EXPECT_EQ(Play(b), 81u * 4);
}

TEST_F(ManualDevice, LockGivesOneOrTwoRegionsAndRefusesBadSpans) {
  IDirectSoundBuffer* b = Make(44100, 16, 2, 400);
  uint8_t* base = nullptr;
  {
    void *p1, *p2;
    DWORD n1, n2;
    ASSERT_EQ(b->Lock(0, 400, &p1, &n1, &p2, &n2, 0), DS_OK);
    // A lock of the whole buffer from offset 0 yields its start address, which the cases below
    // measure from.
    base = static_cast<uint8_t*>(p1);
    EXPECT_EQ(n1, 400u);
    EXPECT_EQ(p2, nullptr);
    EXPECT_EQ(n2, 0u);
    b->Unlock(p1, n1, p2, n2);
  }
  // A span past the end wraps: 200 bytes at 300 in a 400-byte buffer give 100 up to the end and
  // 100 from the start. Refused are an offset equal to the size, an empty span and one longer than
  // the buffer.
  struct Case {
    DWORD offset, bytes;
    bool ok;
    DWORD n1, n2;
  } cases[] = {{100, 200, true, 200, 0}, {300, 200, true, 100, 100}, {396, 400, true, 4, 396},
               {400, 4, false, 0, 0},    {0, 0, false, 0, 0},         {0, 401, false, 0, 0}};
  for (const auto& c : cases) {
    void* p1 = nullptr;
    void* p2 = nullptr;
    DWORD n1 = 0, n2 = 0;
    HRESULT hr = b->Lock(c.offset, c.bytes, &p1, &n1, &p2, &n2, 0);
    EXPECT_EQ(SUCCEEDED(hr), c.ok) << c.offset << "+" << c.bytes;
    if (!c.ok) continue;
    EXPECT_EQ(p1, base + c.offset);
    EXPECT_EQ(n1, c.n1);
    EXPECT_EQ(n2, c.n2);
    EXPECT_EQ(p2, c.n2 ? base : nullptr);
    EXPECT_EQ(b->Unlock(p1, n1, p2, n2), DS_OK);
  }
  // A region that Lock did not hand out is refused.
  int16_t foreign[4] = {};
  EXPECT_NE(b->Unlock(foreign, 8, nullptr, 0), DS_OK);
  // Starts inside the buffer but runs two bytes past its end.
  EXPECT_NE(b->Unlock(base + 398, 4, nullptr, 0), DS_OK);
}

TEST_F(ManualDevice, DataReachesTheMixOnlyAtUnlock) {
  IDirectSoundBuffer* b = Make(44100, 16, 1, 200);
  b->Play(0, 0, DSBPLAY_LOOPING);
  void *p1, *p2;
  DWORD n1, n2;
  ASSERT_EQ(b->Lock(0, 200, &p1, &n1, &p2, &n2, 0), DS_OK);
  // Every sample is the same, so the result does not depend on where the loop stands after the
  // first render.
  std::vector<int16_t> v(100, 777);
  std::memcpy(p1, v.data(), 200);
  EXPECT_EQ(Render(10)[0], 0);
  b->Unlock(p1, n1, p2, n2);
  EXPECT_EQ(Render(10)[0], 777);
}

TEST_F(ManualDevice, FormatsMixToStereo) {
  // Mono 16-bit plays on both sides; 8-bit is unsigned around 128.
  int16_t mono[4] = {1000, -2000, 3000, -4000};
  IDirectSoundBuffer* m = Make(44100, 16, 1, 8);
  Fill(m, mono, 8);
  // An 8-bit value v becomes (v - 128) * 256: 0xC0 gives 16384, 0x00 gives -32768 and 0xFF gives
  // 32512. Each one-shot is rendered for its full length, so it adds nothing to the next one's
  // output.
  uint8_t eight[4] = {0x80, 0xC0, 0x00, 0xFF};
  IDirectSoundBuffer* e = Make(44100, 8, 1, 4);
  Fill(e, eight, 4);
  m->Play(0, 0, 0);
  auto out = Render(4);
  EXPECT_EQ(out, (std::vector<int16_t>{1000, 1000, -2000, -2000, 3000, 3000, -4000, -4000}));
  e->Play(0, 0, 0);
  out = Render(4);
  EXPECT_EQ(out, (std::vector<int16_t>{0, 0, 16384, 16384, -32768, -32768, 32512, 32512}));
  uint8_t st8[4] = {0x90, 0x70, 0x81, 0x7F};
  IDirectSoundBuffer* s = Make(44100, 8, 2, 4);
  Fill(s, st8, 4);
  s->Play(0, 0, 0);
  out = Render(2);
  EXPECT_EQ(out, (std::vector<int16_t>{4096, -4096, 256, -256}));
}

TEST_F(ManualDevice, LowerRatesAreInterpolated) {
  int16_t pcm[4] = {0, 1000, 2000, -2000};
  // At half the output rate each output frame moves half a source frame, so the 4 source frames
  // last for 8 and the final 2 of the 10 are silent.
  IDirectSoundBuffer* b = Make(22050, 16, 1, 8);
  Fill(b, pcm, 8);
  b->Play(0, 0, 0);
  auto out = Render(10);
  // Half steps between the samples; past the last one a one-shot fades towards silence and stops.
  EXPECT_EQ(out, (std::vector<int16_t>{0, 0, 500, 500, 1000, 1000, 1500, 1500, 2000, 2000, 0, 0, -2000, -2000,
                                       -1000, -1000, 0, 0, 0, 0}));
  EXPECT_FALSE(Playing(b));
}

TEST_F(ManualDevice, VolumeIsAttenuationInHundredthsOfDecibels) {
  int16_t pcm[2] = {16384, -16384};
  // The gain is 10^(att / 2000). -602 gives about 0.50003, so 16384 becomes 8192.6, floored to
  // 8192, and its negative is floored to -8193. -10000 is full silence: a tiny gain would floor
  // the negative side to -1, not 0.
  struct Case {
    LONG att;
    int16_t left, right;  // the gain's product is floored
  } cases[] = {{0, 16384, -16384}, {-602, 8192, -8193}, {-2000, 1638, -1639}, {-10000, 0, 0}};
  for (const auto& c : cases) {
    IDirectSoundBuffer* b = Make(44100, 16, 2, 4);
    Fill(b, pcm, 4);
    ASSERT_EQ(b->SetVolume(c.att), DS_OK);
    LONG back = 1;
    b->GetVolume(&back);
    EXPECT_EQ(back, c.att);
    b->Play(0, 0, 0);
    auto out = Render(1);
    EXPECT_EQ(out[0], c.left) << c.att;
    EXPECT_EQ(out[1], c.right) << c.att;
  }
  IDirectSoundBuffer* b = Make(44100, 16, 2, 4);
  // A refused value, above 0 or below -10000, must leave this one in force.
  b->SetVolume(-300);
  EXPECT_NE(b->SetVolume(1), DS_OK);
  EXPECT_NE(b->SetVolume(-10001), DS_OK);
  LONG back = 0;
  b->GetVolume(&back);
  EXPECT_EQ(back, -300);
}

TEST_F(ManualDevice, SumsClipAndTheMasterLineScalesTheMix) {
  int16_t pcm[2] = {30000, -30000};
  IDirectSoundBuffer* a = Make(44100, 16, 2, 4);
  IDirectSoundBuffer* b = Make(44100, 16, 2, 4);
  Fill(a, pcm, 4);
  Fill(b, pcm, 4);
  a->Play(0, 0, DSBPLAY_LOOPING);
  b->Play(0, 0, DSBPLAY_LOOPING);
  auto out = Render(1);
  // The sum of 60000 is clipped to the 16-bit limits instead of wrapping.
  EXPECT_EQ(out[0], 32767);
  EXPECT_EQ(out[1], -32768);
  b->Stop();
  mixer::SetLineValue(mixer::kLineSpeakers, 32767);  // 5000 of 10000
  out = Render(1);
  EXPECT_EQ(out[0], 14999);
  EXPECT_EQ(out[1], -15000);
  mixer::SetLineValue(mixer::kLineSpeakers, 0);
  EXPECT_EQ(Render(1)[0], 0);
  mixer::SetLineValue(mixer::kLineWaveOut, 0);  // other lines are kept but do not scale the mix
  EXPECT_EQ(mixer::LineValue(mixer::kLineWaveOut), 0u);
  mixer::RestoreLines();
  EXPECT_EQ(Render(1)[0], 30000);
  EXPECT_EQ(mixer::LineValue(mixer::kLineWaveOut), 0xFFFFu);
  // Values above 16 bits are clamped; masking would give 0x2345.
  mixer::SetLineValue(mixer::kLineSpeakers, 0x12345);
  EXPECT_EQ(mixer::LineValue(mixer::kLineSpeakers), 0xFFFFu);
  mixer::SetLineValue(7, 0);
  EXPECT_EQ(mixer::LineValue(7), 0u);
}

TEST_F(ManualDevice, CreationRefusesWhatTheMixerCannotPlay) {
  // The first two cases are the lowest and highest rates accepted, the next two lie one outside.
  // Then come unsupported bit depths and channel counts, and sizes that are smaller than one
  // frame, zero, not a multiple of the 4-byte frame, or too large.
  struct Case {
    int rate, bits, channels;
    DWORD bytes;
    bool ok;
  } cases[] = {{100, 8, 1, 4, true},        {200000, 16, 2, 8, true},  {99, 16, 2, 400, false},
               {200001, 16, 2, 400, false}, {44100, 24, 2, 600, false}, {44100, 4, 1, 400, false},
               {44100, 16, 3, 600, false},  {44100, 16, 0, 400, false}, {44100, 16, 2, 2, false},
               {44100, 16, 2, 0, false},    {44100, 16, 2, 401, false}, {44100, 8, 1, 0x10000000, false}};
  for (const auto& c : cases) {
    HRESULT hr = DS_OK;
    IDirectSoundBuffer* b = Make(c.rate, c.bits, c.channels, c.bytes, &hr);
    EXPECT_EQ(b != nullptr, c.ok) << c.rate << " " << c.bits << " " << c.channels << " " << c.bytes;
    EXPECT_EQ(SUCCEEDED(hr), c.ok);
  }
  WAVEFORMATEX f = Pcm(44100, 16, 2);
  f.nBlockAlign = 2;  // inconsistent with the channels and bits
  DSBUFFERDESC d{36, 0, 400, 0, &f, {}};
  // Starts non-null to show that a refused creation clears the pointer.
  IDirectSoundBuffer* b = reinterpret_cast<IDirectSoundBuffer*>(1);
  EXPECT_NE(ds->CreateSoundBuffer(&d, &b, nullptr), DS_OK);
  EXPECT_EQ(b, nullptr);
  f = Pcm(44100, 16, 2);
  f.wFormatTag = 3;
  EXPECT_NE(ds->CreateSoundBuffer(&d, &b, nullptr), DS_OK);
}

TEST_F(ManualDevice, PrimaryBufferTakesTheFormatAtPriorityLevel) {
  // A primary buffer is created with no size and no format; the format comes later through
  // SetFormat.
  DSBUFFERDESC d{36, DSBCAPS_PRIMARYBUFFER, 0, 0, nullptr, {}};
  IDirectSoundBuffer* primary = nullptr;
  ASSERT_EQ(ds->CreateSoundBuffer(&d, &primary, nullptr), DS_OK);
  buffers.push_back(primary);
  WAVEFORMATEX f = Pcm(44100, 16, 2);
  EXPECT_EQ(primary->SetFormat(&f), DS_OK);
  f.nAvgBytesPerSec = 1;
  EXPECT_NE(primary->SetFormat(&f), DS_OK);
  ds->SetCooperativeLevel(nullptr, DSSCL_NORMAL);
  // Rebuilt with a valid byte rate, so the refusal below can only come from the lowered
  // cooperative level.
  f = Pcm(44100, 16, 2);
  EXPECT_NE(primary->SetFormat(&f), DS_OK);
  EXPECT_NE(ds->SetCooperativeLevel(nullptr, 9), DS_OK);

  DSCAPS caps{};
  caps.dwSize = 96;
  ASSERT_EQ(ds->GetCaps(&caps), DS_OK);
  EXPECT_EQ(caps.dwMinSecondarySampleRate, 100u);
  EXPECT_EQ(caps.dwMaxSecondarySampleRate, 200000u);
}

TEST_F(ManualDevice, BuffersOutliveTheirDevice) {
  IDirectSoundBuffer* b = Ramp(10);
  ds->Release();
  ds = nullptr;
  EXPECT_EQ(b->Play(0, 0, 0), DS_OK);
  // With the device gone nothing renders, so the buffer accepts Play but its cursor stays put.
  // TearDown still releases the buffer.
  EXPECT_EQ(Play(b), 0u);
  std::vector<int16_t> out(4);
  EXPECT_FALSE(audio::RenderManual(out.data(), 2));  // the output closed with its last device
}

struct Listed {
  std::vector<std::string> lines;
};
// The enumeration passes a null guid for the primary driver only. The nonzero return asks for the
// next entry.
BOOL Collect(GUID* guid, const char* description, const char* module, void* context) {
  static_cast<Listed*>(context)->lines.push_back(std::string(guid ? "dev" : "null") + "|" + module + "|" +
                                                 description);
  return 1;
}

TEST(DirectSoundModule, EnumeratesThePrimaryDriverThenEachDevice) {
  std::vector<audio::OutputDevice> devices{{"pulseaudio", "Built-in Audio Analog Stereo"},
                                           {"pulseaudio", reinterpret_cast<const char*>(u8"ヘッドホン")}};
  audio::SetOutputDevicesForTests(&devices);
  Listed got;
  EXPECT_EQ(DirectSoundEnumerateA(Collect, &got), DS_OK);
  // Cleared before the assertions, since a failing one leaves the test and the local list would be
  // destroyed while still registered.
  audio::SetOutputDevicesForTests(nullptr);
  ASSERT_EQ(got.lines.size(), 3u);
  EXPECT_EQ(got.lines[0], "null||Primary Sound Driver");
  EXPECT_EQ(got.lines[1], "dev|pulseaudio|Built-in Audio Analog Stereo");
  EXPECT_EQ(got.lines[2], "dev|pulseaudio|\x83\x77\x83\x62\x83\x68\x83\x7A\x83\x93");  // Shift-JIS
}

TEST(DirectSoundModule, ExportsItsTwoEntryPointsThroughTheModuleTable) {
  // The table ends with an entry whose name is null, which stops the search below.
  const BuiltinModule* m = BuiltinModules();
  while (m->name && std::string(m->name) != "dsound.dll") ++m;
  ASSERT_NE(m->name, nullptr);
  EXPECT_EQ(m->lookup("DirectSoundCreate"), reinterpret_cast<void*>(&DirectSoundCreate));
  EXPECT_EQ(m->lookup("DirectSoundEnumerateA"), reinterpret_cast<void*>(&DirectSoundEnumerateA));
  EXPECT_EQ(m->lookup("DirectSoundCaptureCreate"), nullptr);

  audio::SetOutputKind(audio::OutputKind::None);
  EXPECT_FALSE(m->canStart());
  // A non-null start value shows that a failed DirectSoundCreate clears the pointer.
  IDirectSound* ds = reinterpret_cast<IDirectSound*>(1);
  EXPECT_NE(DirectSoundCreate(nullptr, &ds, nullptr), DS_OK);
  EXPECT_EQ(ds, nullptr);
  audio::SetOutputKind(audio::OutputKind::Manual);
  EXPECT_TRUE(m->canStart());
  audio::SetOutputKind(audio::OutputKind::Sdl);
}

// Through SDL's dummy driver (set by the test script): the callback's thread drives the cursor.
TEST(DirectSoundModule, SdlOutputMovesTheCursor) {
  audio::SetOutputKind(audio::OutputKind::Sdl);
  IDirectSound* ds = nullptr;
  if (DirectSoundCreate(nullptr, &ds, nullptr) != DS_OK) GTEST_SKIP() << "no SDL audio device here";
  ds->SetCooperativeLevel(nullptr, DSSCL_PRIORITY);
  WAVEFORMATEX f = Pcm(44100, 16, 2);
  DSBUFFERDESC d{36, DSBCAPS_GETCURRENTPOSITION2, 44100 * 4, 0, &f, {}};
  IDirectSoundBuffer* b = nullptr;
  ASSERT_EQ(ds->CreateSoundBuffer(&d, &b, nullptr), DS_OK);
  b->Play(0, 0, DSBPLAY_LOOPING);
  DWORD play = 0;
  // The callback runs on its own thread at its own pace, so the test polls until the cursor moves
  // and gives up after ten seconds.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (play == 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    b->GetCurrentPosition(&play, nullptr);
  }
  EXPECT_GT(play, 0u);
  b->Release();
  ds->Release();
}

}  // namespace
