// The resume sections of what the sound, menu and effect parts of the scene hold: the music and the
// sound-effect records, the open choice, and effect layers; each saved by one scene and loaded by a new
// one on the same application.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Auxiliary/ZelDataFileParser.h"
#include "game/scene/adv/AdvSceneSupport.h"
#include "scene/adv/LayerEffect/ZelLayerDrawEffect.h"
#include "support/CapturedLog.h"

using namespace ZelGame;
using advtest::AdvSceneTest;

namespace {

// Turns saved bytes into one text line per section, so that tests can look for a section or
// compare two saves. A typical test runs commands, saves, replaces the scene with a new one that
// loads the bytes, and saves again: equal lines mean that nothing was lost on the way. The
// application outlives the scene, and with it the sound table and the music channel, so the tests
// also check what is playing there after a load.
std::vector<std::string> SectionTexts(const std::vector<unsigned char>& bytes) {
  ZelSDK::CDataFileParser file;
  EXPECT_EQ(file.Parse(bytes), 0);
  std::vector<std::string> out;
  while (auto tag = file.GetNextTag()) {
    std::string line = tag->GetName();
    for (int i = 0; i < tag->GetValueCount(); ++i) line += " " + tag->GetValue(i).ToText();
    out.push_back(line);
  }
  return out;
}

class AdvSaveSoundTest : public AdvSceneTest {
 protected:
  void SetUp() override {
    // The base fixture comes first, because the lines below use its folder, application and scene.
    AdvSceneTest::SetUp();
    // Two sound effects of a second and two pieces of music of a second.
    for (const char* name : {"se/a.wav", "se/b.wav", "m0.wav", "m1.wav"})
      dir.Write(name, soundtest::RampWave(44100, 44100, 1));
    scene->m_soundList = {{1, "se\\a.wav"}, {2, "se\\b.wav"}};
    // The table file has to exist before LoadTable reads it. Its rows 0 and 1 are the numbers that
    // "<BgmPlay>" takes.
    dir.Write("system/BGMDATA.txt", "#bgm 0 0 0 \"m0.wav\"\n#bgm 1 0 0 \"m1.wav\"\n");
    ASSERT_EQ(app.GetBGMChannel().LoadTable(), 0);
  }
  void Run(const std::string& command) { scene->ExecuteCommand(command); }
  // The script as the file of scenario 201, read from its start (a resumed scene loads it by number).
  void Play(const std::string& text) {
    dir.Write("script/script201.txt", text);
    // The number goes into the save, so it must match the file written above or the resumed scene
    // would look for another script.
    scene->m_scriptNumber = 201;
    ASSERT_EQ(scene->Reader().Load("script\\script201.txt"), 0);
    scene->m_tokenCounter = 0;
    scene->m_mode = CSceneAdvImpl::kModeText;
    scene->RunScript();
  }
  std::vector<unsigned char> SaveBytes() {
    std::vector<unsigned char> bytes;
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_EQ(scene->Save(bytes), 0);
    return bytes;
  }
  // The old scene ends (its output stops every slot) and a new one loads its bytes.
  void Reload(const std::vector<unsigned char>& bytes) {
    std::shared_ptr<CSceneOutputBase> out;
    scene->MakeOutput(out);
    // The old scene points to its owner, so it is destroyed before the owner is replaced.
    scene.reset();
    owner = std::make_unique<ZelSDK::IScene>();
    scene = std::make_unique<CSceneAdvImpl>();
    scene->m_app = &app;
    scene->m_owner = owner.get();
    scene->m_commandMap.Build();
    ASSERT_EQ(scene->Load(bytes), 0);
  }
  // Takes the slot of the sound table, not the script's: script slot 0 is table slot 10 and script
  // slot 1 is 11.
  bool SlotPlaying(int tableSlot) { return app.GetSoundTable().IsPlaying(static_cast<unsigned>(tableSlot)); }
};

TEST_F(AdvSaveSoundTest, MusicAndEndlessEffectsPlayAgainAndOneShotEffectsComeBackSilent) {
  Play("A page.<PW>\n");
  Run("<BgmPlay 1>");
  Run("<BgmVolume 40 0>");
  Run("<SELoad 0 1>");
  Run("<SEPlay 0 1>");
  Run("<SEStream 1 2>");
  // A count of -1 repeats without end, unlike the single play of slot 0, and this decides which of
  // the two sounds again after a load.
  Run("<SEPlay 1 -1>");
  Run("<SEVolume 1 30 0>");
  // The single effect must still be playing when the scene is saved; otherwise its silence after
  // the load would prove nothing.
  ASSERT_TRUE(SlotPlaying(10));
  const std::vector<unsigned char> first = SaveBytes();
  const std::vector<std::string> sections = SectionTexts(first);
  EXPECT_NE(std::find(sections.begin(), sections.end(), "playbgm 1 40"), sections.end());
  // Table slot, file, two flags and volume: the flags are 0 0 for the loaded single effect and 1 1
  // for the streamed endless one.
  EXPECT_NE(std::find(sections.begin(), sections.end(), "playse 10 \"se\\a.wav\" 0 0 100"), sections.end());
  EXPECT_NE(std::find(sections.begin(), sections.end(), "playse 11 \"se\\b.wav\" 1 1 30"), sections.end());
  EXPECT_EQ(sections.back().rfind("camera", 0), 0u);

  Reload(first);
  EXPECT_EQ(app.GetBGMChannel().GetCurrentIndex(), 1);
  EXPECT_EQ(scene->m_musicRow, 1);
  EXPECT_EQ(scene->m_musicVolume, 40);
  EXPECT_TRUE(SlotPlaying(11));
  EXPECT_FALSE(SlotPlaying(10));
  // Silent but still loaded, so the script can play it again without another "<SELoad>".
  ASSERT_NE(app.GetSoundTable().GetSlot(10), nullptr);
  EXPECT_EQ(SectionTexts(SaveBytes()), sections);

  // Without a music section the music fades out.
  Run("<BgmStop>");
  const std::vector<unsigned char> silent = SaveBytes();
  Reload(silent);
  EXPECT_EQ(app.GetBGMChannel().GetCurrentIndex(), -1);
  EXPECT_EQ(scene->m_musicRow, -1);
}

TEST_F(AdvSaveSoundTest, AnOpenChoiceComesBackOpenAlsoFromUnderTheSystemMenu) {
  Play("<MenuStart>\n<MenuAdd 20 East>\n<MenuAdd>\n<MenuAdd 150 West>\n<MenuEnd>\nA<PW>\n");
  ASSERT_EQ(Mode(), CSceneAdvImpl::kModeChoice);
  // The second round starts from the scene that the first one reloaded, so the choice is also
  // saved after having been restored once.
  for (bool underMenu : {false, true}) {
    SCOPED_TRACE(underMenu);
    if (underMenu) {
      RightClick();
      ASSERT_EQ(Mode(), CSceneAdvImpl::kModeSystemMenu);
    }
    const std::vector<unsigned char> bytes = SaveBytes();
    const std::vector<std::string> sections = SectionTexts(bytes);
    EXPECT_NE(std::find(sections.begin(), sections.end(), "selectmenu 3 20 \"East\" -1 \"？？？\" 150 \"West\""),
              sections.end());
    Reload(bytes);
    // The system menu itself is not restored: the scene comes back in the mode that lay under it.
    EXPECT_EQ(Mode(), CSceneAdvImpl::kModeChoice);
    EXPECT_EQ(scene->m_choiceShown, 1);
    EXPECT_EQ(scene->SelectMenu().Items().size(), 3u);
    EXPECT_EQ(app.GetMouse().GetCursorKind(), 0);
    EXPECT_EQ(SectionTexts(SaveBytes()), sections);
  }
}

TEST_F(AdvSaveSoundTest, AnEffectLayerIsRebuiltFromItsNumberAndArguments) {
  Play("A page.<PW>\n");
  Run("<Effect 5 60 0 70>");
  ASSERT_NE(scene->FindLayer(5), nullptr);
  ASSERT_EQ(scene->FindLayer(5)->GetKind(), kLayerEffect);
  // Twelve steps give the layer an age of 12, which the rebuilt effect must reach again after the
  // load.
  for (int i = 0; i < 12; ++i) scene->UpdateLayers();
  const std::vector<unsigned char> bytes = SaveBytes();
  Reload(bytes);
  CLayer* layer = scene->FindLayer(5);
  ASSERT_NE(layer, nullptr);
  ASSERT_EQ(layer->GetKind(), kLayerEffect);
  auto host = std::dynamic_pointer_cast<CLayerDrawEffect>(layer->GetDraw());
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->GetNumber(), 60);
  // Of "5 60 0 70" the first two are the layer and the effect number, so only 0 and 70 are left as
  // arguments.
  EXPECT_EQ(host->GetArguments().GetValueCount(), 2);
  EXPECT_EQ(layer->GetAge(), 12);
  EXPECT_EQ(SectionTexts(SaveBytes()), SectionTexts(bytes));
}

TEST_F(AdvSaveSoundTest, HostileSoundMenuAndEffectSectionsLoadWithTheirDefaults) {
  zeltest::CapturedLog log;
  // Writes the layer's values by position: the age is at index 34 and the effect number at index
  // 50, with zeros between them, so a change to the section's layout has to be followed here.
  std::string layer = "#layer 5 5";
  for (int i = 2; i < 34; ++i) layer += " 0";
  layer += " 300000";  // the age: more than an hour of frames to replay
  for (int i = 35; i < 50; ++i) layer += " 0";
  layer += " 9999\n";  // an effect number that names nothing
  const std::string text = "#scriptdata 0 0 4\n"
                           "#selectmenu 1000 20 \"East\"\n"
                           "#playse 9 \"se\\a.wav\" 0 1 100\n#playse 256 \"se\\a.wav\" 0 1 100\n"
                           "#playse 12 \"se\\a.wav\" 0 1 -50\n"
                           "#playbgm 1 1000\n" +
                           layer;
  Reload(std::vector<unsigned char>(text.begin(), text.end()));
  // The section claims 1000 items but holds one pair of id and caption, so reading stops at the
  // end of the values.
  EXPECT_EQ(scene->SelectMenu().Items().size(), 1u);
  // Slots 9 and 256 are outside the accepted range and their records are dropped, while slot 12 is
  // kept.
  EXPECT_EQ(scene->m_soundEffects.count(9), 0u);
  EXPECT_EQ(scene->m_soundEffects.count(256), 0u);
  ASSERT_EQ(scene->m_soundEffects.count(12), 1u);
  // A volume out of range becomes 100 and is not cut to the nearest limit: -50 would otherwise
  // give 0. The music volume of 1000 ends at 100 too.
  EXPECT_EQ(scene->m_soundEffects.at(12).volume, 100);
  EXPECT_EQ(scene->m_musicVolume, 100);
  ASSERT_NE(scene->FindLayer(5), nullptr);
  // The effect host is made even for number 9999, so a bad number costs the picture but not the
  // layer.
  EXPECT_EQ(scene->FindLayer(5)->GetKind(), kLayerEffect);
  EXPECT_TRUE(log.HasPrefix("再開データの値が不正です layer age"));
  EXPECT_TRUE(log.HasPrefix("再開データの値が不正です playse slot"));
  EXPECT_TRUE(log.HasPrefix("選択肢の数が不正です"));
}

}  // namespace
