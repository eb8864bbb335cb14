// The first edition's transition rules: which scene follows a finished main scene of its 20-scene list.
#include "Auxiliary/ZelWarningLog.h"
#include "edition1/ZelSceneRecordsFirstEdition.h"
#include "scene/adv/ZelSceneAdv.h"
#include "scene/menu/ZelSceneMenuRecords.h"
#include "shell/ZelSceneManager.h"

namespace ZelGame {
namespace {

constexpr const char* kSource = ".\\edition1\\ZelSceneTransitionsFirstEdition";

// The first edition's scene ids.
enum : int {
  kAdventure = 1,
  kConfig = 2,
  kTitle = 3,
  kLoad = 5,
  kGraphics1 = 6,
  kGraphics2 = 7,
  kGraphics3 = 8,
  kMusic = 9,
  kMemory1 = 10,
  kMemory2 = 11,
  kExtra = 12,
  kStoryChart = 13,
  kLogo = 14,
  kMovie = 15,
  kCharaData = 16,
  kCharaData2 = 17,
  kSaveCheck = 20,
};

template <class T>
std::shared_ptr<T> As(const std::shared_ptr<CSceneOutputBase>& output) {
  return std::dynamic_pointer_cast<T>(output);
}

}  // namespace

void CSceneManager::TransitionsFirstEdition(int finishedId, const std::shared_ptr<CSceneOutputBase>& output) {
  int next = finishedId;
  std::shared_ptr<CSceneInputBase> input;
  switch (finishedId) {
    case kAdventure: {
      auto adv = As<CSceneAdvOutput>(output);
      if (adv && adv->type == 1) {
        // A quick-save slot that cannot be read (logged by the load) leaves the title to go on from.
        if (m_host->LoadQuickSave() != 0) ChangeScene(kTitle, nullptr, kFadeFrames);
        return;
      }
      m_host->DecideNextScene(next, input);
      break;
    }
    case kConfig:
    case kLogo: next = kTitle; break;
    case kTitle: {
      auto title = As<CSceneTittleOutput>(output);
      switch (title ? title->choice : -1) {
        case 0:
          m_host->StartNewStory();
          m_host->DecideNextScene(next, input);
          break;
        case 1: next = kLoad; input = std::make_shared<CSceneLoadInput>(0); break;
        case 2: next = kConfig; input = std::make_shared<CSceneConfigInput>(0); break;
        case 3: next = kExtra; break;
        case 4: m_host->QuitGame(); return;
        default: break;  // no choice: the title again
      }
      break;
    }
    case kLoad: {
      auto load = As<CSceneLoadOutput>(output);
      if (load && load->type == 1) {
        // A slot that cannot be loaded (logged by the load) leaves the player in a new load scene.
        if (m_host->LoadGame(load->slot) != 0)
          ChangeScene(kLoad, std::make_shared<CSceneLoadInput>(0), kFadeFrames);
        return;
      }
      next = kTitle;
      break;
    }
    case kGraphics1: {
      auto cg = As<CSceneGraphics1Output>(output);
      if (!cg || cg->back) {
        next = kExtra;
      } else {
        next = kGraphics2;
        input = std::make_shared<CSceneGraphics2Input>(cg->character, 0);
      }
      break;
    }
    case kGraphics2: {
      auto cg = As<CSceneGraphics2Output>(output);
      if (!cg || cg->back) {
        next = kGraphics1;
      } else {
        next = kGraphics3;
        input = std::make_shared<CSceneGraphics3Input>(cg->character, cg->page, cg->index);
      }
      break;
    }
    case kGraphics3: {
      auto cg = As<CSceneGraphics3Output>(output);
      next = kGraphics2;
      input = cg ? std::make_shared<CSceneGraphics2Input>(cg->character, cg->page)
                 : std::make_shared<CSceneGraphics2Input>();
      break;
    }
    case kMusic: next = kExtra; break;
    case kMemory1: {
      auto memory = As<CSceneMemoryOutput>(output);
      const int result = memory ? memory->entry : 5;
      if (result >= 0 && result <= 4) {
        next = kMemory2;
        input = std::make_shared<CSceneMemory2Input>(result);
      } else {
        next = kExtra;  // back (5), or a result that names no character
      }
      break;
    }
    case kMemory2: next = kMemory1; break;
    case kExtra: {
      auto extra = As<CSceneExtraOutput>(output);
      switch (extra ? extra->choice : -1) {
        case 0: next = kGraphics1; break;
        case 1: next = kMemory1; break;
        case 2: next = kMusic; break;
        case 3: next = kStoryChart; break;
        case 5: next = kTitle; break;
        default: break;  // 4 (the character data of the other edition), or none: the extra menu again
      }
      break;
    }
    case kStoryChart: {
      auto chart = As<CSceneStoryChartOutput>(output);
      next = chart && chart->chosen ? kStoryChart : kExtra;
      break;
    }
    case kMovie:
    case kSaveCheck: m_host->DecideNextScene(next, input); break;
    // The character data, which this edition's extra menu does not open, keeps the other edition's ways.
    case kCharaData: {
      auto chara = As<CSceneCharaDataOutput>(output);
      if (!chara || chara->back) {
        next = kExtra;
      } else {
        next = kCharaData2;
        input = std::make_shared<CSceneCharaData2Input>(chara->page);
      }
      break;
    }
    case kCharaData2: {
      auto chara = As<CSceneCharaData2Output>(output);
      next = kCharaData;
      input = std::make_shared<CSceneCharaDataInput>(chara ? chara->page : 0);
      break;
    }
    default:
      // The save scene and the two confirmations run as sub-scenes; as main scenes they lead home.
      ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, __LINE__), 0, "シーン %d の次のシーンがありません",
                         finishedId);
      next = kTitle;
      break;
  }
  ChangeToNext(finishedId, output, next, std::move(input));
}

}  // namespace ZelGame
