/*
 * Keeps one prototype per format for probing and creating; the decoder handed out is a separate
 * object that the caller still has to open.
 */
#include "Sound/SoundDecoder/ZelSoundDecoderFactory.h"

#include "Sound/SoundDecoder/ZelSoundDecoderOggVorbis.h"
#include "Sound/SoundDecoder/ZelSoundDecoderWave.h"

namespace ZelSDK {

CSoundDecoderFactory::CSoundDecoderFactory() {
  m_prototypes["wave"] = std::make_shared<CSoundDecoderWave>();
  m_prototypes["oggvorbis"] = std::make_shared<CSoundDecoderOggVorbis>();
}

int CSoundDecoderFactory::CreateDecoder(const std::string& name, std::shared_ptr<ISoundDecoder>& out) {
  // An Ogg stream named "a.wav" gets the Ogg decoder, because "oggvorbis" sorts before "wave".
  for (auto& [key, prototype] : m_prototypes) {
    if (prototype->Probe(name) == 0) {
      out.reset(prototype->Create());
      return 0;
    }
  }
  return 1;
}

}  // namespace ZelSDK
