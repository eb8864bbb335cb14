/*
 * Takes 26 sparkles through twinkle, squash and flight. Each has its own state and counter, but
 * Init gives them equal timing, so they change state on the same Update. Update moves a sparkle by
 * speed times velocity, steps its tweens and then tests for the next state; Draw picks the part of
 * the picture from that state. Flight has no end state, so the sparkles keep moving for as long as
 * Update is called.
 */
#include "scene/adv/LayerEffect/ZelLayerDrawEffect033.h"

#include "Graphic/ZelRenderDevice.h"
#include "scene/adv/LayerEffect/ZelEffectPlane.h"

namespace ZelGame {

namespace {

const ZelSDK::Vector3 kStarts[CLayerDrawEffect033::kSparkles] = {
    {281.30f, 256.50f, -350.80f}, {287.30f, 232.60f, -357.60f}, {283.00f, 271.40f, -334.80f},
    {280.50f, 245.20f, -338.70f}, {295.70f, 253.10f, -350.10f}, {301.90f, 270.70f, -350.10f},
    {296.90f, 235.20f, -337.20f}, {301.60f, 226.70f, -347.00f}, {309.60f, 239.00f, -357.00f},
    {306.90f, 257.40f, -351.10f}, {316.80f, 267.20f, -358.60f}, {314.10f, 249.20f, -355.80f},
    {326.30f, 252.20f, -338.50f}, {315.10f, 232.90f, -353.80f}, {327.00f, 228.50f, -339.70f},
    {332.50f, 240.80f, -336.30f}, {335.60f, 270.60f, -348.60f}, {337.70f, 260.20f, -337.40f},
    {337.80f, 249.40f, -354.70f}, {341.50f, 238.30f, -346.20f}, {333.30f, 232.60f, -354.10f},
    {344.00f, 229.30f, -362.10f}, {360.20f, 230.90f, -351.30f}, {363.10f, 242.80f, -337.40f},
    {358.50f, 250.80f, -348.40f}, {349.30f, 262.20f, -354.20f},
};
// Indexed by counter % 8: full at 0, gone at 4, then rising again. It fades only the second
// picture part, which lies over a steady one.
const uint8_t kFlicker[8] = {255, 191, 127, 63, 0, 63, 127, 191};
constexpr float kScale = 0.032f;
constexpr float kEyeDistance = 415.69217f;

}  // namespace

int CLayerDrawEffect033::Init(const EffectInit&) {
  picture_.Load("adv\\effect\\033\\Parts01.png");
  layout_.Load("adv\\effect\\033\\配置.bmp");
  sparkles_.assign(kSparkles, Sparkle{});
  for (int i = 0; i < kSparkles; ++i) {
    Sparkle& s = sparkles_[size_t(i)];
    s.position = kStarts[i];
    s.squash.Set(1.0f, 1.0f, 0);
    s.speed.Set(0.0f, 0.0f, 0);
    s.flag = (i == 11 || i == 12 || i == 15) ? 1 : 0;
  }
  frame_ = 0;
  return 0;
}

int CLayerDrawEffect033::Update() {
  for (Sparkle& s : sparkles_) {
    const float speed = s.speed.GetValue();
    s.position = {s.position.x + speed * s.velocity.x, s.position.y + speed * s.velocity.y,
                  s.position.z + speed * s.velocity.z};
    StepFrame(s.squash.elapsed);
    StepFrame(s.speed.elapsed);
    // The speed falls from 1 to 0 along with the squash, so the sparkle drifts along +z and comes
    // to rest. The squash set here is still running at the next test, so one Update cannot pass
    // through both changes.
    if (s.state == 0 && s.counter >= 64) {
      s.velocity = {0.0f, 0.0f, 1.0f};
      s.squash.Set(1.0f, 0.0f, 15);
      s.speed.Set(1.0f, 0.0f, 15);
      s.state = 1;
      s.counter = 0;
    }
    // The eye point is (320.5, 239, -415.69): from z = -350 the z part is 350 - 415.69 = -65.69
    // before normalising. Unflagged sparkles keep their x and y.
    if (s.state == 1 && !s.squash.IsRunning()) {
      // the flagged ones towards the eye, the others into the screen's depth
      s.velocity = s.flag ? NormalisedOrZero({320.5f - s.position.x, 239.0f - s.position.y,
                                              -s.position.z - kEyeDistance})
                          : ZelSDK::Vector3{0.0f, 0.0f, -1.0f};
      s.speed.Set(4.0f, 6.0f, 15);
      s.state = 2;
      s.counter = 0;
    }
    // This adds the velocity once more on top of the speed, so a unit velocity covers 5 units an
    // update at speed 4 and 7 at speed 6.
    if (s.state == 2)
      s.position = {s.position.x + s.velocity.x, s.position.y + s.velocity.y, s.position.z + s.velocity.z};
    StepFrame(s.counter);
  }
  StepFrame(frame_);
  return 0;
}

void CLayerDrawEffect033::Draw(ZelSDK::CRenderDevice& device) {
  device.DrawTexture3D({320.0f, 160.0f, 0.0f}, picture_, {50, 100, 150, 260}, {50.0f, 160.0f, 0.0f}, 255);
  const ZelSDK::Vector3 hot{25.0f, 25.0f, 0.0f};
  for (const Sparkle& s : sparkles_) {
    switch (s.state) {
      case 0:
        device.DrawTexture3DScale(s.position, picture_, {50, 50, 100, 100}, {kScale, kScale}, hot, 255);
        device.DrawTexture3DScale(s.position, picture_, {50, 0, 100, 50}, {kScale, kScale}, hot,
                                  kFlicker[s.counter % 8]);
        break;
      case 1:
        device.DrawTexture3DScale(s.position, picture_, {50, 50, 100, 100}, {kScale, kScale * s.squash.GetValue()},
                                  hot, 255);
        break;
      default:
        // The quarter turn about x lays the 256-texel strip along z, pinned at the middle of its
        // lower edge; at kScale it is about 8.2 units long and 1.6 wide.
        device.DrawTexture3DRotateScale(s.position, picture_, {0, 0, 50, 256}, {kScale, kScale}, 1.5707964f,
                                        {1.0f, 0.0f, 0.0f}, {25.0f, 256.0f, 0.0f}, 255);
        break;
    }
  }
}

}  // namespace ZelGame
