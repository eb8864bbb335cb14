#include "Movie/ZelMoviePlayer.h"

#include "Sound/ZelSoundCardDriver.h"

namespace ZelSDK {

using namespace plat::dshow;

namespace {
template <typename T>
void SafeRelease(T*& object) {
  if (object) object->Release();
  object = nullptr;
}
}  // namespace

CMoviePlayer::~CMoviePlayer() {
  ReleaseGraph();
  Unregister();
}

// Releases the renderer, the audio, seeking, event and control interfaces and the graph builder, in that
// order. The graph stops its streaming thread when its last reference goes.
void CMoviePlayer::ReleaseGraph() {
  SafeRelease(m_renderer);
  SafeRelease(m_basicAudio);
  SafeRelease(m_mediaSeeking);
  SafeRelease(m_mediaEvent);
  SafeRelease(m_mediaControl);
  SafeRelease(m_graphBuilder);
}

int CMoviePlayer::Open(HWND window, const std::string& file) {
  if (IsRegistered()) Unregister();
  Register(window);

  // A player opened again lets go of its whole earlier graph, not only the builder.
  if (m_mediaControl) m_mediaControl->Stop();
  ReleaseGraph();
  m_playing = 0;
  m_finished = 0;
  if (FAILED(CreateFilterGraph(&m_graphBuilder)) || !m_graphBuilder) {
    m_graphBuilder = nullptr;
    return 1;
  }

  HRESULT hr = S_OK;
  m_renderer = new CMovieRendererFilter(&hr);
  if (FAILED(hr)) {
    SafeRelease(m_renderer);
    return 3;
  }
  // The graph takes a reference of its own.
  if (FAILED(m_graphBuilder->AddFilter(m_renderer, u"DIBRENDERER"))) return 4;

  // The result is not needed: a file that cannot be rendered leaves the renderer unconnected, with a
  // frame of 0 x 0 and no frame ever, and the graph completes as soon as it runs.
  std::u16string wide = AnsiToWide(file, 260);
  m_graphBuilder->RenderFile(wide.c_str(), nullptr);

  if (FAILED(m_graphBuilder->QueryInterface(IID_IMediaControl, reinterpret_cast<void**>(&m_mediaControl)))) return 8;
  if (FAILED(m_graphBuilder->QueryInterface(IID_IMediaEventEx, reinterpret_cast<void**>(&m_mediaEvent)))) return 9;
  if (FAILED(m_graphBuilder->QueryInterface(IID_IMediaSeeking, reinterpret_cast<void**>(&m_mediaSeeking))))
    return 10;
  if (FAILED(m_graphBuilder->QueryInterface(IID_IBasicAudio, reinterpret_cast<void**>(&m_basicAudio)))) return 10;

  m_mediaEvent->SetNotifyWindow(window, kGraphEventMessage, 0);
  m_playing = 0;
  m_finished = 0;
  return 0;
}

void CMoviePlayer::Play() {
  m_finished = 0;
  m_playing = 1;
  if (m_mediaControl) m_mediaControl->Run();
}

void CMoviePlayer::Stop() {
  m_playing = 0;
  if (m_mediaControl) m_mediaControl->Stop();
}

void CMoviePlayer::SetVolume(int volume) {
  // Without a sound stream (or without a graph) there is nothing to set.
  if (m_basicAudio) m_basicAudio->put_Volume(VolumeToAttenuation(volume));
}

int CMoviePlayer::GetWidth() { return m_renderer ? m_renderer->GetWidth() : 0; }

int CMoviePlayer::GetHeight() { return m_renderer ? m_renderer->GetHeight() : 0; }

bool CMoviePlayer::IsNewFrame() { return m_renderer && m_renderer->IsNewFrame(); }

int CMoviePlayer::CopyFrame(ISurfaceBuffer* destination, const plat::RECT* rectangle) {
  return m_renderer ? m_renderer->CopyFrame(destination, rectangle) : 1;
}

bool CMoviePlayer::OnMessage(const WindowMessage& message) {
  if (message.message != kGraphEventMessage || !m_mediaEvent) return true;
  LONG code = 0;
  LONG_PTR param1 = 0, param2 = 0;
  while (SUCCEEDED(m_mediaEvent->GetEvent(&code, &param1, &param2, 0))) {
    if (code == EC_COMPLETE) m_finished = 1;
    m_mediaEvent->FreeEventParams(code, param1, param2);
  }
  return true;
}

}  // namespace ZelSDK
