#pragma once
// Decides which scene runs. Three slots: the main scene, a sub-scene opened over the adventure scene
// (configuration, save, load, game end, go to title) and an overlay (the game end opened by the window's
// close box). Scenes are made by id through one factory; when the main scene finishes, the transition
// rules choose the next one, and a change of main scene cross-fades for 36 frames from a capture of the
// old screen (none when an adventure scene follows an adventure scene).
//
// States: 0 fading in a new main scene (the main scene is drawn, not updated), 1 main scene running,
// 2 sub-scene running over the main scene, 3 overlay running. Every state is safe with an empty slot (an
// id whose scene class does not exist yields no scene): an empty sub-scene or overlay closes at once.
#include <functional>
#include <memory>
#include <string>

#include "Auxiliary/ZelTween.h"
#include "shell/ZelSceneBase.h"

namespace ZelGame {

class ISceneRenderTarget;
struct CSceneAdvOutput_Interrupt;
class CSceneManager;

// The game application's services that the manager calls on (the application implements it).
class ISceneManagerHost {
 public:
  virtual ~ISceneManagerHost() = default;
  // Ends the program (the quit message).
  virtual void QuitGame() = 0;
  // Loads a save slot; restarts the adventure scene through StartAdventure.
  virtual int LoadGame(int slot) = 0;
  virtual int LoadQuickSave() = 0;
  virtual void ResetFrameTimer() = 0;
  // The story progress: restart at a story chart entry; decide the scene after `next` (the finished
  // scene's id on entry) and its input; the current story position (scenario number).
  virtual void StartStoryFromChartEntry(int entry) = 0;
  // A new game that starts from the story's beginning without a story chart entry: the record is cleared.
  virtual void StartNewStory() = 0;
  virtual void DecideNextScene(int& next, std::shared_ptr<CSceneInputBase>& input) = 0;
  virtual int GetStoryPosition() = 0;
};

// One edition's scene list: the class of each id (a null maker: the class does not exist yet) and the
// ids the manager itself uses, with the edition's transition rules.
struct SceneClassEntry {
  const char* className;
  std::shared_ptr<CSceneBase> (*make)();
};
// The maker of a scene class for the table: {"CSceneTittle", &MakeSceneOf<CSceneTittle>}.
template <class Scene>
std::shared_ptr<CSceneBase> MakeSceneOf() {
  return std::make_shared<Scene>();
}
struct SceneTable {
  int count;                        // ids 1..count
  const SceneClassEntry* classes;   // classes[id - 1]
  int adventureId;
  int logoId;
  int gameEndId;
  int gotoTitleId;
  int noSubSceneId;
  // The close box's game end is refused while this scene is open: the main scene (else the sub-scene).
  bool overlayTestsMainScene;
  // Scene replays exist: the go-to-title returns from one to the replay menu.
  bool hasReplay;
  // The transition rules; null while the edition has none.
  void (CSceneManager::*onMainFinished)(int finishedId, const std::shared_ptr<CSceneOutputBase>& output);
};
const SceneTable& SceneTableOfEdition();

class CSceneManager {
 public:
  enum Slot { kSubSlot = 0, kMainSlot = 1, kOverlaySlot = 2 };
  static constexpr int kFadeFrames = 36;
  static constexpr int kTitleId = 3;  // the title, in both editions

  CSceneManager();
  ~CSceneManager();
  CSceneManager(const CSceneManager&) = delete;
  CSceneManager& operator=(const CSceneManager&) = delete;

  // First call: starts the logo scene. The host is the application itself.
  void Start(CGameApplication* application);
  // The same with the services given apart from the application handed to the scenes.
  void Start(ISceneManagerHost* host, CGameApplication* application);
  // The same with another first scene and its input (the scripted starts of the tests).
  void StartWith(ISceneManagerHost* host, CGameApplication* application, int id,
                 std::shared_ptr<CSceneInputBase> input);
  void SetRenderTarget(ISceneRenderTarget* target) { m_target = target; }
  // Replaces the factory (null restores the edition's); tests make their own scenes.
  using Factory = std::function<std::shared_ptr<CSceneBase>(int id)>;
  void SetFactory(Factory factory) { m_factory = std::move(factory); }

  void Update();
  void Draw(ZelSDK::CRenderDevice* device);

  // Makes the scene of the id in the slot (releasing the scene held before), sets its application
  // pointer and starts it with the input; returns Start's result, 1 when the id yields no scene.
  int CreateScene(Slot slot, int id, std::shared_ptr<CSceneInputBase> input);
  // Replaces the main scene; a fade other than 0 cross-fades from a capture of the screen.
  void ChangeScene(int id, std::shared_ptr<CSceneInputBase> input, int fade);
  // Opens the requested sub-scene over the adventure scene; 1 when one was opened, else 0. The request
  // names the scene by the adventure scene's own numbers (2 configuration, 4 save, 5 load, 15 game end,
  // 16 go to title), which the manager maps to the edition's ids.
  int OpenSubScene(const CSceneAdvOutput_Interrupt& request);
  // The game end over everything (the window's close box); once only, and not while the game end is the
  // scene that the edition's table names (the sub-scene, or the main scene).
  void OpenOverlay();
  void OnMainFinished();
  // Restarts the adventure scene from a slot: its resume file, or the story position. Returns 0.
  int StartAdventure(int slot, bool fromResume);
  // Writes the slot's thumbnail and, when the main scene has a saved state, its resume file. Returns 0.
  int SaveResume(int slot);

  // The second and the first edition's transition rules.
  void TransitionsSecondEdition(int finishedId, const std::shared_ptr<CSceneOutputBase>& output);
  void TransitionsFirstEdition(int finishedId, const std::shared_ptr<CSceneOutputBase>& output);

  int GetState() const { return m_state; }
  int GetMainId() const { return m_mainId; }
  int GetSubId() const { return m_subId; }
  bool IsReplay() const { return m_replay; }
  const ZelSDK::CTweenByte& GetFade() const { return m_fade; }
  const std::shared_ptr<CSceneBase>& GetScene(Slot slot) const { return m_slots[slot]; }

  // The scenario played by each scene-replay entry 1..14 (entry 0 unused); -1 where the game has none.
  static int ReplayScenario(int entry);

 private:
  std::shared_ptr<CSceneBase> MakeScene(int id);
  // The common end of a transition: an adventure scene without a scenario to play becomes the title
  // (logged); one adventure scene following another starts at once with the three carried-over bytes;
  // any other change cross-fades.
  void ChangeToNext(int finishedId, const std::shared_ptr<CSceneOutputBase>& output, int next,
                    std::shared_ptr<CSceneInputBase> input);

  std::shared_ptr<CSceneBase> m_slots[3];
  CGameApplication* m_application = nullptr;
  ISceneManagerHost* m_host = nullptr;
  ISceneRenderTarget* m_target = nullptr;
  Factory m_factory;
  int m_mainId = 0;
  int m_subId = 18;
  int m_state = 1;
  bool m_captured = false;
  ZelSDK::CTweenByte m_fade;
  bool m_replay = false;
  // The finished main scene's output has been taken; a scene's output is taken once.
  bool m_mainHandled = false;
};

}  // namespace ZelGame
