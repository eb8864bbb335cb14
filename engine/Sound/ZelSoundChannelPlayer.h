#pragma once
// A small numbered set of streamed sounds (the character voices), loaded together from a list of names
// and then played, faded out, paused and resumed by index. Commands run on a worker thread of the
// player's own when it is started threaded, else at once on the caller's thread.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "Auxiliary/ZelCriticalSection.h"
#include "Auxiliary/ZelThread.h"
#include "Sound/ZelSoundPCMStream.h"

namespace ZelSDK {

class CSoundChannelPlayer {
 public:
  // Command kinds.
  enum { kLoad = 0, kPlay = 1, kFadeOut = 2, kResume = 3, kPlayAll = 4, kFadeOutAll = 5, kResumeAll = 6,
         kVolume = 7, kPause = 8 };

  CSoundChannelPlayer();
  ~CSoundChannelPlayer();
  CSoundChannelPlayer(const CSoundChannelPlayer&) = delete;
  CSoundChannelPlayer& operator=(const CSoundChannelPlayer&) = delete;

  // Threaded: commands are queued and run by the worker. Returns 0.
  int Start(bool threaded);

  void LoadOne(const std::string& name);
  // One channel per name; an empty name keeps the channel that stood at its index.
  void LoadList(const std::vector<std::string>& names);
  void Play(int index);
  void FadeOut(int index);
  void PlayAll();
  void FadeOutAll();
  void SetVolume(int volume);
  void SetPause(bool pause);

  // No channel plays and (threaded) no command waits or runs.
  bool IsIdle();
  // The level (0..100) of the sample under the channel's play cursor; 0 out of range, without a sound,
  // when stopped, and while a load runs.
  float GetLevel(int index);

  // The channel at the index (null out of range or empty); for inspection.
  std::shared_ptr<CSoundPCMStream> GetChannel(int index);
  int GetChannelCount();
  int GetVolume() const { return m_volume.load(); }
  bool IsPaused() const { return m_paused.load(); }

  // The worker's round without its idle wait: runs the command due next; false when none waits.
  bool RunOneCommand();
  // Tests step the worker themselves: with false, a threaded Start runs no thread.
  static void SetWorkerThreadForTests(bool run);

 private:
  struct Command {
    int kind = 0;
    int argument = 0;
    std::vector<std::string> names;
    uint64_t sequence = 0;
  };

  void Post(int kind, int argument, std::vector<std::string> names = {});
  void RunCommand(const Command& command);
  void DoLoad(const std::vector<std::string>& names);
  void DoPlay(int index);
  void DoFadeOut(int index);
  void DoResume(int index);
  void DoSetVolume(int volume);
  void DoPause(bool pause);

  CThread m_thread;
  std::list<Command> m_queue;
  CCriticalSection m_lockA;  // the queue
  CCriticalSection m_lockB;  // the channels
  std::vector<std::shared_ptr<CSoundPCMStream>> m_channels;
  std::atomic<bool> m_paused{false};
  std::atomic<int> m_volume{5000};
  std::atomic<bool> m_loading{false};
  bool m_threaded = false;

  // The worker's idle wait: woken by a post and by the stop.
  std::condition_variable_any m_wake;
  bool m_stopping = false;
  uint64_t m_nextSequence = 1;
  // The newest load that has run: older loads left in the queue keep their place.
  uint64_t m_lastLoadRun = 0;
};

}  // namespace ZelSDK
