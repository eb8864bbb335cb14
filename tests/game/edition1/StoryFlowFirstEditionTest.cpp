/*
 * Runs the first edition's story rules directly on a story record, without a scene manager.
 * `DecideNext` takes the finished scene's id and replaces it with the next one, fills in the
 * scenario or movie number and moves the record's position, so each decision depends on the
 * position left by the one before. Further tests cover the chapter titles and thumbnails derived
 * from the position, and the check on the position and size of a saved record when it is loaded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Auxiliary/ZelEdition.h"
#include "edition1/ZelStoryFlowFirstEdition.h"
#include "shell/ZelStoryProgress.h"
#include "shell/ZelSystemData.h"
#include "support/CapturedLog.h"
#include "support/TempDir.h"

using namespace ZelGame;
using Flow = StoryFlowFirstEdition;
using ZelSDK::EditionId;
using ZelSDK::ScopedEdition;

namespace {

struct Step {
  int next;
  StoryNextInput input;
  int position;
};

// One decision after the finished scene, from a record at `position`.
Step Decide(CStoryProgress& story, int finished) {
  // `next` starts as the finished scene's id because `DecideNext` reads it before writing its
  // answer to the same variable. The position is taken after the call, so a step shows the record
  // as the decision left it.
  Step step{finished, {}, 0};
  EXPECT_TRUE(story.DecideNext(step.next, step.input));
  step.position = story.GetPosition();
  return step;
}

}  // namespace

// Plays from the title until the title comes up again, once for each value of flag 57, which alone
// decides how the story ends.
TEST(StoryFlowFirstEdition, NewGamePlaysTheStoryToItsEnd) {
  ScopedEdition edition(EditionId::First);
  for (bool flag57 : {false, true}) {
    SCOPED_TRACE(flag57);
    CSystemData data;
    data.SetDefaults();
    // A copy of the raw bytes, compared at the end, so that a write to any field of the system
    // data would be noticed.
    const std::vector<uint8_t> before(data.Data(), data.Data() + CSystemData::kSize);
    CStoryProgress story;
    story.SetSystemData(&data);
    // Makes the record dirty first, since a fresh one could not show that `Reset` clears both
    // flags and position.
    story.SetFlag(57, 1);
    story.SetPosition(33);
    story.Reset();  // the title's new game clears the record
    EXPECT_EQ(story.GetPosition(), -1);
    EXPECT_EQ(story.GetFlag(57), 0);

    // Scene, scenario or movie number, and position after each finished scene.
    std::vector<std::string> walk;
    int finished = Flow::kTitle;
    // The bound only stops a flow that never returns to the title; the expected walks take 7 and 8
    // steps.
    for (int guard = 0; guard < 20; ++guard) {
      // The flag has to be set after scenario 4 has finished and before the decision that reads
      // it. With it the title follows and the position stays 4; without it movie 1 plays first and
      // the position drops to -1.
      if (finished == Flow::kAdventure && story.GetPosition() == 4 && flag57) story.SetFlag(57, 1);
      const Step s = Decide(story, finished);
      // For example "15:0@2" is movie 0 with the position already at 2. The movie's end then gives
      // "1:2@2", scenario 2 with the position unchanged.
      walk.push_back(std::to_string(s.next) + ":" + std::to_string(s.input.number) + "@" + std::to_string(s.position));
      if (s.next == Flow::kTitle) break;
      finished = s.next;
    }
    const std::vector<std::string> expected =
        flag57 ? std::vector<std::string>{"1:0@0", "1:1@1", "15:0@2", "1:2@2", "1:3@3", "1:4@4", "3:0@4"}
               : std::vector<std::string>{"1:0@0", "1:1@1", "15:0@2", "1:2@2", "1:3@3", "1:4@4", "15:1@-1", "3:0@-1"};
    EXPECT_EQ(walk, expected);
    // The first edition's story records no unlocks.
    EXPECT_TRUE(std::equal(before.begin(), before.end(), data.Data()));
  }
}

TEST(StoryFlowFirstEdition, SaveCheckAndPositionsWithoutARule) {
  ScopedEdition edition(EditionId::First);
  CStoryProgress story;
  // Position 10 is the one that leads to the save check. The position moves to 11 before that
  // scene opens, so the decision after it only has to start scenario 11.
  story.SetPosition(10);
  Step s = Decide(story, Flow::kAdventure);
  EXPECT_EQ(s.next, Flow::kSaveCheck);
  EXPECT_EQ(s.input.kind, StoryNextInput::kNone);
  EXPECT_EQ(s.position, 11);
  s = Decide(story, Flow::kSaveCheck);
  EXPECT_EQ(s.next, Flow::kAdventure);
  EXPECT_EQ(s.input.number, 11);

  zeltest::CapturedLog log;
  // Finishing an adventure scene at a position without a rule goes to the title, leaves the
  // position alone and logs one line with the number. Position 11 belongs here too, although a
  // record may be loaded at it.
  for (int p : {-1, 5, 9, 11, 12, 200}) {
    SCOPED_TRACE(p);
    story.SetPosition(p);
    s = Decide(story, Flow::kAdventure);
    EXPECT_EQ(s.next, Flow::kTitle);
    EXPECT_EQ(s.input.kind, StoryNextInput::kNone);
    EXPECT_EQ(s.position, p);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].message, "シナリオ番号が不正です " + std::to_string(p));
    log.lines.clear();
  }
  // The second edition's movie, save check and story chart ids are not scenes of this flow.
  for (int other : {12, 17, 10, 13, 2}) {
    // An id the flow doesn't handle is reported by the return value, and `next` must keep what the
    // caller put in.
    int next = other;
    StoryNextInput input;
    EXPECT_FALSE(story.DecideNext(next, input)) << other;
    EXPECT_EQ(next, other);
  }
}

TEST(StoryFlowFirstEdition, ChapterTitlesAndThumbnailIndex) {
  ScopedEdition edition(EditionId::First);
  CStoryProgress story;
  std::string title;
  story.GetChapterTitle(0, title);
  EXPECT_EQ(title, "００ 序章");
  story.GetChapterTitle(1, title);
  EXPECT_EQ(title, "０１ 約束の丘");
  for (int i : {2, 3, 4}) {
    story.GetChapterTitle(i, title);
    EXPECT_EQ(title, "第Ｘ話 １２３４５６７８９") << i;
  }
  // `title` still holds the text from the loop above, so these checks also prove that an index out
  // of range empties the string instead of leaving it.
  for (int i : {-1, 5, 19, 20}) {
    story.GetChapterTitle(i, title);
    EXPECT_EQ(title, "") << i;
  }
  // Of these positions only 10 has a thumbnail, with index 1; -1 means none.
  const std::pair<int, int> cells[] = {{0, -1}, {4, -1}, {10, 1}, {11, -1}, {30, -1}, {-1, -1}};
  for (const auto& [p, cell] : cells) {
    story.SetPosition(p);
    EXPECT_EQ(story.GetThumbnailIndex(), cell) << p;
  }
  story.SetPosition(11);
  EXPECT_EQ(story.GetChapterIndex(), 1);
  story.GetCurrentChapterTitle(title);
  EXPECT_EQ(title, "０１ 約束の丘");
  story.SetPosition(3);
  EXPECT_EQ(story.GetChapterIndex(), 0);
}

TEST(StoryFlowFirstEdition, RecordsLoadOnlyAtTheStorysPositions) {
  ScopedEdition edition(EditionId::First);
  zeltest::TempDir dir;
  std::filesystem::create_directory("data");
  zeltest::CapturedLog log;
  // Saving accepts every position, and the check comes with loading. The range runs past both ends
  // and through the gap from 5 to 9.
  for (int p = -2; p <= 13; ++p) {
    SCOPED_TRACE(p);
    CStoryProgress saved;
    saved.SetFlag(199, 3);
    saved.SetPosition(p);
    ASSERT_EQ(saved.Save(5), 0);
    EXPECT_EQ(std::filesystem::file_size("data/SaveData005.dat"), 808u);
    CStoryProgress loaded;
    // 77 is a marker no saved record here contains. A refused load must leave it in place and the
    // flags at 0, so nothing of the file is taken over.
    loaded.SetPosition(77);
    const bool known = (p >= 0 && p <= 4) || p == 10 || p == 11;
    EXPECT_EQ(loaded.Load(5), known ? 0 : 1);
    EXPECT_EQ(loaded.GetPosition(), known ? p : 77);
    EXPECT_EQ(loaded.GetFlag(199), known ? 3 : 0);
  }
  // A record of the second edition's size is refused by its size.
  {
    ScopedEdition second(EditionId::Second);
    CStoryProgress other;
    // Position 10 would be accepted by the first edition, which leaves the size as the reason for
    // the refusal. The block ends the second edition's scope before the load below.
    other.SetPosition(10);
    ASSERT_EQ(other.Save(6), 0);
  }
  CStoryProgress loaded;
  EXPECT_EQ(loaded.Load(6), 1);
  EXPECT_TRUE(log.HasPrefix("セーブデータのサイズが不正です"));
}
