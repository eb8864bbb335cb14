/*
 * Runs the effect as a small state machine: Init builds the fragments, Update moves them and Draw
 * shows the state Update left. Phase 0 shows the whole picture, phase 1 shakes the fragments
 * around their home places, and phase 2 sends them outwards and has no exit. The two dissolve
 * tweens share one number range, 511 down to 256 while trembling and 255 down to 0 while flying,
 * so DrawFragments needs just that value to choose the alpha. Init has to load the picture first,
 * because the block grid comes from its size.
 */
#include "scene/adv/LayerEffect/CLayerDrawEffect058.h"

#include <algorithm>
#include <cmath>

#include "Auxiliary/FileIO/ZelFileRead.h"
#include "Auxiliary/ZelFastTrig.h"
#include "Auxiliary/ZelRandom.h"
#include "Auxiliary/ZelWarningLog.h"
#include "Graphic/Blit/ZelSurfaceConvertCopy.h"
#include "Graphic/ImageFile/ZelImageFileFactory.h"
#include "Graphic/ZelRenderDevice.h"
#include "Graphic/ZelSurfaceBufferMemory.h"
#include "Graphic/ZelTextuerBuffer.h"
#include "scene/adv/LayerEffect/ZelEffectPlane.h"
#include "scene/adv/LayerEffect/ZelEffectStages.h"

namespace ZelGame {

namespace {

const char kSource[] = "scene/adv/LayerEffect/CLayerDrawEffect058";
const char kPicture[] = "adv\\effect\\058\\chara.png";
// Half of this is written out as 4 in MakeFragments, Trembling and DrawFragments, so a different
// block size means changing those too.
constexpr int kBlock = 8;
constexpr int kFormatTransformedTwoTex = 2;
constexpr int kTriangleList = 3;
// An even number, so a run ends on a whole fragment: 1000 triangles are 500 fragments.
constexpr int kTrianglesPerRun = 1000;
// Fragments nearer to the eye than the near plane are not drawn: their projection divides by a depth
// near 0 or below it.
constexpr float kNearPlane = 1.0f;

// Pairs of value and length. The second number is not a point in time, since it drops from 60 to
// 30: the value stays at 255 for 60 steps and then falls to 0 over 30.
const ZelSDK::CKeyframeTrack::Key kFadeKeys[] = {{255, 0}, {255, 60}, {0, 30}};

// Size of the texture buffer, which TexelCoordinate is given in MakeFragments; 0 when there is no
// buffer.
int TextureWidth(const ZelSDK::CTextuerImage& image) {
  const auto& t = image.GetTextuerBuffer();
  return t ? t->GetWidth() : 0;
}
int TextureHeight(const ZelSDK::CTextuerImage& image) {
  const auto& t = image.GetTextuerBuffer();
  return t ? t->GetHeight() : 0;
}

}  // namespace

int CLayerDrawEffect058::Init(const EffectInit&) {
  picture_.Load(kPicture);
  fragmentPicture_.Load(kPicture);
  mask_.Load("adv\\effect\\058\\mask.png");
  fade_.SetKeys(kFadeKeys, std::size(kFadeKeys));

  // The eye stands 240 / tan(30 degrees), about 415.7, in front of the plane z = 0, and the view
  // angle below is 60 degrees. That plane therefore fills a 640x480 view at one unit per pixel,
  // and fragments that have not moved cover the same pixels as the whole picture of phase 0.
  camera_.SetEye({320.0f, -240.0f, float(-240.0 / std::tan(0.5235988))});
  camera_.SetLookAt({320.0f, -240.0f, 0.0f});
  camera_.SetUp({0.0f, 1.0f, 0.0f});
  camera_.SetPerspective(1.0471976f, 1.3333334f, 1.0f, 4000.0f);

  width_ = fragmentPicture_.GetWidth();
  height_ = fragmentPicture_.GetHeight();
  halfWidth_ = width_ / 2;
  halfHeight_ = height_ / 2;
  // Whole blocks only: a width of 100 gives 12 columns, and the last 4 pixels belong to no
  // fragment.
  columns_ = width_ / kBlock;
  rows_ = height_ / kBlock;
  std::vector<uint8_t> map(size_t(columns_) * size_t(rows_), 0);

  std::vector<unsigned char> bytes;
  // The file is read a second time as raw bytes because the block count needs the pixels' alpha in
  // memory.
  if (ZelSDK::ReadWholeFile(kPicture, bytes) != 0) {
    ZelSDK::WarningLog(ZelSDK::SourceLocation(kSource, 76), 0, "%s のファイルが見つかりませんでした", kPicture);
    return 1;
  }
  DecodeBlocks(bytes, map);
  MakeFragments(map);
  // Phase 0 is entered only here, after the fragments exist; the early return above does not touch
  // phase_.
  phase_ = 0;
  phaseFrame_ = 0;
  frame_ = 0;
  return 0;
}

// Counts the pixels with alpha in each whole 8x8 block. The picture is converted to 32 bits with alpha
// first, so a paletted or colour-only picture counts as opaque. Pixels beyond the last whole block column
// or row belong to no block.
void CLayerDrawEffect058::DecodeBlocks(const std::vector<unsigned char>& bytes, std::vector<uint8_t>& map) {
  std::shared_ptr<ZelSDK::CImageFileFactory> factory = ZelSDK::GetImageFileFactory();
  std::shared_ptr<ZelSDK::IImageFile> reader;
  if (!factory || factory->CreateImageFile(bytes, reader) != 0 || !reader || reader->Load(bytes) != 0) return;
  const int w = reader->GetWidth(), h = reader->GetHeight();
  if (w <= 0 || h <= 0) return;
  ZelSDK::CSurfaceBufferMemory pixels;
  pixels.Create(w, h, ZelSDK::A8R8G8B8);
  ZelSDK::SurfaceConvertCopy(&pixels, nullptr, reader.get(), nullptr);
  if (pixels.Size() < size_t(w) * size_t(h) * 4) return;
  // Limited by the decoded size as well as by the grid, so neither the pixel reads nor the map
  // index can run out of range if the two sizes differ.
  const int blockW = std::min(w, columns_ * kBlock), blockH = std::min(h, rows_ * kBlock);
  for (int y = 0; y < blockH; ++y) {
    const uint8_t* row = pixels.Data() + size_t(y) * size_t(w) * 4;
    for (int x = 0; x < blockW; ++x) {
      if (row[size_t(x) * 4 + 3] == 0) continue;
      uint8_t& count = map[size_t(y / kBlock) * size_t(columns_) + size_t(x / kBlock)];
      // A block has 64 pixels, so the cap is never reached; MakeFragments only asks whether the
      // count is 0.
      if (count < 255) ++count;
    }
  }
}

void CLayerDrawEffect058::MakeFragments(const std::vector<uint8_t>& map) {
  fragments_.clear();
  vertices_.clear();
  const int tw = TextureWidth(fragmentPicture_), th = TextureHeight(fragmentPicture_);
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < columns_; ++c) {
      const int block = r * columns_ + c;
      if (map[size_t(block)] == 0) continue;
      // Centre of the block in picture pixels, y downwards; column 2 gives 20. The fragment stores
      // y negated because the camera's y points up.
      const float a = float(kBlock * c + 4), b = float(kBlock * r + 4);
      Fragment f{};
      f.block = block;
      f.x = a;
      f.y = -b;
      f.z = 0.0f;
      f.left = TexelCoordinate(a - 4.0f, tw);
      f.top = TexelCoordinate(b - 4.0f, th);
      f.right = TexelCoordinate(a + 4.0f, tw);
      f.bottom = TexelCoordinate(b + 4.0f, th);
      // a block at the picture's exact centre has no outward direction and stays
      const ZelSDK::Vector3 n = NormalisedOrZero({a - float(halfWidth_), -b + float(halfHeight_), 0.0f});
      // Turns the outward direction around the x axis by a random whole degree. The x part stays,
      // and the vertical part is shared between y and depth: for n = (0.6, 0.8) and 90 degrees,
      // dirY is 0 and lift 0.8. The total length stays 1, so the fragments all fly at about the
      // same speed.
      const float e = float(ZelSDK::RandomBelow(360)) * 0.017453292f;
      f.dirY = n.y * ZelSDK::FastCos(e);
      f.lift = n.y * ZelSDK::FastSin(e);
      f.headingAngle = std::atan2(f.lift, n.x);
      f.headingLength = std::sqrt(n.x * n.x + f.lift * f.lift);
      fragments_.push_back(f);
    }
  // Two triangles per fragment. DrawFragments clears and refills the vector on each call, so this
  // capacity is reused without reallocating.
  vertices_.reserve(fragments_.size() * 6);
}

int CLayerDrawEffect058::Update() {
  if (phase_ < 0) return 0;
  StepFrame(phaseFrame_);
  StepFrame(frame_);
  switch (phase_) {
    case 0:
      if (phaseFrame_ >= 120) {
        // Starts at 511, where the diffuse alpha is 255, and ends at 256, where it is 0.
        tremble_.Set(511, 256, 60);
        phase_ = 1;
        phaseFrame_ = 0;
        frame_ = 0;
      }
      break;
    case 1:
      if (tremble_.IsRunning()) {
        Trembling();
      } else {
        // The fragments do not move in this update; Draw already takes the fade's value from here
        // on.
        phase_ = 2;
        phaseFrame_ = 0;
        speed_.Set(12.0f, 4.0f, 60);
      }
      break;
    case 2:
      Flying();
      break;
    default:
      break;
  }
  return 0;
}

// Each fragment near its home jumps to a random point within c thousandths of a pixel of it; one that has
// left it comes most of the way back.
void CLayerDrawEffect058::Trembling() {
  ++tremble_.elapsed;
  // The reach grows as the picture dissolves: a value of 511 gives 10, or 0.01 pixel, and 256
  // gives 2560, or 2.56 pixels.
  const int c = (512 - tremble_.GetValue()) * 10;
  for (Fragment& f : fragments_) {
    const float homeX = float(kBlock * (f.block % columns_) + 4);
    const float homeY = -float(kBlock * (f.block / columns_) + 4);
    // The cast drops the fraction, so an offset below one pixel counts as being at home. An x
    // offset of 2.5 with y at home becomes 1.998, then 0.999, and the next update jumps again.
    const int dx = int(f.x - homeX), dy = int(f.y - homeY);
    if (dx + dy == 0) {
      f.x = homeX + float(ZelSDK::RandomRange(-c, c)) * 0.001f;
      f.y = homeY + float(ZelSDK::RandomRange(-c, c)) * 0.001f;
    } else {
      f.x = homeX + 0.999f * float(dx);
      f.y = homeY + 0.999f * float(dy);
    }
  }
}

void CLayerDrawEffect058::Flying() {
  const float s = speed_.GetValue();
  for (Fragment& f : fragments_) {
    // Length times cosine gives back the x part of the direction and length times sine the lift,
    // so x and z follow the direction chosen in MakeFragments.
    f.x += s * f.headingLength * ZelSDK::FastCos(f.headingAngle);
    f.y += s * f.dirY;
    f.z += s * f.headingLength * ZelSDK::FastSin(f.headingAngle);
  }
  // Stepped after the move, so the first move uses the starting speed of 12.
  StepFrame(speed_.elapsed);
  fade_.Step();
}

int CLayerDrawEffect058::DissolveValue() const {
  switch (phase_) {
    case 1:
      return tremble_.GetValue();
    case 2:
      return fade_.GetValue();
    default:
      return -1;
  }
}

void CLayerDrawEffect058::Draw(ZelSDK::CRenderDevice& device) {
  if (phase_ == 0) {
    device.DrawTexture({0.0f, 0.0f}, picture_, {0, 0, width_, height_}, {0.0f, 0.0f}, 255);
    return;
  }
  const int value = DissolveValue();
  // A value of 0 still draws; only the -1 of the phases without fragments is left out.
  if (value >= 0) DrawFragments(device, value);
}

void CLayerDrawEffect058::DrawFragments(ZelSDK::CRenderDevice& device, int value) {
  const auto& driver = device.GetDriver();
  if (!driver) return;
  ZelSDK::IVideoCardDriver& d = *driver;
  const ZelSDK::Matrix& view = camera_.GetViewMatrix();
  const ZelSDK::Matrix& projection = camera_.GetProjectionMatrix();
  d.SetViewMatrix(view);
  d.SetCullMode(0);
  SetEffectStage(d, 0, mask_.GetTextuerBuffer().get(),
                 {kStageSelectArg1, kStageDiffuse, kStageCurrent, DissolveAlphaOp(value), kStageTexture,
                  kStageDiffuse});
  // Colour comes from the picture alone. Its alpha is multiplied by the result of stage 0, so
  // transparent pixels inside a block stay transparent.
  SetEffectStage(d, 1, fragmentPicture_.GetTextuerBuffer().get(),
                 {kStageSelectArg1, kStageTexture, kStageCurrent, kStageModulate, kStageTexture, kStageCurrent});

  // The pre-transformed positions are back-buffer pixels: the screen viewport's corner (not 0 in the
  // extended screen) places them where the device's own screen-space draws go. Pixel centres lie on whole
  // coordinates, so the corners go half a pixel up and left: each pixel then samples its own texel's
  // centre, as the whole picture's draw does, instead of the edge it shares with the next texel.
  ZelSDK::Viewport screen{};
  device.GetScreenViewport(screen);
  const float originX = float(screen.left) - 0.5f, originY = float(screen.top) - 0.5f;
  // Both factors come to about 415.7, the eye's distance, so a block at z = 0 is 8 pixels wide and
  // one twice as far from the eye is 4.
  const float kx = 320.0f * projection._11, ky = 240.0f * projection._22;
  // 511 to 256 gives alpha 255 to 0, and 255 to 0 gives 0 to 255. The alpha is 0 on both sides of
  // the change of phase, where DissolveAlphaOp gets a value from the other half of the range.
  const uint32_t colour = WhiteWithAlpha(uint8_t(value >= 256 ? value - 256 : 255 - value));
  vertices_.clear();
  for (const Fragment& f : fragments_) {
    const float vx = f.x * view._11 + f.y * view._21 + f.z * view._31 + view._41;
    const float vy = f.x * view._12 + f.y * view._22 + f.z * view._32 + view._42;
    const float vz = f.x * view._13 + f.y * view._23 + f.z * view._33 + view._43;
    // Written as a negated comparison so that a depth that is not a number is skipped too.
    if (!(vz >= kNearPlane)) continue;
    const float cx = originX + 320.0f + kx * vx / vz, cy = originY + 240.0f - ky * vy / vz;
    const float hx = 4.0f * kx / vz, hy = 4.0f * ky / vz;
    const float depth = (vz * projection._33 + projection._43) / vz, rhw = 1.0f / vz;
    const Vertex tl{cx - hx, cy - hy, depth, rhw, colour, f.left, f.top, f.left, f.top};
    const Vertex tr{cx + hx, cy - hy, depth, rhw, colour, f.right, f.top, f.right, f.top};
    const Vertex bl{cx - hx, cy + hy, depth, rhw, colour, f.left, f.bottom, f.left, f.bottom};
    const Vertex br{cx + hx, cy + hy, depth, rhw, colour, f.right, f.bottom, f.right, f.bottom};
    // The two triangles wind in opposite directions, so culling either winding would drop half of
    // each block.
    vertices_.insert(vertices_.end(), {tl, tr, bl, tr, bl, br});
  }

  d.SetVertexFormat(kFormatTransformedTwoTex);
  device.SetBlendMode(1);
  const size_t triangles = vertices_.size() / 3;
  // A full 640x480 picture has 4800 blocks, or 9600 triangles: nine runs of 1000 and one of 600.
  for (size_t first = 0; first < triangles; first += kTrianglesPerRun) {
    const size_t count = std::min<size_t>(kTrianglesPerRun, triangles - first);
    d.DrawPrimitiveUP(vertices_.data() + first * 3, kTriangleList, int(count), int(sizeof(Vertex)));
  }
  ResetEffectStages(d);
  device.SetBlendMode(0);
}

}  // namespace ZelGame
