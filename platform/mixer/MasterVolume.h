#pragma once
// The master volume lines of the program (speakers, CD, wave out, synthesizer) as the mixer API's
// 0..0xFFFF control values. They are a gain inside our own mixer, never the system's volume: the
// speakers line scales everything the program plays, the other lines are kept and have no effect
// (the program plays no CD or synthesizer audio of its own). Restore returns every line to full level.
#include <cstdint>

namespace plat::mixer {

constexpr int kLineSpeakers = 0;
constexpr int kLineCompactDisc = 1;
constexpr int kLineWaveOut = 2;
constexpr int kLineSynthesizer = 3;
constexpr int kLineCount = 4;
constexpr uint32_t kFullLevel = 0xFFFF;

// Sets one line (values above 0xFFFF count as 0xFFFF); other line numbers are ignored.
void SetLineValue(int line, uint32_t value);
// The line's value; 0 for another line number.
uint32_t LineValue(int line);
// Every line back to 0xFFFF.
void RestoreLines();

}  // namespace plat::mixer
