/*
 * Drives the scene manager through a fake host and test scenes with the edition pinned to First,
 * checking which scene follows which. Each test starts a main scene with `Run`, gives it an output
 * through `Finish` or sets a `request`, and calls `Update`, the step in which the manager reacts.
 * The results are then read from the manager's ids and state, from the input record handed to the
 * new scene, and from the host's counters. In these tests state 0 is a running cross-fade, 1 the
 * main scene alone, 2 an open sub-scene and 3 the overlay.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Auxiliary/ZelEdition.h"
#include "edition1/ZelSceneRecordsFirstEdition.h"
#include "game/shell/SceneManagerFixture.h"
#include "scene/adv/ZelSceneAdv.h"
#include "scene/menu/ZelSceneMenuRecords.h"
#include "support/CapturedLog.h"

using namespace ZelGame;
using namespace scene_test;

namespace {

// Returns a factory rather than a record: `fill` runs on a new `T` at each call, so table rows can
// describe an output without sharing one object. Where a test needs the record at once, it calls
// the result immediately, as in `Out<T>(...)()`.
template <class T>
std::function<std::shared_ptr<CSceneOutputBase>()> Out(std::function<void(T&)> fill) {
  return [fill] {
    auto o = std::make_shared<T>();
    fill(*o);
    return std::shared_ptr<CSceneOutputBase>(o);
  };
}

// The scene's input as the record the rule should have made; a missing or other record ends the test.
template <class T>
T& InputOf(TestScene* s) {
  // The cast also yields null when the scene has no input, so one check covers both the absent and
  // the mistyped record. Throwing, unlike an EXPECT, keeps the caller from going on with a
  // reference to nothing.
  auto in = std::dynamic_pointer_cast<T>(s->input);
  if (!in) throw std::runtime_error("the scene has no input of the expected record");
  return *in;
}

// A host decision standing in for the story flow: the adventure scene after the title, the movie and
// the save check, scenario 7 after an adventure scene.
void StoryDecision(int& next, std::shared_ptr<CSceneInputBase>& input) {
  // `next` arrives holding the finished scene's id, so the input must be built before the line
  // below overwrites it. Finished scene 1 gives scenario 7, while 3, 15 and 20 give scenario 0.
  input = std::make_shared<CSceneAdvInput>(next == 1 ? 7 : 0);
  next = 1;
}

}  // namespace

// Each row ends one scene with one output and names the main scene that must follow, with a check
// of the input that scene receives. Rows that share a finished id differ in their output, so
// together they cover the branches of that scene's rule.
TEST(SceneTransitionsFirstEdition, EveryRowOfTheTableCrossFadesToItsScene) {
  ZelSDK::ScopedEdition edition(ZelSDK::EditionId::First);
  struct Case {
    const char* name;
    int finished;
    std::function<std::shared_ptr<CSceneOutputBase>()> output;
    int next;
    std::function<void(const Fixture&, TestScene*)> check;
  };
  // Stands for a scene that ends without leaving a record. The rule must cope with the null: the
  // title then opens itself again (3 to 3), and the replay menu falls back to 12.
  auto none = [] { return std::shared_ptr<CSceneOutputBase>(); };
  auto title = [](int c) { return Out<CSceneTittleOutput>([c](CSceneTittleOutput& o) { o.choice = c; }); };
  auto extra = [](int c) { return Out<CSceneExtraOutput>([c](CSceneExtraOutput& o) { o.choice = c; }); };
  auto memory = [](int r) { return Out<CSceneMemoryOutput>([r](CSceneMemoryOutput& o) { o.entry = r; }); };
  auto noInput = [](const Fixture&, TestScene* s) { EXPECT_EQ(s->input, nullptr); };
  // Builds the check for rows whose successor the host chooses. Comparing the whole vector proves
  // that the host was asked exactly once, with the finished scene's id, and `scenario` shows that
  // the input it made reached the new scene unchanged.
  auto decided = [](int finished, int scenario) {
    return [finished, scenario](const Fixture& f, TestScene* s) {
      EXPECT_EQ(f.host.decisions, std::vector<int>{finished});
      EXPECT_EQ(InputOf<CSceneAdvInput>(s).scenario, scenario);
    };
  };
  // Columns are the name, finished id, output factory, expected id and check. Some outputs carry
  // more than one field to show which one wins: "cg 1 back" sets character 6 and `back`, and must
  // go to 12 rather than to that character's page in 7.
  const std::vector<Case> cases = {
      {"adventure", 1, Out<CSceneAdvOutput>([](CSceneAdvOutput&) {}), 1, decided(1, 7)},
      {"config", 2, none, 3, noInput},
      {"logo", 14, none, 3, noInput},
      {"title new game", 3, title(0), 1,
       [&](const Fixture& f, TestScene* s) {
         // A new game has to start a new story as well as ask the host for a decision, and must
         // leave the chart entries untouched. The common check is then called directly for the
         // rest.
         EXPECT_EQ(f.host.newStories, 1);
         EXPECT_TRUE(f.host.chartEntries.empty());
         decided(3, 0)(f, s);
       }},
      {"title load", 3, title(1), 5, [](const Fixture&, TestScene* s) { EXPECT_EQ(InputOf<CSceneLoadInput>(s).value, 0); }},
      {"title config", 3, title(2), 2, [](const Fixture&, TestScene* s) { EXPECT_EQ(InputOf<CSceneConfigInput>(s).value, 0); }},
      {"title extra", 3, title(3), 12, noInput},
      {"title without output", 3, none, 3, noInput},
      {"load back", 5, Out<CSceneLoadOutput>([](CSceneLoadOutput&) {}), 3, noInput},
      {"cg 1 back", 6, Out<CSceneGraphics1Output>([](CSceneGraphics1Output& o) { o.character = 6; o.back = 1; }), 12, noInput},
      {"cg 1 character", 6, Out<CSceneGraphics1Output>([](CSceneGraphics1Output& o) { o.character = 4; }), 7,
       [](const Fixture&, TestScene* s) {
         EXPECT_EQ(InputOf<CSceneGraphics2Input>(s).character, 4);
         EXPECT_EQ(InputOf<CSceneGraphics2Input>(s).page, 0);
       }},
      {"cg 2 back", 7, Out<CSceneGraphics2Output>([](CSceneGraphics2Output& o) { o.back = 1; }), 6, noInput},
      {"cg 2 thumbnail", 7,
       Out<CSceneGraphics2Output>([](CSceneGraphics2Output& o) { o.character = 2; o.page = 3; o.index = 15; }), 8,
       [](const Fixture&, TestScene* s) {
         const auto& in = InputOf<CSceneGraphics3Input>(s);
         EXPECT_EQ(in.character, 2);
         EXPECT_EQ(in.page, 3);
         EXPECT_EQ(in.index, 15);
       }},
      {"cg 3", 8, Out<CSceneGraphics3Output>([](CSceneGraphics3Output& o) { o.character = 1; o.page = 2; o.index = 9; }), 7,
       [](const Fixture&, TestScene* s) {
         EXPECT_EQ(InputOf<CSceneGraphics2Input>(s).character, 1);
         EXPECT_EQ(InputOf<CSceneGraphics2Input>(s).page, 2);
       }},
      {"music", 9, none, 12, noInput},
      {"replay 1 character 0", 10, memory(0), 11, [](const Fixture&, TestScene* s) { EXPECT_EQ(InputOf<CSceneMemory2Input>(s).character, 0); }},
      {"replay 1 character 4", 10, memory(4), 11, [](const Fixture&, TestScene* s) { EXPECT_EQ(InputOf<CSceneMemory2Input>(s).character, 4); }},
      {"replay 1 back", 10, memory(5), 12, noInput},
      {"replay 1 without output", 10, none, 12, noInput},
      {"replay 2", 11, Out<CSceneMemory2Output>([](CSceneMemory2Output& o) { o.result = 0; }), 10, noInput},
      {"extra cg", 12, extra(0), 6, noInput},
      {"extra replay", 12, extra(1), 10, noInput},
      {"extra music", 12, extra(2), 9, noInput},
      {"extra chart", 12, extra(3), 13, noInput},
      {"extra fifth entry", 12, extra(4), 12, noInput},
      {"extra title", 12, extra(5), 3, noInput},
      {"extra without output", 12, none, 12, noInput},
      {"chart jump 0", 13, Out<CSceneStoryChartOutput>([](CSceneStoryChartOutput&) {}), 12, noInput},
      {"chart jump 1", 13, Out<CSceneStoryChartOutput>([](CSceneStoryChartOutput& o) { o.entry = 5; o.chosen = 1; }), 13,
       [](const Fixture& f, TestScene*) { EXPECT_TRUE(f.host.chartEntries.empty()); }},
      {"movie", 15, none, 1, decided(15, 0)},
      {"save check", 20, none, 1, decided(20, 0)},
      {"chara list back", 16, Out<CSceneCharaDataOutput>([](CSceneCharaDataOutput& o) { o.back = 1; }), 12, noInput},
      {"chara list page", 16, Out<CSceneCharaDataOutput>([](CSceneCharaDataOutput& o) { o.page = 3; }), 17,
       [](const Fixture&, TestScene* s) { EXPECT_EQ(InputOf<CSceneCharaData2Input>(s).page, 3); }},
      {"chara pages", 17, Out<CSceneCharaData2Output>([](CSceneCharaData2Output& o) { o.page = 2; }), 16,
       [](const Fixture&, TestScene* s) { EXPECT_EQ(InputOf<CSceneCharaDataInput>(s).page, 2); }},
      {"save as main scene", 4, none, 3, noInput},
      {"game end as main scene", 18, none, 3, noInput},
      {"go to title as main scene", 19, none, 3, noInput},
  };
  // A new fixture per row keeps the host's counters and decision list from carrying over to the
  // next row.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    f.host.decide = StoryDecision;
    TestScene* scene = f.Run(c.finished);
    // Both counters are read after `Run`, since starting the first scene may already have moved
    // them. The comparisons below therefore measure only what this one transition does.
    const int resets = f.host.timerResets;
    const int captures = f.target.captures;
    scene->Finish(c.output());
    f.manager.Update();
    EXPECT_EQ(scene->outputsTaken, 1);
    EXPECT_EQ(f.manager.GetMainId(), c.next);
    // The id alone cannot prove a change where a scene is followed by its own kind, as in 1 to 1,
    // 12 to 12 or 13 to 13. The pointer shows that a new scene object took the main slot.
    ASSERT_NE(f.Main(), scene);
    EXPECT_EQ(f.Main()->id, c.next);
    // The one pair without a cross-fade: the next adventure scene runs at once in state 1 and no
    // picture of the old scene is captured. Every other row captures one picture and starts in
    // state 0.
    const bool adventureToAdventure = c.finished == 1 && c.next == 1;
    EXPECT_EQ(f.manager.GetState(), adventureToAdventure ? 1 : 0);
    EXPECT_EQ(f.target.captures, captures + (adventureToAdventure ? 0 : 1));
    EXPECT_EQ(f.host.timerResets, resets + 1);
    EXPECT_FALSE(f.manager.IsReplay());
    c.check(f, f.Main());
    if (!adventureToAdventure) {
      // Pins the exact length of the fade: after `kFadeFrames` frames it is still running, and one
      // more frame ends it.
      f.Frames(CSceneManager::kFadeFrames);
      EXPECT_EQ(f.manager.GetState(), 0);
      f.Frames(1);
      EXPECT_EQ(f.manager.GetState(), 1);
    }
  }
}

// The flags travel from the output of one adventure scene into the input the host made for the
// next, which itself sets only the scenario.
TEST(SceneTransitionsFirstEdition, AdventureScenesFollowEachOtherWithTheirFlagBytes) {
  ZelSDK::ScopedEdition edition(ZelSDK::EditionId::First);
  Fixture f;
  f.host.decide = StoryDecision;
  TestScene* adv = f.Run(1);
  auto out = std::make_shared<CSceneAdvOutput>();
  // Three different values, so that a flag copied into the wrong field would show up below.
  out->skip = 1;
  out->skipMode = 2;
  out->autoMode = 3;
  out->replay = 1;  // no replays in this edition: the byte means nothing
  adv->Finish(out);
  f.manager.Update();
  ASSERT_NE(f.Main(), adv);
  const auto& in = InputOf<CSceneAdvInput>(f.Main());
  EXPECT_EQ(in.scenario, 7);
  EXPECT_EQ(in.skip, 1);
  EXPECT_EQ(in.skipMode, 2);
  EXPECT_EQ(in.autoMode, 3);
  EXPECT_EQ(in.replayIndex, 0);
  EXPECT_EQ(f.manager.GetState(), 1);
  EXPECT_EQ(f.host.decisions, std::vector<int>{1});

  // A decision that names no scenario leads to the title, logged.
  zeltest::CapturedLog log;
  // Replaces the decision for the second transition only. It asks for the adventure scene but
  // clears the input, so there is no scenario to play.
  f.host.decide = [](int& next, std::shared_ptr<CSceneInputBase>& input) {
    next = 1;
    input.reset();
  };
  f.Main()->Finish(std::make_shared<CSceneAdvOutput>());
  f.manager.Update();
  EXPECT_EQ(f.manager.GetMainId(), 3);
  EXPECT_TRUE(log.HasPrefix("次のシナリオが決まりません"));
}

// Covers loading from the load menu and from the quick-save slot, each once with success and once
// with failure. The two differ in where a failure leads: the load menu opens again, while a failed
// quick load goes to the title.
TEST(SceneTransitionsFirstEdition, SlotsThatCannotBeLoaded) {
  ZelSDK::ScopedEdition edition(ZelSDK::EditionId::First);
  for (bool fails : {false, true}) {
    SCOPED_TRACE(fails);
    Fixture f;
    f.host.loadFails = fails;
    // Set before the scene runs. With it a successful load of slot 2 resumes in the adventure
    // scene.
    f.host.resumeOnLoad = true;
    TestScene* load = f.Run(5);
    load->Finish(Out<CSceneLoadOutput>([](CSceneLoadOutput& o) { o.type = 1; o.slot = 2; })());
    f.manager.Update();
    EXPECT_EQ(f.host.loads, std::vector<int>{2});
    EXPECT_EQ(f.manager.GetMainId(), fails ? 5 : 1);
    if (fails) {
      // The reopened menu gets the same input value as when it is opened from the title.
      EXPECT_EQ(InputOf<CSceneLoadInput>(f.Main()).value, 0);
    }

    Fixture g;  // the quick-save slot
    g.host.loadFails = fails;
    TestScene* adv = g.Run(1);
    // `type` 1 on an adventure output asks for the quick load. The load takes the place of the
    // story's decision, which is why the host's decision list must stay empty below, even when
    // loading fails.
    adv->Finish(Out<CSceneAdvOutput>([](CSceneAdvOutput& o) { o.type = 1; })());
    g.manager.Update();
    EXPECT_EQ(g.host.quickLoads, 1);
    EXPECT_EQ(g.manager.GetMainId(), fails ? 3 : 1);
    EXPECT_TRUE(g.host.decisions.empty());
  }
}

TEST(SceneTransitionsFirstEdition, RequestsOpenTheEditionsGameEndAndGoToTitle) {
  ZelSDK::ScopedEdition edition(ZelSDK::EditionId::First);
  // Pairs of request number and the scene it opens. Requests 2, 4 and 5 equal their scene ids, but
  // 15 opens scene 18 and 16 opens scene 19, so a request can't be used as an id directly.
  const std::pair<int, int> cases[] = {{2, 2}, {4, 4}, {5, 5}, {15, 18}, {16, 19}};
  for (const auto& [request, id] : cases) {
    SCOPED_TRACE(request);
    Fixture f;
    TestScene* adv = f.Run(1);
    adv->request = std::make_shared<CSceneAdvOutput_Interrupt>(request, "");
    f.manager.Update();
    EXPECT_EQ(f.manager.GetState(), 2);
    EXPECT_EQ(f.manager.GetSubId(), id);
    ASSERT_NE(f.Slot(CSceneManager::kSubSlot), nullptr);
    EXPECT_EQ(f.Slot(CSceneManager::kSubSlot)->id, id);
    // A sub-scene that ends without an output hands control back: the state returns to 1, the sub
    // id to 21, the value it has with no sub-scene open, and the waiting adventure scene is
    // resumed once.
    f.Slot(CSceneManager::kSubSlot)->Finish(nullptr);
    f.manager.Update();
    EXPECT_EQ(f.manager.GetState(), 1);
    EXPECT_EQ(f.manager.GetSubId(), 21);
    EXPECT_EQ(adv->resumes, 1);
  }
  // The scene ids of the edition are no requests: 18 and 19 open nothing.
  for (int request : {18, 19}) {
    Fixture f;
    f.Run(1)->request = std::make_shared<CSceneAdvOutput_Interrupt>(request, "");
    f.manager.Update();
    EXPECT_EQ(f.manager.GetState(), 1);
  }
}

// Confirms the way back to the title from an adventure scene that was started after a visit to the
// replay menu, where leftover replay state could have changed the destination.
TEST(SceneTransitionsFirstEdition, YesOfTheGoToTitleAlwaysOpensTheTitle) {
  ZelSDK::ScopedEdition edition(ZelSDK::EditionId::First);
  Fixture f;
  // A choice of the replay menu starts no replay in this edition.
  TestScene* memory = f.Run(10);
  memory->Finish(Out<CSceneMemoryOutput>([](CSceneMemoryOutput& o) { o.entry = 1; })());
  f.manager.Update();
  EXPECT_FALSE(f.manager.IsReplay());
  // Runs the cross-fade to scene 11 to its end, so that the adventure scene below starts from a
  // settled manager.
  f.Frames(CSceneManager::kFadeFrames + 1);
  f.Run(1)->request = std::make_shared<CSceneAdvOutput_Interrupt>(16, "");
  f.manager.Update();
  TestScene* sub = f.Slot(CSceneManager::kSubSlot);
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(InputOf<CSceneGotoTittleInput>(sub).value, 1);
  EXPECT_EQ(InputOf<CSceneGotoTittleInput>(sub).replay, 0);
  sub->Finish(Out<CSceneGotoTittleOutput>([](CSceneGotoTittleOutput& o) { o.yes = 1; })());
  // Read after `Finish` but before `Update`, because the reset belongs to the transition. Only an
  // increase is required here, not an exact count.
  const int resets = f.host.timerResets;
  f.manager.Update();
  EXPECT_EQ(f.manager.GetMainId(), 3);
  EXPECT_EQ(f.manager.GetState(), 0);
  EXPECT_EQ(f.manager.GetSubId(), 21);
  EXPECT_GT(f.host.timerResets, resets);
}

// The overlay lies over whatever is running, and closing it restores the state from before: 1 over
// a main scene, 2 over a sub-scene. Only a main scene with id 18 keeps it from opening.
TEST(SceneTransitionsFirstEdition, WindowCloseOverlayTestsTheMainScene) {
  ZelSDK::ScopedEdition edition(ZelSDK::EditionId::First);
  Fixture f;
  TestScene* adv = f.Run(1);
  f.manager.OpenOverlay();
  EXPECT_EQ(f.manager.GetState(), 3);
  TestScene* overlay = f.Slot(CSceneManager::kOverlaySlot);
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->id, 18);
  EXPECT_EQ(InputOf<CSceneGameEndInput>(overlay).value, 1);
  f.manager.OpenOverlay();  // already in the overlay state: the same one stays
  EXPECT_EQ(f.Slot(CSceneManager::kOverlaySlot), overlay);
  EXPECT_EQ(overlay->starts, 1);
  overlay->Finish(nullptr);
  f.manager.Update();
  EXPECT_EQ(f.manager.GetState(), 1);

  // The game end open as a sub-scene does not stop it (the rule asks for the main scene).
  adv->request = std::make_shared<CSceneAdvOutput_Interrupt>(15, "");
  f.manager.Update();
  ASSERT_EQ(f.manager.GetSubId(), 18);
  f.manager.OpenOverlay();
  EXPECT_EQ(f.manager.GetState(), 3);
  ASSERT_NE(f.Slot(CSceneManager::kOverlaySlot), nullptr);
  f.Slot(CSceneManager::kOverlaySlot)->Finish(nullptr);
  f.manager.Update();
  EXPECT_EQ(f.manager.GetState(), 2);

  // The game end as the main scene does.
  Fixture g;
  g.Run(18);
  g.manager.OpenOverlay();
  EXPECT_EQ(g.manager.GetState(), 1);
  EXPECT_EQ(g.Slot(CSceneManager::kOverlaySlot), nullptr);
}
