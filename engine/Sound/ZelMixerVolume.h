#pragma once
// The master volumes: line 0 the speakers, 1 the CD, 2 wave out, 3 the synthesizer, each 0..10000.
// They are the program's own mixer lines (a gain inside its mixer), never the system's volume; Open
// remembers them and Restore, also run by the destructor, puts them back.
#include <cstdint>
#include <vector>

namespace ZelSDK {

class CMixerVolume {
 public:
  CMixerVolume() = default;
  ~CMixerVolume() { Restore(); }
  CMixerVolume(const CMixerVolume&) = delete;
  CMixerVolume& operator=(const CMixerVolume&) = delete;

  int Open();
  // Clamps volume to 0..10000 and sets the line to volume x 0xFFFF / 10000; nothing before Open.
  void SetVolume(int line, int volume);
  void Restore();
  bool IsOpen() const { return m_open; }

 private:
  std::vector<uint32_t> m_remembered;  // the four lines' values at Open
  bool m_open = false;
};

}  // namespace ZelSDK
