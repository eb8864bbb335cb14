// The scene's voices, music and sound effects on the shell's real players over the manual output.
#include <gtest/gtest.h>

#include "Auxiliary/ZelEdition.h"
#include "game/scene/adv/AdvSceneSupport.h"
#include "scene/adv/ZelLayerDrawStand.h"
#include "scene/adv/ZelPictureFileName.h"
#include "scene/adv/ZelVoiceFiles.h"
#include "support/CapturedLog.h"

using namespace ZelGame;
using advtest::AdvSceneTest;

namespace {

constexpr const char* kAyu = "voice\\ayu\\v01000001.ogg";  // character 1, voice group 1
constexpr const char* kMob = "voice\\mob\\v06000002.ogg";  // character 6, voice group 0
constexpr const char* kEtc = "voice\\etc\\v40000001.ogg";  // character 40

class AdvSoundTest : public AdvSceneTest {
 protected:
  void SetUp() override {
    AdvSceneTest::SetUp();
    for (const char* name : {"voice/ayu/v01000001.ogg", "voice/mob/v06000002.ogg", "voice/etc/v40000001.ogg"})
      dir.Write(name, soundtest::ReadFixture("m_22k_075.ogg"));
    dir.Write("se/a.wav", soundtest::RampWave(4410, 22050, 1));
    dir.Write("se/b.wav", soundtest::RampWave(4410, 22050, 1));
    scene->m_soundList = {{1, "se\\a.wav"}, {2, "se\\b.wav"}};
    dir.Write("m0.wav", soundtest::RampWave(44100, 44100, 1));
    dir.Write("m1.wav", soundtest::RampWave(44100, 44100, 1));
    dir.Write("system/BGMDATA.txt", "#bgm 0 0 0 \"m0.wav\"\n#bgm 1 0 0 \"m1.wav\"\n");
    ASSERT_EQ(app.GetBGMChannel().LoadTable(), 0);
  }
  ZelSDK::CSoundChannelPlayer& Voices() { return app.GetVoicePlayer(); }
  // The voice file in channel i ("-" for none) and whether it plays.
  std::string Channel(int i) {
    auto c = Voices().GetChannel(i);
    return c ? c->GetName() : "-";
  }
  bool Playing(int i) {
    auto c = Voices().GetChannel(i);
    return c && c->IsPlaying();
  }
  bool SlotPlaying(int tableSlot) { return app.GetSoundTable().IsPlaying(static_cast<unsigned>(tableSlot)); }
  void Run(const std::string& command) { scene->ExecuteCommand(command); }
};

TEST_F(AdvSoundTest, VoiceFileNamesAndGroups) {
  struct Case {
    int voice;
    const char* path;
  } cases[] = {
      {0, "voice\\sys\\v00000000.ogg"},      {1000001, kAyu},
      {39999999, "voice\\narr\\v39999999.ogg"}, {40000001, kEtc},
      {123000004, "voice\\etc\\v123000004.ogg"}, {-1, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(VoiceFileName(c.voice), c.path) << c.voice;
  for (int c : {1, 5, 7, 10, 16, 17, 25, 30, 34, 38, 43, 44, 69, 72, 81, 89}) EXPECT_EQ(VoiceGroupOf(c), 1) << c;
  for (int c : {0, 6, 8, 33, 39, 40, 42, 45, 68, 73, 80, 90, 99, 100, 150}) EXPECT_EQ(VoiceGroupOf(c), 0) << c;
  EXPECT_FALSE(scene->IsVoiceEnabled(-5));
  app.GetSystemData().SetVoiceGroupEnabled(1, false);
  EXPECT_FALSE(scene->IsVoiceEnabled(1000001));
  EXPECT_TRUE(scene->IsVoiceEnabled(6000002));
  EXPECT_TRUE(scene->IsVoiceEnabled(150000000));  // characters from 100 count in group 0
}

TEST_F(AdvSoundTest, VoiceLoadsPlaysAndStartsTheLipSync) {
  Run("<Voice 3 1000001>");
  EXPECT_EQ(Channel(0), kAyu);
  EXPECT_TRUE(Playing(0));
  EXPECT_EQ(scene->m_lipSyncLayers, std::vector<int>{3});
  EXPECT_EQ(scene->m_voiceNames, std::vector<std::string>{kAyu});

  // A voice of a switched-off group is loaded and its lip-sync started, but it does not play.
  app.GetSystemData().SetVoiceGroupEnabled(1, false);
  Run("<Voice 4 1000001>");
  EXPECT_EQ(Channel(0), kAyu);
  EXPECT_FALSE(Playing(0));
  EXPECT_EQ(scene->m_lipSyncLayers, (std::vector<int>{3, 4}));

  // While the line is skipped the voice is only noted for the backlog.
  scene->StopLipSync();
  scene->m_skip = 1;
  Run("<Voice 2 40000001>");
  EXPECT_EQ(Channel(0), kAyu);
  EXPECT_TRUE(scene->m_lipSyncLayers.empty());
  EXPECT_EQ(scene->m_voiceNames.back(), kEtc);
}

TEST_F(AdvSoundTest, AVoiceWithoutACharacterNeedsItsLooseFileInTheSecondEdition) {
  Run("<Voice none 40000001>");
  EXPECT_EQ(Channel(0), kEtc);
  EXPECT_TRUE(Playing(0));
  EXPECT_TRUE(scene->m_lipSyncLayers.empty());
  Voices().FadeOutAll();

  Run("<Voice none 7000001>");  // no such file: nothing at all
  EXPECT_EQ(Channel(0), kEtc);
  EXPECT_EQ(scene->m_voiceNames.size(), 1u);

  ZelSDK::ScopedEdition first(ZelSDK::EditionId::First);
  zeltest::CapturedLog log;
  Run("<Voice none 7000001>");  // loaded without the test (the player logs the missing file)
  EXPECT_EQ(scene->m_voiceNames.back(), "voice\\nao\\v07000001.ogg");
  EXPECT_FALSE(log.lines.empty());
}

TEST_F(AdvSoundTest, ANegativeVoiceNumberLoadsNothingAndIsLogged) {
  zeltest::CapturedLog log;
  Run("<Voice 1 -1000001>");
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(Channel(0), "-");
  EXPECT_TRUE(scene->m_voiceNames.empty());
  EXPECT_TRUE(scene->m_lipSyncLayers.empty());
}

TEST_F(AdvSoundTest, TextPlaysTheEnabledVoicesOfItsGroupsAndThePageTakesThemToTheBacklog) {
  app.GetSystemData().SetVoiceGroupEnabled(1, false);
  Script("<Text A hello 5 1000001 B hi 6 6000002 C yo 7 40000001><PW>");
  EXPECT_EQ(Channel(0), kMob);
  EXPECT_EQ(Channel(1), kEtc);
  EXPECT_TRUE(Playing(0));
  EXPECT_TRUE(Playing(1));
  EXPECT_EQ(scene->m_lipSyncLayers, (std::vector<int>{6, 7}));
  EXPECT_EQ(scene->m_voiceNames, (std::vector<std::string>{kMob, kEtc}));

  // The click that shows the whole page, then the one that ends the page wait: the voices fade, the
  // lip-sync ends and the page goes to the backlog with its voices.
  Click(320, 240);
  ASSERT_EQ(Mode(), CSceneAdvImpl::kModePageWait);
  Click(320, 240);
  EXPECT_FALSE(Playing(0));
  EXPECT_FALSE(Playing(1));
  EXPECT_TRUE(scene->m_lipSyncLayers.empty());
  EXPECT_TRUE(scene->m_voiceNames.empty());
  ASSERT_EQ(scene->BackLog().Entries().size(), 1u);
  const CBackLogEntry& entry = scene->BackLog().Entries()[0];
  EXPECT_EQ(entry.names, (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(entry.texts, (std::vector<std::string>{"hello", "hi", "yo"}));
  EXPECT_EQ(entry.voices, (std::vector<std::string>{kMob, kEtc}));
}

TEST_F(AdvSoundTest, AWaitEndedByAClickFadesTheVoicesAndEndsTheLipSync) {
  Script("<Voice 2 1000001><LW>");
  ASSERT_EQ(Mode(), CSceneAdvImpl::kModeLineWait);
  Frame();
  EXPECT_TRUE(Playing(0));
  EXPECT_EQ(scene->m_lipSyncLayers, std::vector<int>{2});
  Click(320, 240);
  EXPECT_FALSE(Playing(0));
  EXPECT_TRUE(scene->m_lipSyncLayers.empty());
  // "<NW>" hands the page and its voices to the backlog.
  Run("<Voice 2 40000001>");
  Run("<NW>");
  ASSERT_EQ(scene->BackLog().Entries().size(), 1u);
  EXPECT_EQ(scene->BackLog().Entries()[0].voices, (std::vector<std::string>{kAyu, kEtc}));
}

// The demo's voice of character 1: loud for its first second, silent for the next.
std::string DemoVoice() { return soundtest::ReadFixture("../../../demo/voice/ayu/v01000001.ogg"); }

TEST_F(AdvSoundTest, AStandingCharactersMouthMovesWithALoudVoiceAndRestsAfterIt) {
  dir.Write("voice/ayu/v01000001.ogg", DemoVoice());
  // A standing character with three mouth cells.
  std::string definition = PictureFileName(1000001, {});
  for (char& c : definition) c = c == '\\' ? '/' : c;
  advtest::WritePicture(dir, definition.substr(0, definition.size() - 3) + "png", 128, 128, 0xFF808080u);
  dir.Write(definition, "#filename s01000001.png\n#std 0 0 64 128\n#eye 0 64 0 80 8\n"
                        "#voice 0 64 24 80 32\n#voice 1 64 32 80 40\n#voice 2 64 40 80 48\n"
                        "#eyepos 24 20\n#voicepos 24 60\n#offset 32 128\n");
  Script("<LoadBG 10 1000001><LoadBG 11 1000001><Voice 10 1000001><LW>");
  auto* stand = dynamic_cast<CLayerDrawStand*>(scene->m_layers[10].GetDraw().get());
  auto* other = dynamic_cast<CLayerDrawStand*>(scene->m_layers[11].GetDraw().get());
  ASSERT_NE(stand, nullptr);
  ASSERT_NE(other, nullptr);
  EXPECT_TRUE(stand->Data().HasLevelSource());
  EXPECT_FALSE(other->Data().HasLevelSource());
  // One frame's sound (1/60 s of the mixer's output) before each update.
  std::vector<int> loud(3, 0);
  for (int frame = 0; frame < 54; ++frame) {
    sound.Render(735);
    Frame();
    ++loud[size_t(stand->Data().GetMouthCell())];
    ASSERT_EQ(other->Data().GetMouthCell(), 0);
  }
  EXPECT_GT(loud[1] + loud[2], 0);
  for (int frame = 54; frame < 90; ++frame) {
    sound.Render(735);
    Frame();
  }
  for (int frame = 90; frame < 115; ++frame) {
    sound.Render(735);
    Frame();
    ASSERT_EQ(stand->Data().GetMouthCell(), 0) << frame;
  }
  // The click that ends the wait ends the lip-sync.
  Click(320, 240);
  EXPECT_FALSE(stand->Data().HasLevelSource());
  EXPECT_TRUE(scene->m_lipSyncLayers.empty());
}

TEST_F(AdvSoundTest, LipSyncChannelsFollowTheOrderTheLayersStarted) {
  Script("<Text A a 7 1000001 B b -1 6000002 C c 5 40000001><PW>");
  EXPECT_EQ(scene->m_lipSyncLayers, (std::vector<int>{7, 5}));  // layer -1 takes none
  // Layers without a standing character are not made for the lip-sync.
  EXPECT_EQ(scene->m_layers.count(7), 0u);
  scene->StopLipSync();
  scene->StartLipSync(3);
  scene->StartLipSync(-2);
  EXPECT_EQ(scene->m_lipSyncLayers, std::vector<int>{3});
}

TEST_F(AdvSoundTest, MusicCommandsPlayFadeAndMarkTheRowsHeard) {
  CBGMChannel& music = app.GetBGMChannel();
  Run("<BgmPlay 0>");
  EXPECT_EQ(music.GetCurrentIndex(), 0);
  EXPECT_EQ(scene->m_musicRow, 0);
  EXPECT_TRUE(app.GetSystemData().IsBGMHeard(0));
  EXPECT_FALSE(app.GetSystemData().IsBGMHeard(1));
  music.Tick();

  // A cross-fade while reading: the old piece fades out beside the new one.
  Run("<BgmFade 30 1>");
  EXPECT_EQ(music.GetCurrentIndex(), 1);
  EXPECT_EQ(scene->m_musicRow, 1);
  EXPECT_TRUE(app.GetSystemData().IsBGMHeard(1));
  music.Tick();
  EXPECT_EQ(music.GetChannels().size(), 2u);

  // While skipping the row switches at once.
  scene->m_skip = 1;
  Run("<BgmFade 30 0>");
  music.Tick();
  auto channels = music.GetChannels();
  ASSERT_FALSE(channels.empty());
  EXPECT_EQ(channels.back().name, "m0.wav");
  EXPECT_FALSE(channels.back().fadingOut);
  scene->m_skip = 0;

  Run("<BgmVolume 40 0>");
  EXPECT_EQ(scene->m_musicVolume, 40);
  Run("<BgmFade 20>");
  EXPECT_EQ(music.GetCurrentIndex(), -1);
  EXPECT_EQ(scene->m_musicRow, -1);
  Run("<BgmPlay 1 0 0>");
  EXPECT_EQ(scene->m_musicRow, 1);
  Run("<BgmStop>");
  EXPECT_EQ(music.GetCurrentIndex(), -1);
  EXPECT_EQ(scene->m_musicRow, -1);
}

TEST_F(AdvSoundTest, SoundEffectsKeepTheirRecordsAndSkippingSparesOnlyEndlessLoops) {
  Run("<SELoad 0 1>");
  Run("<SEStream 1 2>");
  const auto& records = scene->m_soundEffects;
  ASSERT_EQ(records.count(10), 1u);
  EXPECT_EQ(records.at(10).fileName, "se\\a.wav");
  EXPECT_EQ(records.at(10).stream, 0);
  EXPECT_EQ(records.at(10).volume, 100);
  EXPECT_EQ(records.at(11).stream, 1);
  EXPECT_EQ(records.at(11).volume, 0);  // a record that "<SEStream>" starts has no volume yet
  ASSERT_NE(app.GetSoundTable().GetSlot(11), nullptr);

  // While skipping a one-shot effect does not start; an endless loop does and is marked.
  scene->m_skip = 1;
  Run("<SEPlay 0 1>");
  EXPECT_FALSE(SlotPlaying(10));
  Run("<SEPlay 1 -1>");
  EXPECT_TRUE(SlotPlaying(11));
  EXPECT_EQ(records.at(11).endless, 1);
  scene->m_skip = 0;
  Run("<SEPlay 0 1>");
  EXPECT_TRUE(SlotPlaying(10));
  EXPECT_EQ(records.at(10).endless, 0);
  scene->SkipToEnd();
  EXPECT_FALSE(SlotPlaying(10));
  EXPECT_TRUE(SlotPlaying(11));

  Run("<SEVolume 1 30 0>");
  EXPECT_EQ(records.at(11).volume, 30);
  Run("<SEFadeOut 1 10>");
  EXPECT_EQ(records.at(11).volume, 0);
  Run("<SEFadeIn 1 10>");
  EXPECT_EQ(records.at(11).volume, 100);
  // A forced play clears the endless mark.
  Run("<SEPlay 1 -1 1>");
  EXPECT_EQ(records.at(11).endless, 0);
  Run("<SEPlay 1 -1>");
  Run("<SEStop 1>");
  EXPECT_FALSE(SlotPlaying(11));
  EXPECT_EQ(records.at(11).endless, 0);

  // The end of the scene stops every slot.
  Run("<SEPlay 1 -1>");
  std::shared_ptr<CSceneOutputBase> out;
  scene->MakeOutput(out);
  EXPECT_FALSE(SlotPlaying(11));
}

TEST_F(AdvSoundTest, TheFirstEditionsSEPlayHasNoForcedForm) {
  ZelSDK::ScopedEdition first(ZelSDK::EditionId::First);
  Run("<SELoad 0 1>");
  Run("<SELoad 1 2>");
  const auto& records = scene->m_soundEffects;
  scene->m_skip = 1;
  Run("<SEPlay 0 1 1>");  // the third value changes nothing: a one-shot stays silent while skipping
  EXPECT_FALSE(SlotPlaying(10));
  Run("<SEPlay 1 -1 1>");
  EXPECT_TRUE(SlotPlaying(11));
  EXPECT_EQ(records.at(11).endless, 1);  // still marked endless
  scene->m_skip = 0;
  Run("<SEPlay 0 2 1>");
  EXPECT_TRUE(SlotPlaying(10));
  EXPECT_EQ(records.at(10).endless, 0);
}

TEST_F(AdvSoundTest, SlotsOutsideTheScriptRangeAreIgnoredAndLogged) {
  const auto before = app.GetSoundTable().GetSlot(0)->sound;
  for (const char* command : {"<SELoad -10 1>", "<SELoad -1 1>", "<SEPlay 246 1>", "<SEStop -3>",
                              "<SEVolume 300 50 0>", "<SEFadeIn -1 0>", "<SEFadeOut 999 0>", "<SEStream -5 2>"}) {
    zeltest::CapturedLog log;
    Run(command);
    EXPECT_EQ(log.lines.size(), 1u) << command;
  }
  EXPECT_EQ(app.GetSoundTable().GetSlot(0)->sound, before);  // the system sounds stay
  EXPECT_TRUE(scene->m_soundEffects.empty());
  zeltest::CapturedLog log;
  Run("<SELoad 245 1>");  // table slot 255, the last one
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(scene->m_soundEffects.count(255), 1u);
}

}  // namespace
