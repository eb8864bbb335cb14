#include "Sound/ZelSoundChannelPlayer.h"

#include <mutex>

#include "platform/base/Clock.h"

namespace ZelSDK {
namespace {

std::atomic<bool> g_runWorker{true};

// The section as a lockable for the worker's condition wait.
struct SectionLockable {
  CCriticalSection& section;
  void lock() { section.Enter(); }
  void unlock() { section.Leave(); }
};

int ClampVolume(int v) { return v < 0 ? 0 : v > 10000 ? 10000 : v; }

}  // namespace

void CSoundChannelPlayer::SetWorkerThreadForTests(bool run) { g_runWorker = run; }

CSoundChannelPlayer::CSoundChannelPlayer() = default;

CSoundChannelPlayer::~CSoundChannelPlayer() {
  {
    CScopedLock lock(m_lockA);
    m_stopping = true;
  }
  m_wake.notify_all();
  m_thread.Stop();
  std::vector<std::shared_ptr<CSoundPCMStream>> channels;
  {
    CScopedLock lock(m_lockB);
    channels.swap(m_channels);
  }
}

int CSoundChannelPlayer::Start(bool threaded) {
  m_threaded = threaded;
  if (!threaded) return 0;
  m_thread.SetBody([this](const std::atomic<bool>* quit) {
    while (!quit->load()) {
      if (RunOneCommand()) continue;
      SectionLockable lockable{m_lockA};
      std::unique_lock<SectionLockable> guard(lockable);
      // The wait leaves lock A, so posts and IsIdle do not wait for it.
      m_wake.wait_for(guard, std::chrono::milliseconds(10),
                      [&] { return !m_queue.empty() || m_stopping || quit->load(); });
      if (m_stopping) break;
    }
    return 0;
  });
  if (g_runWorker) m_thread.Start(2);
  return 0;
}

void CSoundChannelPlayer::Post(int kind, int argument, std::vector<std::string> names) {
  Command command{kind, argument, std::move(names), 0};
  if (!m_threaded) {
    RunCommand(command);
    return;
  }
  {
    CScopedLock lock(m_lockA);
    command.sequence = m_nextSequence++;
    m_queue.push_back(std::move(command));
  }
  m_wake.notify_all();
}

void CSoundChannelPlayer::LoadOne(const std::string& name) { Post(kLoad, 0, {name}); }
void CSoundChannelPlayer::LoadList(const std::vector<std::string>& names) { Post(kLoad, 0, names); }
void CSoundChannelPlayer::Play(int index) { Post(kPlay, index); }
void CSoundChannelPlayer::FadeOut(int index) { Post(kFadeOut, index); }
void CSoundChannelPlayer::PlayAll() { Post(kPlayAll, 0); }
void CSoundChannelPlayer::FadeOutAll() { Post(kFadeOutAll, 0); }
void CSoundChannelPlayer::SetVolume(int volume) { Post(kVolume, volume); }
void CSoundChannelPlayer::SetPause(bool pause) { Post(kPause, pause ? 1 : 0); }

bool CSoundChannelPlayer::RunOneCommand() {
  Command command;
  {
    CScopedLock lock(m_lockA);
    if (m_queue.empty()) return false;
    // The newest load runs first, so that the voices of the latest line are ready soonest; loads older
    // than one that already ran keep their place.
    for (auto it = m_queue.end(); it != m_queue.begin();) {
      --it;
      if (it->kind != kLoad) continue;
      if (it->sequence > m_lastLoadRun && it != m_queue.begin()) m_queue.splice(m_queue.begin(), m_queue, it);
      break;
    }
    command = m_queue.front();
    if (command.kind == kLoad && command.sequence > m_lastLoadRun) m_lastLoadRun = command.sequence;
  }
  RunCommand(command);
  CScopedLock lock(m_lockA);
  m_queue.pop_front();
  return true;
}

void CSoundChannelPlayer::RunCommand(const Command& command) {
  const int count = GetChannelCount();
  switch (command.kind) {
    case kLoad: DoLoad(command.names); break;
    case kPlay: DoPlay(command.argument); break;
    case kFadeOut: DoFadeOut(command.argument); break;
    case kResume: DoResume(command.argument); break;
    case kPlayAll:
      for (int i = 0; i < count; ++i) DoPlay(i);
      break;
    case kFadeOutAll:
      for (int i = 0; i < count; ++i) DoFadeOut(i);
      break;
    case kResumeAll:
      for (int i = 0; i < count; ++i) DoResume(i);
      break;
    case kVolume: DoSetVolume(command.argument); break;
    case kPause: DoPause(command.argument != 0); break;
    default: break;
  }
}

void CSoundChannelPlayer::DoLoad(const std::vector<std::string>& names) {
  m_loading = true;
  // The files are opened and their first second decoded without lock B, so the level meter and IsIdle
  // never wait for a load. A name that does not load leaves its channel empty; the others still load.
  std::vector<std::shared_ptr<CSoundPCMStream>> loaded(names.size());
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i].empty()) continue;
    auto sound = std::make_shared<CSoundPCMStream>();
    if (sound->Load(names[i]) == 0) loaded[i] = std::move(sound);
  }
  std::vector<std::shared_ptr<CSoundPCMStream>> previous;
  {
    CScopedLock lock(m_lockB);
    previous.swap(m_channels);
    m_channels.resize(names.size());
    for (size_t i = 0; i < names.size(); ++i)
      m_channels[i] = names[i].empty() ? (i < previous.size() ? previous[i] : nullptr) : loaded[i];
  }
  previous.clear();  // the replaced voices stop here, outside lock B
  m_loading = false;
}

void CSoundChannelPlayer::DoPlay(int index) {
  // Only the command's own thread changes the channels, so the sound is driven outside lock B: the
  // rewind decodes a second of it, and the level meter must not wait for that.
  std::shared_ptr<CSoundPCMStream> sound;
  {
    CScopedLock lock(m_lockB);
    if (index < 0 || index >= static_cast<int>(m_channels.size())) return;
    sound = m_channels[static_cast<size_t>(index)];
  }
  if (!sound || m_paused || sound->GetName().empty()) return;
  sound->SetLoop(false);
  sound->SetPosition(0);
  sound->SetVolume(m_volume);
  sound->Play();
}

void CSoundChannelPlayer::DoFadeOut(int index) {
  std::shared_ptr<CSoundPCMStream> sound;
  {
    CScopedLock lock(m_lockB);
    if (index < 0 || index >= static_cast<int>(m_channels.size())) return;
    sound = m_channels[static_cast<size_t>(index)];
  }
  if (!sound || !sound->IsPlaying()) return;
  // Ten steps of 2 ms; lock B is not held over the sleeps, so the level meter does not stall on a fade.
  const int volume = m_volume;
  for (int n = 10; n >= 1; --n) {
    sound->SetVolume(n * volume / 10);
    plat::Sleep(2);
  }
  sound->Stop();
}

void CSoundChannelPlayer::DoResume(int index) {
  CScopedLock lock(m_lockB);
  if (index < 0 || index >= static_cast<int>(m_channels.size())) return;
  const auto& sound = m_channels[static_cast<size_t>(index)];
  if (sound && !m_paused) sound->Play();
}

void CSoundChannelPlayer::DoSetVolume(int volume) {
  CScopedLock lock(m_lockB);
  m_volume = ClampVolume(volume);
  for (auto& sound : m_channels)
    if (sound && sound->IsPlaying()) sound->SetVolume(m_volume);
}

void CSoundChannelPlayer::DoPause(bool pause) {
  CScopedLock lock(m_lockB);
  m_paused = pause;
  if (!pause) return;
  for (auto& sound : m_channels)
    if (sound && sound->IsPlaying()) sound->Stop();
}

bool CSoundChannelPlayer::IsIdle() {
  {
    CScopedLock lock(m_lockB);
    for (auto& sound : m_channels)
      if (sound && sound->IsPlaying()) return false;
  }
  if (!m_threaded) return true;
  CScopedLock lock(m_lockA);
  return m_queue.empty();
}

float CSoundChannelPlayer::GetLevel(int index) {
  if (m_threaded && m_loading) return 0.0f;
  CScopedLock lock(m_lockB);
  if (index < 0 || index >= static_cast<int>(m_channels.size())) return 0.0f;
  const auto& sound = m_channels[static_cast<size_t>(index)];
  float level = 0.0f;
  if (!sound || !sound->GetLevel(&level)) return 0.0f;
  return level;
}

std::shared_ptr<CSoundPCMStream> CSoundChannelPlayer::GetChannel(int index) {
  CScopedLock lock(m_lockB);
  if (index < 0 || index >= static_cast<int>(m_channels.size())) return nullptr;
  return m_channels[static_cast<size_t>(index)];
}

int CSoundChannelPlayer::GetChannelCount() {
  CScopedLock lock(m_lockB);
  return static_cast<int>(m_channels.size());
}

}  // namespace ZelSDK
