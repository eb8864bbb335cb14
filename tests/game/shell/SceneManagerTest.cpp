/*
 * Runs the scene manager through its changes of scene without an application or a device. A test
 * puts a scene in a slot, finishes it or gives it a request, lets the manager update, and then
 * reads the ids, the state and the input of the scene that followed. The states are compared as
 * bare numbers: 0 during a cross-fade, 1 while the main scene runs, 2 while a sub-scene lies over
 * it and 3 under the overlay. A fade holds back the new scene, so several tests first run 37
 * frames before they go on.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Auxiliary/ZelEdition.h"
#include "game/shell/SceneManagerFixture.h"
#include "Graphic/ImageFile/ZelImageFileBMP.h"
#include "scene/adv/ZelSceneAdv.h"
#include "scene/menu/ZelSceneMenuRecords.h"
#include "shell/ZelSceneManager.h"
#include "shell/ZelSceneRenderTarget.h"
#include "shell/ZelSceneWrapper.h"
#include "support/CapturedLog.h"
#include "support/TempDir.h"

using namespace ZelGame;
using namespace scene_test;

namespace {

// A scene implementation that finishes on its first update and has no output.
struct Impl {
  // Raised by the constructor and lowered by the destructor, so a test can see when the wrapper
  // makes and releases an implementation.
  static inline int alive = 0;
  Impl() { ++alive; }
  ~Impl() { --alive; }
  // Returning 5 with an input and 0 without one lets a single value prove two things: the wrapper
  // passes the input on, and Start returns what Init returned. The application is null because the
  // tests create none.
  int Init(CGameApplication* app, CSceneBase* wrapper, const std::shared_ptr<CSceneInputBase>& input) {
    EXPECT_EQ(app, nullptr);
    self = wrapper;
    return input ? 5 : 0;
  }
  // Finishes the wrapper, not itself, through the pointer that Init stored. Before Init that
  // pointer is null, so the wrapper must not forward an update until it has been started.
  void Update() { self->SetFinished(); }
  void Draw(ZelSDK::CRenderDevice*) {}
  CSceneBase* self = nullptr;
};

}  // namespace

// The ids depend on the edition: the logo is 11 of 17 scenes in the second and 14 of 20 in the
// first. With no sub-scene open, the sub id is one past the last scene, 18 or 21.
TEST(SceneManager, StartsWithTheLogoAndEveryIdOfTheEditionIsLoggedUntilItsClassExists) {
  for (ZelSDK::EditionId edition : {ZelSDK::EditionId::Second, ZelSDK::EditionId::First}) {
    // Has to be in place before the manager starts, since the first scene's id and the scene table
    // follow the edition.
    ZelSDK::ScopedEdition scoped(edition);
    zeltest::CapturedLog log;
    FakeHost host;
    CSceneManager manager;
    manager.Start(&host, nullptr);
    const bool second = edition == ZelSDK::EditionId::Second;
    EXPECT_EQ(manager.GetMainId(), second ? 11 : 14);
    EXPECT_EQ(manager.GetSubId(), second ? 18 : 21);
    EXPECT_EQ(manager.GetState(), 1);
    EXPECT_FALSE(manager.IsReplay());
    // The logo scene exists; without an application it stays inert.
    ASSERT_NE(manager.GetScene(CSceneManager::kMainSlot), nullptr);
    EXPECT_TRUE(log.lines.empty());

    const int count = second ? 17 : 20;
    EXPECT_EQ(SceneTableOfEdition().count, count);
    // The ids whose class does not exist yet (the others need an application to start), each logged by
    // its number and class name.
    int missing = 0;
    for (int id = 1; id <= count; ++id) {
      // Ids begin at 1 and the table at index 0, hence id - 1. An entry with a null make has no
      // class, and only those are tried: creation returns 1 and leaves the slot empty.
      if (SceneTableOfEdition().classes[id - 1].make) continue;
      ++missing;
      EXPECT_EQ(manager.CreateScene(CSceneManager::kSubSlot, id, nullptr), 1);
      EXPECT_EQ(manager.GetScene(CSceneManager::kSubSlot), nullptr);
    }
    // The log was still empty after Start, so the lines counted here come from the loop alone.
    ASSERT_EQ(static_cast<int>(log.lines.size()), missing);
    for (const auto& line : log.lines) {
      EXPECT_EQ(line.path, ".\\shell\\ZelSceneManager");
      EXPECT_NE(line.message.find(") はまだありません"), std::string::npos) << line.message;
    }
    // Both ends of the range: one past the last id, which is also the value for "no sub-scene",
    // and 0. They return 1 like a missing class but log a different message, two lines more in
    // all.
    EXPECT_EQ(manager.CreateScene(CSceneManager::kSubSlot, count + 1, nullptr), 1);
    EXPECT_EQ(manager.CreateScene(CSceneManager::kSubSlot, 0, nullptr), 1);
    EXPECT_TRUE(log.HasPrefix("シーン番号が不正です"));
    EXPECT_EQ(static_cast<int>(log.lines.size()), missing + 2);

    // Every state runs and draws with empty slots, and the empty sub-scene and overlay close at once.
    manager.SetFactory([](int) { return std::shared_ptr<CSceneBase>(); });
    manager.Draw(nullptr);
    manager.Update();
    // The factory gives null now, so the state becomes 3 over an empty slot. The next update must
    // lead back to 1 instead of waiting for a scene that can never finish.
    manager.OpenOverlay();
    EXPECT_EQ(manager.GetState(), 3);
    manager.Draw(nullptr);
    manager.Update();
    EXPECT_EQ(manager.GetState(), 1);
    manager.ChangeScene(1, nullptr, 36);  // no render target: nothing is captured, the fade still times
    EXPECT_EQ(manager.GetState(), 0);
    // One more than the duration: elapsed frames run from 0 to 36, and the 37th update ends the
    // fade.
    for (int i = 0; i < 37; ++i) {
      manager.Draw(nullptr);
      manager.Update();
    }
    EXPECT_EQ(manager.GetState(), 1);
    if (second) {
      // Creation fails and returns 1, yet the sub id is already the requested 4. The id alone
      // therefore does not prove that a sub-scene exists.
      EXPECT_EQ(manager.OpenSubScene(CSceneAdvOutput_Interrupt(4, "c")), 1);
      EXPECT_EQ(manager.GetSubId(), 4);
    }
  }
}

TEST(SceneManager, SceneDefaultsAndTheWrapperMakeANewImplementationPerStart) {
  {
    CSceneWrapper<Impl> scene;
    EXPECT_EQ(Impl::alive, 0);  // nothing until Start
    // Before Start there is no implementation to forward to, so the update must do nothing and the
    // scene must not count as finished.
    scene.Update();
    EXPECT_FALSE(scene.IsFinished());
    EXPECT_EQ(scene.Start(std::make_shared<CSceneLoadInput>(1)), 5);
    EXPECT_EQ(scene.Start(nullptr), 0);
    EXPECT_EQ(Impl::alive, 1);  // the first implementation was released
    scene.Update();
    EXPECT_TRUE(scene.IsFinished());
    scene.Update();
    EXPECT_TRUE(scene.IsFinished());  // stays set

    // An implementation without an output leaves it empty; the other slots keep their defaults.
    std::shared_ptr<CSceneOutputBase> output = std::make_shared<CSceneTittleOutput>();
    // The wrapper does not touch the caller's pointer when the implementation has no output:
    // passed in filled it stays filled, passed in empty it stays empty.
    scene.GetOutput(output);
    EXPECT_NE(output, nullptr);
    std::shared_ptr<CSceneOutputBase> none;
    scene.GetOutput(none);
    EXPECT_EQ(none, nullptr);
    EXPECT_FALSE(scene.HasRequest());
    // Filled beforehand because the default Save clears the vector instead of leaving it alone,
    // unlike GetOutput above.
    std::vector<unsigned char> bytes{1, 2, 3};
    EXPECT_EQ(scene.Save(bytes), 0);
    EXPECT_TRUE(bytes.empty());
  }
  EXPECT_EQ(Impl::alive, 0);
  auto made = MakeSceneOf<CSceneWrapper<Impl>>();
  ASSERT_NE(made, nullptr);
  // The implementation belongs to the wrapper: Start creates it, and resetting the last pointer to
  // the wrapper must bring alive back to 0.
  EXPECT_EQ(made->Start(nullptr), 0);
  EXPECT_EQ(Impl::alive, 1);
  made.reset();
  EXPECT_EQ(Impl::alive, 0);
}

// Each row finishes scene `finished` with the output from `output`, expects scene `next` and
// checks the input it was started with. Changes that happen without a fade or end in a host call
// are tested separately, because the loop demands a captured picture and state 0 for each row.
TEST(SceneManager, TransitionRules) {
  struct Case {
    const char* name;
    int finished;
    // A function and not an object, so that an output is made only when its row runs.
    std::function<std::shared_ptr<CSceneOutputBase>()> output;
    int next;
    std::function<void(const Fixture&, TestScene*)> check;
  };
  // Returns a maker, not an output: title(2) gives a function that creates a title output with
  // choice 2. The choice is captured by value because the outer lambda has returned by the time
  // the row runs.
  auto title = [](int c) { return [c] { auto o = std::make_shared<CSceneTittleOutput>(); o->choice = c; return std::shared_ptr<CSceneOutputBase>(o); }; };
  auto extra = [](int c) { return [c] { auto o = std::make_shared<CSceneExtraOutput>(); o->choice = c; return std::shared_ptr<CSceneOutputBase>(o); }; };
  auto memory = [](int e) { return [e] { auto o = std::make_shared<CSceneMemoryOutput>(); o->entry = e; return std::shared_ptr<CSceneOutputBase>(o); }; };
  auto none = [] { return std::shared_ptr<CSceneOutputBase>(); };
  auto noInput = [](const Fixture&, TestScene* s) { EXPECT_EQ(s->input, nullptr); };
  // Gives a check for one scenario number. The resume path must be empty, since these adventure
  // scenes begin at a scenario and not from a saved state.
  auto advInput = [](int scenario) {
    return [scenario](const Fixture&, TestScene* s) {
      auto in = std::dynamic_pointer_cast<CSceneAdvInput>(s->input);
      // A fatal assertion leaves only this lambda. It keeps the lines below from using a null
      // pointer when the input has another type.
      ASSERT_NE(in, nullptr);
      EXPECT_EQ(in->scenario, scenario);
      EXPECT_TRUE(in->resumePath.empty());
    };
  };
  const std::vector<Case> cases = {
      {"logo", 11, none, 3, noInput},
      {"config", 2, none, 3, noInput},
      {"title new game", 3, title(0), 1,
       [&](const Fixture& f, TestScene* s) {
         // A new game starts the story from chart entry 1 and then lets the host decide, with the
         // title's id 3 as the scene that ended. The decision set up below answers with scene 1
         // and scenario 10.
         EXPECT_EQ(f.host.chartEntries, std::vector<int>{1});
         EXPECT_EQ(f.host.decisions, std::vector<int>{3});
         advInput(10)(f, s);
       }},
      {"title load", 3, title(1), 5,
       [](const Fixture&, TestScene* s) { EXPECT_EQ(std::dynamic_pointer_cast<CSceneLoadInput>(s->input)->value, 0); }},
      {"title config", 3, title(2), 2,
       [](const Fixture&, TestScene* s) { EXPECT_EQ(std::dynamic_pointer_cast<CSceneConfigInput>(s->input)->value, 0); }},
      {"title extra", 3, title(3), 9, noInput},
      {"title without output", 3, none, 3, noInput},
      {"load back", 5, [] { return std::make_shared<CSceneLoadOutput>(); }, 3, noInput},
      {"cg mode", 6, none, 9, noInput},
      {"music", 7, none, 9, noInput},
      {"replay back", 8, memory(-1), 9, [](const Fixture& f, TestScene*) { EXPECT_FALSE(f.manager.IsReplay()); }},
      {"replay entry", 8, memory(1), 1,
       [&](const Fixture& f, TestScene* s) {
         // The menu entry is turned into a scenario: 1 gives 69 and 9 gives 2. Entry 15, out of
         // range, and entry 3, without a scenario, go to scene 9 instead. The entry itself travels
         // on as replayIndex, and the manager remembers the replay, which later sends go-to-title
         // to 8 instead of 3.
         advInput(69)(f, s);
         EXPECT_EQ(std::dynamic_pointer_cast<CSceneAdvInput>(s->input)->replayIndex, 1);
         EXPECT_TRUE(f.manager.IsReplay());
       }},
      {"replay entry 9", 8, memory(9), 1, advInput(2)},
      {"replay entry out of range", 8, memory(15), 9, noInput},
      {"replay entry without scenario", 8, memory(3), 9, noInput},
      {"extra cg", 9, extra(0), 6, noInput},
      {"extra replay", 9, extra(1), 8, noInput},
      {"extra music", 9, extra(2), 7, noInput},
      {"extra chart", 9, extra(3), 10, noInput},
      {"extra chara", 9, extra(4), 13,
       [](const Fixture&, TestScene* s) { EXPECT_EQ(std::dynamic_pointer_cast<CSceneCharaDataInput>(s->input)->page, 0); }},
      {"extra title", 9, extra(5), 3, noInput},
      {"extra choice past the last", 9, extra(6), 9, noInput},
      {"extra negative choice", 9, extra(-1), 9, noInput},
      {"extra without output", 9, none, 9, noInput},
      {"chart back", 10, [] { return std::make_shared<CSceneStoryChartOutput>(); }, 9, noInput},
      {"chart chosen", 10,
       [] { auto o = std::make_shared<CSceneStoryChartOutput>(); o->entry = 4; o->chosen = 1; return std::shared_ptr<CSceneOutputBase>(o); },
       1, [&](const Fixture& f, TestScene* s) { EXPECT_EQ(f.host.chartEntries, std::vector<int>{4}); advInput(10)(f, s); }},
      {"movie", 12, none, 1, [](const Fixture& f, TestScene*) { EXPECT_EQ(f.host.decisions, std::vector<int>{12}); }},
      {"save check", 17, none, 1, [](const Fixture& f, TestScene*) { EXPECT_EQ(f.host.decisions, std::vector<int>{17}); }},
      {"chara back", 13, [] { auto o = std::make_shared<CSceneCharaDataOutput>(); o->back = 1; return std::shared_ptr<CSceneOutputBase>(o); }, 9, noInput},
      {"chara page", 13, [] { auto o = std::make_shared<CSceneCharaDataOutput>(); o->page = 3; return std::shared_ptr<CSceneOutputBase>(o); }, 14,
       [](const Fixture&, TestScene* s) { EXPECT_EQ(std::dynamic_pointer_cast<CSceneCharaData2Input>(s->input)->page, 3); }},
      {"chara2 page", 14, [] { auto o = std::make_shared<CSceneCharaData2Output>(); o->page = 2; return std::shared_ptr<CSceneOutputBase>(o); }, 13,
       [](const Fixture&, TestScene* s) { EXPECT_EQ(std::dynamic_pointer_cast<CSceneCharaDataInput>(s->input)->page, 2); }},
      {"adventure replay ends", 1, [] { auto o = std::make_shared<CSceneAdvOutput>(); o->replay = 1; return std::shared_ptr<CSceneOutputBase>(o); }, 8,
       [](const Fixture& f, TestScene*) { EXPECT_FALSE(f.manager.IsReplay()); EXPECT_TRUE(f.host.decisions.empty()); }},
      {"adventure to movie", 1, [] { return std::make_shared<CSceneAdvOutput>(); }, 12,
       [](const Fixture&, TestScene* s) { EXPECT_EQ(std::dynamic_pointer_cast<CSceneMoveInput>(s->input)->movie, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew for each row, so no counter, fade or replay flag carries over from the row before.
    Fixture f;
    // Sends the adventure scene to the movie and any other scene to the adventure scene. A fixed
    // answer of 1 would lead from adventure to adventure, which changes at once and would fail the
    // fade checks below.
    f.host.decide = [](int& next, std::shared_ptr<CSceneInputBase>& input) {
      if (next == 1) {
        next = 12;
        input = std::make_shared<CSceneMoveInput>(0);
      } else {
        next = 1;
        input = std::make_shared<CSceneAdvInput>(10);
      }
    };
    TestScene* scene = f.Run(c.finished);
    // Read after Run, so that only what the finished scene causes is counted.
    const int resets = f.host.timerResets;
    const int captures = f.target.captures;
    scene->Finish(c.output());
    f.manager.Update();
    EXPECT_EQ(scene->outputsTaken, 1);
    EXPECT_EQ(f.manager.GetMainId(), c.next);
    // Compares addresses because the id can stay the same: a title without an output leads from 3
    // to 3 and must still be a new scene.
    ASSERT_NE(f.Main(), scene);
    EXPECT_EQ(f.Main()->id, c.next);
    EXPECT_EQ(f.manager.GetState(), 0);  // every change here fades
    EXPECT_EQ(f.target.captures, captures + 1);
    EXPECT_GT(f.host.timerResets, resets);
    c.check(f, f.Main());
  }
}

// In these cases what follows depends on the host: whether it quits, whether a load succeeds, and
// which scene and input it decides on.
TEST(SceneManager, RulesThatLeaveTheSceneToTheApplication) {
  {
    Fixture f;  // title: quit
    TestScene* title = f.Run(3);
    auto out = std::make_shared<CSceneTittleOutput>();
    out->choice = 4;
    title->Finish(out);
    f.Frames(3);
    EXPECT_EQ(f.host.quits, 1);  // once, although the finished scene stays until the program ends
    EXPECT_EQ(title->outputsTaken, 1);
    EXPECT_EQ(f.Main(), title);
  }
  {
    Fixture f;  // load scene as main scene: load the slot, which restarts the adventure scene
    TestScene* load = f.Run(5);
    auto out = std::make_shared<CSceneLoadOutput>();
    out->type = 1;
    out->slot = 12;
    load->Finish(out);
    f.manager.Update();
    EXPECT_EQ(f.host.loads, std::vector<int>{12});
    EXPECT_EQ(f.manager.GetMainId(), 1);
    // The slot is padded to three digits, so 12 becomes 012. The path arrives because the fake
    // host starts the adventure scene itself inside LoadGame, with resuming switched on.
    EXPECT_EQ(std::dynamic_pointer_cast<CSceneAdvInput>(f.Main()->input)->resumePath, "data/resume012.dat");
  }
  {
    Fixture f;  // a slot that cannot be loaded: a new load scene
    f.host.loadFails = true;
    TestScene* load = f.Run(5);
    auto out = std::make_shared<CSceneLoadOutput>();
    out->type = 1;
    out->slot = 8;
    load->Finish(out);
    f.manager.Update();
    EXPECT_EQ(f.manager.GetMainId(), 5);
    ASSERT_NE(f.Main(), load);
    // The value is 0 for a load scene opened as main scene; opened over the adventure scene it
    // gets 1.
    EXPECT_EQ(std::dynamic_pointer_cast<CSceneLoadInput>(f.Main()->input)->value, 0);
    // The same from the load scene over the adventure scene: back to the adventure scene.
    f.Frames(37);  // the fade
    TestScene* adv = f.Run(1);
    adv->request = std::make_shared<CSceneAdvOutput_Interrupt>(5, "");
    f.manager.Update();
    // The output of the first half is used again: type 1 asks for slot 8 once more, and the host
    // still refuses.
    f.Slot(CSceneManager::kSubSlot)->Finish(out);
    f.manager.Update();
    // Unlike the main scene case there is a scene to return to, so the same adventure scene stays
    // and is resumed once.
    EXPECT_EQ(f.Main(), adv);
    EXPECT_EQ(adv->resumes, 1);
    EXPECT_EQ(f.manager.GetState(), 1);
    // A quick-save slot that cannot be read: the title.
    f.Frames(37);
    adv = f.Run(1);
    auto quick = std::make_shared<CSceneAdvOutput>();
    // Type 1 in the adventure scene's output asks for the quick save. The adventure scene has
    // already finished, so after a failed load it cannot be resumed and the title has to follow.
    quick->type = 1;
    adv->Finish(quick);
    f.manager.Update();
    EXPECT_EQ(f.manager.GetMainId(), 3);
  }
  {
    Fixture f;  // adventure asks for the quick-save slot
    TestScene* adv = f.Run(1);
    auto out = std::make_shared<CSceneAdvOutput>();
    out->type = 1;
    adv->Finish(out);
    f.manager.Update();
    EXPECT_EQ(f.host.quickLoads, 1);
    // The quick save takes the place of the usual decision, so the host must be asked for the load
    // and not for a next scene as well.
    EXPECT_TRUE(f.host.decisions.empty());
  }
  {
    Fixture f;  // adventure into adventure: at once, with the carry-over bytes
    f.host.decide = [](int& next, std::shared_ptr<CSceneInputBase>& input) {
      next = 1;
      input = std::make_shared<CSceneAdvInput>(11);
    };
    TestScene* adv = f.Run(1);
    auto out = std::make_shared<CSceneAdvOutput>();
    out->skip = 1;
    out->skipMode = 2;
    out->autoMode = 1;
    adv->Finish(out);
    const int resets = f.host.timerResets;
    f.manager.Update();
    // No picture is captured and the state is 1 after the same update, whereas the other changes
    // of main scene pass through state 0 first.
    EXPECT_EQ(f.target.captures, 0);
    EXPECT_EQ(f.manager.GetState(), 1);
    EXPECT_EQ(f.host.timerResets, resets + 1);
    auto in = std::dynamic_pointer_cast<CSceneAdvInput>(f.Main()->input);
    ASSERT_NE(in, nullptr);
    EXPECT_NE(f.Main(), adv);
    EXPECT_EQ(in->scenario, 11);
    // The host's decision filled in scenario 11 only. The manager adds these three values from the
    // finished scene's output, otherwise they would be lost between two scenarios.
    EXPECT_EQ(in->skip, 1);
    EXPECT_EQ(in->skipMode, 2);
    EXPECT_EQ(in->autoMode, 1);
  }
  {
    Fixture f;  // a decision that names no scenario for the adventure scene leads to the title
    zeltest::CapturedLog log;
    // Names scene 1 but leaves the input as it was, so there is no scenario to start. The manager
    // must log the story position, 333 here, and open the title.
    f.host.decide = [](int& next, std::shared_ptr<CSceneInputBase>&) { next = 1; };
    f.host.position = 333;
    TestScene* adv = f.Run(1);
    adv->Finish(std::make_shared<CSceneAdvOutput>());
    f.manager.Update();
    EXPECT_EQ(f.manager.GetMainId(), 3);
    EXPECT_TRUE(log.HasPrefix("次のシナリオが決まりません 333"));
  }
}

TEST(SceneManager, CrossFadeDrawsTheCapturedPictureOverTheNewSceneFor36Frames) {
  Fixture f;
  f.target.origin = {320, 272};  // a 1280x1024 back buffer with the screen centred
  TestScene* logo = f.Main();
  logo->Finish(nullptr);
  f.trace.clear();
  f.manager.Update();
  TestScene* title = f.Main();
  ASSERT_EQ(title->id, 3);
  EXPECT_EQ(f.target.captures, 1);
  EXPECT_EQ(f.manager.GetState(), 0);
  // The fade value is the alpha of the old picture, which goes from opaque to invisible.
  const ZelSDK::CTweenByte& fade = f.manager.GetFade();
  EXPECT_EQ(fade.start, 255);
  EXPECT_EQ(fade.end, 0);
  EXPECT_EQ(fade.duration, 36);

  std::vector<int> frames;
  // The limit of 40 only stops the loop if the fade never ends; normally the state ends it.
  for (int i = 0; i < 40 && f.manager.GetState() == 0; ++i) {
    f.trace.clear();
    f.manager.Draw(nullptr);
    // The new scene is drawn first and the old picture over it, so the falling alpha uncovers the
    // new scene.
    EXPECT_EQ(f.trace, (Trace{"draw 3", "capture"}));
    f.manager.Update();
    frames.push_back(i);
  }
  // Elapsed 0..36 drawn, then the frame that ends the fade; the new scene is not updated meanwhile.
  EXPECT_EQ(frames.size(), 37u);
  ASSERT_EQ(f.target.alphas.size(), 37u);
  EXPECT_EQ(f.target.alphas.front(), 255);
  // Frame 18 of 36 is the middle, where the exact value is 127.5; the byte drawn is 127.
  EXPECT_EQ(f.target.alphas[18], 127);
  EXPECT_EQ(f.target.alphas.back(), 0);
  for (size_t i = 1; i < f.target.alphas.size(); ++i) EXPECT_LE(f.target.alphas[i], f.target.alphas[i - 1]);
  // The rectangle is the 640x480 screen moved by the viewport origin: 320 + 640 = 960 and 272 +
  // 480 = 752. With an origin of 0, 0 it would cut the picture from the wrong part of this larger
  // back buffer.
  const plat::RECT& source = f.target.sources.front();
  EXPECT_EQ(source.left, 320);
  EXPECT_EQ(source.top, 272);
  EXPECT_EQ(source.right, 960);
  EXPECT_EQ(source.bottom, 752);
  EXPECT_EQ(title->updates, 0);
  // The picture is given back in the update that ends the fade, so the next draw shows the scene
  // alone.
  EXPECT_EQ(f.target.releases, 1);
  EXPECT_FALSE(f.target.held);
  EXPECT_EQ(f.manager.GetState(), 1);
  f.trace.clear();
  f.manager.Draw(nullptr);
  f.manager.Update();
  EXPECT_EQ(f.trace, Trace{"draw 3"});
  EXPECT_EQ(title->updates, 1);
}

TEST(SceneManager, SubScenesOpenOnlyOverTheAdventureScene) {
  struct Case {
    // Both the id that is asked for and the id that must open.
    int request;
    std::function<void(CSceneInputBase*)> check;
  };
  // The value 1 in these inputs goes with opening over the adventure scene; the title opens the
  // config and load scenes with 0.
  const std::vector<Case> cases = {
      {2, [](CSceneInputBase* in) { EXPECT_EQ(dynamic_cast<CSceneConfigInput&>(*in).value, 1); }},
      {4,
       [](CSceneInputBase* in) {
         // The text sent with the request must arrive as the save input's comment. Casting to a
         // reference throws if the input has another type, so a wrong input fails the test.
         auto& save = dynamic_cast<CSceneSaveInput&>(*in);
         EXPECT_EQ(save.comment, "今のメッセージ");
         EXPECT_EQ(save.thumbnailCell, -1);
       }},
      {5, [](CSceneInputBase* in) { EXPECT_EQ(dynamic_cast<CSceneLoadInput&>(*in).value, 1); }},
      {15, [](CSceneInputBase* in) { EXPECT_EQ(dynamic_cast<CSceneGameEndInput&>(*in).value, 1); }},
      {16,
       [](CSceneInputBase* in) {
         auto& go = dynamic_cast<CSceneGotoTittleInput&>(*in);
         EXPECT_EQ(go.value, 1);
         // Zero because this adventure scene was not started from the replay menu; another test
         // covers the 1.
         EXPECT_EQ(go.replay, 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request);
    Fixture f;
    TestScene* adv = f.Run(1);
    adv->request = std::make_shared<CSceneAdvOutput_Interrupt>(c.request, "今のメッセージ");
    f.manager.Update();
    EXPECT_EQ(f.manager.GetState(), 2);
    EXPECT_EQ(f.manager.GetSubId(), c.request);
    TestScene* sub = f.Slot(CSceneManager::kSubSlot);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->id, c.request);
    c.check(sub->input.get());
    f.Frames(3);
    EXPECT_EQ(sub->updates, 3);
    // Counted since Run: neither the update that took the request nor the three that followed ran
    // the adventure scene.
    EXPECT_EQ(adv->updates, 0);
    f.trace.clear();
    f.manager.Draw(nullptr);
    EXPECT_EQ(f.trace, (Trace{"draw 1", "draw " + std::to_string(c.request)}));

    sub->Finish(nullptr);  // back to the adventure scene
    f.manager.Update();
    EXPECT_EQ(sub->outputsTaken, 1);
    EXPECT_EQ(adv->resumes, 1);
    EXPECT_EQ(f.manager.GetState(), 1);
    EXPECT_EQ(f.manager.GetSubId(), 18);
    EXPECT_EQ(f.Slot(CSceneManager::kSubSlot), nullptr);
    EXPECT_EQ(f.Main(), adv);
    f.manager.Update();
    // The update that closed the sub-scene only resumed the adventure scene. This is the first one
    // that runs it, hence exactly 1.
    EXPECT_EQ(adv->updates, 1);
  }
  {
    Fixture f;  // a request from another main scene, or of another id, opens nothing
    TestScene* title = f.Run(3);
    // Id 4 would be accepted from the adventure scene, so it is the asking scene that is refused
    // here.
    title->request = std::make_shared<CSceneAdvOutput_Interrupt>(4, "");
    f.manager.Update();
    EXPECT_EQ(f.manager.GetState(), 1);
    EXPECT_EQ(f.Slot(CSceneManager::kSubSlot), nullptr);
    TestScene* adv = f.Run(1);
    // Scene 9 exists but is not one that opens as a sub-scene, so the request is dropped and the
    // adventure scene goes on.
    adv->request = std::make_shared<CSceneAdvOutput_Interrupt>(9, "");
    f.manager.Update();
    EXPECT_EQ(f.manager.GetState(), 1);
    EXPECT_EQ(f.manager.GetSubId(), 18);
    adv->request = std::make_shared<CSceneTittleOutput>();  // not a request record
    f.manager.Update();
    EXPECT_EQ(f.manager.GetState(), 1);
  }
}

// Answering "yes" to go-to-title leads to the title, or back to the replay menu when the adventure
// scene was started from there.
TEST(SceneManager, SubScenesThatLeadToANewMainScene) {
  for (bool replay : {false, true}) {
    SCOPED_TRACE(replay);
    Fixture f;
    if (replay) {  // start the adventure scene from the scene-replay menu
      TestScene* memory = f.Run(8);
      auto out = std::make_shared<CSceneMemoryOutput>();
      out->entry = 5;
      memory->Finish(out);
      // One update reacts to the finished menu and 37 more carry the fade to its end. A request
      // set earlier would fall into the fade, when the new scene does not run.
      f.Frames(38);
      ASSERT_EQ(f.manager.GetMainId(), 1);
      EXPECT_EQ(std::dynamic_pointer_cast<CSceneAdvInput>(f.Main()->input)->scenario, 16);
    } else {
      f.Run(1);
    }
    f.Main()->request = std::make_shared<CSceneAdvOutput_Interrupt>(16, "");
    f.manager.Update();
    TestScene* sub = f.Slot(CSceneManager::kSubSlot);
    // The manager's replay flag goes into the sub-scene's input. The same flag chooses between 8
    // and 3 below and must be cleared once the replay is left.
    EXPECT_EQ(dynamic_cast<CSceneGotoTittleInput&>(*sub->input).replay, replay ? 1 : 0);
    auto yes = std::make_shared<CSceneGotoTittleOutput>();
    yes->yes = 1;
    sub->Finish(yes);
    const int resets = f.host.timerResets;
    f.manager.Update();
    EXPECT_EQ(f.manager.GetMainId(), replay ? 8 : 3);
    EXPECT_FALSE(f.manager.IsReplay());
    EXPECT_EQ(f.manager.GetState(), 0);
    EXPECT_EQ(f.manager.GetSubId(), 18);
    EXPECT_EQ(f.Slot(CSceneManager::kSubSlot), nullptr);
    EXPECT_GT(f.host.timerResets, resets);
  }
  {
    Fixture f;  // load from the sub-scene: the slot's resume file restarts the adventure scene
    TestScene* adv = f.Run(1);
    adv->request = std::make_shared<CSceneAdvOutput_Interrupt>(5, "");
    f.manager.Update();
    auto out = std::make_shared<CSceneLoadOutput>();
    out->type = 1;
    out->slot = 3;
    f.Slot(CSceneManager::kSubSlot)->Finish(out);
    const int resets = f.host.timerResets;
    f.manager.Update();
    EXPECT_EQ(f.host.loads, std::vector<int>{3});
    EXPECT_NE(f.Main(), adv);
    EXPECT_EQ(f.manager.GetMainId(), 1);
    EXPECT_EQ(std::dynamic_pointer_cast<CSceneAdvInput>(f.Main()->input)->resumePath, "data/resume003.dat");
    EXPECT_EQ(f.manager.GetState(), 0);
    // The new main scene was started from within the host's LoadGame, and still the sub-scene's
    // slot and id have to be cleared.
    EXPECT_EQ(f.manager.GetSubId(), 18);
    EXPECT_EQ(f.Slot(CSceneManager::kSubSlot), nullptr);
    EXPECT_GT(f.host.timerResets, resets);
    // An overlay opened and closed afterwards returns to the adventure scene, not to a closed sub-scene.
    f.Frames(37);
    f.manager.OpenOverlay();
    f.Slot(CSceneManager::kOverlaySlot)->Finish(nullptr);
    f.manager.Update();
    EXPECT_EQ(f.manager.GetState(), 1);

    // A slot without a resume file starts from the story position; a go-to-title "no" resumes.
    f.host.resumeOnLoad = false;
    f.host.position = 42;
    // Called directly instead of through a load scene; the fake host goes straight to
    // StartAdventure.
    f.host.LoadGame(4);
    EXPECT_EQ(std::dynamic_pointer_cast<CSceneAdvInput>(f.Main()->input)->scenario, 42);
    f.Frames(37);
    f.Main()->request = std::make_shared<CSceneAdvOutput_Interrupt>(16, "");
    f.manager.Update();
    f.Slot(CSceneManager::kSubSlot)->Finish(std::make_shared<CSceneGotoTittleOutput>());
    f.manager.Update();
    EXPECT_EQ(f.manager.GetState(), 1);
    EXPECT_EQ(f.Main()->resumes, 1);
  }
}

// The overlay can open over the main scene or over a sub-scene. It halts whatever lies below, and
// the manager has to remember that state to return to it.
TEST(SceneManager, OverlayOpensOnceAndReturnsToTheStateBelow) {
  Fixture f;
  TestScene* adv = f.Run(1);
  f.manager.OpenOverlay();
  EXPECT_EQ(f.manager.GetState(), 3);
  TestScene* overlay = f.Slot(CSceneManager::kOverlaySlot);
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->id, 15);
  EXPECT_EQ(dynamic_cast<CSceneGameEndInput&>(*overlay->input).value, 1);
  f.manager.OpenOverlay();  // twice: one overlay
  EXPECT_EQ(f.Slot(CSceneManager::kOverlaySlot), overlay);
  f.Frames(2);
  EXPECT_EQ(overlay->updates, 2);
  // Halted for as long as the overlay is open, although it is still drawn beneath it.
  EXPECT_EQ(adv->updates, 0);
  overlay->Finish(nullptr);
  f.manager.Update();
  EXPECT_EQ(overlay->outputsTaken, 1);
  EXPECT_EQ(f.manager.GetState(), 1);
  EXPECT_EQ(f.Slot(CSceneManager::kOverlaySlot), nullptr);

  // Over a sub-scene: drawn on top of it, and closing returns to the sub-scene.
  adv->request = std::make_shared<CSceneAdvOutput_Interrupt>(2, "");
  f.manager.Update();
  f.manager.OpenOverlay();
  f.trace.clear();
  f.manager.Draw(nullptr);
  EXPECT_EQ(f.trace, (Trace{"draw 1", "draw 2", "draw 15"}));
  f.Slot(CSceneManager::kOverlaySlot)->Finish(nullptr);
  f.manager.Update();
  // Back to 2 and not to 1: the sub-scene kept its slot and its id while the overlay was open.
  EXPECT_EQ(f.manager.GetState(), 2);
  EXPECT_EQ(f.manager.GetSubId(), 2);

  // With the game-end scene already open as a sub-scene, the close box does nothing.
  f.Slot(CSceneManager::kSubSlot)->Finish(nullptr);
  f.manager.Update();
  adv->request = std::make_shared<CSceneAdvOutput_Interrupt>(15, "");
  f.manager.Update();
  ASSERT_EQ(f.manager.GetSubId(), 15);
  // Scene 15 is also what the overlay shows. The overlay's own slot is empty here, so the refusal
  // has to come from the sub-scene that is open.
  f.manager.OpenOverlay();
  EXPECT_EQ(f.manager.GetState(), 2);
  EXPECT_EQ(f.Slot(CSceneManager::kOverlaySlot), nullptr);
}

// The fade is dropped, not paused: the captured picture is no longer drawn while the overlay is
// open, and closing it leads straight to the running scene.
TEST(SceneManager, AnOverlayOpenedDuringAFadeEndsTheFade) {
  Fixture f;
  f.Run(3);
  f.manager.ChangeScene(9, nullptr, 36);
  TestScene* extra = f.Main();
  // Five of the fade's 37 frames, so the state must still be 0.
  f.Frames(5);
  ASSERT_EQ(f.manager.GetState(), 0);
  f.manager.OpenOverlay();
  EXPECT_EQ(f.manager.GetState(), 3);
  f.trace.clear();
  f.manager.Draw(nullptr);
  EXPECT_EQ(f.trace, (Trace{"draw 9", "draw 15"}));  // the old picture is no longer drawn
  f.Slot(CSceneManager::kOverlaySlot)->Finish(nullptr);
  f.manager.Update();
  EXPECT_EQ(f.manager.GetState(), 1);
  f.trace.clear();
  f.manager.Draw(nullptr);
  f.manager.Update();
  EXPECT_EQ(f.trace, Trace{"draw 9"});
  // Only the update after the overlay closed ran the scene; the five fade frames and the one that
  // closed the overlay did not.
  EXPECT_EQ(extra->updates, 1);
}

TEST(SceneManager, SaveResumeWritesTheThumbnailAndOnlyAnAdventureStateAsResumeFile) {
  zeltest::TempDir dir;
  // Made beforehand, because opening a file for writing does not create its directory.
  std::filesystem::create_directory(dir.path() / "data");
  Fixture f;
  f.Run(3);
  f.trace.clear();
  EXPECT_EQ(f.manager.SaveResume(5), 0);
  EXPECT_EQ(f.trace, Trace{"thumbnail 84x63 format 2"});
  // An 84x63 24-bit BMP: 54 header bytes and 63 rows of 252 bytes, bottom row first.
  const std::string bmp = dir.Read("data/thumb005.dat");
  // 84 pixels of 3 bytes make 252 bytes, a multiple of four, so the rows need no padding. 252 * 63
  // = 15876, and 54 more make 15930.
  ASSERT_EQ(bmp.size(), 15930u);
  EXPECT_EQ(bmp.substr(0, 2), "BM");
  // Offset 54 is the first byte after the headers, so the mark that RenderThumbnail put into the
  // first byte of the picture must turn up here.
  EXPECT_EQ(static_cast<unsigned char>(bmp[54]), 0x5A);
  // The title is the main scene, so only the picture is written, and the call still returns 0.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "data/resume005.dat"));

  TestScene* adv = f.Run(1);
  adv->saved = {'s', 'c', 'e', 'n', 'e'};
  // Three digits are the minimum width: 5 becomes 005, while 1000 keeps all four digits.
  EXPECT_EQ(f.manager.SaveResume(1000), 0);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "data/thumb1000.dat"));
  EXPECT_EQ(dir.Read("data/resume1000.dat"), "scene");
}
