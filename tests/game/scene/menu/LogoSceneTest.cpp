#include <gtest/gtest.h>

#include "Auxiliary/ZelEdition.h"
#include "game/scene/menu/MenuSceneSupport.h"
#include "scene/menu/ZelSceneLogo.h"
#include "support/CapturedLog.h"

using namespace ZelGame;
using namespace menutest;
using ZelSDK::EditionId;

namespace {

const char* const kLogos[] = {"system/logo/warning.bmp", "system/logo/osusume.bmp", "system/logo/warning2.bmp",
                              "system/logo/Tarnwick.bmp", "system/logo/Orvanel.bmp"};

class LogoScene : public MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    for (const char* name : kLogos) WritePicture(dir, name, 640, 480, 0xFF808080u);
  }
  // The name of the picture a texture belongs to, "" for none.
  std::string NameOf(const ZelSDK::ITextuerBuffer* texture) {
    for (const char* name : kLogos) {
      std::string path = name;
      for (char& c : path) c = c == '/' ? '\\' : c;
      if (Texture(path) == texture) return path.substr(path.rfind('\\') + 1);
    }
    return "?";
  }
  // Runs the scene to its end (at most 3000 updates). Returns the update that finished it and the
  // pictures shown, one entry per change: "name@update" (the first update drawing it at alpha > 0).
  int RunToEnd(std::vector<std::string>* shown, std::vector<std::string>* holds = nullptr) {
    std::string last;
    for (int update = 1; update <= 3000; ++update) {
      Frame(10, 10);
      const auto drawn = Draw();
      EXPECT_LE(drawn.size(), 1u);
      std::string now = drawn.empty() ? "" : NameOf(drawn[0].texture);
      if (!drawn.empty()) {
        EXPECT_EQ(drawn[0].x, 0);
        EXPECT_TRUE(SameRect(drawn[0].src, {0, 0, 640, 480}));
        if (holds && drawn[0].alpha == 255 && ImplOf<CSceneLogoImpl>().GetFade().start == 255 &&
            ImplOf<CSceneLogoImpl>().GetFade().end == 255 && ImplOf<CSceneLogoImpl>().GetFade().elapsed == 1)
          holds->push_back(now + "@" + std::to_string(update));
      }
      if (now != last && !now.empty() && shown) shown->push_back(now + "@" + std::to_string(update));
      last = now;
      if (scene->IsFinished()) return update;
    }
    return -1;
  }
};

}  // namespace

TEST_F(LogoScene, PicturesFadeInTableOrderAndTheSceneEndsAfterItsLastFade) {
  struct Case {
    EditionId edition;
    int finishedOn;
    std::vector<std::string> shown;
  };
  // 60 frames of black, then each step's fade frames plus the update that takes the next step.
  const Case cases[] = {
      {EditionId::Second, 1877,
       {"warning.bmp@62", "osusume.bmp@485", "warning2.bmp@908", "Tarnwick.bmp@1392", "Orvanel.bmp@1635"}},
      {EditionId::First, 1454, {"warning.bmp@62", "osusume.bmp@485", "Tarnwick.bmp@969", "Orvanel.bmp@1212"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.edition));
    ZelSDK::ScopedEdition edition(c.edition);
    app.GetMouse().SetCursorKind(0);
    app.GetBGMChannel().Play(9, 0, true);
    MusicTicks(1);
    Start<CSceneLogo>();
    // The cursor hidden, the music faded out over 10 frames.
    EXPECT_EQ(app.GetMouse().GetCursorKind(), -1);
    EXPECT_EQ(app.GetBGMChannel().GetCurrentIndex(), -1);
    MusicTicks(1);
    EXPECT_EQ(Music(), std::vector<std::string>{"bgm\\title.wav out 1.00"});
    MusicTicks(5);
    EXPECT_EQ(Music(), std::vector<std::string>{"bgm\\title.wav out 0.50"});
    MusicTicks(6);
    EXPECT_TRUE(Music().empty());

    std::vector<std::string> shown, holds;
    EXPECT_EQ(RunToEnd(&shown, &holds), c.finishedOn);
    EXPECT_EQ(shown, c.shown);
    // Each picture is held at full alpha once it has faded in (the fade in takes 60 frames and a step).
    ASSERT_EQ(holds.size(), c.shown.size());
    for (size_t i = 0; i < holds.size(); ++i) {
      const int from = std::stoi(c.shown[i].substr(c.shown[i].find('@') + 1));
      EXPECT_EQ(holds[i], c.shown[i].substr(0, c.shown[i].find('@')) + "@" + std::to_string(from + 61));
    }
  }
}

TEST_F(LogoScene, FadesRiseAndFallOverSixtyFramesWithABlackPauseAfterTheSecondWarning) {
  Start<CSceneLogo>();
  std::vector<int> alphas;
  for (int update = 1; update <= 1392; ++update) {
    Frame(10, 10);
    const auto drawn = Draw();
    alphas.push_back(drawn.empty() ? 0 : drawn[0].alpha);
  }
  EXPECT_EQ(alphas[60], 0);             // update 61 takes step 1: elapsed 0
  EXPECT_EQ(alphas[61], 4);             // 255 x 1 / 60
  EXPECT_EQ(alphas[90], 127);           // 255 x 30 / 60
  EXPECT_EQ(alphas[120], 255);
  EXPECT_EQ(alphas[423], 250);          // the fade out: 255 x 59 / 60 left
  EXPECT_EQ(alphas[481], 4);
  EXPECT_EQ(alphas[482], 0);
  EXPECT_EQ(ImplOf<CSceneLogoImpl>().GetStep(), 12);
  // The black pause (step 11) between the second warning's fade out and the partner's logo.
  for (int update = 1330; update <= 1391; ++update) EXPECT_EQ(alphas[size_t(update - 1)], 0) << update;
}

TEST_F(LogoScene, ARightClickInTheFirstSecondEndsTheSceneBeforeAnyPicture) {
  Start<CSceneLogo>();
  for (int i = 0; i < 20; ++i) Frame(10, 10);
  Frame(10, 10, false, true);
  EXPECT_TRUE(scene->IsFinished());
  EXPECT_TRUE(Draw().empty());
  EXPECT_EQ(ImplOf<CSceneLogoImpl>().GetStep(), 0);
  EXPECT_FALSE(ImplOf<CSceneLogoImpl>().GetPicture().IsLoaded());
  EXPECT_EQ(Output(), nullptr);
}

TEST_F(LogoScene, AMissingPictureIsLoggedAndKeepsItsStepsTiming) {
  std::filesystem::remove(dir.path() / "system/logo/Tarnwick.bmp");
  zeltest::CapturedLog log;
  Start<CSceneLogo>();
  std::vector<std::string> shown;
  EXPECT_EQ(RunToEnd(&shown), 1877);
  EXPECT_EQ(shown, (std::vector<std::string>{"warning.bmp@62", "osusume.bmp@485", "warning2.bmp@908",
                                             "Orvanel.bmp@1635"}));
  bool logged = false;
  for (const auto& line : log.lines) logged |= line.message.find("Tarnwick.bmp") != std::string::npos;
  EXPECT_TRUE(logged);
}
