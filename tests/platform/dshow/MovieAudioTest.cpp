#include <gtest/gtest.h>

#include <vector>

#include "platform/dsound/AudioOutput.h"
#include "tests/platform/dshow/MovieTestSupport.h"

using namespace movietest;

namespace {

// The null output keeps time like a sound card: dry spans count as silence played, sound written later
// goes after them, Stop holds the position and Flush starts again from 0.
TEST(MovieAudioOutput, NullOutputKeepsTime) {
  SteppedClock clock;
  ScopedClock useClock(&clock);
  std::unique_ptr<IMovieAudioOutput> out = CreateNullMovieAudioOutput();
  EXPECT_FALSE(out->Open(1000, 3));
  ASSERT_TRUE(out->Open(1000, 2));
  EXPECT_EQ(out->Writable(), 1000);
  out->Start();
  clock.Set(clock.now + 100);  // nothing written: 100 frames of silence
  EXPECT_EQ(out->FramesPlayed(), 100u);
  EXPECT_EQ(out->FramesWritten(), 100u);
  std::vector<int16_t> sound(2 * 50, 7);
  out->Write(sound.data(), 50);
  EXPECT_EQ(out->FramesWritten(), 150u);
  EXPECT_EQ(out->Writable(), 1000 - 50);
  clock.Set(clock.now + 20);
  EXPECT_EQ(out->FramesPlayed(), 120u);
  out->Stop();
  clock.Set(clock.now + 500);
  EXPECT_EQ(out->FramesPlayed(), 120u);
  out->Start();
  clock.Set(clock.now + 3);
  EXPECT_EQ(out->FramesPlayed(), 123u);
  out->Flush();
  EXPECT_EQ(out->FramesPlayed(), 0u);
  EXPECT_EQ(out->FramesWritten(), 0u);
}

// The mixer output: what is written plays at the voice's position, silence follows it (nothing old
// replays when the sound runs out), a dry span counts as played, and the volume is the voice's.
TEST(MovieAudioOutput, MixerOutputPlaysWhatWasWrittenThenSilence) {
  plat::audio::SetOutputKind(plat::audio::OutputKind::Manual);
  struct Restore {
    ~Restore() { plat::audio::SetOutputKind(plat::audio::OutputKind::Sdl); }
  } restore;
  std::unique_ptr<IMovieAudioOutput> out = CreateMixerMovieAudioOutput();
  ASSERT_TRUE(out->Open(44100, 2));
  EXPECT_EQ(out->Writable(), 44100 / 2);  // one second, less the silence kept ahead
  std::vector<int16_t> sound(2 * 300, 1000);
  out->Write(sound.data(), 300);
  out->Start();
  std::vector<int16_t> mix(2 * 441);
  ASSERT_TRUE(plat::audio::RenderManual(mix.data(), 441));
  EXPECT_EQ(mix[0], 1000);
  EXPECT_EQ(mix[2 * 299], 1000);
  EXPECT_EQ(mix[2 * 300], 0);
  EXPECT_EQ(out->FramesPlayed(), 441u);
  EXPECT_EQ(out->FramesWritten(), 441u);  // the dry part counts as written silence

  for (int lap = 0; lap < 120; ++lap) {  // more than the ring's second: no old sound comes back
    out->FramesPlayed();                   // the graph asks at least this often
    ASSERT_TRUE(plat::audio::RenderManual(mix.data(), 441));
    for (int16_t s : mix) ASSERT_EQ(s, 0) << lap;
  }
  out->SetVolume(-10000);
  out->Write(sound.data(), 300);
  ASSERT_TRUE(plat::audio::RenderManual(mix.data(), 441));
  EXPECT_EQ(mix[0], 0);  // silenced
  out->SetVolume(0);
  out->Write(sound.data(), 300);
  ASSERT_TRUE(plat::audio::RenderManual(mix.data(), 441));
  EXPECT_EQ(mix[0], 1000);  // written where the voice is now
  out->Stop();
  uint64_t played = out->FramesPlayed();
  ASSERT_TRUE(plat::audio::RenderManual(mix.data(), 441));
  EXPECT_EQ(out->FramesPlayed(), played);
  out->Flush();
  EXPECT_EQ(out->FramesPlayed(), 0u);
}

}  // namespace
