// The preload commands: the fixed picture lists kept by "<LoadCache>", the preloader's queue filled by
// the thread commands, and the wait for it.
#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "Auxiliary/ZelEdition.h"
#include "game/scene/adv/AdvSceneSupport.h"
#include "scene/adv/ZelAdvCommands.h"
#include "scene/adv/ZelPictureFileName.h"
#include "shell/ZelTexturePreloader.h"
#include "support/CapturedLog.h"

using namespace ZelGame;
using advtest::AdvSceneTest;

namespace {

// The test's frames run on the program's clock, which does not wait in test mode; the preloader's
// worker takes real time.
void RealSleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Records the names the preloader's worker loads.
class RecordingLoader : public CTexturePreloader::ILoader {
 public:
  // Called on the worker's thread while the test reads the names on its own, hence the lock. The
  // result only has to be a non-null pointer to stand for a loaded picture.
  std::shared_ptr<void> Load(const std::string& fileName) override {
    std::lock_guard<std::mutex> lock(mutex);
    names.push_back(fileName);
    return std::make_shared<int>(0);
  }
  // Returns a copy made under the lock, so a caller can compare the list while the worker goes on
  // adding to it.
  std::vector<std::string> Names() {
    std::lock_guard<std::mutex> lock(mutex);
    return names;
  }
  std::mutex mutex;
  std::vector<std::string> names;
};

class AdvPreloadTest : public AdvSceneTest {
 protected:
  void TearDown() override {
    // The worker has to stop while the loader still exists: members of this class are destroyed
    // before those of the base fixture.
    app.GetTexturePreloader().Stop();
    AdvSceneTest::TearDown();
  }
  void StartPreloader() {
    // The loader is set before the start so that the worker has it from the first request. A
    // failed ASSERT here leaves only this helper, and the calling test goes on.
    app.GetTexturePreloader().SetLoader(&loader);
    ASSERT_EQ(app.GetTexturePreloader().Start(true), 0);
  }
  // Frames until the scene leaves the preload wait, at most about five seconds.
  bool WaitOut() {
    // Each frame lets the scene look at the preloader again, and the real pause gives the worker
    // time to finish. Without a limit, a load that never ends would hang the test.
    for (int i = 0; i < 500 && Mode() == CSceneAdvImpl::kModePreload; ++i) {
      Frame();
      if (Mode() == CSceneAdvImpl::kModePreload) RealSleep(10);
    }
    // False means that the time ran out, so callers assert the result.
    return Mode() != CSceneAdvImpl::kModePreload;
  }
  RecordingLoader loader;
};

using Names = std::vector<std::string>;

TEST_F(AdvPreloadTest, LoadCacheKeepsItsListsAndMinusOneEmptiesThem) {
  zeltest::CapturedLog log;  // the demo-less folder has none of the pictures: each is logged
  scene->ExecuteCommand("<LoadCache 1>");
  scene->ExecuteCommand("<LoadCache 1>");
  // Asking for list 1 twice keeps 32 entries and not 64. Pictures that fail to load still count as
  // entries.
  EXPECT_EQ(scene->m_cachedPictures.size(), 32u);
  scene->ExecuteCommand("<LoadCache 2>");
  EXPECT_EQ(scene->m_cachedPictures.size(), 34u);
  scene->ExecuteCommand("<LoadCache 3>");
  // There is no list 3, so the 32 + 2 entries stay as they are.
  EXPECT_EQ(scene->m_cachedPictures.size(), 34u);
  scene->ExecuteCommand("<LoadCache -1>");
  EXPECT_TRUE(scene->m_cachedPictures.empty());
  // A picture that exists stays in the texture cache through the list.
  advtest::WritePicture(dir, "adv/sprite/sprite002.png", 8, 8, 0xFFFF0000u);
  scene->m_skip = 1;  // the cache is filled even while the line is skipped
  scene->ExecuteCommand("<LoadCache 2>");
  ASSERT_EQ(scene->m_cachedPictures.size(), 2u);
  // The entries keep the order of their list: the picture written above is the second of list 2,
  // and the first one is missing from the folder.
  EXPECT_TRUE(scene->m_cachedPictures.back().IsLoaded());
  EXPECT_EQ(scene->m_cachedPictures.back().GetWidth(), 8);
}

// Effect 26 builds its name from both arguments, so 1 and 2 give parts12.png. Effects 38 and 74
// choose a list by the first argument, and a value without a list gives an empty result. So do
// effects without pictures and negative numbers.
TEST_F(AdvPreloadTest, ThreadEffectListsByEffectAndArguments) {
  struct Case {
    int effect, first, second;
    Names names;
  } cases[] = {
      {1, 0, 0, {"adv\\effect\\kiri\\shippo.png", "adv\\effect\\汎用青Oグラデ.png"}},
      {5, 0, 0, {"adv\\effect\\005\\bg.bmp", "adv\\effect\\005\\bom.png", "adv\\effect\\005\\eimu.png",
                 "adv\\effect\\005\\parts01.png"}},
      {14, 0, 0, {"adv\\effect\\014\\Parts01.png"}},
      {17, 0, 0, {"adv\\event\\01\\01_012_02.bmp", "adv\\effect\\汎用青Oグラデ.png"}},
      {26, 1, 2, {"adv\\effect\\026\\parts12.png"}},
      {38, 0, 0, {"adv\\effect\\038\\ryu.png", "adv\\effect\\038\\ryu_line.png", "adv\\effect\\038\\parts01.png"}},
      {38, 1, 0, {"adv\\effect\\038\\parts01.png", "adv\\effect\\038\\ryu_type2.png"}},
      {38, 2, 0, {}},
      {66, 0, 0, {"adv\\effect\\066\\bg01.png", "adv\\effect\\066\\bg02.png"}},
      {74, 0, 0, {"adv\\event\\25\\25_063_86.bmp", "adv\\event\\25\\25_063_85.bmp"}},
      {74, 1, 0, {"adv\\event\\25\\25_063_88.bmp", "adv\\event\\25\\25_063_87.bmp"}},
      {74, 5, 0, {}},
      {6, 0, 0, {}},
      {-3, 0, 0, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CAdvCommands::ThreadEffectPictures(c.effect, c.first, c.second), c.names) << c.effect << " " << c.first;
}

TEST_F(AdvPreloadTest, TheFirstEditionsListHasTheEffectsItPlays) {
  ZelSDK::ScopedEdition first(ZelSDK::EditionId::First);
  // Lists for 1 to 5, 7 to 14, 17 to 20, 23, 26 to 28, 35, 37 and 45, each with the second edition's pictures.
  for (int effect : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 17, 18, 19, 20, 23, 26, 27, 28, 35, 37, 45}) {
    std::vector<std::string> theirs;
    {
      // The inner scope ends with this block, so the first edition is in force again when the list
      // is asked for below.
      ZelSDK::ScopedEdition second(ZelSDK::EditionId::Second);
      theirs = CAdvCommands::ThreadEffectPictures(effect, 1, 0);
    }
    // Without this check two empty lists would compare equal and hide a missing entry.
    EXPECT_FALSE(theirs.empty()) << effect;
    EXPECT_EQ(CAdvCommands::ThreadEffectPictures(effect, 1, 0), theirs) << effect;
  }
  for (int effect : {16, 38, 48, 64, 65, 66, 67, 68, 69, 73, 74})
    for (int argument : {0, 1})
      EXPECT_TRUE(CAdvCommands::ThreadEffectPictures(effect, argument, 0).empty()) << effect;
}

TEST_F(AdvPreloadTest, TheThreadCommandsQueueThePicturesAndTheWaitEndsWhenTheyAreLoaded) {
  StartPreloader();
  // The expected name takes the normal picture name and swaps its last three letters for png, as
  // "<ThreadLoad>" does for this picture. Number 5 becomes a background name padded to seven
  // digits and keeps bmp.
  const std::string stand = PictureFileName(1000001, {});
  Script("<ThreadEffect 26 2 0><ThreadLoad 1000001><ThreadLoad 5><ThreadWait>Done.<PW>");
  EXPECT_EQ(Mode(), CSceneAdvImpl::kModePreload);
  ASSERT_TRUE(WaitOut());
  EXPECT_EQ(Mode(), CSceneAdvImpl::kModeText);
  // The worker loads in the order of the commands, so the names are compared as a sequence.
  EXPECT_EQ(loader.Names(), (Names{"adv\\effect\\026\\parts20.png", stand.substr(0, stand.size() - 3) + "png",
                                   "adv\\bg\\bg0000005.bmp"}));
  EXPECT_EQ(app.GetTexturePreloader().GetLoadedCount(), 3u);
  // "<ThreadClear>" lets the preloader release what it holds.
  Script("<ThreadClear><ThreadWait>Done.<PW>");
  // The release is waited for like a load, so the count is read only after the scene has left the
  // wait.
  ASSERT_TRUE(WaitOut());
  EXPECT_EQ(app.GetTexturePreloader().GetLoadedCount(), 0u);
}

TEST_F(AdvPreloadTest, AnEffectWithoutAListQueuesNothingAndTheWaitEndsAtOnce) {
  StartPreloader();
  Script("<ThreadEffect 6><ThreadWait>Done.<PW>");
  // The wait is entered even with an empty queue, and one frame is needed to leave it.
  EXPECT_EQ(Mode(), CSceneAdvImpl::kModePreload);
  Frame();
  EXPECT_EQ(Mode(), CSceneAdvImpl::kModeText);
  EXPECT_TRUE(loader.Names().empty());
}

TEST_F(AdvPreloadTest, WithAsynchronousLoadingOffTheRequestsAreIgnoredAndTheWaitEnds) {
  app.GetTexturePreloader().SetLoader(&loader);
  // Starting with loading off also reports success, so this return value does not tell whether
  // requests will be served.
  ASSERT_EQ(app.GetTexturePreloader().Start(false), 0);
  Script("<ThreadEffect 4><ThreadWait>Done.<PW>");
  Frame();
  EXPECT_EQ(Mode(), CSceneAdvImpl::kModeText);
  EXPECT_TRUE(loader.Names().empty());
}

TEST_F(AdvPreloadTest, NoThreadCommandActsWhileTheLineIsSkipped) {
  // The preloader runs, so an empty list at the end comes from the skipping and not from a stopped
  // worker.
  StartPreloader();
  scene->m_skip = 1;
  for (const char* command : {"<ThreadEffect 4>", "<ThreadLoad 5>", "<ThreadClear>"}) scene->ExecuteCommand(command);
  EXPECT_FALSE(scene->ExecuteCommand("<ThreadWait>"));
  EXPECT_NE(Mode(), CSceneAdvImpl::kModePreload);
  // Gives the worker real time to load anything queued by mistake; checked at once, the list could
  // be empty just because the worker had not got to it.
  RealSleep(80);
  EXPECT_TRUE(loader.Names().empty());
  EXPECT_TRUE(app.GetTexturePreloader().IsIdle());
}

}  // namespace
