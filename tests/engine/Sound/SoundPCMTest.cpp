/*
 * Tests the two kinds of PCM sound on manually rendered output: the static one, which holds the
 * whole file in its buffer, and the stream, which refills a ring while it plays. Most sounds are
 * ramps whose sample value tells its position, so a gap, a repeat or a wrong jump shows at the
 * exact frame. Positions are in milliseconds and output is 44100 Hz. The fixture turns the
 * streams' threads off and PlayFor runs the refill rounds in their place. The last test leaves the
 * thread on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "Sound/ZelSoundPCMStatic.h"
#include "Sound/ZelSoundPCMStream.h"
#include "SoundDeviceSupport.h"
#include "SoundTestSupport.h"
#include "support/TempDir.h"

using namespace ZelSDK;
using namespace soundtest;

namespace {

// The ramp Waves' value at a sound position.
int16_t RampAt(int64_t position) { return static_cast<int16_t>(position % 32000 + 1); }

// Sound tests on the manual output; streams run their refill rounds on the test thread.
class PcmSound : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to come before a test loads its stream, or a thread would refill alongside PlayFor and
    // the rounds would no longer be repeatable.
    CSoundPCMStream::SetRefillThreadsForTests(false);
    ASSERT_EQ(sound.result, 0);
  }
  // The setting outlives the fixture, and the thread test at the end needs it back on.
  void TearDown() override { CSoundPCMStream::SetRefillThreadsForTests(true); }

  // Renders `frames` output frames, running a refill round after every `every` frames as the stream's
  // thread would (a round that stopped the sound is followed by another at once). Left channel only.
  std::vector<int16_t> PlayFor(CSoundPCMStream& s, int frames, int every = 22050) {
    std::vector<int16_t> left;
    for (int done = 0; done < frames;) {
      // With the default of 22050 a round runs after each half second of output: 88200 frames give
      // four rounds.
      const int chunk = std::min(every, frames - done);
      const auto out = sound.Render(chunk);
      for (int i = 0; i < chunk; ++i) left.push_back(out[2 * i]);
      done += chunk;
      while (s.RefillStep() == 0) {
      }
    }
    return left;
  }

  zeltest::TempDir dir;
  ManualSound sound;
};

TEST_F(PcmSound, StaticPlaysTheWholeFileFromMemory) {
  dir.Write("ramp.wav", RampWave(1000, 44100, 2));
  CSoundPCMStatic s;
  ASSERT_EQ(s.Load("ramp.wav"), 0);
  EXPECT_EQ(s.GetName(), "ramp.wav");
  const SOUNDFORMAT f = s.GetFormat();
  EXPECT_EQ(f.rate, 44100);
  EXPECT_EQ(f.bits, 16);
  EXPECT_EQ(f.channels, 2);
  s.Play();
  EXPECT_TRUE(s.IsPlaying());
  auto out = sound.Render(441);
  for (int i = 0; i < 441; ++i) {
    ASSERT_EQ(out[2 * i], RampAt(i));
    // The right channel holds the negated ramp, so swapped or merged channels would be noticed.
    ASSERT_EQ(out[2 * i + 1], -RampAt(i));
  }
  // 441 frames at 44100 Hz are 10 ms.
  EXPECT_EQ(s.GetPosition(), 10);
  s.Stop();
  s.SetPosition(20);
  EXPECT_EQ(s.GetPosition(), 20);
  s.Play();  // continues from the buffer's position
  // 20 ms is frame 882, which holds 883.
  EXPECT_EQ(sound.Render(1)[0], RampAt(882));
  sound.Render(1000);
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_EQ(s.GetPosition(), 0);
  float level = -1;
  // A static sound gives no level and must leave the caller's value untouched.
  EXPECT_FALSE(s.GetLevel(&level));
  EXPECT_EQ(level, -1);
}

// A static sound of an Ogg stream whose length vorbisfile cannot give still holds and plays its frames.
TEST_F(PcmSound, StaticOggWithoutAKnownLengthPlays) {
  dir.Write("nogranule.ogg", WithoutGranules(ReadFixture("st_44k_05.ogg")));
  CSoundPCMStatic s;
  ASSERT_EQ(s.Load("nogranule.ogg"), 0);
  s.Play();
  // A tenth of a second out of about half a second, so the sound must still be playing.
  const auto out = sound.Render(4410);
  EXPECT_TRUE(s.IsPlaying());
  EXPECT_TRUE(std::any_of(out.begin(), out.end(), [](int16_t v) { return v != 0; }));
}

TEST_F(PcmSound, StaticLoopAndVolume) {
  dir.Write("ramp.wav", RampWave(100, 44100, 1));
  CSoundPCMStatic s;
  s.SetLoop(true);  // no buffer yet: nothing changes
  EXPECT_FALSE(s.GetLoop());
  ASSERT_EQ(s.Load("ramp.wav"), 0);
  s.Play();
  sound.Render(50);
  s.SetLoop(true);  // the running sound takes the new looping
  EXPECT_TRUE(s.GetLoop());
  auto out = sound.Render(150);
  // The first 50 frames were rendered before looping was set. Here index 49 is the last frame of
  // the sound, 99, and index 50 is its first one again.
  EXPECT_EQ(out[2 * 49], RampAt(99));
  EXPECT_EQ(out[2 * 50], RampAt(0));
  EXPECT_TRUE(s.IsPlaying());
  s.SetVolume(5000);
  EXPECT_EQ(s.GetVolume(), 5000);
  s.SetVolume(0);
  EXPECT_EQ(sound.Render(1)[0], 0);
  s.Unload();
  EXPECT_EQ(s.GetName(), "");
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_EQ(s.GetVolume(), 0);
  EXPECT_EQ(s.GetFormat().rate, 0);
}

TEST_F(PcmSound, StaticEightBitFixture) {
  Place(dir, "m8_22k.wav");
  CSoundPCMStatic s;
  ASSERT_EQ(s.Load("m8_22k.wav"), 0);
  EXPECT_EQ(s.GetFormat().bits, 8);
  s.Play();
  // 2205 samples at 22050 Hz last 4410 output frames. After 4409 the sound still plays, and two
  // more take it past the end.
  sound.Render(4409);
  EXPECT_TRUE(s.IsPlaying());
  sound.Render(2);
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_EQ(s.Reload(), 0);
  EXPECT_EQ(s.GetFormat().rate, 22050);
}

// Load returns 1 when no decoder takes the file and 2 when opening it or creating the buffer
// fails. The empty file asks for a buffer of no samples, and the slow one has a rate of 50 Hz,
// below the driver's minimum of 100. Play after a failed load must do nothing.
TEST_F(PcmSound, LoadFailuresAreLoggedAndLeaveNoBuffer) {
  dir.Write("empty.wav", Riff(Chunk("fmt ", Fmt(1, 1, 22050, 16)) + Chunk("data", "")));
  dir.Write("slow.wav", Riff(Chunk("fmt ", Fmt(1, 1, 50, 16)) + Chunk("data", Pcm16({1, 2, 3, 4}))));
  dir.Write("notes.txt", "text");
  struct Case {
    const char* name;
    int result;
    // The number expected in each class's log line. A streamLine of -1 leaves out the stream
    // check.
    int staticLine, streamLine;
    const char* message;
  } cases[] = {{"notes.txt", 1, 229, 310, "の読み取りクラスの作成に失敗"},
               {"gone.wav", 2, 232, 313, "の読み込みに失敗"},
               {"empty.wav", 2, 243, -1, "のバッファ作成に失敗"},
               {"slow.wav", 2, 243, 335, "のバッファ作成に失敗"}};
  for (const auto& c : cases) {
    {
      LogCapture log;
      CSoundPCMStatic s;
      EXPECT_EQ(s.Load(c.name), c.result) << c.name;
      EXPECT_TRUE(log.Has(std::string(".\\Sound\\ZelSoundPCMStatic ") + std::to_string(c.staticLine) + " " +
                          c.name + " " + c.message))
          << c.name;
      s.Play();
      EXPECT_FALSE(s.IsPlaying());
    }
    if (c.streamLine < 0) continue;  // a stream's ring does not depend on the sound's length
    LogCapture log;
    CSoundPCMStream s;
    EXPECT_EQ(s.Load(c.name), c.result) << c.name;
    EXPECT_TRUE(log.Has(std::string(".\\Sound\\ZelSoundPCMStream ") + std::to_string(c.streamLine) + " " + c.name +
                        " " + c.message))
        << c.name;
    s.Play();
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_EQ(s.GetPosition(), 0);
  }
}

TEST_F(PcmSound, StreamPlaysOnceThenStopsAtZero) {
  dir.Write("half.wav", RampWave(22050, 44100, 1));  // 0.5 s
  CSoundPCMStream s;
  ASSERT_EQ(s.Load("half.wav"), 0);
  EXPECT_EQ(s.GetPosition(), 0);
  s.Play();
  // Two seconds for half a second of sound, so that later rounds can see the end pass the cursor
  // and stop the stream.
  const auto left = PlayFor(s, 44100 * 2);
  for (int i = 0; i < 22050; ++i) ASSERT_EQ(left[i], RampAt(i)) << i;
  for (int i = 22050; i < 44100; ++i) ASSERT_EQ(left[i], 0) << i;
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_EQ(s.GetPosition(), 0);
  // Rewound and refilled: the next Play starts the sound again.
  s.Play();
  EXPECT_EQ(PlayFor(s, 10)[0], RampAt(0));
}

TEST_F(PcmSound, ShortLoopRepeatsWithoutAGap) {
  dir.Write("half.wav", RampWave(22050, 44100, 1));
  CSoundPCMStream s;
  ASSERT_EQ(s.Load("half.wav"), 0);
  s.SetLoop(true);
  s.Play();
  // Four seconds are eight passes over a sound of 22050 frames. The ring must be filled across the
  // end within one round, as a single silent frame would break the comparison.
  const auto left = PlayFor(s, 44100 * 4);
  for (int i = 0; i < 44100 * 4; ++i) ASSERT_EQ(left[i], RampAt(i % 22050)) << i;
  EXPECT_TRUE(s.IsPlaying());
  const int pos = s.GetPosition();
  EXPECT_GE(pos, 0);
  EXPECT_LE(pos, 500);
}

TEST_F(PcmSound, LoopStartContinuesThere) {
  dir.Write("five.wav", RampWave(44100 * 5, 44100, 1));
  CSoundPCMStream s;
  ASSERT_EQ(s.Load("five.wav"), 0);
  s.SetLoopStart(3000);
  s.SetLoop(true);
  s.Play();
  // Five seconds to the end, then two passes over the two seconds behind the loop start.
  const int total = 44100 * 9;
  const auto left = PlayFor(s, total);
  const int64_t length = 44100 * 5, start = 44100 * 3;
  for (int64_t k = 0; k < total; ++k) {
    // The first pass runs straight through and later ones wrap between start and length. Frame
    // 220500 maps to 132300, whose ramp value is 4301, while a return to the beginning would give
    // 1.
    const int64_t at = k < length ? k : start + (k - length) % (length - start);
    ASSERT_EQ(left[k], RampAt(at)) << k;
  }
  // After the end the reported positions run from 3000 ms on.
  for (int i = 0; i < 8; ++i) {
    EXPECT_GE(s.GetPosition(), 3000);
    EXPECT_LE(s.GetPosition(), 5000);
    PlayFor(s, 11025);
  }
}

// A loop start of 9000 ms lies behind the end of a 500 ms sound and must act like 0, not silence
// the stream or stop it.
TEST_F(PcmSound, LoopStartPastTheEndLoopsFromTheStart) {
  dir.Write("half.wav", RampWave(22050, 44100, 1));
  CSoundPCMStream s;
  ASSERT_EQ(s.Load("half.wav"), 0);
  s.SetLoopStart(-1);  // "no loop start" counts as 0
  s.SetLoopStart(9000);
  s.SetLoop(true);
  s.Play();
  const auto left = PlayFor(s, 44100 * 2);
  for (int i = 0; i < 44100 * 2; ++i) ASSERT_EQ(left[i], RampAt(i % 22050)) << i;
}

TEST_F(PcmSound, StreamPositions) {
  dir.Write("five.wav", RampWave(44100 * 5, 44100, 2));
  CSoundPCMStream s;
  ASSERT_EQ(s.Load("five.wav"), 0);
  EXPECT_EQ(s.GetPosition(), 0);
  s.SetPosition(1500);
  EXPECT_EQ(s.GetPosition(), 1500);
  s.Play();
  auto left = PlayFor(s, 4410);
  // 1500 ms is frame 66150. The 4410 frames rendered are 100 ms, hence the 1600 below.
  EXPECT_EQ(left[0], RampAt(66150));
  EXPECT_EQ(s.GetPosition(), 1600);
  // Frame 176400 of 220500, so exactly 44100 frames are left. What the ring still held from the
  // old position must not be heard.
  s.SetPosition(4000);  // while playing: it goes on from there
  EXPECT_TRUE(s.IsPlaying());
  left = PlayFor(s, 44100 * 2);
  EXPECT_EQ(left[0], RampAt(176400));
  EXPECT_EQ(left[44100 - 1], RampAt(220499));
  EXPECT_EQ(left[44100], 0);
  s.SetPosition(-20);
  EXPECT_EQ(s.GetPosition(), 0);
  s.SetPosition(60000);  // past the end: at the end
  EXPECT_EQ(s.GetPosition(), 5000);
}

TEST_F(PcmSound, StreamLevelFollowsTheCursor) {
  // Each sample is at full negative scale, so the level is exactly 100 wherever it is measured.
  // The magnitude 32768 does not fit into 16 bits.
  dir.Write("loud.wav", Riff(Chunk("fmt ", Fmt(1, 1, 44100, 16)) +
                             Chunk("data", Pcm16(std::vector<int16_t>(44100, -32768)))));
  CSoundPCMStream s;
  ASSERT_EQ(s.Load("loud.wav"), 0);
  float level = -1;
  // Before Play there is no level, and the value passed in stays as it was.
  EXPECT_FALSE(s.GetLevel(&level));
  EXPECT_EQ(level, -1);
  s.Play();
  sound.Render(100);
  ASSERT_TRUE(s.GetLevel(&level));
  EXPECT_FLOAT_EQ(level, 100.0f);
  int sample = 0;
  ASSERT_TRUE(s.GetCurrentSample(&sample));
  EXPECT_EQ(sample, -32768);
}

TEST_F(PcmSound, EightBitStreamEndsInSilence) {
  std::string pcm(11025, '\xC0');
  dir.Write("e.wav", Riff(Chunk("fmt ", Fmt(1, 1, 44100, 8)) + Chunk("data", pcm)));
  CSoundPCMStream s;
  ASSERT_EQ(s.Load("e.wav"), 0);
  s.Play();
  sound.Render(10);
  int sample = 0;
  ASSERT_TRUE(s.GetCurrentSample(&sample));
  // 8-bit samples are unsigned around 0x80: 0xC0 is 64 above it, and 64 * 256 is 16384.
  EXPECT_EQ(sample, 16384);
  const auto left = PlayFor(s, 44100);
  EXPECT_EQ(left[0], 16384);
  // Ten of the 11025 frames were rendered before, so silence starts at index 11015.
  for (int i = 11015; i < 44100; ++i) ASSERT_EQ(left[i], 0) << i;  // 0x80 fill, not a DC step
}

TEST_F(PcmSound, OggStreamAndStaticPlayTheSameSamples) {
  Place(dir, "st_44k_05.ogg");
  CSoundPCMStatic whole;
  CSoundPCMStream stream;
  ASSERT_EQ(whole.Load("st_44k_05.ogg"), 0);
  whole.Play();
  const auto a = sound.Render(22050);
  // Runs the static sound past its end before the stream starts, otherwise the mixer would add the
  // two together.
  sound.Render(10);
  EXPECT_FALSE(whole.IsPlaying());
  ASSERT_EQ(stream.Load("st_44k_05.ogg"), 0);
  EXPECT_EQ(stream.GetFormat().channels, 2);
  stream.Play();
  std::vector<int16_t> b;
  // Renders here and not through PlayFor, which keeps only the left channel. Eight rounds of a
  // quarter second make two seconds, well past the end.
  for (int done = 0; done < 44100 * 2; done += 11025) {
    const auto out = sound.Render(11025);
    b.insert(b.end(), out.begin(), out.end());
    while (stream.RefillStep() == 0) {
    }
  }
  EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin()));
  EXPECT_TRUE(std::all_of(b.begin() + a.size(), b.end(), [](int16_t v) { return v == 0; }));
  EXPECT_FALSE(stream.IsPlaying());
  EXPECT_EQ(stream.GetPosition(), 0);
}

// Uses no fixture, so the stream keeps its own thread and no RefillStep is called here.
TEST(PcmStreamThread, RefillsOnItsOwnThread) {
  zeltest::TempDir dir;
  ManualSound sound;
  ASSERT_EQ(sound.result, 0);
  dir.Write("half.wav", RampWave(22050, 44100, 1));
  CSoundPCMStream s;
  ASSERT_EQ(s.Load("half.wav"), 0);
  s.Play();
  // Render at twice real time (less than a ring between two refills): the thread's rounds find the end
  // and stop the sound.
  for (int i = 0; i < 1500 && s.IsPlaying(); ++i) {
    sound.Render(1764);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_EQ(s.GetPosition(), 0);
  s.Release();
  // Release keeps the name, unlike Unload of the static sound, which clears it.
  EXPECT_EQ(s.GetName(), "half.wav");
}

}  // namespace
