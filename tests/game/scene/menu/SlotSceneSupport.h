#pragma once
// The save, load and save-check scenes over a menu test application: their pictures, a system sound in
// slot 3, a data folder, slots written with the shell's own save index, and where the controls stand.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/scene/menu/MenuSceneSupport.h"
#include "platform/imm/Imm.h"
#include "platform/win32/Messages.h"
#include "shell/ZelSaveData.h"

namespace menutest {

class SlotSceneTest : public MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    // The input method's state starts afresh, with a context for the test's window.
    plat::ResetImeState();
    plat::DiscardQueuedMessages();
    app.GetImeDriver().Attach(window);
    for (const char* pack : {"save", "load"}) {
      WritePicture(dir, std::string("system/") + pack + "/parts01.png", 512, 512, 0xFF306090u);
      WritePicture(dir, std::string("system/") + pack + "/parts02.png", 512, 128, 0xFF603090u);
    }
    WritePicture(dir, "system/ScenarioThumb.png", 270, 490, 0xFF909030u);
    WritePicture(dir, "system/ExtraBG.bmp", 640, 480, 0xFF202020u);
    WritePicture(dir, "system/SaveCheck/parts01.png", 450, 175, 0xFF408040u);
    std::filesystem::create_directories(dir.path() / "data");
    dir.Write("se/system/sys03.wav", soundtest::RampWave(44100, 44100, 1));
    ASSERT_EQ(app.GetSoundTable().Load(3, "se\\system\\sys03.wav", false), 0);
  }

  // A slot as a save of the story position leaves it: an index entry (and a thumbnail file for cell -1).
  void Seed(int slot, int chapter, int cell, const std::string& comment, int protect = 0) {
    ZelGame::CSaveDataIndex& index = app.GetSaveIndex();
    index.SetChapter(slot, chapter);
    index.SetDate(slot, "26/12/31 12:34");
    index.SetComment(slot, comment);
    index.SetResume(slot, cell);
    index.SetProtect(slot, protect);
    if (cell == -1) WritePicture(dir, ZelGame::MakeThumbnailPath(slot), 84, 63, 0xFF000000u | uint32_t(slot));
  }

  // Where page tab i and slot item k stand (their cells' top-left corners).
  static int TabX(int i) { return 72 + 37 * i; }
  static int SlotX(int k) { return k == 20 ? 497 : 31 + 87 * (k % 5); }
  static int SlotY(int k) { return k == 20 ? 325 : 108 + 66 * (k / 5); }
  // A group hands a move only to the item under the pointer while there is one: the pointer that leaves
  // one item for another reaches the new one with its next move, as a player's pointer does.
  void Arrive(int x, int y) {
    Frame(x + 1, y);
    Click(x, y);
  }
  void ClickSlot(int k) { Arrive(SlotX(k) + 40, SlotY(k) + 30); }
  void ClickTab(int i) { Arrive(TabX(i) + 16, 72 + 16); }
  void ClickButton(int x, int y) { Click(x + 10, y + 10); }
  // Empties the comment box while it is typed into: Delete at the caret, which a set text leaves at its
  // start.
  void ClearComment() {
    for (int i = 0; i < 60; ++i) {
      Hold(0x2E, true);
      Frame(-100, -100);
      Hold(0x2E, false);
      Frame(-100, -100);
    }
  }
  void Key(int key) {
    Hold(key, true);
    Frame(-100, -100);
    Hold(key, false);
    Frame(-100, -100);
  }
};

}  // namespace menutest
