/*
 * Decides what follows a finished scene from its id, passed in through next, and the story
 * position. The position is moved on before a movie or save check starts, so when that scene ends
 * it already names the scenario to play. StoryNextInput tells the caller what to start the scene
 * with. A false return leaves next, input and story untouched.
 */
#include "edition1/ZelStoryFlowFirstEdition.h"

#include "Auxiliary/ZelWarningLog.h"

namespace ZelGame {
namespace {

constexpr const char* kSource = ".\\edition1\\ZelStoryFlowFirstEdition";

}  // namespace

bool StoryFlowFirstEdition::DecideNext(CStoryProgress& story, int& next, StoryNextInput& input) {
  const int p = story.GetPosition();
  auto adventure = [&](int scenario) {
    next = kAdventure;
    input = {StoryNextInput::kAdventure, scenario};
    story.SetPosition(scenario);
  };
  auto title = [&] {
    next = kTitle;
    input = {};
  };
  switch (next) {
    case kTitle:  // new game: the record was cleared
      adventure(0);
      return true;
    case kMovie:
      // Position -1 is what the preview after scenario 4 leaves behind; otherwise the stored
      // scenario is played, such as 2 after the opening.
      if (p < 0) {
        title();
      } else {
        next = kAdventure;
        input = {StoryNextInput::kAdventure, p};
      }
      return true;
    case kSaveCheck:
      next = kAdventure;
      input = {StoryNextInput::kAdventure, p};
      return true;
    case kAdventure:
      break;
    default:
      return false;
  }
  switch (p) {
    case 0:
    case 2:
    case 3:
      adventure(p + 1);
      return true;
    case 1:
      next = kMovie;
      input = {StoryNextInput::kMovie, 0};  // the opening; scenario 2 follows it
      story.SetPosition(2);
      return true;
    case 4:
      // With flag 57 at 1 the preview is skipped and the position stays at 4.
      if (story.GetFlag(57) == 1) {
        title();
        return true;
      }
      next = kMovie;
      input = {StoryNextInput::kMovie, 1};  // the preview; the movie then leads to the title
      story.SetPosition(-1);
      return true;
    case 10:
      next = kSaveCheck;
      input = {};
      story.SetPosition(11);
      return true;
    default:
      // A position the flow has no rule for (a damaged record, or a scenario past the story's end).
      ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, __LINE__), 0, "シナリオ番号が不正です %d", p);
      title();
      return true;
  }
}

// Takes the scenario numbers DecideNext works with; -1, its mark for going to the title, is
// refused.
bool StoryFlowFirstEdition::IsScenarioPosition(int position) {
  return (position >= 0 && position <= 4) || position == 10 || position == 11;
}

void StoryFlowFirstEdition::GetChapterTitle(int index, std::string& out) {
  switch (index) {
    case 0: out = "００ 序章"; break;
    case 1: out = "０１ 約束の丘"; break;
    case 2:
    case 3:
    case 4: out = "第Ｘ話 １２３４５６７８９"; break;
    default: out.clear(); break;
  }
}

int StoryFlowFirstEdition::GetThumbnailIndex(int position) { return position == 10 ? 1 : -1; }

}  // namespace ZelGame
