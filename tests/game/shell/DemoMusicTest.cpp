/*
 * Mounts the packs, loads the music table and checks that three of its rows play, ticking by hand
 * with the sound threads off. The working directory and the thread switches belong to the whole
 * process, so the last lines put them back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Auxiliary/FileIO/ZelPackFile.h"
#include "engine/Sound/SoundDeviceSupport.h"
#include "shell/ZelBGMChannel.h"
#include "shell/ZelPackMount.h"

namespace {

// The demo's music table, read from the packs beside the program, names pieces that the packs hold.
TEST(DemoMusic, TableRowsPlayFromThePacks) {
  ZelSDK::CSoundPCMStream::SetRefillThreadsForTests(false);
  ZelSDK::CSoundBGMPlayer::SetWorkerThreadForTests(false);
  soundtest::ManualSound sound;
  ASSERT_EQ(sound.result, 0);
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(std::filesystem::path(ZEL_BINARY_DIR) / "second-edition");
  ZelSDK::CPackFileManager::GetInstance().RemoveAll();
  ZelGame::MountPackArchives();
  {
    // The inner block destroys the channel before the packs are removed.
    ZelGame::CBGMChannel bgm;
    ASSERT_EQ(bgm.LoadTable(), 0);
    // Row 9 is read below, so fewer than ten rows must stop the test.
    ASSERT_GE(bgm.GetTable().size(), 10u);
    for (int row : {0, 1, 9}) {  // 9: the title's
      bgm.Play(row, 0, true);
      bgm.Tick();
      const auto channels = bgm.GetChannels();
      ASSERT_EQ(channels.size(), 1u) << row;
      EXPECT_EQ(channels[0].name, bgm.GetTable()[static_cast<size_t>(row)].fileName);
      EXPECT_TRUE(channels[0].playing) << row;
    }
  }
  ZelSDK::CPackFileManager::GetInstance().RemoveAll();
  std::filesystem::current_path(previous);
  ZelSDK::CSoundBGMPlayer::SetWorkerThreadForTests(true);
  ZelSDK::CSoundPCMStream::SetRefillThreadsForTests(true);
}

}  // namespace
