#pragma once
// Picks the decoder for a file name: each prototype's probe is asked in key order ("oggvorbis" looks at
// the bytes, "wave" at the extension) and the first that answers 0 makes the decoder.
#include <map>
#include <memory>
#include <string>

#include "Sound/SoundDecoder/ZelSoundDecoder.h"

namespace ZelSDK {

class CSoundDecoderFactory {
 public:
  CSoundDecoderFactory();
  // 0 and the new decoder in out; 1 when no probe takes the name (out is left as it was).
  int CreateDecoder(const std::string& name, std::shared_ptr<ISoundDecoder>& out);

 private:
  std::map<std::string, std::shared_ptr<ISoundDecoder>> m_prototypes;
};

}  // namespace ZelSDK
