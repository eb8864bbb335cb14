#pragma once
// Writes test movies at run time with FFmpeg's own encoders and muxers, for codecs and containers the
// committed fixtures do not cover.
#include <string>

namespace movietest {

struct CountingMovie {
  int width = 640, height = 480;
  int frames = 300;
  int rateNum = 30000, rateDen = 1001;  // 29.97 frames per second
  bool sound = true;                     // a 440 Hz stereo tone at 44100 Hz for the whole movie
};

// An ASF file of WMV2 video (and WMA version 2 sound) whose frame n shows, below a red band 16 rows high,
// the grey level FrameOfGrey reads back as n mod 25. Empty on success, else what failed.
std::string WriteCountingAsf(const std::string& path, const CountingMovie& movie);

}  // namespace movietest
