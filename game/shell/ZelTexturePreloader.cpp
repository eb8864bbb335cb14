#include "shell/ZelTexturePreloader.h"

#include <thread>

#include "Graphic/ZelTextuerImage.h"

namespace ZelGame {

CTexturePreloader::~CTexturePreloader() {
  Stop();
  // The loaded pictures, the request list and the locks go with the members.
}

int CTexturePreloader::Start(bool enabled) {
  m_enabled = enabled;
  if (!enabled) return 0;
  m_thread.SetBody([this](const std::atomic<bool>* quit) { return Work(quit); });
  const int result = m_thread.Start(2);
  // Without a worker nothing would ever carry out a request.
  if (result != 0) m_enabled = false;
  return result;
}

void CTexturePreloader::Stop() { m_thread.Stop(); }

void CTexturePreloader::Queue(int type, const std::string& fileName) {
  if (!m_enabled) return;
  ZelSDK::CScopedLock lock(m_requestLock);
  m_requests.push_back({type, fileName});
}

void CTexturePreloader::RequestLoad(const std::string& fileName) { Queue(0, fileName); }

void CTexturePreloader::RequestClear() { Queue(1, std::string()); }

bool CTexturePreloader::IsIdle() {
  if (!m_enabled || !m_thread.IsRunning()) return true;
  ZelSDK::CScopedLock lock(m_requestLock);
  return m_requests.empty();
}

size_t CTexturePreloader::GetLoadedCount() {
  ZelSDK::CScopedLock lock(m_textureLock);
  return m_loaded.size();
}

std::shared_ptr<void> CTexturePreloader::LoadTextuerImage(const std::string& fileName) {
  // A picture that cannot be loaded still gives an image (without texture); the cache logs the failure.
  auto image = std::make_shared<ZelSDK::CTextuerImage>();
  image->Load(fileName);
  return image;
}

int CTexturePreloader::Work(const std::atomic<bool>* quit) {
  for (;;) {
    // Real time, not the program's clock: a clock that a test drives belongs to the main thread.
    std::this_thread::sleep_for(std::chrono::milliseconds(kPollMilliseconds));
    // Asked to stop: the request worked on last is done; the rest of the queue is dropped.
    if (quit->load()) break;
    Request request{-1, std::string()};
    bool have = false;
    {
      ZelSDK::CScopedLock lock(m_requestLock);
      if (!m_requests.empty()) {
        request = m_requests.front();  // stays queued while it is worked on
        have = true;
      }
    }
    if (have) {
      // Neither lock is held while a picture loads, and never both at once.
      if (request.type == 0) {
        std::shared_ptr<void> picture = m_loader ? m_loader->Load(request.fileName) : LoadTextuerImage(request.fileName);
        ZelSDK::CScopedLock lock(m_textureLock);
        m_loaded.push_back(std::move(picture));
      } else if (request.type == 1) {
        std::list<std::shared_ptr<void>> released;
        {
          ZelSDK::CScopedLock lock(m_textureLock);
          released.swap(m_loaded);
        }
        released.clear();  // each picture lets go of its cache entry
      }
      ZelSDK::CScopedLock lock(m_requestLock);
      m_requests.pop_front();
    }
  }
  ZelSDK::CScopedLock lock(m_requestLock);
  m_requests.clear();
  return 0;
}

}  // namespace ZelGame
