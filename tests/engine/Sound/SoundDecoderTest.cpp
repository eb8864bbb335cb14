/*
 * Exercises the Wave and Ogg Vorbis decoders and the factory that chooses between them, on fixture
 * files and on files built byte by byte in a temporary directory. A decoder is used in the order
 * Probe, Open, then Read, Seek and Tell, with lengths and positions counted in frames, one sample
 * per channel. Open returns 0 on success, 1 when the file cannot be read and 2 when its content is
 * refused. The second argument of Seek picks the origin: 0 the start, 1 the end, 2 the current
 * position.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Auxiliary/FileIO/ZelFileReadMemory.h"
#include "Sound/SoundDecoder/ZelSoundDecoderFactory.h"
#include "Sound/SoundDecoder/ZelSoundDecoderOggVorbis.h"
#include "Sound/SoundDecoder/ZelSoundDecoderWave.h"
#include "SoundTestSupport.h"
#include "support/TempDir.h"

using namespace ZelSDK;
using namespace soundtest;

namespace {

// Reads until the decoder returns no more frames and joins the pieces. Only for 16-bit sound of
// one or two channels: the buffer holds two samples per frame, so more channels would overrun it.
std::vector<int16_t> DecodeAll(ISoundDecoder& d, int chunk = 1000) {
  std::vector<int16_t> all;
  std::vector<int16_t> buf(static_cast<size_t>(chunk) * 2);
  // The guard ends the loop even if a decoder never reports the end, so such a fault shows up as a
  // wrong size and not as a hung test.
  for (int guard = 0; guard < 100000; ++guard) {
    const int n = d.Read(buf.data(), chunk);
    if (n <= 0) break;
    // Read returns frames while the vector holds samples: 1000 stereo frames add 2000 values.
    all.insert(all.end(), buf.begin(), buf.begin() + n * d.Channels());
  }
  return all;
}

// Probe returns 0 for a name it takes and 1 otherwise. None of these files exist, so the answer
// rests on the name alone. The extension must end the name and needs its dot: "wav" and "x.wav\y"
// are refused.
TEST(SoundDecoderWave, ProbeTakesTheWavExtensionInAnyCase) {
  CSoundDecoderWave wave;
  struct Case {
    const char* name;
    int result;
  } cases[] = {{"se\\a.wav", 0}, {"A.WAV", 0}, {"b.Wav", 0},      {"c.wave", 1},
               {"d.ogg", 1},     {"wav", 1},   {"x.wav\\y", 1}, {"音声.wav", 0}};
  for (const auto& c : cases) EXPECT_EQ(wave.Probe(c.name), c.result) << c.name;
}

TEST(SoundDecoderWave, FixturesOpenWithTheirFormatAndLength) {
  zeltest::TempDir dir;
  struct Case {
    const char* file;
    int rate, bits, channels, length;
  } cases[] = {{"m8_22k.wav", 22050, 8, 1, 2205},
               {"s8_11k.wav", 11025, 8, 2, 1103},
               {"m16_22k.wav", 22050, 16, 1, 2205},
               {"s16_44k.wav", 44100, 16, 2, 1103}};
  for (const auto& c : cases) {
    CSoundDecoderWave d;
    ASSERT_EQ(d.Open(Place(dir, c.file)), 0) << c.file;
    EXPECT_EQ(d.SampleRate(), c.rate);
    EXPECT_EQ(d.BitsPerSample(), c.bits);
    EXPECT_EQ(d.Channels(), c.channels);
    EXPECT_EQ(d.Length(), c.length);
    // The samples are the file's data bytes (behind the 44-byte header sox writes).
    const std::string bytes = ReadFixture(c.file);
    // Bytes per frame: 16 bits in 2 channels give 4, 8 bits in 1 channel give 1.
    const int frame = c.bits * c.channels / 8;
    // The 16 spare bytes are room for the 4 extra frames asked for below, at up to 4 bytes each,
    // should a decoder wrongly deliver them.
    std::vector<char> got(static_cast<size_t>(c.length) * frame + 16);
    // Asking for more than there is returns only the frames present, and the read after it returns
    // 0.
    EXPECT_EQ(d.Read(got.data(), c.length + 4), c.length);
    EXPECT_EQ(std::string(got.data(), c.length * frame), bytes.substr(44, c.length * frame));
    EXPECT_EQ(d.Read(got.data(), 1), 0);
    // The last samples: only what is left, then nothing.
    EXPECT_EQ(d.Seek(-3, 1), 0);
    EXPECT_EQ(d.Tell(), c.length - 3);
    EXPECT_EQ(d.Read(got.data(), 10), 3);
    EXPECT_EQ(d.Read(got.data(), 10), 0);
    EXPECT_EQ(d.Seek(0, 0), 0);
    EXPECT_EQ(d.Tell(), 0);
  }
}

// A Wave seek that leaves the data is clamped to its nearest end and not refused: -5 from the
// start lands on 0, and 10 past the end lands on 100, where Read gives 0. An unknown origin such
// as 7 is an error.
TEST(SoundDecoderWave, SeeksStayInsideTheData) {
  zeltest::TempDir dir;
  dir.Write("r.wav", RampWave(100, 22050, 1));
  CSoundDecoderWave d;
  ASSERT_EQ(d.Open("r.wav"), 0);
  int16_t s[4];
  d.Seek(-5, 0);
  EXPECT_EQ(d.Tell(), 0);
  d.Seek(40, 0);
  d.Seek(-10, 2);
  EXPECT_EQ(d.Tell(), 30);
  EXPECT_EQ(d.Read(s, 1), 1);
  // The ramp counts from 1, so frame 30 holds 31.
  EXPECT_EQ(s[0], 31);
  d.Seek(10, 1);
  EXPECT_EQ(d.Tell(), 100);
  EXPECT_EQ(d.Read(s, 4), 0);
  EXPECT_NE(d.Seek(0, 7), 0);
}

// Builds Wave files chunk by chunk to pin down which layouts open and which are refused. Order,
// padding and unknown chunks are tolerated, and a data size that is too large is cut to the bytes
// present. A format other than 8 or 16-bit PCM in one or two channels is refused.
TEST(SoundDecoderWave, CraftedHeaders) {
  zeltest::TempDir dir;
  const std::string fmt16 = Chunk("fmt ", Fmt(1, 1, 22050, 16));
  const std::string data8 = Chunk("data", Pcm16({1, 2, 3, 4}));
  // The extensible form adds 22 bytes behind the basic fields: valid bits (2), channel mask (4)
  // and a 16-byte sub-format whose first two bytes hold the real format tag.
  std::string extensible = Fmt(0xFFFE, 1, 22050, 16);
  Put16(extensible, 22);
  Put16(extensible, 16);
  Put32(extensible, 4);
  std::string floatExtensible = extensible;
  Put16(extensible, 1);  // sub-format: PCM
  Put16(floatExtensible, 3);
  // Fills up the other 14 bytes of the sub-format. They are not those of the real PCM identifier,
  // so the accepted case also shows that the decoder goes by the tag alone.
  for (auto* e : {&extensible, &floatExtensible}) e->append(14, '\x10');
  // Claims 1000 data bytes but holds 6, so the length must come out as 3 frames.
  std::string overstated = "data";
  Put32(overstated, 1000);
  overstated += Pcm16({1, 2, 3});
  std::string unsized = "data";
  Put32(unsized, 0xFFFFFFFF);
  unsized += Pcm16({1, 2});
  // A size close to 4 GB. Added to the payload's offset in 32 bits it would wrap to 16 bytes
  // lower, before the chunk's own header, and a reader walking the chunks could go round forever.
  // The file must be refused, although a good data chunk follows.
  std::string huge = "JUNK";
  Put32(huge, 0xFFFFFFF0);
  huge += "xx";
  // The chunk claims 16 bytes and the file ends before that many, so the format fields must not be
  // read from beyond the end.
  std::string cutFmt = "fmt ";
  Put32(cutFmt, 16);
  cutFmt += "\x01\x00\x01\x00";

  struct Case {
    const char* what;
    std::string file;
    int result;
    int length;
    int16_t first;
  } cases[] = {
      {"list between fmt and data, padded", Riff(fmt16 + Chunk("LIST", "INFOISFT\x03\0\0\0abc", true) + data8), 0, 4, 1},
      {"odd chunk without its pad", Riff(fmt16 + Chunk("JUNK", "abc") + data8), 0, 4, 1},
      {"data before fmt", Riff(data8 + fmt16), 0, 4, 1},
      {"headers behind the first 2048 bytes", Riff(Chunk("JUNK", std::string(3000, 'j')) + fmt16 + data8), 0, 4, 1},
      {"data size past the file", Riff(fmt16) + overstated, 0, 3, 1},
      {"data size never filled in", Riff(fmt16) + unsized, 0, 2, 1},
      {"extensible PCM", Riff(Chunk("fmt ", extensible) + data8), 0, 4, 1},
      {"empty data", Riff(fmt16 + Chunk("data", "")), 0, 0, 0},
      {"extensible float", Riff(Chunk("fmt ", floatExtensible) + data8), 2, 0, 0},
      {"float tag", Riff(Chunk("fmt ", Fmt(3, 1, 22050, 32)) + data8), 2, 0, 0},
      {"zero channels", Riff(Chunk("fmt ", Fmt(1, 0, 22050, 16)) + data8), 2, 0, 0},
      {"three channels", Riff(Chunk("fmt ", Fmt(1, 3, 22050, 16)) + data8), 2, 0, 0},
      {"zero bits", Riff(Chunk("fmt ", Fmt(1, 1, 22050, 0)) + data8), 2, 0, 0},
      {"four bits", Riff(Chunk("fmt ", Fmt(1, 1, 22050, 4)) + data8), 2, 0, 0},
      {"24 bits", Riff(Chunk("fmt ", Fmt(1, 1, 22050, 24)) + data8), 2, 0, 0},
      {"zero rate", Riff(Chunk("fmt ", Fmt(1, 1, 0, 16)) + data8), 2, 0, 0},
      {"65535 channels of 65535 bits", Riff(Chunk("fmt ", Fmt(1, 0xFFFF, 22050, 0xFFFF)) + data8), 2, 0, 0},
      {"short fmt chunk", Riff(Chunk("fmt ", "\x01\x00\x01\x00") + data8), 2, 0, 0},
      {"fmt cut off by the end of the file", Riff(cutFmt), 2, 0, 0},
      {"no data chunk", Riff(fmt16), 2, 0, 0},
      {"no fmt chunk", Riff(data8), 2, 0, 0},
      {"chunk size past the end", Riff(fmt16 + huge + data8), 2, 0, 0},
      {"RIFF without WAVE", "RIFF\x10\0\0\0AVI " + fmt16, 2, 0, 0},
      {"under 12 bytes", "RIFF\x04\0\0", 2, 0, 0},
      {"empty file", "", 2, 0, 0},
  };
  for (const auto& c : cases) {
    // A new capture for each case, so that the comparison below can demand exactly one log line
    // per refused file.
    LogCapture log;
    dir.Write("t.wav", c.file);
    CSoundDecoderWave d;
    ASSERT_EQ(d.Open("t.wav"), c.result) << c.what;
    if (c.result != 0) {
      EXPECT_EQ(log.lines, std::vector<std::string>{
                               ".\\Sound\\SoundDecoder\\ZelSoundDecoderWave 50 t.wav はwaveファイルでありません"})
          << c.what;
      continue;
    }
    EXPECT_EQ(d.Length(), c.length) << c.what;
    std::vector<int16_t> pcm = DecodeAll(d);
    // Samples can be compared with frames here because the accepted cases are mono and 16-bit.
    EXPECT_EQ(static_cast<int>(pcm.size()), c.length) << c.what;
    if (!pcm.empty()) {
      EXPECT_EQ(pcm[0], c.first) << c.what;
    }
  }
}

// A file that cannot be read gives 1, apart from the 2 for bad content, and has its own message.
// After the failed Open, Read must return 0 and Close must bear being called twice.
TEST(SoundDecoderWave, MissingFileIsReadFailure) {
  zeltest::TempDir dir;
  LogCapture log;
  CSoundDecoderWave d;
  EXPECT_EQ(d.Open("none.wav"), 1);
  EXPECT_TRUE(log.Has(".\\Sound\\SoundDecoder\\ZelSoundDecoderWave 44 none.wav の読み込みに失敗"));
  int16_t s;
  EXPECT_EQ(d.Read(&s, 1), 0);
  d.Close();
  d.Close();
}

// Lengths are exact frame counts: 0.75 s at 22050 Hz is 16537.5, stored as 16538.
TEST(SoundDecoderOggVorbis, FixturesDecodeToTheirExactLength) {
  zeltest::TempDir dir;
  struct Case {
    const char* file;
    int rate, channels, length;
  } cases[] = {{"st_44k_05.ogg", 44100, 2, 22050}, {"m_22k_075.ogg", 22050, 1, 16538}, {"loop_tags.ogg", 44100, 2, 22050}};
  for (const auto& c : cases) {
    CSoundDecoderOggVorbis d;
    // Place puts the fixture into the directory and must run before Open, which uses the bare
    // name.
    EXPECT_EQ(d.Probe(Place(dir, c.file)), 0);
    ASSERT_EQ(d.Open(c.file), 0) << c.file;
    EXPECT_EQ(d.SampleRate(), c.rate);
    EXPECT_EQ(d.Channels(), c.channels);
    EXPECT_EQ(d.BitsPerSample(), 16);
    EXPECT_EQ(d.Length(), c.length);
    // 777 does not divide the lengths, so the last read is a short one: 22050 frames are 28 full
    // reads and one of 294.
    EXPECT_EQ(static_cast<int>(DecodeAll(d, 777).size()), c.length * c.channels) << c.file;
    EXPECT_EQ(d.Tell(), c.length);
    EXPECT_EQ(d.Seek(0, 0), 0);
    EXPECT_EQ(d.Tell(), 0);
    EXPECT_EQ(d.Seek(-100, 1), 0);
    EXPECT_EQ(d.Tell(), c.length - 100);
    EXPECT_EQ(static_cast<int>(DecodeAll(d).size()), 100 * c.channels);
    // The end itself is a valid position with nothing left to read. Only positions beyond it fail,
    // unlike in the Wave decoder, which clamps them.
    EXPECT_EQ(d.Seek(c.length, 0), 0);
    int16_t s[4];
    EXPECT_EQ(d.Read(s, 1), 0);
    EXPECT_NE(d.Seek(c.length + 10, 0), 0);  // past the end is refused
  }
}

// A stream whose pages carry no granule position: vorbisfile knows no length, so the frames are counted
// by decoding, and the decoder still reads all of them from the start.
TEST(SoundDecoderOggVorbis, StreamWithoutAKnownLengthCountsItsFrames) {
  zeltest::TempDir dir;
  for (const char* file : {"m_22k_075.ogg", "st_44k_05.ogg"}) {
    SCOPED_TRACE(file);
    dir.Write("nogranule.ogg", WithoutGranules(ReadFixture(file)));
    CSoundDecoderOggVorbis d;
    ASSERT_EQ(d.Open("nogranule.ogg"), 0);
    EXPECT_GT(d.Length(), 16000);
    // Counting has decoded the stream to its end, so Open must have gone back to the start.
    EXPECT_EQ(d.Tell(), 0);
    EXPECT_EQ(static_cast<int>(DecodeAll(d, 777).size()), d.Length() * d.Channels());
  }
}

// Decodes the sound once as a reference, then checks that a seek lands on the very frame asked
// for. Frame n of a stereo sound is at 2n and 2n + 1: the last one, 22049, is at 44098 and 44099.
TEST(SoundDecoderOggVorbis, SeekingIsSampleExact) {
  zeltest::TempDir dir;
  CSoundDecoderOggVorbis d;
  ASSERT_EQ(d.Open(Place(dir, "st_44k_05.ogg")), 0);
  const std::vector<int16_t> all = DecodeAll(d);
  // Must stop the test on failure, since the indices below rely on this size.
  ASSERT_EQ(all.size(), 44100u);
  for (int at : {0, 1, 4410, 11025, 22049}) {
    ASSERT_EQ(d.Seek(at, 0), 0);
    EXPECT_EQ(d.Tell(), at);
    int16_t s[2];
    ASSERT_EQ(d.Read(s, 1), 1);
    EXPECT_EQ(s[0], all[2 * at]) << at;
    EXPECT_EQ(s[1], all[2 * at + 1]) << at;
    // The read moved the position on by one frame, and a step of -1 from the current position
    // takes it back.
    EXPECT_EQ(d.Seek(-1, 2), 0);
    EXPECT_EQ(d.Tell(), at);
  }
}

// The two fixtures hold the same sound, one with loop comments. The decoder must not act on them,
// so the samples have to match in number and value.
TEST(SoundDecoderOggVorbis, LoopCommentsDoNotChangeTheSound) {
  zeltest::TempDir dir;
  CSoundDecoderOggVorbis a, b;
  ASSERT_EQ(a.Open(Place(dir, "st_44k_05.ogg")), 0);
  ASSERT_EQ(b.Open(Place(dir, "loop_tags.ogg")), 0);
  EXPECT_EQ(DecodeAll(a), DecodeAll(b));
}

TEST(SoundDecoderOggVorbis, BrokenStreamsAreRefused) {
  zeltest::TempDir dir;
  const std::string ogg = ReadFixture("st_44k_05.ogg");
  dir.Write("flac.ogg", ReadFixture("not_vorbis.ogg"));
  dir.Write("head.ogg", ogg.substr(0, 100));
  dir.Write("text.ogg", "OggS is not enough");
  dir.Write("half.ogg", ogg.substr(0, ogg.size() / 2));
  // One decoder goes through all these opens, so a refused or missing file must leave it fit for
  // the next Open.
  CSoundDecoderOggVorbis d;
  // Probe accepts this Ogg file although its content is not Vorbis. Only Open finds that out and
  // returns 2.
  EXPECT_EQ(d.Probe("flac.ogg"), 0);
  EXPECT_EQ(d.Open("flac.ogg"), 2);
  EXPECT_EQ(d.Open("head.ogg"), 2);
  EXPECT_EQ(d.Open("text.ogg"), 2);
  EXPECT_EQ(d.Open("missing.ogg"), 1);
  EXPECT_EQ(d.Probe("missing.ogg"), 1);
  // A stream cut in half opens on what is there and ends early, without hanging.
  const int r = d.Open("half.ogg");
  ASSERT_TRUE(r == 0 || r == 2) << r;
  if (r == 0) {
    EXPECT_LT(d.Length(), 22050);
    const auto pcm = DecodeAll(d);
    EXPECT_LE(pcm.size(), 44100u);
  }
  int16_t s;
  d.Close();
  EXPECT_EQ(d.Read(&s, 1), 0);
}

// Decodes through OpenFile, with a reader over a memory block in place of a file on disk. The
// block is declared before the decoder and so outlives it.
TEST(SoundDecoderOggVorbis, DecodesFromAReaderInMemory) {
  const std::string ogg = ReadFixture("m_22k_075.ogg");
  auto mem = std::make_shared<CFileReadMemory>();
  mem->Open(ogg.data(), static_cast<int>(ogg.size()));
  CFileRead file;
  file.SetReader(mem);
  CSoundDecoderOggVorbis d;
  ASSERT_EQ(d.OpenFile(file), 0);
  EXPECT_EQ(d.Length(), 16538);
  EXPECT_EQ(DecodeAll(d).size(), 16538u);
}

TEST(SoundDecoderFactory, ContentProbeFirstThenTheExtension) {
  zeltest::TempDir dir;
  LogCapture log;
  CSoundDecoderFactory factory;
  Place(dir, "st_44k_05.ogg", "ogg_named.wav");
  Place(dir, "m16_22k.wav");
  dir.Write("notes.txt", "text");

  std::shared_ptr<ISoundDecoder> d;
  ASSERT_EQ(factory.CreateDecoder("ogg_named.wav", d), 0);
  ASSERT_NE(dynamic_cast<CSoundDecoderOggVorbis*>(d.get()), nullptr);
  ASSERT_EQ(d->Open("ogg_named.wav"), 0);
  EXPECT_EQ(d->SampleRate(), 44100);

  ASSERT_EQ(factory.CreateDecoder("m16_22k.wav", d), 0);
  EXPECT_NE(dynamic_cast<CSoundDecoderWave*>(d.get()), nullptr);

  // A missing .wav still goes to the Wave decoder, whose open then fails.
  ASSERT_EQ(factory.CreateDecoder("gone.wav", d), 0);
  EXPECT_NE(dynamic_cast<CSoundDecoderWave*>(d.get()), nullptr);
  EXPECT_EQ(d->Open("gone.wav"), 1);

  // A failed choice must leave the caller's pointer as it was, still on the decoder made for
  // gone.wav. A missing .ogg fails already here, because the Ogg probe has to read the file.
  ISoundDecoder* before = d.get();
  EXPECT_EQ(factory.CreateDecoder("notes.txt", d), 1);
  EXPECT_EQ(factory.CreateDecoder("gone.ogg", d), 1);
  EXPECT_EQ(d.get(), before);
}

}  // namespace
