/*
 * Runs the game one screen at a time: scenes are looked up by number in the edition's table, kept
 * in a main, a sub and an overlay slot, and driven by one state number that Update and Draw both
 * switch on. When the main scene finishes, its output passes through OnMainFinished to the
 * edition's transition rules, then through ChangeToNext and ChangeScene into CreateScene, which
 * fills the slot. Loads take another way: the host is called and is expected to come back through
 * StartAdventure. One of the Start calls has to come first, since it sets the host that the
 * transitions call.
 */
#include "shell/ZelSceneManager.h"

#include <iterator>

#include "Auxiliary/FileIO/ZelFileWrite.h"
#include "Auxiliary/ZelEdition.h"
#include "Auxiliary/ZelWarningLog.h"
#include "Graphic/ImageFile/ZelImageFileBMP.h"
#include "edition1/ZelSceneBGMFirstEdition.h"
#include "edition1/ZelSceneGraphicsFirstEdition.h"
#include "edition1/ZelSceneMemoryFirstEdition.h"
#include "edition1/ZelSceneStoryChartFirstEdition.h"
#include "scene/adv/ZelSceneAdv.h"
#include "scene/menu/ZelSceneBGM.h"
#include "scene/menu/ZelSceneCGMode.h"
#include "scene/menu/ZelSceneCharaData.h"
#include "scene/menu/ZelSceneConfig.h"
#include "scene/menu/ZelSceneExtra.h"
#include "scene/menu/ZelSceneGameEnd.h"
#include "scene/menu/ZelSceneGotoTittle.h"
#include "scene/menu/ZelSceneLoad.h"
#include "scene/menu/ZelSceneLogo.h"
#include "scene/menu/ZelSceneMemory.h"
#include "scene/menu/ZelSceneMenuRecords.h"
#include "scene/menu/ZelSceneMove.h"
#include "scene/menu/ZelSceneSave.h"
#include "scene/menu/ZelSceneSaveCheck.h"
#include "scene/menu/ZelSceneStoryChart.h"
#include "scene/menu/ZelSceneTittle.h"
#include "shell/ZelGameApplication.h"
#include "shell/ZelSaveData.h"
#include "shell/ZelSceneRenderTarget.h"

namespace ZelGame {
namespace {

constexpr const char* kSource = ".\\shell\\ZelSceneManager";
constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

// Second edition: ids 1..17 (the comment is the id). A class that does not exist yet has no maker.
// One entry per line: {"CSceneTittle", &MakeSceneOf<CSceneTittle>}.
const SceneClassEntry kSecondEditionClasses[] = {
    {"CSceneAdv", &MakeSceneOf<CSceneAdv>},  // 1
    {"CSceneConfig", &MakeSceneOf<CSceneConfig>},  // 2
    {"CSceneTittle", &MakeSceneOf<CSceneTittle>},  // 3
    {"CSceneSave", &MakeSceneOf<CSceneSave>},  // 4
    {"CSceneLoad", &MakeSceneOf<CSceneLoad>},  // 5
    {"CSceneCGMode", &MakeSceneOf<CSceneCGMode>},  // 6
    {"CSceneBGM", &MakeSceneOf<CSceneBGM>},  // 7
    {"CSceneMemory", &MakeSceneOf<CSceneMemory>},  // 8
    {"CSceneExtra", &MakeSceneOf<CSceneExtra>},  // 9
    {"CSceneStoryChart", &MakeSceneOf<CSceneStoryChart>},  // 10
    {"CSceneLogo", &MakeSceneOf<CSceneLogo>},  // 11
    {"CSceneMove", &MakeSceneOf<CSceneMove>},  // 12
    {"CSceneCharaData", &MakeSceneOf<CSceneCharaData>},  // 13
    {"CSceneCharaData2", &MakeSceneOf<CSceneCharaData2>},  // 14
    {"CSceneGameEnd", &MakeSceneOf<CSceneGameEnd>},  // 15
    {"CSceneGotoTittle", &MakeSceneOf<CSceneGotoTittle>},  // 16
    {"CSceneSaveCheck", &MakeSceneOf<CSceneSaveCheck>},  // 17
};

// First edition: its own list of 20 (its scene replay and CG gallery have pages of their own).
const SceneClassEntry kFirstEditionClasses[] = {
    {"CSceneAdv", &MakeSceneOf<CSceneAdv>},  // 1
    {"CSceneConfig", &MakeSceneOf<CSceneConfig>},  // 2
    {"CSceneTittle", &MakeSceneOf<CSceneTittle>},  // 3
    {"CSceneSave", &MakeSceneOf<CSceneSave>},  // 4
    {"CSceneLoad", &MakeSceneOf<CSceneLoad>},  // 5
    {"CSceneGraphics1", &MakeSceneOf<CSceneGraphics1>},  // 6
    {"CSceneGraphics2", &MakeSceneOf<CSceneGraphics2>},  // 7
    {"CSceneGraphics3", &MakeSceneOf<CSceneGraphics3>},  // 8
    {"CSceneBGM", &MakeSceneOf<CSceneBGMFirstEdition>},  // 9
    {"CSceneMemory1", &MakeSceneOf<CSceneMemory1>},  // 10
    {"CSceneMemory2", &MakeSceneOf<CSceneMemory2>},  // 11
    {"CSceneExtra", &MakeSceneOf<CSceneExtra>},  // 12
    {"CSceneStoryChart", &MakeSceneOf<CSceneStoryChartFirstEdition>},  // 13
    {"CSceneLogo", &MakeSceneOf<CSceneLogo>},  // 14
    {"CSceneMove", &MakeSceneOf<CSceneMove>},  // 15
    {"CSceneCharaData", &MakeSceneOf<CSceneCharaData>},  // 16
    {"CSceneCharaData2", &MakeSceneOf<CSceneCharaData2>},  // 17
    {"CSceneGameEnd", &MakeSceneOf<CSceneGameEnd>},  // 18
    {"CSceneGotoTittle", &MakeSceneOf<CSceneGotoTittle>},  // 19
    {"CSceneSaveCheck", &MakeSceneOf<CSceneSaveCheck>},  // 20
};

// The number for no sub-scene is one past the last id (18 here, 21 in the first edition), so it
// can equal neither a scene's id nor the game end id that OpenOverlay compares it with. The list's
// order must agree with the ids named here and with the plain numbers in the transition rules.
const SceneTable kSecondEditionTable = {
    .count = 17,
    .classes = kSecondEditionClasses,
    .adventureId = 1,
    .logoId = 11,
    .gameEndId = 15,
    .gotoTitleId = 16,
    .noSubSceneId = 18,
    .overlayTestsMainScene = false,
    .hasReplay = true,
    .onMainFinished = &CSceneManager::TransitionsSecondEdition,
};
const SceneTable kFirstEditionTable = {
    .count = 20,
    .classes = kFirstEditionClasses,
    .adventureId = 1,
    .logoId = 14,
    .gameEndId = 18,
    .gotoTitleId = 19,
    .noSubSceneId = 21,
    .overlayTestsMainScene = true,
    .hasReplay = false,
    .onMainFinished = &CSceneManager::TransitionsFirstEdition,
};
// MakeScene checks an id against count and then indexes the list, so count must equal the list's
// length. These checks catch an entry added or removed without its count only while the numbers
// here and in the tables are changed together.
static_assert(std::size(kSecondEditionClasses) == 17);
static_assert(std::size(kFirstEditionClasses) == 20);

// Scene-replay entry -> scenario (entry 0 unused). Entries without a scenario of the game are -1.
const int kReplayTable[15] = {-1, 69, -1, -1, -1, 16, -1, -1, -1, 2, -1, -1, -1, -1, -1};

// Gives null both for an empty output and for a record of another type, so callers test one
// pointer and treat either case as no choice made.
template <class T>
std::shared_ptr<T> As(const std::shared_ptr<CSceneOutputBase>& output) {
  return std::dynamic_pointer_cast<T>(output);
}

}  // namespace

const SceneTable& SceneTableOfEdition() {
  return ZelSDK::Edition().id == ZelSDK::EditionId::First ? kFirstEditionTable : kSecondEditionTable;
}

// Entry 5 gives scenario 16, while entry 2 gives -1 from the table, and 0 or 15 give -1 from the
// range test without touching the table.
int CSceneManager::ReplayScenario(int entry) { return entry >= 1 && entry <= 14 ? kReplayTable[entry] : -1; }

// The member's default of 18 is the game end's id in the first edition, so the number for no
// sub-scene is taken from the edition's table instead.
CSceneManager::CSceneManager() : m_subId(SceneTableOfEdition().noSubSceneId) {}

// A capture still held from an unfinished fade is given back here, so the render target must
// outlive the manager or be set to null first.
CSceneManager::~CSceneManager() {
  if (m_captured && m_target) m_target->ReleaseCapture();
  m_captured = false;
  for (auto& slot : m_slots) slot.reset();
}

// A replacement factory gets the id unchecked; the range test and the table serve only the
// edition's own scenes. A null result is a normal outcome that callers must handle.
std::shared_ptr<CSceneBase> CSceneManager::MakeScene(int id) {
  if (m_factory) return m_factory(id);
  const SceneTable& table = SceneTableOfEdition();
  if (id < 1 || id > table.count) {
    ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, __LINE__), 0, "シーン番号が不正です %d", id);
    return nullptr;
  }
  // Ids start at 1 and the list at 0, so id 17 reads classes[16].
  const SceneClassEntry& entry = table.classes[id - 1];
  if (!entry.make) {
    ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, __LINE__), 0, "シーン %d (%s) はまだありません", id,
                       entry.className);
    return nullptr;
  }
  return entry.make();
}

void CSceneManager::Start(CGameApplication* application) { Start(application, application); }

void CSceneManager::Start(ISceneManagerHost* host, CGameApplication* application) {
  StartWith(host, application, SceneTableOfEdition().logoId, nullptr);
}

// The first scene starts without a fade: state 1 lets the next Update run it at once. Host and
// application are stored before CreateScene because the scene receives the application pointer
// before its own Start runs.
void CSceneManager::StartWith(ISceneManagerHost* host, CGameApplication* application, int id,
                              std::shared_ptr<CSceneInputBase> input) {
  m_host = host;
  m_application = application;
  m_subId = SceneTableOfEdition().noSubSceneId;
  CreateScene(kMainSlot, id, std::move(input));
  m_mainId = id;
  m_replay = false;
  m_state = 1;
}

// On an id without a scene the slot stays empty and 1 is returned. A failing Start does not empty
// the slot: the scene stays and its result is only passed back.
int CSceneManager::CreateScene(Slot slot, int id, std::shared_ptr<CSceneInputBase> input) {
  // The new main scene has not had its output taken yet; without this reset Update would ignore
  // its finish and the game would stay on it.
  if (slot == kMainSlot) m_mainHandled = false;
  // Scene pointers taken from this slot earlier may be dangling from here on, so a caller must
  // read the slot again after any call that can change scenes.
  m_slots[slot].reset();  // the scene held before goes first
  std::shared_ptr<CSceneBase> scene = MakeScene(id);
  if (!scene) return 1;
  // Stored before Start, so the slot already holds the scene while its Start runs.
  m_slots[slot] = scene;
  scene->SetApplication(m_application);
  return scene->Start(input);
}

// Only zero or not zero matters in the fade argument. With 0 the state is left as it is, so a
// change made in state 1 has the new scene updated on the next frame.
void CSceneManager::ChangeScene(int id, std::shared_ptr<CSceneInputBase> input, int fade) {
  if (fade != 0) {
    // The old screen as it was last drawn fades out over the new scene; the length is always 36 frames.
    m_captured = m_target && m_target->CaptureBackBuffer() == 0;
    // The value is the opacity of the old picture, from 255 down to 0. If the capture failed, the
    // fade still runs its frames and Draw simply shows the new scene alone.
    m_fade.Set(255, 0, kFadeFrames);
    m_state = 0;
  }
  CreateScene(kMainSlot, id, std::move(input));
  m_mainId = id;
  // Starting a scene takes time that must not count as lost frames, whichever way the scene changes.
  if (m_host) m_host->ResetFrameTimer();
}

void CSceneManager::Update() {
  switch (m_state) {
    case 0:
      // Counting from 0 with a length of 36, 36 calls raise the count, the 37th releases the
      // capture and sets state 1, and the 38th is the first to update the new scene.
      if (m_fade.duration != 0 && m_fade.elapsed < m_fade.duration) {
        ++m_fade.elapsed;
      } else {
        if (m_captured && m_target) m_target->ReleaseCapture();
        m_captured = false;
        m_state = 1;
      }
      break;
    case 1: {
      CSceneBase* main = m_slots[kMainSlot].get();
      if (!main) break;
      if (main->IsFinished()) {
        // A transition may leave the finished scene in its slot, as choosing to quit on the title
        // does. The flag keeps the rules from running again on each later frame.
        if (!m_mainHandled) OnMainFinished();
      } else if (main->HasRequest()) {
        std::shared_ptr<CSceneOutputBase> request;
        main->GetRequest(request);
        auto interrupt = As<CSceneAdvOutput_Interrupt>(request);
        // The main scene is not updated in a frame in which it has a request. State 2 begins only
        // when the record is of the expected type and OpenSubScene accepts it.
        if (interrupt && OpenSubScene(*interrupt)) m_state = 2;
      } else {
        main->Update();
      }
      break;
    }
    case 2: {
      const SceneTable& table = SceneTableOfEdition();
      const int noSub = table.noSubSceneId;
      CSceneBase* sub = m_slots[kSubSlot].get();
      if (sub && !sub->IsFinished()) {
        sub->Update();
        break;
      }
      // Finished, or no scene came for the id: the sub-scene closes.
      std::shared_ptr<CSceneOutputBase> output;
      if (sub) sub->GetOutput(output);
      // The load scene has id 5 in both editions, so the plain number serves for either table.
      if (m_subId == 5) {
        auto load = As<CSceneLoadOutput>(output);
        if (load && load->type == 1) {
          // A successful load goes through StartAdventure, which empties the sub slot and sets
          // state 0. The local sub pointer may then be dangling, so the slot itself is tested, and
          // leaving early keeps the closing steps below from overwriting the new state.
          m_host->LoadGame(load->slot);
          // A load that started the adventure scene has emptied the slot; one that did not returns to the
          // scene below.
          if (!m_slots[kSubSlot]) break;
        }
      } else if (m_subId == table.gotoTitleId) {
        auto gotoTitle = As<CSceneGotoTittleOutput>(output);
        if (gotoTitle && gotoTitle->yes) {
          m_slots[kSubSlot].reset();
          m_subId = noSub;
          // Id 8 is the replay menu only in the second edition; in the first it is
          // CSceneGraphics3. The hasReplay test therefore has to guard this branch, and the title,
          // id 3, serves otherwise.
          if (table.hasReplay && m_replay) {
            m_replay = false;
            ChangeScene(8, nullptr, kFadeFrames);
          } else {
            ChangeScene(3, nullptr, kFadeFrames);
          }
          break;
        }
      }
      // Reached when the sub-scene closes without a change of main scene: a save, a settings
      // screen, a refused go to title or a load that did not start.
      if (m_slots[kMainSlot]) m_slots[kMainSlot]->Resume();
      m_slots[kSubSlot].reset();
      m_state = 1;
      m_subId = noSub;
      break;
    }
    case 3: {
      CSceneBase* overlay = m_slots[kOverlaySlot].get();
      if (overlay && !overlay->IsFinished()) {
        overlay->Update();
        break;
      }
      std::shared_ptr<CSceneOutputBase> output;
      if (overlay) overlay->GetOutput(output);  // not used
      m_slots[kOverlaySlot].reset();
      // A fade that was running when the overlay opened is not resumed.
      m_state = m_slots[kSubSlot] ? 2 : 1;
      break;
    }
    default:
      break;
  }
}

// The main scene is drawn first in every state, so what follows lies on top of it. In state 3 a
// sub-scene stays visible under the overlay although Update no longer runs it.
void CSceneManager::Draw(ZelSDK::CRenderDevice* device) {
  if (m_slots[kMainSlot]) m_slots[kMainSlot]->Draw(device);
  switch (m_state) {
    case 0:
      if (m_captured && m_target) {
        const plat::POINT origin = m_target->GetScreenViewportOrigin();
        // The game picture is cut out of the capture at the viewport's position: an origin of (0,
        // 60) gives the rectangle 0, 60, 640, 540.
        const plat::RECT source{origin.x, origin.y, origin.x + kScreenWidth, origin.y + kScreenHeight};
        m_target->DrawCapture(0, 0, source, 0, 0, m_fade.GetValue());
      }
      break;
    case 2:
      if (m_slots[kSubSlot]) m_slots[kSubSlot]->Draw(device);
      break;
    case 3:
      if (m_slots[kSubSlot]) m_slots[kSubSlot]->Draw(device);
      if (m_slots[kOverlaySlot]) m_slots[kOverlaySlot]->Draw(device);
      break;
    default:
      break;
  }
}

// Requests use the second edition's numbers. In the first edition 15 becomes 18 and 16 becomes 19,
// while 2, 4 and 5 are the same in both. Settings and load get input 1 here but 0 when the
// transition rules open them as main scenes.
int CSceneManager::OpenSubScene(const CSceneAdvOutput_Interrupt& request) {
  const SceneTable& table = SceneTableOfEdition();
  if (m_mainId != table.adventureId) return 0;
  std::shared_ptr<CSceneInputBase> input;
  int id = request.sceneId;
  switch (request.sceneId) {
    case 2: input = std::make_shared<CSceneConfigInput>(1); break;
    case 4: input = std::make_shared<CSceneSaveInput>(request.comment, -1); break;
    case 5: input = std::make_shared<CSceneLoadInput>(1); break;
    case 15:
      id = table.gameEndId;
      input = std::make_shared<CSceneGameEndInput>(1);
      break;
    case 16:
      id = table.gotoTitleId;
      input = std::make_shared<CSceneGotoTittleInput>(1, table.hasReplay && m_replay);
      break;
    default: return 0;
  }
  // Returns 1 even if no scene came for the id; Update then finds the slot empty in state 2,
  // resumes the main scene and goes back to state 1.
  m_subId = id;
  CreateScene(kSubSlot, id, std::move(input));
  return 1;
}

void CSceneManager::OpenOverlay() {
  const SceneTable& table = SceneTableOfEdition();
  const int gameEnd = table.gameEndId;
  const int open = table.overlayTestsMainScene ? m_mainId : m_subId;
  if (open == gameEnd || m_state == 3) return;
  // The former state is not stored. Update works out where to return from whether the sub slot is
  // filled.
  m_state = 3;
  CreateScene(kOverlaySlot, gameEnd, std::make_shared<CSceneGameEndInput>(1));
}

void CSceneManager::OnMainFinished() {
  // Set before the rules run, because CreateScene clears it for the scene that follows; set
  // afterwards, it would mark the new scene as already handled.
  m_mainHandled = true;
  if (!m_host) return;  // not started
  std::shared_ptr<CSceneOutputBase> output;
  m_slots[kMainSlot]->GetOutput(output);
  const SceneTable& table = SceneTableOfEdition();
  if (!table.onMainFinished) {
    ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, __LINE__), 0, "シーン %d の次のシーンがありません", m_mainId);
    return;
  }
  (this->*table.onMainFinished)(m_mainId, output);
}

void CSceneManager::TransitionsSecondEdition(int finishedId, const std::shared_ptr<CSceneOutputBase>& output) {
  // Starting from the finished id means that a case which picks nothing starts the same scene
  // anew, and that DecideNextScene is told which scene has just ended.
  int next = finishedId;
  std::shared_ptr<CSceneInputBase> input;
  switch (finishedId) {
    case 1: {
      auto adv = As<CSceneAdvOutput>(output);
      if (adv && adv->type == 1) {
        // A quick-save slot that cannot be read (logged by the load) leaves the title to go on from.
        if (m_host->LoadQuickSave() != 0) ChangeScene(3, nullptr, kFadeFrames);
        return;
      }
      if (adv && adv->replay) {
        m_replay = false;
        next = 8;
      } else {
        m_host->DecideNextScene(next, input);
      }
      break;
    }
    case 2: next = 3; break;
    case 3: {
      auto title = As<CSceneTittleOutput>(output);
      const int choice = title ? title->choice : -1;
      switch (choice) {
        case 0:
          m_host->StartStoryFromChartEntry(1);
          m_host->DecideNextScene(next, input);
          break;
        case 1: next = 5; input = std::make_shared<CSceneLoadInput>(0); break;
        case 2: next = 2; input = std::make_shared<CSceneConfigInput>(0); break;
        case 3: next = 9; break;
        case 4: m_host->QuitGame(); return;
        default: break;  // no choice: the title again
      }
      break;
    }
    case 5: {
      auto load = As<CSceneLoadOutput>(output);
      if (load && load->type == 1) {
        // A slot that cannot be loaded (logged by the load) leaves the player in a new load scene.
        if (m_host->LoadGame(load->slot) != 0) ChangeScene(5, std::make_shared<CSceneLoadInput>(0), kFadeFrames);
        return;
      }
      next = 3;
      break;
    }
    case 6:
    case 7: next = 9; break;
    case 8: {
      auto memory = As<CSceneMemoryOutput>(output);
      const int entry = memory ? memory->entry : -1;
      const int scenario = ReplayScenario(entry);
      if (scenario < 0) {
        // Back, or an entry without a replay scenario.
        if (entry != -1)
          ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, __LINE__), 0, "回想番号が不正です %d", entry);
        next = 9;
        break;
      }
      // Entry 5, for example, starts scenario 16 with replayIndex 5. The flag lets a go to title
      // during the replay return to the menu, id 8, and is cleared on the way back.
      m_replay = true;
      next = 1;
      auto adv = std::make_shared<CSceneAdvInput>(scenario);
      adv->replayIndex = entry;
      input = adv;
      break;
    }
    case 9: {
      auto extra = As<CSceneExtraOutput>(output);
      switch (extra ? extra->choice : -1) {
        case 0: next = 6; break;
        case 1: next = 8; m_replay = false; break;
        case 2: next = 7; break;
        case 3: next = 10; break;
        case 4: next = 13; input = std::make_shared<CSceneCharaDataInput>(0); break;
        case 5: next = 3; break;
        default: break;  // no choice: the extra menu again, as for every unlisted output
      }
      break;
    }
    case 10: {
      auto chart = As<CSceneStoryChartOutput>(output);
      if (!chart || !chart->chosen) {
        next = 9;
      } else {
        m_host->StartStoryFromChartEntry(chart->entry);
        m_host->DecideNextScene(next, input);
      }
      break;
    }
    case 11: next = 3; break;
    case 12:
    case 17: m_host->DecideNextScene(next, input); break;
    case 13: {
      auto chara = As<CSceneCharaDataOutput>(output);
      if (!chara || chara->back) {
        next = 9;
      } else {
        next = 14;
        // The page goes to scene 14 and comes back with its output to scene 13, so the player
        // returns to the page in use; without an output it is page 0.
        input = std::make_shared<CSceneCharaData2Input>(chara->page);
      }
      break;
    }
    case 14: {
      auto chara = As<CSceneCharaData2Output>(output);
      next = 13;
      input = std::make_shared<CSceneCharaDataInput>(chara ? chara->page : 0);
      break;
    }
    default: break;
  }

  ChangeToNext(finishedId, output, next, std::move(input));
}

void CSceneManager::ChangeToNext(int finishedId, const std::shared_ptr<CSceneOutputBase>& output, int next,
                                 std::shared_ptr<CSceneInputBase> input) {
  const int adventure = SceneTableOfEdition().adventureId;
  // An adventure scene needs to know what to play: a decision that gives none leads to the title.
  if (next == adventure && !std::dynamic_pointer_cast<CSceneAdvInput>(input)) {
    ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, __LINE__), 0, "次のシナリオが決まりません %d",
                       m_host->GetStoryPosition());
    // Changing next here also makes the adventure-to-adventure test below fail, so the title comes
    // in with the normal fade.
    next = kTitleId;
    input.reset();
  }
  int fade = kFadeFrames;
  if (finishedId == adventure && next == adventure) {
    // One scenario follows another at once, keeping the skip and auto settings.
    auto adv = As<CSceneAdvOutput>(output);
    auto advInput = std::dynamic_pointer_cast<CSceneAdvInput>(input);
    if (adv && advInput) {
      advInput->skip = adv->skip;
      advInput->skipMode = adv->skipMode;
      advInput->autoMode = adv->autoMode;
    }
    fade = 0;
  }
  ChangeScene(next, std::move(input), fade);  // which resets the frame timer
}

int CSceneManager::StartAdventure(int slot, bool fromResume) {
  std::shared_ptr<CSceneInputBase> input;
  if (fromResume)
    input = CSceneAdvInput::FromResumeFile(MakeResumePath(slot));
  else
    input = std::make_shared<CSceneAdvInput>(m_host->GetStoryPosition());
  // Emptying the sub slot is how Update learns that a load succeeded. It must happen on each
  // start, also when the adventure scene's input comes from the story position.
  m_slots[kSubSlot].reset();
  // No sub-scene is open any more: a later overlay returns to the adventure scene itself.
  m_subId = SceneTableOfEdition().noSubSceneId;
  ChangeScene(SceneTableOfEdition().adventureId, std::move(input), kFadeFrames);
  return 0;
}

// Must run while the main slot still holds the scene to be saved. With an empty slot nothing is
// written, and the result is 0 in every case, so it tells a caller nothing about the files.
int CSceneManager::SaveResume(int slot) {
  CSceneBase* main = m_slots[kMainSlot].get();
  if (!main) return 0;
  ZelSDK::CImageFileBMP thumbnail;
  // 84 by 63 has the same 4:3 shape as the 640 by 480 screen, so the reduced picture keeps its
  // proportions.
  thumbnail.Create(84, 63, ZelSDK::R8G8B8);
  main->RenderThumbnail(thumbnail);
  thumbnail.Save(MakeThumbnailPath(slot));
  std::vector<unsigned char> bytes;
  main->Save(bytes);
  if (!bytes.empty())
    ZelSDK::WriteWholeFile(MakeResumePath(slot), bytes.data(), static_cast<int>(bytes.size()));
  return 0;
}

}  // namespace ZelGame
