/*
 * Plays the settings scene frame by frame with a simulated pointer and keys, then checks the
 * control values, the list of drawn pictures and the system data record. The fixture writes the
 * pictures and sounds into a test directory, puts a fixed font list in place and resets the
 * record. Tests change the record or the font list before they start the scene, since the controls
 * take their state from both at the start. Some settings act on the running application at once
 * and others reach the record on confirm, so the tests look at both sides.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "game/scene/menu/MenuSceneSupport.h"
#include "scene/menu/ZelSceneConfig.h"
#include "scene/menu/ZelSceneMenuRecords.h"

using namespace ZelGame;
using namespace menutest;
using C = CSceneConfigImpl;

namespace {

// Twelve fixed-pitch faces, one with a name longer than the list's 18 bytes whose 18th byte is the first
// of a double-byte character.
std::vector<std::string> TwelveFonts() {
  // Indexes 0 to 10 hold Face 0 to Face 10 and index 11 the long name, two entries more than the
  // list's ten rows. The long name starts with 17 single-byte characters, so its first double-byte
  // pair fills bytes 18 and 19.
  std::vector<std::string> names;
  for (int i = 0; i < 11; ++i) names.push_back("Face " + std::to_string(i));
  names.push_back("Long face name ..\x82\xa0\x82\xa2");
  return names;
}
std::vector<std::string> FiveFonts() { return {"Face 0", "Face 1", "Face 2", "Face 3", "Face 4"}; }
std::vector<std::string> NoFonts() { return {}; }

// Coordinates are screen pixels, mostly written as a control's edge plus a small offset into it:
// 155 + 20 is 20 pixels inside a button whose left edge is at 155.
class ConfigScene : public MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    WritePicture(dir, "system/config/parts01.png", 512, 512, 0xFF305070u);
    WritePicture(dir, "system/config/parts02.png", 512, 128, 0xFF503070u);
    WritePicture(dir, "system/txtwin001.png", 256, 128, 0xFF808080u);
    WritePicture(dir, "system/ExtraBG.bmp", 640, 480, 0xFF202020u);
    dir.Write("se/system/Config/ConfigSE.wav", soundtest::RampWave(44100, 44100, 1));
    // Binary mode keeps line-end translation from altering the Ogg data on its way into the test
    // directory.
    std::ifstream voice(std::string(ZEL_TEST_FIXTURES) + "/sound/m_22k_075.ogg", std::ios::binary);
    std::stringstream bytes;
    bytes << voice.rdbuf();
    dir.Write("se/system/Config/ConfigVoice.ogg", bytes.str());
    // The lister belongs to the class, not to one scene object, so it has to be set before
    // StartConfig and reset in TearDown, or the next test would inherit it.
    C::SetFontListerForTests(&TwelveFonts);
    CSystemData& data = app.GetSystemData();
    data.SetDefaults();
    data.SetScreenMode(2);
  }
  void TearDown() override {
    C::SetFontListerForTests(nullptr);
    MenuSceneTest::TearDown();
  }
  // 0 starts the scene as from the title, with the title's background picture; 1 starts it over
  // the adventure scene, with the screen dimmed.
  void StartConfig(int value = 0) { Start<CSceneConfig>(std::make_shared<CSceneConfigInput>(value)); }
  C& Impl() { return ImplOf<C>(); }
  ZelSDK::CGUIControl* Control(int id) { return Impl().GetControls().GetControl(id); }
  // The cast result is dereferenced at once, so the id must belong to a control of this type. Box
  // and Slider have the same precondition.
  ZelSDK::CGUIRadioButton& Group(int id) { return *dynamic_cast<ZelSDK::CGUIRadioButton*>(Control(id)); }
  ZelSDK::RadioButtonItem& Box(int id) { return *dynamic_cast<ZelSDK::RadioButtonItem*>(Control(id)); }
  ZelSDK::CGUISlider& Slider(int id) { return *dynamic_cast<ZelSDK::CGUISlider*>(Control(id)); }
  // Drags a horizontal slider's thumb (centred on the slider's y) from its place to x.
  void Drag(int id, int x) {
    // The thumb's position is relative to the slider, so the two are added. A horizontal track
    // maps its range onto offsets 3 to 126 from its left edge: x at edge + 3 gives the lowest
    // value, at edge + 126 the highest.
    ZelSDK::CGUISlider& s = Slider(id);
    const int tx = s.GetPosition().x + s.GetThumb().GetPosition().x;
    const int y = s.GetPosition().y;
    // The pointer moves by one pixel with the button up, so the thumb already has it when the
    // press comes. Press, drag and release then take a frame each.
    Frame(tx + 1, y);
    Frame(tx, y);
    Frame(tx, y, true);
    Frame(x, y, true);
    Frame(x, y);
  }
  // Skips untextured fills and wants an exact match of place and source rectangle. The result
  // points into the list passed in, so that list must outlive it; null means no such picture was
  // drawn.
  const Drawn* Find(const std::vector<Drawn>& drawn, int x, int y, const ZelSDK::Rect& src) {
    for (const Drawn& d : drawn)
      if (d.texture && d.x == x && d.y == y && SameRect(d.src, src)) return &d;
    return nullptr;
  }
  void ShowTextPage() {
    Frame(160, 430);
    Click(155 + 20, 422 + 10);
    ASSERT_EQ(Impl().GetPage(), 1);
  }
};

}  // namespace

TEST_F(ConfigScene, ControlsStandAtTheirPlacesAndShowTheRecord) {
  CSystemData& data = app.GetSystemData();
  data.SetVoiceGroupEnabled(1, false);
  data.SetEffectsEnabled(false);
  data.SetSkipUnread(true);
  data.SetChannelEnabled(2, false);
  data.SetVolume(1, 1234);
  data.SetTextSpeed(10);
  data.SetAutoSpeed(30);
  data.SetWindowAlpha(100);
  data.SetFontName("Face 10");
  StartConfig();

  // In these on/off groups item 0 is on and item 1 is off, so the disabled voice group 1 shows 1
  // and the enabled skip-unread shows 0.
  EXPECT_EQ(Group(C::kGroupVoice0).GetSelected(), 0);
  EXPECT_EQ(Group(C::kGroupVoice1).GetSelected(), 1);
  EXPECT_EQ(Group(C::kGroupEffects).GetSelected(), 1);
  EXPECT_EQ(Group(C::kGroupSkipUnread).GetSelected(), 0);
  EXPECT_EQ(Group(C::kGroupScreenMode).GetSelected(), 2);
  EXPECT_TRUE(Box(C::kCheckMaster).IsChecked());
  EXPECT_FALSE(Box(C::kCheckEffect).IsChecked());
  EXPECT_EQ(Slider(C::kSliderMusic).GetValue(), 1234u);
  EXPECT_EQ(Slider(C::kSliderTextSpeed).GetValue(), 40u);  // 50 - speed
  EXPECT_EQ(Slider(C::kSliderAutoSpeed).GetValue(), 20u);  // 50 - auto speed
  EXPECT_EQ(Slider(C::kSliderOpacity).GetValue(), 100u);
  EXPECT_EQ(Impl().GetSelectedFont(), 10);
  // Skip-unread on: the read-text group is disabled and drawn at half alpha, with its two labels.
  EXPECT_FALSE(Control(C::kGroupSkipRead)->IsEnabled());
  EXPECT_EQ(app.GetMouse().GetCursorKind(), 0);

  const auto drawn = Draw();
  const auto* parts = Texture("system\\config\\parts01.png");
  ASSERT_NE(drawn.size(), 0u);
  EXPECT_EQ(drawn[0].texture, Texture("system\\ExtraBG.bmp"));  // from the title
  // Alpha 255 goes with an enabled control and 128 with a disabled one. The ASSERT leaves just the
  // lambda, so the expectations after a missing picture still run.
  auto expect = [&](int x, int y, ZelSDK::Rect src, int alpha) {
    SCOPED_TRACE(testing::Message() << x << "," << y);
    const Drawn* d = Find(drawn, x, y, src);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->texture, parts);
    EXPECT_EQ(d->alpha, alpha);
  };
  expect(98, 253, {100, 50, 143, 73}, 255);    // voice group 0: on selected
  expect(150, 290, {150, 50, 192, 73}, 255);   // voice group 1: off selected
  expect(355, 290, {150, 50, 192, 73}, 128);   // read-text group, disabled
  expect(130, 110, {150, 100, 161, 115}, 255); // master ticked
  expect(130, 150, {125, 100, 136, 115}, 255); // effects box not ticked
  expect(387, 380, {300, 390, 367, 412}, 255); // window mode selected
  expect(183, 115, {125, 125, 255, 135}, 255); // master track, centred on y 120
  expect(412, 154, {200, 100, 214, 114}, 255); // effect test button
  expect(253, 424, {150, 450, 240, 473}, 255); // defaults
  expect(475, 400, {350, 450, 512, 475}, 255); // confirm
  expect(60, 422, {375, 150, 468, 179}, 255);  // page 0 selected
  expect(46, 89, {0, 100, 100, 125}, 255);     // a label
  expect(270, 271, {0, 275, 175, 300}, 128);   // the read-text labels follow the group
  expect(293, 315, {0, 450, 130, 475}, 128);
  // The music thumb: centred on its value's mark (3 + 123 * 1234 / 9999 = 18).
  expect(183 + 18 - 3, 140 - 4, {175, 100, 181, 108}, 255);
  // The text page's controls are hidden.
  EXPECT_FALSE(Control(C::kSliderTextSpeed)->IsVisible());
  EXPECT_EQ(Find(drawn, 273, 187, {125, 125, 255, 135}), nullptr);

  // Over the adventure scene the screen is dimmed instead.
  StartConfig(1);
  const auto dimmed = Draw();
  ASSERT_NE(dimmed.size(), 0u);
  // The dim is an untextured fill, black at alpha 128, drawn first in the place of the title
  // picture.
  EXPECT_EQ(dimmed[0].texture, nullptr);
  EXPECT_EQ(dimmed[0].colour.Word(), 0x80000000u);
}

TEST_F(ConfigScene, ApplyWritesEveryFieldAndCancelKeepsOnlyWhatWasAppliedAtOnce) {
  // Passes 0 to 2 must write the record and pass 3 must leave it alone, after the same changes in
  // each. A right click and Escape therefore confirm here; they do not cancel.
  for (int how = 0; how < 4; ++how) {  // confirm button, right click, Escape; cancel
    SCOPED_TRACE(how);
    CSystemData& data = app.GetSystemData();
    // An earlier pass has written its changes, so the record returns to the same start before the
    // snapshot is taken.
    data.SetDefaults();
    data.SetScreenMode(2);
    data.SetFontName("Face 0");
    const std::vector<uint8_t> before(data.Data(), data.Data() + 64);
    StartConfig();
    Click(150 + 10, 253 + 5);  // voice group 0 off
    Click(98 + 10, 380 + 5);   // effects stay on: item 0 again
    Click(305 + 10, 253 + 5);  // skip unread on
    Click(130 + 5, 130 + 5);   // music switch off
    // Offset 126 is the right end of the track, so the effect volume becomes 9999.
    Drag(C::kSliderEffect, 183 + 126);
    ShowTextPage();
    // Both speeds run against their sliders: speed = 50 - slider, with slider values from 0 to 49.
    // The left end gives 50 - 0 = 50, the right end 50 - 49 = 1.
    Drag(C::kSliderTextSpeed, 273 + 3);   // slider 0: speed 50
    Drag(C::kSliderAutoSpeed, 273 + 126); // slider 49: auto speed 1
    Drag(C::kSliderOpacity, 273 + 3);     // opacity 0
    // Row 3 starts at y 125 + 45 = 170, so the click at 175 falls inside its 15 pixels.
    Click(60 + 20, 125 + 15 * 3 + 5);     // Face 3
    EXPECT_EQ(Impl().GetSelectedFont(), 3);
    // Applied at once, whatever follows: the music muted, the effect volume at its top.
    EXPECT_EQ(app.GetBGMChannel().GetVolume(), 0);
    EXPECT_EQ(app.GetSoundTable().GetVolume(), 9999);
    // Silences what the clicks above started, so that the check for sound 1 below can be met just
    // by the closing of the scene.
    StopSounds();
    if (how == 0) Click(475 + 20, 400 + 10);
    // The pointer is outside the screen, so the right button closes the scene with no control
    // under it.
    if (how == 1) Frame(-100, -100, false, true);
    if (how == 2) {
      // 27 is the Escape key code. It is held for one frame and let go, or the next pass would
      // begin with the key down.
      Hold(27, true);
      Frame(-100, -100);
      Hold(27, false);
    }
    if (how == 3) Click(349 + 20, 424 + 10);
    EXPECT_TRUE(scene->IsFinished());
    EXPECT_TRUE(Playing(1));
    if (how == 3) {
      EXPECT_EQ(std::vector<uint8_t>(data.Data(), data.Data() + 64), before);
      EXPECT_EQ(data.GetFontName(), "Face 0");
    } else {
      EXPECT_FALSE(data.IsVoiceGroupEnabled(0));
      EXPECT_TRUE(data.IsVoiceGroupEnabled(1));
      EXPECT_TRUE(data.GetEffectsEnabled());
      EXPECT_TRUE(data.GetSkipUnread());
      EXPECT_FALSE(data.GetSkipReadText());
      EXPECT_EQ(data.Data()[44], 0);  // the read-text skip byte
      EXPECT_FALSE(data.IsChannelEnabled(1));
      EXPECT_EQ(data.GetVolume(2), 9999);
      EXPECT_EQ(data.GetVolume(0), 5000);
      EXPECT_EQ(data.GetTextSpeed(), 50);
      EXPECT_EQ(data.GetAutoSpeed(), 1);
      EXPECT_EQ(data.GetWindowAlpha(), 0);
      EXPECT_EQ(data.GetFontName(), "Face 3");
    }
    // Takes back the mute that the music switch applied live, so it does not carry over into the
    // next pass.
    app.GetBGMChannel().SetMute(false);
  }
}

TEST_F(ConfigScene, TheMasterSwitchMutesAllAndDisablesTheChannelControls) {
  StartConfig();
  Click(130 + 5, 110 + 5);  // master off (the decide sound is muted with the effects)
  EXPECT_FALSE(Box(C::kCheckMaster).IsChecked());
  EXPECT_EQ(app.GetBGMChannel().GetVolume(), 0);
  EXPECT_TRUE(app.GetSoundTable().IsMuted());
  EXPECT_TRUE(app.GetVoicePlayer().IsPaused());
  // Everything that belongs to a single channel is disabled. The master slider is not in this
  // list, because it stays usable while the master switch is off.
  for (int id : {C::kCheckMusic, C::kCheckEffect, C::kCheckVoice, C::kSliderMusic, C::kSliderEffect, C::kSliderVoice,
                 C::kButtonTestEffect, C::kButtonTestVoice})
    EXPECT_FALSE(Control(id)->IsEnabled()) << id;
  EXPECT_TRUE(Control(C::kSliderMaster)->IsEnabled());
  const auto drawn = Draw();
  // Half alpha reaches the switch, track, test button and label of the channel rows, while the
  // master row's own label stays opaque.
  EXPECT_EQ(Find(drawn, 130, 130, {150, 100, 161, 115})->alpha, 128);
  EXPECT_EQ(Find(drawn, 183, 135, {125, 125, 255, 135})->alpha, 128);
  EXPECT_EQ(Find(drawn, 412, 174, {200, 100, 214, 114})->alpha, 128);
  EXPECT_EQ(Find(drawn, 63, 128, {0, 375, 60, 400})->alpha, 128);
  EXPECT_EQ(Find(drawn, 63, 108, {0, 350, 60, 375})->alpha, 255);
  // A click on a disabled switch changes nothing.
  Click(130 + 5, 130 + 5);
  EXPECT_TRUE(Box(C::kCheckMusic).IsChecked());
  // Master on again: each channel follows its own switch.
  Click(130 + 5, 110 + 5);
  EXPECT_FALSE(app.GetSoundTable().IsMuted());
  EXPECT_FALSE(app.GetVoicePlayer().IsPaused());
  EXPECT_TRUE(Control(C::kSliderVoice)->IsEnabled());
  // The skip-read group follows skip-unread.
  EXPECT_TRUE(Control(C::kGroupSkipRead)->IsEnabled());
  // With skip-unread on, the read-text choice has no use and its group is disabled; choosing the
  // off item enables it again.
  Click(305 + 10, 253 + 5);
  EXPECT_FALSE(Control(C::kGroupSkipRead)->IsEnabled());
  Frame(355 + 11, 253 + 5);  // the group hands the pointer to its other item with the next move
  Click(355 + 10, 253 + 5);
  EXPECT_TRUE(Control(C::kGroupSkipRead)->IsEnabled());
}

TEST_F(ConfigScene, ScreenModeSwitchesAtOnceAndFollowsAChangeFromOutside) {
  StartConfig(1);
  EXPECT_EQ(Group(C::kGroupScreenMode).GetSelected(), 2);
  app.SetDisplayMode(0, true);  // as F1 does
  // Every mode is offered here (both depths exist).
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Group(C::kGroupScreenMode).GetItem(i)->IsVisible());
  // One frame passes before the comparison, which lets the scene take over the mode that was set
  // from outside.
  Frame(-100, -100);
  EXPECT_EQ(Group(C::kGroupScreenMode).GetSelected(), 0);
  // Two moves over the item come before the click, because the group hands the pointer from one
  // item to another one move late.
  Frame(387 + 20, 380 + 10);
  Frame(387 + 21, 380 + 10);
  Click(387 + 20, 380 + 10);
  EXPECT_EQ(Group(C::kGroupScreenMode).GetSelected(), 2);
  // No confirm button is involved: the record and the application agree on mode 2 right after the
  // click.
  EXPECT_EQ(app.GetSystemData().GetScreenMode(), 2);
  EXPECT_EQ(app.GetScreenMode(), 2);
  EXPECT_TRUE(Playing(0));
}

TEST_F(ConfigScene, TheFontListShowsTenCutNamesAndScrollsOnlyAboveTen) {
  // Face 9 fills the tenth and last visible row, so the list starts unscrolled and the next step
  // down has to scroll it.
  app.GetSystemData().SetFontName("Face 9");
  StartConfig();
  ShowTextPage();
  ZelSDK::CGUIRadioButton& fonts = Group(C::kGroupFonts);
  ASSERT_EQ(fonts.GetCount(), 12);
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(fonts.GetItem(i)->IsVisible(), i < 10);
    if (i < 10) {
      EXPECT_EQ(fonts.GetItem(i)->GetPosition().y, 125 + 15 * i);
      EXPECT_EQ(fonts.GetItem(i)->GetPosition().x, 60);
    }
  }
  auto* last = dynamic_cast<CFontCheckButtonListener*>(fonts.GetItemListener(11));
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->GetLabel(), "Long face name ..");  // 17 bytes: the character at 18 is not split
  // A limit of 3 would leave the lead byte 0x82 without its second byte, so the cut falls back to
  // 2 bytes; a limit of 4 holds the whole pair.
  EXPECT_EQ(CutSJIS("ab\x82\xa0", 3), "ab");
  EXPECT_EQ(CutSJIS("ab\x82\xa0", 4), "ab\x82\xa0");
  EXPECT_TRUE(Control(C::kSliderFontScroll)->IsVisible());
  EXPECT_EQ(Slider(C::kSliderFontScroll).GetSteps(), 2u);  // first rows 0 to 2
  // The selected entry's bar.
  const auto drawn = Draw();
  bool bar = false;
  // The bar is an untextured fill on row 9, so its top is 125 + 135 = 260.
  for (const Drawn& d : drawn)
    bar |= !d.texture && d.fill.left == 60.0f && d.fill.top == 125.0f + 15 * 9 && d.colour.Word() == 0xFF009488u;
  EXPECT_TRUE(bar);
  // Down past the tenth row scrolls one row; up from the first visible row scrolls back.
  Click(206 + 5, 283 + 5);
  // Entry 10 can show only if the first visible row becomes 10 - 9 = 1. The entry then stands in
  // the bottom row, and the scroll slider has to follow the list.
  EXPECT_EQ(Impl().GetSelectedFont(), 10);
  EXPECT_EQ(Impl().GetFirstVisibleFont(), 1);
  EXPECT_TRUE(fonts.GetItem(10)->IsVisible());
  EXPECT_FALSE(fonts.GetItem(0)->IsVisible());
  EXPECT_EQ(fonts.GetItem(10)->GetPosition().y, 125 + 15 * 9);
  EXPECT_EQ(Slider(C::kSliderFontScroll).GetValue(), 1u);
  // Nine steps up lead from 10 to 1, which is still the top visible row, so the list must not
  // move. The tenth step reaches 0 and pulls the list back with it.
  for (int i = 0; i < 9; ++i) Click(206 + 5, 119 + 5);
  EXPECT_EQ(Impl().GetSelectedFont(), 1);
  EXPECT_EQ(Impl().GetFirstVisibleFont(), 1);
  Click(206 + 5, 119 + 5);
  EXPECT_EQ(Impl().GetSelectedFont(), 0);
  EXPECT_EQ(Impl().GetFirstVisibleFont(), 0);

  // Five names: no scroll slider.
  C::SetFontListerForTests(&FiveFonts);
  // The new lister takes effect with a new scene, which is why the scene is started again.
  StartConfig();
  ShowTextPage();
  EXPECT_FALSE(Control(C::kSliderFontScroll)->IsVisible());
  EXPECT_FALSE(Control(C::kSliderFontScroll)->IsEnabled());
}

TEST_F(ConfigScene, WithNoFontListedNothingIsSelectedAndTheStoredFaceIsKept) {
  C::SetFontListerForTests(&NoFonts);
  app.GetSystemData().SetFontName("Somewhere Mono");
  StartConfig();
  // -1 means that no entry is selected. The sample text still needs a font, so one must exist even
  // with an empty list.
  EXPECT_EQ(Impl().GetSelectedFont(), -1);
  ASSERT_NE(Impl().GetSampleFont(), nullptr);
  // Defaults have no entry to select in an empty list, and a confirm with selection -1 must keep
  // the stored name and not blank it.
  Click(253 + 20, 424 + 10);  // defaults
  EXPECT_EQ(Impl().GetSelectedFont(), -1);
  Click(475 + 20, 400 + 10);
  EXPECT_EQ(app.GetSystemData().GetFontName(), "Somewhere Mono");
}

TEST_F(ConfigScene, DefaultsRestoreEverySettingAndApplyTheSoundAtOnce) {
  CSystemData& data = app.GetSystemData();
  data.SetVolume(0, 10);
  data.SetVolume(3, 20);
  data.SetChannelEnabled(0, false);
  data.SetSkipUnread(true);
  data.SetTextSpeed(0);
  data.SetFontName("Face 11");
  // The unary plus turns the captureless lambda into a plain function pointer like &TwelveFonts.
  // Entry 11 becomes the default face, and the stored "Face 11" matches no entry, since the
  // numbered names end at Face 10.
  C::SetFontListerForTests(+[]() {
    std::vector<std::string> names = TwelveFonts();
    names[11] = "ＭＳ ゴシック";
    return names;
  });
  StartConfig();
  EXPECT_FALSE(Box(C::kCheckMaster).IsChecked());
  Click(253 + 20, 424 + 10);
  EXPECT_TRUE(Playing(0));
  EXPECT_TRUE(Box(C::kCheckMaster).IsChecked());
  EXPECT_EQ(Group(C::kGroupSkipUnread).GetSelected(), 1);
  EXPECT_EQ(Group(C::kGroupSkipRead).GetSelected(), 1);
  EXPECT_EQ(Group(C::kGroupVoice1).GetSelected(), 0);
  EXPECT_EQ(Slider(C::kSliderMaster).GetValue(), 5000u);
  // Through 50 - slider these stand for a text speed of 5 and an auto speed of 25.
  EXPECT_EQ(Slider(C::kSliderTextSpeed).GetValue(), 45u);
  EXPECT_EQ(Slider(C::kSliderAutoSpeed).GetValue(), 25u);
  EXPECT_EQ(Slider(C::kSliderOpacity).GetValue(), 204u);
  // The default face is at index 11, so the list scrolls to 11 - 9 = 2 to show it in the last row.
  EXPECT_EQ(Impl().GetSelectedFont(), 11);
  EXPECT_EQ(Impl().GetFirstVisibleFont(), 2);
  EXPECT_EQ(app.GetVoicePlayer().GetVolume(), 5000);
  EXPECT_FALSE(app.GetVoicePlayer().IsPaused());
  EXPECT_EQ(app.GetSoundTable().GetVolume(), 5000);
  // Nothing is written until the player confirms.
  EXPECT_EQ(data.GetVolume(0), 10);
}

TEST_F(ConfigScene, TheSampleTextIsRevealedAtTheTextSpeedAndTheOtherFollowsAfterTheAutoWait) {
  const int length = 26;  // "テキスト表示のサンプルです" in Shift-JIS bytes
  struct Case {
    int speed, autoSpeed;
  };
  // The first case has duration 26 * 0 = 0 and shows the whole text at once; the second takes 26 *
  // 2 = 52 frames.
  for (const Case c : {Case{0, 30}, Case{2, 10}}) {
    SCOPED_TRACE(c.speed);
    app.GetSystemData().SetTextSpeed(c.speed);
    app.GetSystemData().SetAutoSpeed(c.autoSpeed);
    StartConfig();
    ShowTextPage();
    const int duration = length * c.speed;
    EXPECT_EQ(Impl().GetRevealDuration(), duration);
    // The two cases give 0 - 20 + 80 = 60 and 52 - 40 + 80 = 92 frames.
    const int countdown = duration - (50 - c.autoSpeed) + 80;
    EXPECT_LE(Impl().GetRevealElapsed(), 2);
    if (c.speed == 0) {
      EXPECT_EQ(Impl().GetShownSample().size(), size_t(length));
    } else {
      // Shown bytes: elapsed * length / duration, never half a character.
      const std::string shown = Impl().GetShownSample();
      EXPECT_LT(shown.size(), size_t(length));
      // Every character takes two bytes, so an odd size would mean a split one. At elapsed 2 of 52
      // the formula gives 2 * 26 / 52 = 1 byte, which must be cut to 0.
      EXPECT_EQ(shown.size() % 2, 0u);
      while (Impl().GetRevealElapsed() < duration) Frame(-100, -100);
      EXPECT_EQ(Impl().GetShownSample().size(), size_t(length));
    }
    EXPECT_EQ(Impl().GetSampleIndex(), 0);
    // The limit keeps a sample that never changes from hanging the test; the two extra frames
    // allow for rounding at either end.
    for (int i = 0; i < countdown + 2 && Impl().GetSampleIndex() == 0; ++i) Frame(-100, -100);
    EXPECT_EQ(Impl().GetSampleIndex(), 1);
  }
}

TEST_F(ConfigScene, GetOutputStopsTheSamplesAndPopsTheCursorKind) {
  app.GetMouse().SetCursorKind(3);
  StartConfig(1);
  EXPECT_EQ(app.GetMouse().GetCursorKind(), 0);
  // The test button plays its sample in place of the usual decide sound 0, so the two cannot
  // overlap.
  Click(412 + 5, 154 + 5);  // the sample effect
  EXPECT_TRUE(Playing(C::kSoundSample));
  EXPECT_FALSE(Playing(0));
  Click(412 + 5, 174 + 5);  // the sample voice
  ASSERT_GE(app.GetVoicePlayer().GetChannelCount(), 1);
  Click(349 + 20, 424 + 10);
  // The scene has no result to hand over, but the call still matters: it ends the sample and
  // brings back kind 3 from under the scene's own 0.
  EXPECT_EQ(Output(), nullptr);
  EXPECT_FALSE(Playing(C::kSoundSample));
  EXPECT_EQ(app.GetMouse().GetCursorKind(), 3);
}

TEST_F(ConfigScene, TheSystemListHoldsTheFixedPitchJapaneseFacesWithTheDefaultOne) {
  // Asks the real system lister, so the test needs the default face to be installed on the
  // machine.
  const std::vector<std::string> names = C::ListSystemFonts(window);
  ASSERT_FALSE(names.empty());
  EXPECT_NE(std::find(names.begin(), names.end(), std::string("ＭＳ ゴシック")), names.end());
  // The proportional faces and the vertical ones are left out.
  EXPECT_EQ(std::find(names.begin(), names.end(), std::string("ＭＳ Ｐゴシック")), names.end());
  for (const std::string& n : names) EXPECT_NE(n[0], '@') << n;
  // Null puts the system lister back in use, so the scene must come up with the same names in the
  // same order.
  C::SetFontListerForTests(nullptr);
  StartConfig();
  EXPECT_EQ(Impl().GetFontNames(), names);
  // The index is valid because the default face, which the record holds after SetUp, is in the
  // list.
  EXPECT_EQ(Impl().GetFontNames()[size_t(Impl().GetSelectedFont())], app.GetSystemData().GetFontName());
}
