/*
 * Assembles three flashes from cells of one picture sheet, with the timing held in key tracks that
 * Init fills and Update steps. Draw turns the current values into positions, scales and alphas and
 * skips most cells while their alpha is 0. Blend mode 1 adds a cell to the picture beneath and
 * mode 0 covers it, so each Draw switches the mode between cells. 020 and 025 run through their
 * keys once and finish Draw with a white fill over everything. 039 has two phases: all its tracks
 * run in the first, and a single repeating alpha is left in the second.
 */
#include "scene/adv/LayerEffect/ZelLayerDrawEffectKeyFlash.h"

#include "Auxiliary/ZelEdition.h"
#include "Graphic/ZelRenderDevice.h"
#include "scene/adv/LayerEffect/ZelEffectSteps.h"

namespace ZelGame {

using ZelSDK::Color;
using ZelSDK::Rect;
using ZelSDK::Vector2;
using ZelSDK::Vector3;
using Key = ZelSDK::CKeyframeTrack::Key;
using FloatKey = ZelSDK::CKeyframeTrackFloat::Key;

namespace {



// --- 020

constexpr Key kT0[] = {{0, 3}, {255, 4}, {0, 12}};
// The frame numbers add up along a track, so the first key of a cell is its delay: this one waits
// 1 frame, while kT6 waits 15. The cells thus light up one after another, and the last are over
// after 19 frames.
constexpr Key kT1[] = {{0, 1}, {255, 2}, {255, 6}, {0, 4}};
constexpr Key kT2[] = {{0, 5}, {255, 2}, {0, 2}};
constexpr Key kT3[] = {{0, 5}, {255, 2}, {255, 4}, {0, 4}};
constexpr Key kT4[] = {{0, 7}, {255, 4}, {255, 4}, {0, 4}};
constexpr Key kT5[] = {{0, 11}, {255, 4}, {0, 2}};
constexpr Key kT6[] = {{0, 15}, {255, 2}, {0, 2}};
// Used by cell 2 alone, and as long as that cell's alpha track kT2: 5 + 4 = 9 frames.
constexpr FloatKey kScale020[] = {{5.5739f, 5}, {7.1378f, 4}};
// The white peaks at 204 of 255, which is 80 percent, so the cells beneath still show through.
constexpr Key kFill020[] = {{0, 5}, {204, 2}, {0, 6}};

// --- 039

struct PieceSetUp {
  Rect rect;
  Vector3 hot;
};
// The entries pair up by index with pieces_. Each hot spot is 25 pixels in from the left end of
// its cell, so a streak turns and stretches about a point near that end.
constexpr PieceSetUp kPieces039[5] = {
    {{400, 0, 850, 100}, {25.0f, 50.0f, 0.0f}}, {{50, 400, 700, 500}, {25.0f, 62.0f, 0.0f}},
    {{50, 325, 450, 350}, {25.0f, 10.0f, 0.0f}}, {{50, 350, 700, 400}, {25.0f, 28.0f, 0.0f}},
    {{50, 250, 450, 300}, {25.0f, 25.0f, 0.0f}},
};

}  // namespace

// --- 020

int CLayerDrawEffect020::Init(const EffectInit& v) {
  parts_.Load("adv\\effect\\020\\parts01.png");
  frame_ = 0;
  SetTrackKeys(alpha_[0], kT0);
  SetTrackKeys(alpha_[1], kT1);
  SetTrackKeys(alpha_[2], kT2);
  SetTrackKeys(alpha_[3], kT3);
  SetTrackKeys(alpha_[4], kT4);
  SetTrackKeys(alpha_[5], kT5);
  SetTrackKeys(alpha_[6], kT6);
  SetTrackKeys(scale_, kScale020);
  SetTrackKeys(fill_, kFill020);
  // Stored unchecked: Draw compares it with 0 and 1, and any other value leaves out the cells but
  // not the fill.
  mode_ = v.Int(0);
  return 0;
}

int CLayerDrawEffect020::Update() {
  for (ZelSDK::CKeyframeTrack& t : alpha_) t.Step();
  scale_.Step();
  fill_.Step();
  AdvanceFrame(frame_);
  return 0;
}

void CLayerDrawEffect020::Draw(ZelSDK::CRenderDevice& device) {
  device.SetBlendMode(1);
  // The tracks are stepped in every mode, so the fill keeps the same timing whether or not the
  // cells are drawn.
  if (mode_ == 0 || mode_ == 1) {
    const bool mirrored = mode_ == 1;
    auto piece = [&](int track, const Vector3& at, const Rect& r, const Vector2& scale, const Vector3& hot) {
      const uint8_t a = alpha_[track].GetValue();
      if (!a) return;
      // Half a turn about the vertical axis shows the cell flipped left to right about its hot
      // spot. Cells centred on the screen need no other change, but an off-centre cell must also
      // have its x mirrored.
      if (mirrored)
        device.DrawTexture3DRotateScale(at, parts_, r, scale, 3.1415927f, {0.0f, 1.0f, 0.0f}, hot, a);
      else
        device.DrawTexture3DScale(at, parts_, r, scale, hot, a);
    };
    constexpr Vector3 centre{320.0f, 240.0f, 0.0f};
    // Slightly over 4, so that a 160 by 120 cell becomes 641.6 by 481.2 and reaches past the edges
    // of the screen.
    constexpr Vector2 s{4.01f, 4.01f};
    constexpr Vector3 hot{80.0f, 60.0f, 0.0f};
    const float f = scale_.GetValue();
    piece(0, centre, {170, 170, 330, 290}, s, hot);
    piece(1, centre, {0, 0, 160, 120}, s, hot);
    // The mirrored x is 640 minus the plain one: 640 - 24 = 616 here, and 640 - 580 = 60 for cell
    // 6. A change to one number of a pair needs the same change to the other.
    piece(2, {mirrored ? 616.0f : 24.0f, 0.0f, 0.0f}, {170, 340, 330, 510}, {f, f}, {18.0f, 120.0f, 0.0f});
    piece(3, centre, {170, 0, 330, 120}, s, hot);
    piece(4, centre, {340, 0, 500, 120}, s, hot);
    piece(5, centre, {0, 170, 160, 290}, s, hot);
    piece(6, {mirrored ? 60.0f : 580.0f, 477.0f, 0.0f}, {0, 170, 160, 290}, {8.3007f, 8.3007f},
          {70.0f, 58.0f, 0.0f});
  }
  // Back to normal blending, so that the fill covers the cells by its alpha.
  device.SetBlendMode(0);
  FillScreen(device, 255, fill_.GetValue());
}

// --- 025

int CLayerDrawEffect025::Init(const EffectInit&) {
  parts_.Load("adv\\effect\\025\\parts01.png");
  frame_ = 0;
  // x and y have the same key lengths and must keep them, or the piece would leave its path: both
  // wait 38 frames and arrive after 44. The second piece, on x2 and y2, waits 30 and arrives after
  // 48.
  SetTrackKeys(x_, {{933.0f, 0}, {933.0f, 38}, {787.0f, 2}, {277.0f, 4}});
  SetTrackKeys(y_, {{-223.0f, 0}, {-223.0f, 38}, {-146.0f, 2}, {147.0f, 4}});
  SetTrackKeys(s_, {{2.41f, 0}, {2.41f, 40}, {2.915f, 10}});
  SetTrackKeys(x2_, {{659.0f, 0}, {659.0f, 30}, {571.0f, 2}, {282.0f, 2}, {243.0f, 14}});
  SetTrackKeys(y2_, {{870.0f, 0}, {870.0f, 30}, {695.0f, 2}, {189.0f, 2}, {102.0f, 14}});
  // Radians: a tilt of about -6 degrees that swings through 0 to about 4.
  SetTrackKeys(angle_, {{-0.1047f, 0}, {-0.1047f, 32}, {0.0f, 2}, {0.0698f, 14}});
  SetTrackKeys(c_, {{0, 0}, {0, 42}, {255, 4}});
  SetTrackKeys(d_, {{0, 0}, {0, 54}, {255, 6}});
  SetTrackKeys(e_, {{0, 0}, {0, 56}, {255, 4}});
  // Starts at frame 60, just when the d and e tracks have reached 255, and is fully white at 64.
  // With no key back to 0 the white remains.
  SetTrackKeys(fill_, {{0, 0}, {0, 60}, {255, 4}});
  return 0;
}

int CLayerDrawEffect025::Update() {
  for (ZelSDK::CKeyframeTrackFloat* t : {&x2_, &y2_, &angle_, &x_, &y_, &s_}) t->Step();
  for (ZelSDK::CKeyframeTrack* t : {&fill_, &e_, &d_, &c_}) t->Step();
  return 0;
}

void CLayerDrawEffect025::Draw(ZelSDK::CRenderDevice& device) {
  device.SetBlendMode(1);
  const float s = s_.GetValue();
  // The two flying pieces have no alpha track and are drawn at 255 in every frame; only the fill
  // hides them in the end.
  device.DrawTexture3DScale({x_.GetValue(), y_.GetValue(), 0.0f}, parts_, {0, 165, 304, 510}, {s, s},
                            {152.0f, 90.0f, 0.0f}, 255);
  device.DrawTexture3DRotateScale({x2_.GetValue(), y2_.GetValue(), 0.0f}, parts_, {0, 0, 390, 278},
                                  {3.0145f, 3.0145f}, angle_.GetValue(), {0.0f, 0.0f, 1.0f},
                                  {115.0f, 139.0f, 0.0f}, 255);
  if (const uint8_t a = c_.GetValue())
    device.DrawTexture3DScale({44.0f, 32.0f, 0.0f}, parts_, {310, 330, 398, 394}, {4.82f, 4.82f},
                              {163.0f, 183.0f, 0.0f}, a);
  device.SetBlendMode(0);
  if (const uint8_t a = d_.GetValue())
    device.DrawTexture3DScale({81.9f, 49.2f, 0.0f}, parts_, {340, 200, 491, 318}, {6.52f, 6.52f},
                              {201.0f, 183.0f, 0.0f}, a);
  device.SetBlendMode(1);
  if (const uint8_t a = e_.GetValue())
    device.DrawTexture3DScale({115.0f, 96.0f, 0.0f}, parts_, {280, 0, 510, 192}, {4.82f, 4.82f},
                              {264.0f, 197.0f, 0.0f}, a);
  device.SetBlendMode(0);
  FillScreen(device, 255, fill_.GetValue());
}

// --- 039

int CLayerDrawEffect039::Init(const EffectInit&) {
  parts_.Load("adv\\effect\\039\\parts01.png");
  SetTrackKeys(pieces_[0].scaleX, {{2.0f, 0}});
  SetTrackKeys(pieces_[0].scaleY, {{2.0f, 0}});
  SetTrackKeys(pieces_[0].alpha, {{0, 20}, {255, 32}, {0, 14}});
  SetTrackKeys(pieces_[1].scaleX, {{1.0f, 0}});
  SetTrackKeys(pieces_[1].scaleY, {{1.0f, 0}});
  SetTrackKeys(pieces_[1].alpha, {{255, 0}, {255, 52}, {0, 8}});
  SetTrackKeys(pieces_[2].scaleX, {{2.0f, 0}});
  SetTrackKeys(pieces_[2].scaleY, {{2.0f, 0}});
  SetTrackKeys(pieces_[2].alpha, {{0, 60}, {255, 6}, {255, 10}, {0, 44}});
  SetTrackKeys(pieces_[3].scaleX, {{1.0f, 0}});
  SetTrackKeys(pieces_[3].scaleY, {{1.0f, 0}});
  // Stays at 255 after 52 + 8 = 60 frames, which is the value the pulse of the second phase begins
  // with.
  SetTrackKeys(pieces_[3].alpha, {{0, 52}, {255, 8}});
  SetTrackKeys(pieces_[4].scaleX, {{2.0f, 1}, {2.0f, 52}, {2.298f, 16}});
  SetTrackKeys(pieces_[4].scaleY, {{2.0f, 1}, {2.0f, 52}, {1.11f, 16}});
  SetTrackKeys(pieces_[4].alpha, {{0, 52}, {255, 6}, {255, 4}, {0, 6}});
  frame_ = 0;
  phase_ = 0;
  return 0;
}

int CLayerDrawEffect039::Update() {
  if (phase_ == 0) {
    for (Piece& p : pieces_) {
      p.scaleX.Step();
      p.scaleY.Step();
      p.alpha.Step();
    }
    // The counter is compared before it is stepped, so the change comes in the 121st Update. The
    // longest track, the alpha of piece 2, has then finished its 60 + 6 + 10 + 44 = 120 frames,
    // and every piece but 3 rests at alpha 0.
    if (frame_ == 120) {
      SetTrackKeys(pieces_[3].alpha, {{255, 60}, {0, 60}});
      phase_ = 1;
    }
  } else {
    ZelSDK::CKeyframeTrack& pulse = pieces_[3].alpha;
    pulse.Step();
    // A finished track would hold its last value, so it is rewound to its start; one round is 60 +
    // 60 = 120 frames.
    if (pulse.IsFinished()) pulse.Seek(0);
  }
  StepFrame(frame_);
  return 0;
}

void CLayerDrawEffect039::Draw(ZelSDK::CRenderDevice& device) {
  // The edition whose pieces have one scale track: that track scales them upwards, and across always 2.
  const bool twoTracks = ZelSDK::Edition().effect039TwoScaleTracks;
  device.DrawTexture3DScale({320.0f, 240.0f, 0.0f}, parts_, {0, 0, 320, 240}, {2.0f, 2.0f}, {160.0f, 120.0f, 0.0f},
                            255);
  for (int i = 0; i < 5; ++i) {
    const Piece& p = pieces_[i];
    const uint8_t a = p.alpha.GetValue();
    if (!a) continue;
    // Pieces 0 and 2 add their light, the others cover. The mode is set for each piece because
    // neighbours in the list differ.
    device.SetBlendMode(i == 0 || i == 2 ? 1 : 0);
    // Matters for piece 4, the one whose two tracks differ: with one track it shrinks upwards from
    // 2 to 1.11 but stays 2 across instead of widening to 2.298.
    const Vector2 scale{twoTracks ? p.scaleX.GetValue() : 2.0f, p.scaleY.GetValue()};
    // All five share one position and one angle, 36 degrees in radians; only the hot spots shift
    // them against each other.
    device.DrawTexture3DRotateScale({12.0f, 28.0f, 0.0f}, parts_, kPieces039[i].rect, scale, 0.62831855f,
                                    {0.0f, 0.0f, 1.0f}, kPieces039[i].hot, a);
  }
}

}  // namespace ZelGame
