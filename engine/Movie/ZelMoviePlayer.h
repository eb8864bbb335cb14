#pragma once
// Plays one movie file through a filter graph with the engine's renderer in it: the graph's events arrive
// as the window message 0x40D, the renderer keeps the newest frame for CopyFrame, and the sound volume
// follows the engine's volume law.
#include <cstdint>
#include <string>

#include "Auxiliary/Windows/ZelWindowMessageListener.h"
#include "Graphic/ZelSurfaceBuffer.h"
#include "Movie/ZelMovieRendererFilter.h"
#include "platform/dshow/DirectShow.h"

namespace ZelSDK {

class CMoviePlayer : public CWindowMessageListener {
 public:
  // The window message through which the graph tells of its events.
  static constexpr UINT kGraphEventMessage = 0x40D;

  CMoviePlayer() = default;
  ~CMoviePlayer() override;

  // 0 ok (also when the file cannot be rendered: the frame size then stays 0 x 0 and Play completes at
  // once); 1 the filter graph could not be created; 3 the renderer could not be created; 4 it could not
  // be added to the graph; 8, 9, 10 the media control, the media event, or the media seeking / basic
  // audio interface could not be obtained.
  int Open(HWND window, const std::string& file);
  void Play();
  void Stop();
  bool IsFinished() const { return m_finished != 0; }
  bool IsPlaying() const { return m_playing != 0; }
  // 0..10000 (values outside are taken as the nearest end); 0 is silent.
  void SetVolume(int volume);
  int GetWidth();
  int GetHeight();
  bool IsNewFrame();
  int CopyFrame(ISurfaceBuffer* destination, const plat::RECT* rectangle);

  // Takes the graph's events on 0x40D; the completion event sets the finished flag. Always true.
  bool OnMessage(const WindowMessage& message) override;

 private:
  void ReleaseGraph();

  uint8_t m_playing = 0;
  uint8_t m_finished = 0;
  plat::dshow::IGraphBuilder* m_graphBuilder = nullptr;
  plat::dshow::IMediaControl* m_mediaControl = nullptr;
  plat::dshow::IMediaEventEx* m_mediaEvent = nullptr;
  plat::dshow::IMediaSeeking* m_mediaSeeking = nullptr;
  plat::dshow::IBasicAudio* m_basicAudio = nullptr;
  CMovieRendererFilter* m_renderer = nullptr;
};

}  // namespace ZelSDK
