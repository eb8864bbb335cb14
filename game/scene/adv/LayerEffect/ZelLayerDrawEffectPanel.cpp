/*
 * Shows cells of a picture sheet enlarged about or from a fixed point, each with an alpha track of
 * its own. Constant tables hold the cells and their keys; Init picks a table entry by the effect's
 * arguments and the edition and turns it into FlashPanel objects. Update steps all tracks
 * together, so delays in different tracks count from the same frame. Draw goes through the panels
 * in table order, which makes a later panel lie over an earlier one, and in 026 and 035 a
 * full-screen fill comes last.
 */
#include "scene/adv/LayerEffect/ZelLayerDrawEffectPanel.h"

#include <cstdio>

#include "Auxiliary/ZelEdition.h"
#include "Graphic/ZelRenderDevice.h"
#include "scene/adv/LayerEffect/ZelEffectSteps.h"

namespace ZelGame {

using ZelSDK::Rect;
using ZelSDK::Vector2;
using ZelSDK::Vector3;
using Key = ZelSDK::CKeyframeTrack::Key;

namespace {

// A key list of up to four keys.
struct KeyList {
  Key keys[4];
  // The number of keys really given. Unused entries are zero, and passing them on would add keys
  // of value 0 and length 0 to the track.
  size_t count;
};

FlashPanel MakePanel(const Rect& r, const KeyList& keys, int32_t picture = 0) {
  FlashPanel p{r.left, r.top, r.right, r.bottom, {}, picture};
  // The track copies nothing from the panel's rectangle: keys and cell are independent, so the
  // same key list can serve several panels.
  p.alpha.SetKeys(keys.keys, keys.count);
  return p;
}

void StepPanels(std::vector<FlashPanel>& panels, ZelSDK::CKeyframeTrack& fill) {
  for (FlashPanel& p : panels) p.alpha.Step();
  fill.Step();
}

Rect RectOf(const FlashPanel& p) { return {p.left, p.top, p.right, p.bottom}; }

// --- 026

constexpr Rect kPanels026[5] = {
    {0, 0, 227, 170}, {230, 0, 457, 170}, {0, 171, 227, 341}, {230, 171, 457, 341}, {0, 342, 227, 512}};
// One entry per panel, in the order of kPanels026, and the fill that goes with them.
struct TimingSet {
  KeyList panels[5];
  KeyList fill;
};
// The first key is the delay, and the lists are handed out in reverse: in sets 0 and 1 panel 4
// starts at once, panel 3 after 2 frames, panel 2 after 4, panel 1 after 8 and panel 0 after 10.
// The sheet is thus played from its last cell to its first.
constexpr KeyList kLong{{{0, 10}, {255, 2}, {0, 10}}, 3}, kSecond{{{0, 8}, {255, 2}, {0, 6}}, 3},
    kThird{{{0, 4}, {255, 2}, {0, 6}}, 3}, kFourth{{{0, 2}, {255, 2}, {0, 2}}, 3}, kFirst{{{255, 2}, {0, 2}}, 2};
// Sets 0 and 1 differ in the fill alone. Set 2 begins with panel 3 and goes on with 2, 4, 1 and 0,
// after 2, 4, 6 and 8 frames.
constexpr TimingSet kTimings026[3] = {
    {{kLong, kSecond, kThird, kFourth, kFirst}, {{{0, 4}, {255, 4}, {0, 4}}, 3}},
    {{kLong, kSecond, kThird, kFourth, kFirst}, {{{0, 6}, {255, 2}, {0, 4}}, 3}},
    {{{{{0, 8}, {255, 2}, {0, 10}}, 3},
      {{{0, 6}, {255, 2}, {0, 6}}, 3},
      {{{0, 2}, {255, 2}, {0, 2}}, 3},
      {{{255, 2}, {0, 2}}, 2},
      {{{0, 4}, {255, 2}, {0, 4}}, 3}},
     {{{0, 4}, {255, 2}, {0, 4}}, 3}},
};

// --- 035

struct Panel035 {
  int32_t picture;
  Rect rect;
  KeyList keys;
};
// The four panels of picture 1 come last and so lie over those of picture 0 when both are visible.
// The longest track is the fourth one, with 26 + 4 + 14 + 16 = 60 frames.
constexpr Panel035 kPanels035[8] = {
    {0, {0, 0, 256, 192}, {{{255, 2}, {255, 6}, {0, 16}}, 3}},
    {0, {256, 0, 512, 192}, {{{0, 8}, {255, 4}, {255, 12}, {0, 10}}, 4}},
    {0, {0, 256, 256, 448}, {{{0, 16}, {255, 4}, {255, 12}, {0, 10}}, 4}},
    {0, {256, 256, 512, 448}, {{{0, 26}, {255, 4}, {255, 14}, {0, 16}}, 4}},
    {1, {0, 0, 256, 192}, {{{255, 2}, {255, 8}, {0, 4}}, 3}},
    {1, {256, 0, 512, 192}, {{{255, 2}, {255, 8}, {0, 4}}, 3}},
    {1, {0, 256, 256, 448}, {{{0, 12}, {255, 4}, {255, 8}, {0, 4}}, 4}},
    {1, {256, 256, 512, 448}, {{{0, 22}, {255, 4}, {255, 8}, {0, 4}}, 4}},
};

// --- 037

struct Panel037 {
  Rect rect;
  Vector3 at;
  KeyList keys;       // with a picture argument: the panels stay
  KeyList fadingOut;  // parts01 alone: the panels fade out at the end
};
// Draw takes the position from this table by index, so panels_ must keep the same order. The last
// panel is the longest: 4 + 4 + 34 frames, and 1 more when it fades.
constexpr Panel037 kPanels037[3] = {
    {{0, 0, 174, 240}, {174.0f, 240.0f, 0.0f}, {{{255, 4}, {255, 8}}, 2}, {{{255, 4}, {255, 8}, {0, 4}}, 3}},
    {{175, 0, 495, 240},
     {320.0f, 240.0f, 0.0f},
     {{{0, 2}, {255, 4}, {255, 4}}, 3},
     {{{0, 2}, {255, 4}, {255, 4}, {0, 4}}, 4}},
    {{0, 250, 320, 490},
     {320.0f, 240.0f, 0.0f},
     {{{0, 4}, {255, 4}, {255, 34}}, 3},
     {{{0, 4}, {255, 4}, {255, 34}, {0, 1}}, 4}},
};

}  // namespace

// --- 026

int CLayerDrawEffect026::Init(const EffectInit& v) {
  const int32_t set = v.Int(0);
  char name[96];
  // Both numbers are written without padding: set 1 and number 2 give parts12.png. Even two
  // numbers of 11 characters need only 47 of the 96 bytes.
  std::snprintf(name, sizeof name, "adv\\effect\\026\\parts%d%d.png", int(set), int(v.Int(1)));
  picture_.Load(name);
  // Panels are appended below and the fill gets keys only for a known set, so both are emptied
  // first; a second Init would otherwise add to the panels of the previous one.
  panels_.clear();
  fill_ = ZelSDK::CKeyframeTrack();
  // Keeps the index inside the three entries of the table.
  if (set >= 0 && set <= 2) {
    const TimingSet& t = kTimings026[set];
    for (int i = 0; i < 5; ++i) panels_.push_back(MakePanel(kPanels026[i], t.panels[i]));
    fill_.SetKeys(t.fill.keys, t.fill.count);
  }
  // The edition without a blend argument leaves the blend mode as the layer set it.
  blend_ = ZelSDK::Edition().effect026BlendArgument ? v.Int(2) : -1;
  return 0;
}

int CLayerDrawEffect026::Update() {
  StepPanels(panels_, fill_);
  return 0;
}

void CLayerDrawEffect026::Draw(ZelSDK::CRenderDevice& device) {
  // The value -1 falls through this test, as does any other selector. The mode chosen here also
  // applies to the fill at the end.
  if (blend_ == 0 || blend_ == 1) device.SetBlendMode(blend_);
  for (const FlashPanel& p : panels_)
    if (const uint8_t a = p.alpha.GetValue())
      device.DrawTexture3DScale({0.0f, 480.0f, 0.0f}, picture_, RectOf(p), {2.819383f, 2.823529f},
                                {0.0f, 0.0f, 0.0f}, a);
  // Without keys, as after Init with an unknown set, there is no value to draw.
  if (fill_.HasKeys()) FillScreen(device, 255, fill_.GetValue());
}

// --- 035

int CLayerDrawEffect035::Init(const EffectInit& v) {
  // The edition without arguments always shows parts01 and parts02, unmirrored.
  const bool arguments = ZelSDK::Edition().effect035PictureArgument;
  const int32_t pictures = arguments ? v.Int(0) : 0;
  mirror_ = arguments ? v.Int(1) : 0;
  // Drops pictures loaded before, so that an argument other than 0 and 1 leaves both empty.
  pictures_ = {};
  if (pictures == 0 || pictures == 1) {
    const char* names[2][2] = {{"adv\\effect\\035\\parts01.png", "adv\\effect\\035\\parts02.png"},
                               {"adv\\effect\\035\\parts11.png", "adv\\effect\\035\\parts12.png"}};
    pictures_[0].Load(names[pictures][0]);
    pictures_[1].Load(names[pictures][1]);
  }
  panels_.clear();
  for (const Panel035& p : kPanels035) panels_.push_back(MakePanel(p.rect, p.keys, p.picture));
  // Black begins after 34 frames and is complete at 58, so it hides the last 2 frames of the
  // longest panel. It is held until 68, where the key of length 0 ends it in one step, without a
  // fade.
  SetTrackKeys(fill_, {{0, 34}, {255, 24}, {255, 10}, {0, 0}});
  return 0;
}

int CLayerDrawEffect035::Update() {
  StepPanels(panels_, fill_);
  return 0;
}

void CLayerDrawEffect035::Draw(ZelSDK::CRenderDevice& device) {
  // 256 by 192 times 2.5 is 640 by 480. The negative factor flips a panel about its hot spot, the
  // middle of the cell, so it stays in place.
  const Vector2 scale = mirror_ == 0 ? Vector2{2.5f, 2.5f} : mirror_ == 1 ? Vector2{-2.5f, 2.5f} : Vector2{0.0f, 0.0f};
  for (const FlashPanel& p : panels_)
    if (const uint8_t a = p.alpha.GetValue())
      device.DrawTexture3DScale({320.0f, 240.0f, 0.0f}, pictures_[size_t(p.picture)], RectOf(p), scale,
                                {128.0f, 96.0f, 0.0f}, a);
  // The first number is the brightness: 0 gives black here, where 026 passes 255 for white.
  FillScreen(device, 0, fill_.GetValue());
}

// --- 037

int CLayerDrawEffect037::Init(const EffectInit& v) {
  // The edition without an argument always shows parts01, and its panels fade out at the end.
  const bool argument = ZelSDK::Edition().effect037PictureArgument;
  const int32_t picture = argument ? v.Int(0) : 0;
  picture_ = ZelSDK::CTextuerImage();
  if (picture == 0) picture_.Load("adv\\effect\\037\\parts01.png");
  if (picture == 1) picture_.Load("adv\\effect\\037\\parts11.png");
  for (size_t i = 0; i < 3; ++i) {
    const Panel037& p = kPanels037[i];
    // The two lists differ only in a last key of value 0; without it a track rests at 255 and the
    // panel remains.
    panels_[i] = MakePanel(p.rect, argument ? p.keys : p.fadingOut);
  }
  return 0;
}

int CLayerDrawEffect037::Update() {
  for (FlashPanel& p : panels_) p.alpha.Step();
  return 0;
}

void CLayerDrawEffect037::Draw(ZelSDK::CRenderDevice& device) {
  for (size_t i = 0; i < 3; ++i) {
    const FlashPanel& p = panels_[i];
    const uint8_t a = p.alpha.GetValue();
    if (!a) continue;
    // Half the cell's size, so the panel is centred on its position. Panel 0 is 174 wide: 174 - 87
    // x 2 = 0 and 174 + 87 x 2 = 348, which makes it a strip from the left edge, while the other
    // two fill the screen.
    const Vector3 hot{float((p.right - p.left) / 2), float((p.bottom - p.top) / 2), 0.0f};
    device.DrawTexture3DScale(kPanels037[i].at, picture_, RectOf(p), {2.0f, 2.0f}, hot, a);
  }
}

}  // namespace ZelGame
