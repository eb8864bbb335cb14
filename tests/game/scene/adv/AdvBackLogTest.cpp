// The backlog: its layout from an entry, scrolling by keys, wheel, arrows and slider, the entries' looks
// and voices, and closing.
#include <gtest/gtest.h>

#include "game/scene/adv/AdvSceneSupport.h"
#include "scene/adv/ZelBackLog.h"
#include "scene/adv/ZelBackLogEntryButton.h"

using namespace ZelGame;
using advtest::AdvSceneTest;

namespace {

constexpr int kEscape = 27, kPageUp = 33, kPageDown = 34, kUp = 38, kDown = 40;

class AdvBackLogTest : public AdvSceneTest {
 protected:
  void SetUp() override {
    AdvSceneTest::SetUp();
    dir.Write("voice/etc/v40000001.ogg", soundtest::ReadFixture("m_22k_075.ogg"));
  }
  CBackLog& Log() { return scene->BackLog(); }
  // Entries "n0", "n1", ... of one line each, without voices.
  void AddEntries(int n) {
    for (int i = 0; i < n; ++i) Log().Append({"N"}, {"n" + std::to_string(i)}, {});
  }
  // One frame of the backlog alone.
  void LogFrame(int x = -100, int y = -100, bool left = false) {
    Input(x, y, left, false);
    Log().Update();
  }
  void LogClick(int x, int y) {
    LogFrame(x, y);
    LogFrame(x, y, true);
    LogFrame(x, y);
  }
  void LogPress(int key) {
    Hold(key, true);
    LogFrame();
    Hold(key, false);
    LogFrame();
  }
  // The first text each visible entry button shows, top to bottom.
  std::vector<int> Shown() {
    std::vector<int> out;
    for (int i = 0; i < CBackLog::kEntryButtons && Log().EntryControl(i).IsVisible(); ++i)
      out.push_back(Log().EntryControl(i).GetPosition().y);
    return out;
  }
  bool VoicePlaying() {
    auto c = app.GetVoicePlayer().GetChannel(0);
    return c && c->IsPlaying();
  }
};

TEST_F(AdvBackLogTest, ShowLaysOutFromTheNewestAndUpBringsTheOneBeforeToTheTop) {
  AddEntries(5);
  Log().Show();
  EXPECT_FALSE(Log().IsClosed());
  EXPECT_EQ(Log().TopEntry(), 4);
  EXPECT_EQ(Log().Slider().GetSteps(), 4u);  // values 0 to 4
  EXPECT_EQ(Shown(), std::vector<int>{16});
  EXPECT_TRUE(Log().Slider().IsVisible());
  EXPECT_TRUE(Log().PartControl(CBackLog::kUpId).IsVisible());
  LogPress(kUp);
  EXPECT_EQ(Log().TopEntry(), 3);
  EXPECT_EQ(Shown(), (std::vector<int>{16, 16 + 24 + 24}));
  EXPECT_EQ(Log().Slider().GetValue(), 3u);
  // Page Up and the wheel go back too, not below the first entry.
  LogPress(kPageUp);
  input->pointer->wheel += 120;
  LogFrame();
  EXPECT_EQ(Log().TopEntry(), 1);
  for (int i = 0; i < 3; ++i) LogPress(kUp);
  EXPECT_EQ(Log().TopEntry(), 0);
  EXPECT_EQ(Shown().size(), 5u);
  // Down, Page Down and the wheel turned down go forward, not beyond the last.
  LogPress(kDown);
  LogPress(kPageDown);
  input->pointer->wheel -= 120;
  LogFrame();
  EXPECT_EQ(Log().TopEntry(), 3);
  for (int i = 0; i < 3; ++i) LogPress(kDown);
  EXPECT_EQ(Log().TopEntry(), 4);
}

TEST_F(AdvBackLogTest, HeldKeysRepeatFromTheThirtiethFrameEverySecondFrame) {
  AddEntries(60);
  Log().Show();
  Hold(kUp, true);
  std::vector<int> moved;
  for (int frame = 1; frame <= 36; ++frame) {
    const int before = Log().TopEntry();
    LogFrame();
    if (Log().TopEntry() != before) moved.push_back(frame);
  }
  Hold(kUp, false);
  EXPECT_EQ(moved, (std::vector<int>{1, 30, 32, 34, 36}));
}

TEST_F(AdvBackLogTest, TheArrowsScrollAndTheSliderLaysOutFromItsValue) {
  AddEntries(4);
  Log().Show();
  LogClick(630, 20);  // the up arrow
  EXPECT_EQ(Log().TopEntry(), 2);
  LogClick(630, 470);  // the down arrow
  EXPECT_EQ(Log().TopEntry(), 3);
  LogClick(630, 470);
  EXPECT_EQ(Log().TopEntry(), 3);
  // The knob dragged to the top of its track shows the first entry at the top.
  const ZelSDK::GUIPoint knob = Log().Slider().GetPosition() + Log().Slider().GetThumb().GetPosition();
  EXPECT_EQ(knob.y, 450);
  LogFrame(knob.x + 4, knob.y + 4);
  LogFrame(knob.x + 4, knob.y + 4, true);
  LogFrame(knob.x + 4, 100, true);
  LogFrame(knob.x + 4, 0, true);
  LogFrame(knob.x + 4, 0);
  EXPECT_EQ(Log().TopEntry(), 0);
  EXPECT_EQ(Shown().size(), 4u);
}

TEST_F(AdvBackLogTest, EntriesTakeTheirLinesAndListEverySpeaker) {
  Log().Append({"Ann", "Bobby"}, {"one", "two"}, {});
  Log().Append({""}, {"a\nb\nc"}, {});
  Log().Append({"X"}, {"\x82\x0a" "x"}, {});  // a double-byte character whose second byte is a line feed
  Log().Append({"Y"}, {"last"}, {});
  Log().Show();
  for (int i = 0; i < 3; ++i) LogPress(kUp);
  EXPECT_EQ(Log().EntryLook(0).LineCount(), 2);
  EXPECT_EQ(Log().EntryLook(1).LineCount(), 3);
  EXPECT_EQ(Log().EntryLook(2).LineCount(), 1);
  EXPECT_EQ(Shown(), (std::vector<int>{16, 16 + 2 * 24 + 24, 16 + 5 * 24 + 48, 16 + 6 * 24 + 72}));

  // The names stand in a column as wide as the widest name, each text beside its name.
  Draw();
  driver->draws.clear();
  Log().EntryLook(0).Draw({16, 16}, &app.GetRenderDevice());
  std::vector<std::pair<float, float>> glyphs;  // the top-left corner of each glyph
  for (const auto& d : driver->draws)
    if (d.vertexSize == 28) glyphs.push_back({d.Vertex<float>(0), *reinterpret_cast<const float*>(d.bytes.data() + 4)});
  ASSERT_EQ(glyphs.size(), 3u + 5u + 3u + 3u);
  // Drawn in order: "Ann", "one", "Bobby", "two".
  const float x0 = glyphs[0].first, y0 = glyphs[0].second;
  EXPECT_FLOAT_EQ(glyphs[3].first, x0 + 5 * 12);  // "one" right of the column of the five-byte name
  EXPECT_FLOAT_EQ(glyphs[3].second, y0);
  EXPECT_FLOAT_EQ(glyphs[6].first, x0);  // "Bobby" on the second line
  EXPECT_FLOAT_EQ(glyphs[6].second, y0 + 24);
  EXPECT_FLOAT_EQ(glyphs[11].first, x0 + 5 * 12);  // "two" beside it
  EXPECT_FLOAT_EQ(glyphs[11].second, y0 + 24);
}

TEST_F(AdvBackLogTest, AClickOnAVoicedEntryReplaysItsVoicesAndEscapeFadesThem) {
  Log().Append({"A"}, {"quiet"}, {});
  Log().Append({"B"}, {"voiced"}, {"voice\\etc\\v40000001.ogg"});
  Log().Show();
  LogPress(kUp);
  ASSERT_EQ(Shown(), (std::vector<int>{16, 64}));
  LogClick(100, 20);  // the unvoiced entry
  EXPECT_FALSE(VoicePlaying());
  EXPECT_EQ(Log().EntryLook(0).Colour().r, 255);
  LogFrame(100, 70);  // over the voiced one: yellow
  EXPECT_TRUE(advtest::SameColour(Log().EntryLook(1).Colour(), ZelSDK::Color{0, 255, 255, 255}));
  LogClick(100, 70);
  EXPECT_EQ(app.GetVoicePlayer().GetChannelCount(), 1);
  EXPECT_TRUE(VoicePlaying());
  LogFrame(100, 200);
  EXPECT_TRUE(advtest::SameColour(Log().EntryLook(1).Colour(), ZelSDK::Color{255, 255, 255, 255}));
  LogPress(kEscape);
  EXPECT_TRUE(Log().IsClosed());
  EXPECT_FALSE(VoicePlaying());

  // The close button fades them as well.
  Log().Show();
  LogPress(kUp);
  LogClick(100, 70);
  EXPECT_TRUE(VoicePlaying());
  LogClick(630, 5);
  EXPECT_TRUE(Log().IsClosed());
  EXPECT_FALSE(VoicePlaying());
}

TEST_F(AdvBackLogTest, WithNoEntriesNothingScrollsAndTheSliderStaysHidden) {
  Log().Show();
  EXPECT_FALSE(Log().IsClosed());
  for (int key : {kUp, kDown, kPageUp, kPageDown}) LogPress(key);
  input->pointer->wheel += 120;
  LogFrame();
  LogClick(630, 20);
  EXPECT_FALSE(Log().Slider().IsVisible());
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(Log().TopEntry(), 0);
  LogPress(kEscape);
  EXPECT_TRUE(Log().IsClosed());
}

TEST_F(AdvBackLogTest, PagesReadInTheSceneArriveAndTheLastStandsAtTheTop) {
  Script("One.<PW>Two.<PW>Three.<PW>");
  for (int i = 0; i < 4; ++i) Click(-100, -100);
  ASSERT_EQ(Log().Entries().size(), 2u);
  Press(kPageUp);
  ASSERT_EQ(Mode(), CSceneAdvImpl::kModeBacklog);
  EXPECT_EQ(Log().TopEntry(), 1);
  EXPECT_EQ(Log().Entries()[1].texts, std::vector<std::string>{"Two."});
}

}  // namespace
