/*
 * Runs the background music on a worker thread: callers queue messages, and each tick first
 * advances the fades and then runs the waiting messages. A piece's loudness is the volume times
 * the master factor times its own factor, and the two factors move by one step per tick. m_lock
 * guards the channels, the queue and the master fade; pieces are loaded outside it so that callers
 * do not wait for files. m_playing is 1 while pieces run; at 0 the fades stand still.
 */
#include "Sound/ZelBGMPlayer.h"

#include <cmath>

#include "Auxiliary/ZelEdition.h"
#include "platform/base/Clock.h"

namespace ZelSDK {
namespace {

std::atomic<bool> g_runWorker{true};

// The worker's tick, in milliseconds.
constexpr uint32_t kTickMs = 16;

// factor x volume, truncated and kept to the sound's range (a factor outside 0..1 or a huge volume must
// not turn into an undefined float-to-int conversion).
int Scale(double factor, double volume) {
  const double v = std::trunc(factor * volume);
  // Written as a negated comparison so that a NaN also ends here as 0. A factor of 0.5 and a
  // volume of 7001 give 3500.
  if (!(v > 0)) return 0;
  return v >= 10000 ? 10000 : static_cast<int>(v);
}

}  // namespace

void CSoundBGMPlayer::SetWorkerThreadForTests(bool run) { g_runWorker = run; }

CSoundBGMPlayer::CSoundBGMPlayer() = default;

CSoundBGMPlayer::~CSoundBGMPlayer() {
  // The worker must be gone before the channels are taken away, since it walks the same list.
  StopWorker();
  std::list<BGMCHANNEL> channels;
  {
    CScopedLock lock(m_lock);
    m_queue.clear();
    channels.splice(channels.end(), m_channels);
  }
  // The streams stop and stop their refill threads as they are released here.
}

int CSoundBGMPlayer::Start() {
  {
    CScopedLock lock(m_lock);
    m_master.Set(1.0f, 1.0f, 0);
    m_playing = 0;
  }
  m_thread.SetBody([this](const std::atomic<bool>* quit) {
    while (!quit->load()) {
      // Fades step before messages run, so a fade posted now takes its first step on the next
      // tick.
      FadeStep();
      const uint32_t t0 = plat::timeGetTime();
      RunMessages();
      // Unsigned subtraction stays right when the millisecond clock wraps. Messages that took 5 ms
      // leave a sleep of 11 ms; at 16 ms or more the sleep is skipped.
      const uint32_t spent = plat::timeGetTime() - t0;
      if (spent >= kTickMs) continue;
      std::unique_lock<std::mutex> guard(m_sleepLock);
      m_sleepWake.wait_for(guard, std::chrono::milliseconds(kTickMs - spent),
                           [&] { return m_stopping || quit->load(); });
      if (m_stopping) break;
    }
    return 0;
  });
  if (g_runWorker) m_thread.Start(2);
  return 0;
}

void CSoundBGMPlayer::StopWorker() {
  {
    // Setting the flag under m_sleepLock closes the gap between the worker's test of the condition
    // and its sleep, in which a wake-up would be lost. The lock is let go before Stop because the
    // worker needs it to leave its wait.
    std::lock_guard<std::mutex> guard(m_sleepLock);
    m_stopping = true;
  }
  m_sleepWake.notify_all();
  m_thread.Stop();
  std::lock_guard<std::mutex> guard(m_sleepLock);
  // Cleared again so that a worker started later does not leave its loop after the first sleep.
  m_stopping = false;
}

void CSoundBGMPlayer::PostMessage(std::shared_ptr<ISoundMessage> message) {
  if (!message) return;
  CScopedLock lock(m_lock);
  m_queue.push_back(std::move(message));
}

void CSoundBGMPlayer::Play(const std::string& name, int start, int loopStart) {
  // The name is noted when asked for, not when the piece starts, so GetName can be ahead of what
  // is heard or name a piece that fails to load.
  if (Edition().bgmRemembersPiece) {
    CScopedLock lock(m_lock);
    m_name = name;
  }
  PostMessage(std::make_shared<MessagePLAY>(name, start, loopStart));
}

// An empty name only fades out, and also empties the remembered name. At about 16 ms a tick, 60
// ticks last roughly one second.
void CSoundBGMPlayer::Fade(int ticks, const std::string& name, int start, int loopStart) {
  if (Edition().bgmRemembersPiece) {
    CScopedLock lock(m_lock);
    m_name = name;
  }
  PostMessage(std::make_shared<MessageFADE>(ticks, name, start, loopStart));
}

std::string CSoundBGMPlayer::GetName() {
  CScopedLock lock(m_lock);
  return m_name;
}

void CSoundBGMPlayer::SetMasterFade(unsigned percent, int ticks) {
  CScopedLock lock(m_lock);
  // Starting from the present value avoids a jump when one fade interrupts another; 50 percent
  // becomes a target of 0.5.
  m_master.Set(m_master.GetValue(), static_cast<float>(percent) * 0.01f, ticks);
  // Makes the next FadeStep that runs re-apply all volumes even if the tween is not running by
  // then.
  m_masterChanged = true;
}

int CSoundBGMPlayer::MasterVolumeLocked() const { return m_mute ? 0 : Scale(m_master.GetValue(), m_volume); }

int CSoundBGMPlayer::ChannelVolume(const BGMCHANNEL& channel, int master) {
  return Scale(channel.factor.GetValue(), master);
}

int CSoundBGMPlayer::GetVolume() {
  CScopedLock lock(m_lock);
  return MasterVolumeLocked();
}

void CSoundBGMPlayer::SetVolume(int volume) {
  CScopedLock lock(m_lock);
  m_volume = volume;
  const int master = MasterVolumeLocked();
  for (auto& channel : m_channels) channel.sound->SetVolume(ChannelVolume(channel, master));
}

std::vector<CSoundBGMPlayer::ChannelState> CSoundBGMPlayer::GetChannels() {
  CScopedLock lock(m_lock);
  std::vector<ChannelState> out;
  for (auto& c : m_channels)
    out.push_back({c.sound->GetName(), c.fadingOut, c.factor.GetValue(), c.sound->GetVolume(), c.sound->IsPlaying(),
                   c.sound->GetLoop(), c.sound->GetPosition()});
  return out;
}

int CSoundBGMPlayer::GetPosition() {
  CScopedLock lock(m_lock);
  // New pieces are added at the back, so those fading out are passed over on the way to the
  // current one.
  for (auto& c : m_channels)
    if (!c.fadingOut) return c.sound->GetPosition();
  return 0;
}

bool CSoundBGMPlayer::IsQueueEmpty() {
  CScopedLock lock(m_lock);
  return m_queue.empty();
}

void CSoundBGMPlayer::Tick() {
  FadeStep();
  RunMessages();
}

void CSoundBGMPlayer::FadeStep() {
  // A stopped player leaves its fades and a pending m_masterChanged untouched until it plays
  // again.
  if (m_playing.load() != 1) return;
  std::list<BGMCHANNEL> dropped;
  {
    CScopedLock lock(m_lock);
    bool changed = m_masterChanged;
    m_masterChanged = false;
    if (m_master.IsRunning()) {
      ++m_master.elapsed;
      changed = true;
    }
    const int master = MasterVolumeLocked();
    for (auto it = m_channels.begin(); it != m_channels.end();) {
      // Taken before the splice, which moves the node into the other list and would lead the loop
      // there.
      auto next = std::next(it);
      // A fade-out is dropped on the tick after its last step, when its final volume has already
      // been set.
      if (it->fadingOut && !it->factor.IsRunning()) {
        dropped.splice(dropped.end(), m_channels, it);
      } else if (changed || it->factor.IsRunning()) {
        if (it->factor.IsRunning()) ++it->factor.elapsed;
        it->sound->SetVolume(ChannelVolume(*it, master));
      }
      it = next;
    }
    // With the last piece faded out, the player counts as stopped.
    if (m_channels.empty()) m_playing = 0;
  }
  // The faded-out streams are released here, outside the lock: releasing one waits for its refill thread.
}

void CSoundBGMPlayer::RunMessages() {
  for (;;) {
    std::shared_ptr<ISoundMessage> message;
    {
      CScopedLock lock(m_lock);
      if (m_queue.empty()) return;
      // The lock covers only the removal; the message runs without it, so callers can go on
      // posting. Whatever they post meanwhile is still run in this pass.
      message = std::move(m_queue.front());
      m_queue.pop_front();
    }
    RunMessage(*message);
  }
}

void CSoundBGMPlayer::RunMessage(const ISoundMessage& message) {
  // The casts rest on these numbers matching GetType of each message class; unknown types are
  // ignored.
  switch (message.GetType()) {
    case 0: RunPlay(static_cast<const MessagePLAY&>(message)); break;
    case 1: RunStop(); break;
    case 2: RunResume(); break;
    case 3: RunFade(static_cast<const MessageFADE&>(message)); break;
    case 4: SetVolume(static_cast<const MessageVOLUME&>(message).volume); break;
    default: break;
  }
}

std::shared_ptr<CSoundPCMStream> CSoundBGMPlayer::CreateChannel(const std::string& name, int start, int loopStart,
                                                                int volume, int* result) {
  auto sound = std::make_shared<CSoundPCMStream>();
  // The loop flag and loop start are set before the start position is filled, so that a piece ending
  // within its first second already loops there.
  sound->SetLoop(loopStart != -1);
  *result = sound->Load(name) != 0 ? 1 : 0;
  // In the edition with this flag, a piece that failed to load still becomes a channel.
  if (*result != 0 && !Edition().musicAddsUnloadedChannel) return nullptr;
  sound->SetLoopStart(loopStart);
  sound->SetPosition(start);
  sound->SetVolume(volume);
  return sound;
}

void CSoundBGMPlayer::RunPlay(const MessagePLAY& message) {
  int volume = 0;
  {
    CScopedLock lock(m_lock);
    volume = MasterVolumeLocked();
  }
  int result = 0;
  auto sound = CreateChannel(message.name, message.start, message.loopStart, volume, &result);
  if (!sound) return;  // the music playing so far goes on
  // Declared outside the locked block, so the replaced streams are released after the lock is
  // given up.
  std::list<BGMCHANNEL> dropped;
  {
    CScopedLock lock(m_lock);
    dropped.splice(dropped.end(), m_channels);
    m_channels.push_back(BGMCHANNEL{sound});
    // Mute or a master fade may have changed while the piece loaded.
    sound->SetVolume(ChannelVolume(m_channels.back(), MasterVolumeLocked()));
    sound->Play();
    m_playing = 1;
  }
}

void CSoundBGMPlayer::RunFade(const MessageFADE& message) {
  std::list<BGMCHANNEL> dropped;
  int volume = 0;
  {
    CScopedLock lock(m_lock);
    if (m_playing.load() == 1 && !m_channels.empty()) {
      BGMCHANNEL& newest = m_channels.back();
      // The running piece keeps its position and loop settings; the message's start and loop start
      // are not used.
      if (!newest.fadingOut && newest.sound->GetName() == message.name) return;  // the same piece goes on
      newest.fadingOut = true;
      // Fading starts at the present factor, so a piece only half faded in goes from 0.5 to 0
      // without a jump.
      newest.factor.Set(newest.factor.GetValue(), 0.0f, message.ticks);
    } else {
      // Stopped pieces would never fade out and so never be dropped: they go now.
      dropped.splice(dropped.end(), m_channels);
    }
    volume = MasterVolumeLocked();
  }
  if (message.name.empty()) return;
  int result = 0;
  auto sound = CreateChannel(message.name, message.start, message.loopStart, volume, &result);
  // The fade-out begun above goes on even when the new piece cannot be loaded.
  if (!sound) return;
  CScopedLock lock(m_lock);
  BGMCHANNEL channel{sound};
  channel.factor.Set(0.0f, 1.0f, message.ticks);
  m_channels.push_back(channel);
  // The piece fading in starts from its factor (silence), not at full volume for the first tick.
  sound->SetVolume(ChannelVolume(channel, MasterVolumeLocked()));
  sound->Play();
  m_playing = 1;
}

// The channels stay in the list with their factors, so RunResume can take up the pieces and
// half-done fades again.
void CSoundBGMPlayer::RunStop() {
  CScopedLock lock(m_lock);
  for (auto& channel : m_channels) channel.sound->Stop();
  m_playing = 0;
}

void CSoundBGMPlayer::RunResume() {
  CScopedLock lock(m_lock);
  // While already playing, or with nothing to resume, the message has no effect.
  if (m_channels.empty() || m_playing.load() == 1) return;
  for (auto& channel : m_channels) channel.sound->Play();
  m_playing = 1;
}

}  // namespace ZelSDK
