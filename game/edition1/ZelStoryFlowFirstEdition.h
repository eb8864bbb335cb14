#pragma once
// The first edition's story flow: its short story (scenarios 0 to 4 with the opening movie after
// scenario 1, then the preview movie or the title) and the save check before its second part, its
// chapter titles and the thumbnail cell of its save pages. The story record itself is CStoryProgress.
#include <string>

#include "shell/ZelStoryProgress.h"

namespace ZelGame {

class StoryFlowFirstEdition {
 public:
  // The first edition's scene ids the decision reads and chooses.
  enum SceneId { kAdventure = 1, kTitle = 3, kMovie = 15, kSaveCheck = 20 };

  // The scene after the finished scene `next` (the title's new game, the adventure scene, the movie or
  // the save check) and its input; false (nothing changed) for any other scene. A finished adventure
  // scene whose position the flow does not know leads to the title (logged).
  static bool DecideNext(CStoryProgress& story, int& next, StoryNextInput& input);
  // The positions a story record may hold: the scenarios 0 to 4, 10 and 11.
  static bool IsScenarioPosition(int position);
  // Chapters 0 and 1 have titles of their own, 2 to 4 the placeholder title, others none.
  static void GetChapterTitle(int index, std::string& out);
  // Cell 1 at position 10, else -1 (the screen's own thumbnail).
  static int GetThumbnailIndex(int position);
};

}  // namespace ZelGame
