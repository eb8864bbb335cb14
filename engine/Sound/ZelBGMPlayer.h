#pragma once
// Background music: one streamed piece at a time, with cross-fades from one piece to the next, a master
// fade, a volume and a mute switch. Callers post messages into a locked queue; a worker thread runs them
// and advances the fades in ticks of about 16 ms.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Auxiliary/ZelCriticalSection.h"
#include "Auxiliary/ZelThread.h"
#include "Auxiliary/ZelTween.h"
#include "Sound/ZelSoundPCMStream.h"

namespace ZelSDK {

class ISoundMessage {
 public:
  virtual ~ISoundMessage() = default;
  virtual int GetType() const = 0;
};

// Starts a piece at once, replacing whatever plays.
class MessagePLAY : public ISoundMessage {
 public:
  MessagePLAY(std::string n, int s, int l) : name(std::move(n)), start(s), loopStart(l) {}
  int GetType() const override { return 0; }
  std::string name;
  int start;      // ms
  int loopStart;  // ms; -1: the piece does not loop
};

class MessageSTOP : public ISoundMessage {
 public:
  int GetType() const override { return 1; }
};

class MessageRESUME : public ISoundMessage {
 public:
  int GetType() const override { return 2; }
};

// Fades the newest piece out and, with a name, a new piece in over the same number of ticks.
class MessageFADE : public ISoundMessage {
 public:
  MessageFADE(int t, std::string n, int s, int l) : ticks(t), name(std::move(n)), start(s), loopStart(l) {}
  int GetType() const override { return 3; }
  int ticks;
  std::string name;  // empty: fade out only
  int start;
  int loopStart;
};

class MessageVOLUME : public ISoundMessage {
 public:
  explicit MessageVOLUME(int v) : volume(v) {}
  int GetType() const override { return 4; }
  int volume;
};

// One playing piece.
struct BGMCHANNEL {
  std::shared_ptr<CSoundPCMStream> sound;
  bool fadingOut = false;
  CTweenFloat factor{{1.0f, 1.0f, 0, 0}};
};

class CSoundBGMPlayer {
 public:
  CSoundBGMPlayer();
  virtual ~CSoundBGMPlayer();
  CSoundBGMPlayer(const CSoundBGMPlayer&) = delete;
  CSoundBGMPlayer& operator=(const CSoundBGMPlayer&) = delete;

  // Resets the master fade and starts the worker; 0.
  int Start();
  // Stops the worker (waking its sleep); channels and queue stay.
  void StopWorker();

  void PostMessage(std::shared_ptr<ISoundMessage> message);
  void Play(const std::string& name, int start, int loopStart);
  void Fade(int ticks, const std::string& name, int start, int loopStart);
  // The piece last asked for by Play or Fade (empty in the edition whose player remembers no name).
  std::string GetName();
  // The position in ms of the first piece that is not fading out; 0 when there is none.
  int GetPosition();

  // The master factor moves from where it stands to percent / 100 over `ticks` ticks.
  void SetMasterFade(unsigned percent, int ticks);
  // 0 when muted, else volume x master factor.
  int GetVolume();
  // Sets the volume and re-applies every channel's volume. Runs on the worker for MessageVOLUME.
  void SetVolume(int volume);

  // What a playing piece reports to the scenes.
  struct ChannelState {
    std::string name;
    bool fadingOut;
    float factor;
    int volume;
    bool playing;
    bool loop;
    int position;  // ms
  };
  std::vector<ChannelState> GetChannels();
  bool IsPlaying() const { return m_playing.load() != 0; }
  bool IsQueueEmpty();
  bool IsWorkerRunning() const { return m_thread.IsRunning(); }

  // One tick of the worker without its sleep: the fade step, then the messages waiting.
  void Tick();
  // The two halves of a tick.
  void FadeStep();
  void RunMessages();
  // Tests step the player themselves: with false, Start runs no worker thread.
  static void SetWorkerThreadForTests(bool run);

 protected:
  // Both under m_lock.
  int MasterVolumeLocked() const;
  static int ChannelVolume(const BGMCHANNEL& channel, int master);

  std::list<BGMCHANNEL> m_channels;
  int m_volume = 10000;
  CTweenFloat m_master{};
  bool m_masterChanged = false;
  std::string m_name;
  CCriticalSection m_lock;
  std::deque<std::shared_ptr<ISoundMessage>> m_queue;
  std::atomic<int> m_playing{0};
  bool m_mute = false;
  CThread m_thread;

 private:
  // Loads a piece into a new channel, outside the lock; null when it could not be loaded (except in the
  // edition that keeps such channels).
  std::shared_ptr<CSoundPCMStream> CreateChannel(const std::string& name, int start, int loopStart, int volume,
                                                 int* result);
  void RunMessage(const ISoundMessage& message);
  void RunPlay(const MessagePLAY& message);
  void RunFade(const MessageFADE& message);
  void RunStop();
  void RunResume();

  std::mutex m_sleepLock;
  std::condition_variable m_sleepWake;
  bool m_stopping = false;
};

}  // namespace ZelSDK
