#pragma once
// Loads pictures into the texture cache on a thread of its own, so that the adventure scene can ask for
// the pictures of the coming scenes ahead of time. Works only with asynchronous loading on; otherwise
// every request is ignored. The main thread queues load and clear requests; the worker carries out at
// most one request per 30 ms pass, oldest first, and keeps each loaded picture (and so its cache entry)
// until a clear. Screen-mode changes and the shutdown ask for a clear and wait until IsIdle.
#include <list>
#include <memory>
#include <string>

#include "Auxiliary/ZelCriticalSection.h"
#include "Auxiliary/ZelThread.h"

namespace ZelGame {

class CTexturePreloader {
 public:
  // Creates the picture through the texture cache; what it returns keeps the cache entry alive while
  // the preloader holds it (empty when the picture could not be loaded: the cache logs that).
  class ILoader {
   public:
    virtual ~ILoader() = default;
    virtual std::shared_ptr<void> Load(const std::string& fileName) = 0;
  };

  CTexturePreloader() = default;
  ~CTexturePreloader();
  CTexturePreloader(const CTexturePreloader&) = delete;
  CTexturePreloader& operator=(const CTexturePreloader&) = delete;

  // The picture loader; set before Start. Without one, pictures load into texture images through the
  // texture cache.
  void SetLoader(ILoader* loader) { m_loader = loader; }
  // Starts the worker when enabled; 0, or the thread's start result (then the preloader stays disabled).
  int Start(bool enabled);
  // Stops the worker: it finishes at most the request it is on; the rest of the queue is dropped.
  void Stop();
  void RequestLoad(const std::string& fileName);
  void RequestClear();
  // True when disabled, when no worker runs, or when every queued request has been carried out.
  bool IsIdle();
  bool IsEnabled() const { return m_enabled; }
  // Stop has asked the worker to end and is waiting for it.
  bool IsStopping() const { return m_thread.IsQuitRequested(); }
  // Pictures held now.
  size_t GetLoadedCount();

  // The worker's pause between passes (30 ms).
  static constexpr int kPollMilliseconds = 30;

 private:
  struct Request {
    int type;  // 0 load, 1 clear
    std::string fileName;
  };
  void Queue(int type, const std::string& fileName);
  static std::shared_ptr<void> LoadTextuerImage(const std::string& fileName);
  int Work(const std::atomic<bool>* quit);

  bool m_enabled = false;
  ILoader* m_loader = nullptr;
  ZelSDK::CCriticalSection m_requestLock;
  std::list<Request> m_requests;
  ZelSDK::CCriticalSection m_textureLock;
  std::list<std::shared_ptr<void>> m_loaded;
  ZelSDK::CThread m_thread;
};

}  // namespace ZelGame
