/*
 * Plays two long scenes from key tracks that run in step with a frame counter. Init loads the
 * pictures and fills the tracks, Update moves the tracks and the counter by one frame, and Draw
 * layers the cuts from back to front with the current values. Because tracks and counter advance
 * together, the frame numbers tested in Draw line up with the lengths in the key lists, and a
 * change to one needs the matching change to the other. Init must come before the first Update.
 */
#include "scene/adv/LayerEffect/ZelEffectKeyedCompositions.h"

#include "Auxiliary/ZelRandom.h"
#include "Graphic/ZelRenderDevice.h"
#include "scene/adv/LayerEffect/ZelEffectTimeline.h"

namespace ZelGame {

namespace {

using ZelSDK::Rect;
using ZelSDK::Vector2;
using ZelSDK::Vector3;

constexpr Vector3 kAxisX{1.0f, 0.0f, 0.0f};
constexpr Vector3 kAxisZ{0.0f, 0.0f, 1.0f};

// --- 054
const ByteKey kWhiteFlashes054[57] = {
    {0, 152},  {255, 0}, {0, 6},  {0, 18},   {255, 1}, {255, 2}, {30, 1},  {0, 16},   {255, 0}, {255, 2},
    {0, 0},    {0, 2},   {255, 0}, {255, 2}, {30, 0},  {0, 8},   {255, 0}, {255, 2},  {30, 0},  {0, 22},
    {255, 0},  {255, 2}, {0, 0},  {0, 2},    {255, 0}, {255, 2}, {30, 0},  {0, 8},    {255, 0}, {255, 2},
    {30, 0},   {0, 8},   {255, 0}, {255, 2}, {0, 0},   {0, 2},   {255, 0}, {255, 2},  {30, 0},  {0, 4},
    {255, 0},  {255, 2}, {30, 0}, {0, 14},   {255, 0}, {255, 2}, {30, 0},  {0, 12},   {255, 0}, {255, 2},
    {30, 0},   {0, 4},   {255, 0}, {255, 2}, {30, 0},  {0, 8},   {255, 12},
};
const Rect kEyes054[11] = {{250, 0, 320, 70},    {320, 0, 390, 70},    {390, 0, 460, 70},   {160, 80, 230, 150},
                           {230, 80, 300, 150},  {300, 80, 370, 150},  {370, 80, 440, 150}, {440, 80, 510, 150},
                           {160, 150, 230, 220}, {230, 150, 300, 220}, {300, 150, 370, 220}};
// Eight cells of 8 frames last 64 frames, the length of each spark window in Draw.
const Rect kSparks054[8] = {{321, 280, 405, 325}, {411, 280, 495, 325}, {321, 330, 405, 375}, {411, 330, 495, 375},
                            {321, 380, 405, 425}, {411, 380, 495, 425}, {321, 430, 405, 475}, {411, 430, 495, 475}};
const Rect kLight054{370, 150, 498, 278};
const Rect kNoRect{0, 0, 0, 0};

// Testing the far edges is enough, because no cell in these tables ends at 0.
bool IsNoRect(const Rect& r) { return r.right == 0 && r.bottom == 0; }

// The cell of a table that a counter selects from its first frame on, one cell per 8 frames; none before
// the first frame or past the table.
template <size_t N>
Rect CellAt(const Rect (&table)[N], uint32_t counter, uint32_t first) {
  // Also guards the unsigned subtraction, which would otherwise wrap to a huge index. With first
  // 174, counter 190 gives 16 / 8 = cell 2, and counter 262 gives 11, one past the eye table.
  if (counter < first) return kNoRect;
  return TableEntry(table, (long long)((counter - first) / 8), kNoRect);
}

// --- 055
const Rect kFlicker055[8] = {{0, 460, 60, 510},     {60, 460, 120, 510},  {120, 460, 180, 510}, {180, 460, 240, 510},
                             {240, 460, 300, 510},  {300, 460, 360, 510}, {360, 460, 420, 510}, {420, 460, 480, 510}};

}  // namespace

// --- 054

int CLayerDrawEffect054::Init(const EffectInit&) {
  sheet_.Load("adv\\effect\\054\\Parts01.png");
  gradient_.Load("adv\\effect\\汎用青Oグラデ.png");
  // A key holds a value and the frames taken to reach it from the key before, so changing one
  // length shifts the later keys of that track. A length of 0 is a jump.
  SetTrack(t1_, {ByteKey{79, 0}, ByteKey{79, 46}, ByteKey{255, 70}});
  // The zoom shared by face and eyes, with the face's extra zoom in t3_. Both start at frame 140
  // and end at 340: 140 + 8 + 26 + 136 + 30 and 140 + 54 + 146.
  SetTrack(t2_, {FloatKey{0, 140}, FloatKey{0.67f, 0}, FloatKey{0.67f, 8}, FloatKey{4.435f, 26}, FloatKey{4.728f, 136},
                 FloatKey{6.938f, 30}});
  SetTrack(t3_, {FloatKey{0, 140}, FloatKey{0.975f, 0}, FloatKey{0.975f, 54}, FloatKey{1.3f, 146}});
  // The alpha of the first blink lasts 76 + 12 = 88 frames from frame 174, exactly the 11 eye
  // cells of 8 frames each. t5_ is the same 4 frames later.
  SetTrack(t4_, {ByteKey{0, 174}, ByteKey{255, 0}, ByteKey{255, 76}, ByteKey{0, 12}});
  SetTrack(t5_, {ByteKey{0, 178}, ByteKey{255, 0}, ByteKey{255, 76}, ByteKey{0, 12}});
  // Size and alpha of one light, both running from frame 154 to 202.
  SetTrack(t6_, {FloatKey{1.186f, 154}, FloatKey{12.1f, 48}});
  SetTrack(t7_, {ByteKey{0, 154}, ByteKey{255, 17}, ByteKey{255, 17}, ByteKey{0, 14}});
  // Offset, size and alpha of another light, from frame 212 to 292. t11_ to t13_ do the same 34
  // frames earlier, with an offset that ends at 49.
  SetTrack(t8_, {FloatKey{0, 212}, FloatKey{57, 80}});
  SetTrack(t9_, {FloatKey{4.39f, 212}, FloatKey{4.36f, 80}});
  SetTrack(t10_, {ByteKey{0, 212}, ByteKey{255, 66}, ByteKey{0, 14}});
  SetTrack(t11_, {FloatKey{0, 178}, FloatKey{49, 80}});
  SetTrack(t12_, {FloatKey{4.39f, 178}, FloatKey{4.36f, 80}});
  SetTrack(t13_, {ByteKey{0, 178}, ByteKey{255, 66}, ByteKey{0, 14}});
  // This light grows until frame 167, and the last key of t15_ cuts it off at 172 without a fade.
  SetTrack(t14_, {FloatKey{0, 150}, FloatKey{1.0f, 1}, FloatKey{11.44f, 16}});
  SetTrack(t15_, {ByteKey{0, 150}, ByteKey{255, 4}, ByteKey{255, 18}, ByteKey{0, 0}});
  SetTrack(t16_, {ByteKey{0, 132}, ByteKey{255, 30}});
  // The lengths add up to 326 and the last key is 255, so the scene ends on a full white fill with
  // the blue glow on top. The count must match the table.
  t17_.SetKeys(kWhiteFlashes054, 57);
  SetTrack(t18_, {ByteKey{0, 150}, ByteKey{155, 1}, ByteKey{255, 8}});
  shakeX_ = shakeY_ = depth_ = 0.0f;
  counter_ = 0;
  return 0;
}

// A number outside 1 to 18 reads as 0, which looks the same as a track whose value is 0.
float CLayerDrawEffect054::Track(int number) const {
  switch (number) {
    case 1: return t1_.GetValue();
    case 2: return t2_.GetValue();
    case 3: return t3_.GetValue();
    case 4: return t4_.GetValue();
    case 5: return t5_.GetValue();
    case 6: return t6_.GetValue();
    case 7: return t7_.GetValue();
    case 8: return t8_.GetValue();
    case 9: return t9_.GetValue();
    case 10: return t10_.GetValue();
    case 11: return t11_.GetValue();
    case 12: return t12_.GetValue();
    case 13: return t13_.GetValue();
    case 14: return t14_.GetValue();
    case 15: return t15_.GetValue();
    case 16: return t16_.GetValue();
    case 17: return t17_.GetValue();
    case 18: return t18_.GetValue();
    default: return 0.0f;
  }
}

// Answers for tracks 4, 5 and 17; other numbers give false even when their track is over.
bool CLayerDrawEffect054::TrackFinished(int number) const {
  switch (number) {
    case 4: return t4_.IsFinished();
    case 5: return t5_.IsFinished();
    case 17: return t17_.IsFinished();
    default: return false;
  }
}

int CLayerDrawEffect054::Update() {
  // The tracks step whether or not Draw shows their cut yet, because their first keys hold the
  // delay.
  t1_.Step(); t2_.Step(); t3_.Step(); t4_.Step(); t5_.Step(); t6_.Step();
  t7_.Step(); t8_.Step(); t9_.Step(); t10_.Step(); t11_.Step(); t12_.Step();
  t13_.Step(); t14_.Step(); t15_.Step(); t16_.Step(); t17_.Step(); t18_.Step();
  if (counter_ < 150) {
    // A slow wander, then jumps afresh every frame.
    shakeX_ += float(ZelSDK::RandomRange(-1, 2));
    shakeY_ += float(ZelSDK::RandomRange(-1, 2));
  } else {
    // Assigned and not added, so the wander built up so far is dropped at once.
    shakeX_ = float(ZelSDK::RandomRange(-10, 10));
    shakeY_ = float(ZelSDK::RandomRange(-15, 15));
  }
  // Held at the maximum, as a wrap to 0 would bring back the pictures tied to low counts, such as
  // the upper frame.
  if (counter_ < UINT32_MAX) ++counter_;
  return 0;
}

void CLayerDrawEffect054::Draw(ZelSDK::CRenderDevice& device) {
  const uint32_t c = counter_;
  // Two frames on which nothing is drawn here. Update goes on meanwhile, so the later cuts keep
  // their timing.
  if (c == 150 || c == 151) return;
  // The cuts share this offset, so the picture shakes as one; the white fill alone stays outside
  // it.
  const auto at = [this](float x, float y) { return Vector3{x + shakeX_, y + shakeY_, depth_}; };
  const auto cut = [&](float x, float y, const Rect& r, float scale, Vector3 hot, uint8_t alpha) {
    device.DrawTexture3DScale(at(x, y), sheet_, r, {scale, scale}, hot, alpha);
  };
  const float t2 = t2_.GetValue();
  // 1. the backdrop
  cut(320, 240, {0, 0, 160, 120}, 4.4110003f, {80, 60, 0}, t1_.GetValue());
  // 2. the face
  device.SetBlendMode(1);
  // The scale goes from 2.3 * 0.67 * 0.975 = 1.5 at frame 140 to 2.3 * 6.938 * 1.3 = 20.7 at frame
  // 340.
  if (c >= 140) cut(312, 70, {170, 0, 250, 80}, 2.3f * t2 * t3_.GetValue(), {40, 38, 0}, 255);
  device.SetBlendMode(0);
  // 3. the eyes: two blinks a few frames apart, and the closed eye before them
  if (c >= 174 && !t4_.IsFinished()) {
    // The cell is empty once the table has run out, and an empty rectangle must not reach the
    // draw.
    const Rect eye = CellAt(kEyes054, c, 174);
    if (!IsNoRect(eye)) cut(320, 70, eye, 2.2f * t2, {35, 35, 0}, t4_.GetValue());
  }
  if (c >= 178 && !t5_.IsFinished()) {
    const Rect eye = CellAt(kEyes054, c, 178);
    if (!IsNoRect(eye)) cut(320, 70, eye, 2.2f * t2, {35, 35, 0}, t5_.GetValue());
  }
  // Both bounds are inclusive, so frame 174 belongs to the closed eye as well as to the first
  // blink and the handover leaves no gap.
  if (c >= 140 && c <= 174) cut(315.4f, 70, kEyes054[0], 2.2f * t2, {35, 35, 0}, 255);
  // 4. the lights
  device.SetBlendMode(1);
  // The alpha stays 0 during a track's delay, so this test also decides when the light appears.
  if (t7_.GetValue() != 0)
    device.DrawTexture3DRotateScale(at(307, 220), sheet_, kLight054, {1.1f * t6_.GetValue(), 1.1f * t6_.GetValue()},
                                    1.4660766f, kAxisX, {64, 64, 0}, t7_.GetValue());
  if (t10_.GetValue() != 0)
    device.DrawTexture3DRotateScale(at(307, 280 + t8_.GetValue()), sheet_, kLight054,
                                    {1.1f * t9_.GetValue(), 1.1f * t9_.GetValue()}, 1.3962635f, kAxisX, {64, 64, 0},
                                    t10_.GetValue());
  if (t13_.GetValue() != 0)
    device.DrawTexture3DRotateScale(at(307, 280 + t11_.GetValue()), sheet_, kLight054,
                                    {1.1f * t12_.GetValue(), 1.1f * t12_.GetValue()}, 1.3962635f, kAxisX,
                                    {64, 64, 0}, t13_.GetValue());
  if (t15_.GetValue() != 0) cut(323, 100, kLight054, 1.1f * t14_.GetValue(), {64, 64, 0}, t15_.GetValue());
  device.SetBlendMode(0);
  // 5. to 7. the upper frame, the glint and the lower frame
  if (c < 156) cut(320, 230, {0, 220, 320, 330}, 4.147f, {160, 0, 0}, 255);
  device.SetBlendMode(1);
  if (t16_.GetValue() != 0) cut(320, 240, {0, 130, 80, 190}, 8.811001f, {40, 30, 0}, t16_.GetValue());
  device.SetBlendMode(0);
  // The upper and lower frames are both drawn from 147 to 155, apart from the two empty frames.
  if (c >= 147) cut(320, 150, {0, 350, 320, 460}, 4.147f, {160, 0, 0}, 255);
  // 8. the sparks
  if (c >= 146 && c <= 209) cut(330, 110, CellAt(kSparks054, c, 146), 8.294f, {42, 22, 0}, 255);
  // The bounds keep CellAt inside its table, as (211 - 148) / 8 = 7 is the last cell, so no test
  // for an empty cell is needed.
  if (c >= 148 && c <= 211) cut(330, 110, CellAt(kSparks054, c, 148), 8.294f, {42, 22, 0}, 255);
  if (c >= 172 && c <= 235) cut(330, 130, CellAt(kSparks054, c, 172), 16.302f, {42, 22, 0}, 255);
  // 9. the white flashes
  if (t17_.GetValue() != 0) FillEffectScreen(device, 255, 255, 255, t17_.GetValue());
  // 10. the blue glow
  device.SetBlendMode(1);
  // Comes after the white fill, so the flashes do not hide the glow.
  if (t18_.GetValue() != 0)
    device.DrawTexture3DScale(at(320, 240), gradient_, {0, 0, 256, 256}, {4.334f, 4.334f}, {128, 128, 0},
                              t18_.GetValue());
  device.SetBlendMode(0);
}

// --- 055

int CLayerDrawEffect055::Init(const EffectInit&) {
  sheet_.Load("adv\\effect\\055\\Parts01.png");
  backdrop_.Load("adv\\effect\\055\\BG01.png");
  gradient_.Load("adv\\effect\\汎用青Oグラデ.png");
  // Zooms both cuts of the backdrop over 700 frames. u2_ multiplies the second cut alone and
  // reaches its end at frame 84.
  SetTrack(u1_, {FloatKey{1.022f, 0}, FloatKey{1.15f, 700}});
  SetTrack(u2_, {FloatKey{2.0f, 0}, FloatKey{2.0f, 8}, FloatKey{3.18f, 76}});
  // The common zoom, 1.0 up to frame 204 and 1.57 at 234. At that same frame u4_ and u5_ bring in
  // a ring.
  SetTrack(u3_, {FloatKey{1.0f, 0}, FloatKey{1.0f, 204}, FloatKey{1.57f, 30}});
  SetTrack(u4_, {FloatKey{0, 234}, FloatKey{0.858f, 0}, FloatKey{3.339f, 120}});
  SetTrack(u5_, {ByteKey{0, 234}, ByteKey{255, 0}, ByteKey{255, 86}, ByteKey{0, 34}});
  // Size and alpha of the other ring, which is visible from the start, grows until frame 304 and
  // has faded at 314.
  SetTrack(u6_, {FloatKey{1.238f, 0}, FloatKey{2.1f, 232}, FloatKey{4.607f, 72}});
  SetTrack(u7_, {ByteKey{255, 0}, ByteKey{255, 0}, ByteKey{255, 258}, ByteKey{0, 56}});
  // Width and height of the figure. The height stays about 1.08 times the width: 2.27 / 2.098 at
  // the start, 3.28 / 3.031 at the end.
  SetTrack(u8_, {FloatKey{2.098f, 0}, FloatKey{3.031f, 702}});
  SetTrack(u9_, {FloatKey{2.27f, 0}, FloatKey{3.28f, 702}});
  SetTrack(u10_, {FloatKey{2.068f, 0}, FloatKey{2.96f, 702}});
  beam_.Load("adv\\sprite\\beam01.txt");
  beam_.SetAnimation(1);
  // The beam keeps its narrow width of 0.242 until frame 214, where Draw first shows it, and opens
  // to 1.574 within 18 frames.
  SetTrack(u11_, {FloatKey{0.242f, 0}, FloatKey{0.242f, 214}, FloatKey{1.574f, 18}});
  SetTrack(u12_, {FloatKey{4.11f, 0}, FloatKey{4.11f, 214}, FloatKey{4.42f, 18}});
  // The flare shoots up in size from frame 220 to 226, then u14_ fades it out until 278.
  SetTrack(u13_, {FloatKey{7.2f, 220}, FloatKey{21.81f, 6}});
  SetTrack(u14_, {ByteKey{0, 220}, ByteKey{255, 0}, ByteKey{255, 6}, ByteKey{0, 52}});
  // White peaks at 208 + 22 = 230 and is gone at 254, so it veils frame 234, where the zoom ends
  // and the ring jumps in.
  SetTrack(u15_, {ByteKey{0, 208}, ByteKey{255, 22}, ByteKey{0, 24}});
  counter_ = 0;
  return 0;
}

float CLayerDrawEffect055::Track(int number) const {
  switch (number) {
    case 1: return u1_.GetValue();
    case 2: return u2_.GetValue();
    case 3: return u3_.GetValue();
    case 4: return u4_.GetValue();
    case 5: return u5_.GetValue();
    case 6: return u6_.GetValue();
    case 7: return u7_.GetValue();
    case 8: return u8_.GetValue();
    case 9: return u9_.GetValue();
    case 10: return u10_.GetValue();
    case 11: return u11_.GetValue();
    case 12: return u12_.GetValue();
    case 13: return u13_.GetValue();
    case 14: return u14_.GetValue();
    case 15: return u15_.GetValue();
    default: return 0.0f;
  }
}

int CLayerDrawEffect055::Update() {
  u1_.Step(); u2_.Step(); u3_.Step(); u4_.Step(); u5_.Step(); u6_.Step(); u7_.Step(); u8_.Step();
  u9_.Step(); u10_.Step(); u11_.Step(); u12_.Step(); u13_.Step(); u14_.Step(); u15_.Step();
  // Stepped from the first update, so the sprite has already advanced by the time Draw shows it.
  beam_.Step();
  if (counter_ < UINT32_MAX) ++counter_;
  return 0;
}

void CLayerDrawEffect055::Draw(ZelSDK::CRenderDevice& device) {
  const Vector3 centre{320.0f, 240.0f, 0.0f};
  // Scales the figure, flicker, halo, blue glow and beam. The backdrop, rings, glint, burst and
  // flare do not use it.
  const float z = u3_.GetValue();
  const auto cut = [&](const Rect& r, Vector2 scale, Vector3 hot, uint8_t alpha, Vector3 pos) {
    device.DrawTexture3DScale(pos, sheet_, r, scale, hot, alpha);
  };
  const auto even = [](float s) { return Vector2{s, s}; };
  // 1. and 2. the backdrop and its two zooming cuts
  device.DrawTexture3DScale(centre, backdrop_, {0, 0, 512, 384}, {1.27f, 1.27f}, {256, 192, 0}, 255);
  cut({170, 0, 330, 120}, even(4.4110003f * u1_.GetValue()), {80, 60, 0}, 255, centre);
  // Starts at 2.2 * 1.022 * 2.0 = 4.5, about the scale of the cut beneath, and ends at 2.2 * 1.15
  // * 3.18 = 8.0.
  cut({340, 0, 500, 120}, even(2.2f * u1_.GetValue() * u2_.GetValue()), {80, 60, 0}, 255, centre);
  // 3. the rings
  device.SetBlendMode(1);
  if (u5_.GetValue() != 0)
    cut({0, 130, 150, 229}, even(3.4540002f * u4_.GetValue()), {75, 45, 0}, u5_.GetValue(), {320.9f, 225, 0});
  if (u7_.GetValue() != 0)
    cut({0, 130, 150, 225}, even(2.2f * u6_.GetValue()), {75, 45, 0}, u7_.GetValue(), {320.9f, 211, 0});
  device.SetBlendMode(0);
  // 4. the figure
  cut({150, 130, 290, 200}, {1.1f * z * u8_.GetValue(), 1.1f * z * u9_.GetValue()}, {70, 20, 0}, 255,
      {317, 240, 0});
  // 5. the flicker and the halo
  device.SetBlendMode(1);
  // Each of the eight cells stays for two frames, a loop of 16: counter 17 gives 8 % 8, cell 0
  // again.
  cut(kFlicker055[(counter_ / 2) % 8], even(4.334f * z), {30, 25, 0}, 127, centre);
  cut({290, 130, 470, 270}, even(1.1f * z * u10_.GetValue()), {90, 70, 0}, 188, centre);
  device.SetBlendMode(0);
  // 6. and 7. the glint and the blue glow
  cut({0, 230, 80, 290}, even(8.811001f), {40, 30, 0}, 255, centre);
  device.SetBlendMode(1);
  device.DrawTexture3DScale(centre, gradient_, {0, 0, 256, 256}, {3.3088f * z, 2.4398f * z}, {128, 128, 0}, 255);
  // 8. to 10. the beam, its burst and its flare
  if (counter_ >= 214)
    device.DrawSpriteRotateScale(centre, beam_.GetSprite(), {1.1f * z * u11_.GetValue(), 1.1f * z * u12_.GetValue()},
                                 -1.5707964f, kAxisZ, 255);
  // The burst lasts two frames, the one before the beam appears and the beam's first.
  if (counter_ == 213 || counter_ == 214) cut({130, 300, 258, 428}, even(13.63f), {64, 64, 0}, 127, centre);
  if (u14_.GetValue() != 0) cut({0, 300, 128, 428}, even(2.0f * u13_.GetValue()), {64, 64, 0}, u14_.GetValue(), centre);
  // 11. the white screen
  device.SetBlendMode(0);
  // Drawn last and in mode 0, so the white lies over the whole scene, and that mode is what later
  // draws find.
  if (u15_.GetValue() != 0) FillEffectScreen(device, 255, 255, 255, u15_.GetValue());
}

}  // namespace ZelGame
