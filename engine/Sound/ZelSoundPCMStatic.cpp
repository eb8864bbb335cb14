/*
 * Decodes a whole sound into one device buffer and then plays it from there, with no thread or
 * further decoding. Load fills a local buffer and hands it to the members only once every step has
 * succeeded. The other methods treat a missing buffer as an unloaded sound and do nothing or
 * answer 0.
 */
#include "Sound/ZelSoundPCMStatic.h"

#include "Auxiliary/ZelWarningLog.h"
#include "Sound/SoundDecoder/ZelSoundDecoderFactory.h"
#include "Sound/ZelSoundDevice.h"

namespace ZelSDK {
namespace {
const char kSource[] = ".\\Sound\\ZelSoundPCMStatic";
}

void CSoundPCMStatic::Play() {
  if (m_buffer) m_buffer->Play(m_loop);
}

void CSoundPCMStatic::SetLoop(bool loop) {
  if (!m_buffer) return;
  // A playing buffer is given the new flag by playing it again; a stopped one gets it from the
  // next Play.
  if (m_buffer->IsPlaying()) m_buffer->Play(loop);
  m_loop = loop;
}

void CSoundPCMStatic::SetPosition(int ms) {
  if (!m_buffer || m_rate <= 0) return;
  if (ms < 0) ms = 0;
  // In 64 bits: positions past 97 s do not wrap.
  const long long sample = static_cast<long long>(ms) * m_rate / 1000;
  // A sample index too large for an int is ignored and the position stays as it was.
  if (sample <= 0x7FFFFFFF) m_buffer->SetPosition(static_cast<int>(sample));
}

int CSoundPCMStatic::GetPosition() {
  if (!m_buffer || m_rate <= 0) return 0;
  int play = 0;
  m_buffer->GetPosition(&play, nullptr);
  // The product needs 64 bits: at 44100 Hz it would pass the int range after about 48 seconds.
  return static_cast<int>(static_cast<long long>(play) * 1000 / m_rate);
}

void CSoundPCMStatic::Release() {
  m_buffer.reset();
  m_rate = m_bits = m_channels = 0;
}

int CSoundPCMStatic::Load(std::string name) {
  // The old sound goes first, so a failed load leaves no buffer and a rate of 0.
  Release();
  std::shared_ptr<ISoundDecoder> decoder;
  auto factory = GetSoundDecoderFactory();
  if (!factory || factory->CreateDecoder(name, decoder) != 0) {
    WarningLog(SourceLocation(kSource, 229), 0, "%s の読み取りクラスの作成に失敗", name.c_str());
    return 1;
  }
  if (decoder->Open(name) != 0) {
    WarningLog(SourceLocation(kSource, 232), 0, "%s の読み込みに失敗", name.c_str());
    return 2;
  }
  ISoundCardDriver* driver = GetCurrentSoundCardDriver();
  std::shared_ptr<ISoundBuffer> buffer = driver ? driver->CreateBuffer() : nullptr;
  const int length = decoder->Length();
  if (!buffer ||
      buffer->Create(decoder->SampleRate(), decoder->BitsPerSample(), decoder->Channels(), length) != 0) {
    WarningLog(SourceLocation(kSource, 243), 0, "%s のバッファ作成に失敗", name.c_str());
    return 2;
  }
  void* part1 = nullptr;
  void* part2 = nullptr;
  int samples1 = 0, samples2 = 0;
  if (buffer->Lock(0, length, &part1, &samples1, &part2, &samples2) != 0) {
    WarningLog(SourceLocation(kSource, 251), 0, "%s のバッファロックに失敗", name.c_str());
    return 2;
  }
  // A short read leaves the rest as the new buffer's silence.
  decoder->Read(part1, samples1 < length ? samples1 : length);
  buffer->Unlock(part1, samples1, part2, samples2);
  m_buffer = std::move(buffer);
  m_rate = decoder->SampleRate();
  m_bits = decoder->BitsPerSample();
  m_channels = decoder->Channels();
  m_name = name;
  return 0;
}

}  // namespace ZelSDK
